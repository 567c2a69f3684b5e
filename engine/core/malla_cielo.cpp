/*
 * Samples how much of the sky a surface sees, by casting rays from points on it, and reduces the
 * result to single factors. Mattrix needs its surface list first, then Dimensionar to cast the
 * rays, and only then can DameVisibilidad and the grid fillers read anything but zeros. The
 * absolute grids they produce have the layout that the two integration functions expect.
 * FactoresForma works apart from this, from centres, normals and areas, and casts no rays.
 */
#include "engine/core/malla_cielo.h"

#include <algorithm>
#include <cmath>

namespace motor {

namespace {

const double kMedioPi = std::acos(0.0);
constexpr double kGradosARadianes = 0.01745329252;

// Smallest integer i >= 0 with i · paso >= x, at most tope.
int PrimerMultiploNoMenor(double x, double paso, int tope) {
    int i = 0;
    while (i < tope && i * paso < x) {
        ++i;
    }
    return i;
}

double Dot(const Space3& a, double x, double y, double z) {
    return a.x * x + a.y * y + a.z * z;
}

}  // namespace

bool BuscarImpacto(ListaSuperficies superficies, const Rayo& rayo, Point3& impacto, int& indice) {
    // Hits at 1e10 or farther are ignored, and without a hit impacto and indice keep the caller's
    // values.
    double mejor = 1e10;
    bool hay = false;
    for (std::size_t i = 0; i < superficies.size(); ++i) {
        PoliArea* superficie = superficies[i];
        if (superficie == nullptr) {
            continue;
        }
        Point3 punto;
        double t = 0.0;
        if (superficie->IntersecarRayo(rayo, punto, t) && t < mejor) {
            mejor = t;
            impacto = punto;
            indice = static_cast<int>(i);
            hay = true;
        }
    }
    return hay;
}

double IntegrarFactorCielo(std::span<const float> g, int columnas, int filas, const Vector3& n) {
    if (filas < 2 || columnas < 2 || g.size() < static_cast<std::size_t>(filas * columnas)) {
        return 0.0;
    }
    const double dTheta = kMedioPi / (filas - 1);
    const double dPhi = 4.0 * kMedioPi / (columnas - 1);
    double suma = 0.0;
    for (int k = 0; k < filas; ++k) {
        const double alfa = k * dTheta;
        double fila = 0.0;
        // The last column is the 360° direction, the same as the first, so it is left out to avoid
        // counting it twice.
        for (int m = 0; m <= columnas - 2; ++m) {
            const double beta = m * dPhi;
            const double cosAlfa = std::cos(alfa);
            const double dn =
                Dot(n, -cosAlfa * std::sin(beta), -cosAlfa * std::cos(beta), std::sin(alfa));
            const double peso = std::fabs(dn) > 0.06 ? 1.0 : 0.5;
            fila += peso * g[static_cast<std::size_t>(m * filas + k)];
        }
        // The sine weights each row by its altitude, which cancels the 0° row; the 90° row is the
        // end of the trapezoid and counts half.
        suma += (k == filas - 1) ? 0.5 * fila : std::sin(alfa) * fila;
    }
    // This factor equals dTheta · dPhi / 2π. A 7 × 11 grid of ones with an upward normal gives
    // about 0.994.
    return suma * kMedioPi / ((columnas - 1) * (filas - 1));
}

double FactorCieloSinRasantes(const RejillaAbsoluta& g) {
    const double dTheta = kMedioPi / (kFilasCielo - 1);
    auto fila = [&](int k) {
        double s = 0.0;
        for (int m = 0; m <= kColumnasCielo - 2; ++m) {
            s += g[static_cast<std::size_t>(m * kFilasCielo + k)];
        }
        return s;
    };
    double suma = 0.0;
    for (int k = 1; k <= kFilasCielo - 2; ++k) {
        suma += std::sin(k * dTheta) * fila(k);
    }
    suma += 0.5 * fila(kFilasCielo - 1);
    // The factors 0.1 and 1/6 are one over the number of azimuth and altitude steps of the 7 × 11
    // grid, so they must change together with kColumnasCielo and kFilasCielo.
    return kMedioPi * 0.1 * (1.0 / 6.0) * suma;
}

// ---- Mattrix ----

PoliArea* Mattrix::Superficie(int s) const {
    if (s < 0 || static_cast<std::size_t>(s) >= superficies_.size()) {
        return nullptr;
    }
    return superficies_[static_cast<std::size_t>(s)];
}

void Mattrix::Dimensionar(int filas, int columnas, int s) {
    // Two rows and two columns are the least that give a step, since DameDireccion divides by each
    // number minus one.
    if (filas < 2 || columnas < 2) {
        filas_ = columnas_ = 0;
        datos_.clear();
        return;
    }
    filas_ = filas;
    columnas_ = columnas;
    datos_.assign(static_cast<std::size_t>(filas) * static_cast<std::size_t>(columnas), 0.0F);
    Rellenar(s);
}

void Mattrix::Rellenar(int s) {
    PoliArea* superficie = Superficie(s);
    if (superficie == nullptr) {
        return;
    }
    superficie->Inicializar();
    superficie->DameArea();  // an outline without area stops the run here
    muestras_.clear();
    for (int j = 0; j < 9; ++j) {
        for (int i = 0; i < 9; ++i) {
            Point3 p;
            if (superficie->DamePuntoCelda(p, j, 9, i, 9)) {
                muestras_.push_back(p);
            }
        }
    }
    // Without an accepted sample the grid keeps the zeros set by Dimensionar, and the division by
    // the sample count is never reached.
    if (!muestras_.empty()) {
        for (int r = 0; r < filas_; ++r) {
            for (int c = 0; c < columnas_; ++c) {
                Rayo rayo;
                DameDireccion(rayo.direccion, r, c, s);
                int libres = 0;
                for (const Point3& p : muestras_) {
                    rayo.origen = p;
                    Point3 impacto;
                    int indice = -1;
                    if (!BuscarImpacto(superficies_, rayo, impacto, indice)) {
                        ++libres;
                    }
                }
                // With 81 samples, 27 of them blocked, the cell holds 54/81 = 0.667.
                datos_[static_cast<std::size_t>(r * columnas_ + c)] =
                    static_cast<float>(static_cast<double>(libres) / muestras_.size());
            }
        }
    }
    muestras_.clear();
    muestras_.shrink_to_fit();
}

void Mattrix::DameDireccion(Vector3& direccion, int r, int c, int s) const {
    PoliArea* superficie = Superficie(s);
    if (superficie == nullptr || filas_ < 2 || columnas_ < 2) {
        direccion = Vector3();
        return;
    }
    const double dTheta = kMedioPi / (filas_ - 1);
    const double dPhi = 4.0 * kMedioPi / (columnas_ - 1);
    // The lowest row is raised slightly off the plane, so that its rays do not run within the
    // surface itself: 7 rows make a step of 15° and an elevation of 0.15°.
    const double theta = r == 0 ? 0.01 * dTheta : r * dTheta;
    const double phi = c * dPhi;
    const Vector3 local(static_cast<float>(std::cos(theta) * std::cos(phi)),
                        static_cast<float>(std::cos(theta) * std::sin(phi)),
                        static_cast<float>(std::sin(theta)));
    superficie->PasarAGlobal(direccion, local);
}

double Mattrix::DameVisibilidad(double azimut, double altitud, int s) const {
    PoliArea* superficie = Superficie(s);
    if (superficie == nullptr || datos_.empty()) {
        return 0.0;
    }
    superficie->Inicializar();
    Vector3 n, u, v;
    superficie->DameNormal(n);
    superficie->PasarAGlobal(u, Vector3(1, 0, 0));
    superficie->PasarAGlobal(v, Vector3(0, 1, 0));
    const double az = azimut * kGradosARadianes;
    const double alt = altitud * kGradosARadianes;
    const double dx = -std::cos(alt) * std::sin(az);
    const double dy = -std::cos(alt) * std::cos(az);
    const double dz = std::sin(alt);
    const double c1 = Dot(u, dx, dy, dz);
    const double c2 = Dot(v, dx, dy, dz);
    const double c3 = Dot(n, dx, dy, dz);
    if (c3 <= -1e-5) {
        return 0.0;  // behind the surface
    }
    const double pi = 2.0 * kMedioPi;
    double phi = 0.0;
    // Along the normal the angle within the plane is undefined, so a fixed one is taken.
    if (std::fabs(c1) < 1e-5 && std::fabs(c2) < 1e-5) {
        phi = kMedioPi;
    } else if (c1 > 0.0 && c2 > 0.0) {
        phi = std::atan(c2 / c1);
    } else if (c1 < 0.0 && c2 != 0.0) {
        // atan only covers −90° to 90°, so half a turn is added on this side: c1 = −1 and c2 = 1
        // give 135°.
        phi = pi + std::atan(c2 / c1);
    } else if (c1 < 0.0) {
        phi = pi;
    } else if (c1 == 0.0 && c2 > 0.0) {
        phi = kMedioPi;
    } else if (c1 == 0.0 && c2 < 0.0) {
        phi = 3.0 * kMedioPi;
    } else if (c1 > 0.0) {
        phi = 2.0 * pi + std::atan(c2 / c1);  // the direction of U itself gives 2π
    }
    // Rounding can push c3 just over 1, where asin has no result.
    const double theta = std::asin(std::clamp(c3, -1.0, 1.0));
    const double dTheta = kMedioPi / (filas_ - 1);
    const double dPhi = 2.0 * pi / (columnas_ - 1);
    // Finds the column before phi: 11 columns make a step of 36°, so 50° gives 2, lowered to 1,
    // and later f = 14/36. An exact multiple such as 72° also ends at 1, but with f = 1, and so
    // reads column 2.
    int a = PrimerMultiploNoMenor(phi, dPhi, columnas_);
    if (phi != 0.0) {
        --a;
    }
    int e = PrimerMultiploNoMenor(theta, dTheta, filas_);
    if (theta > 0.0) {
        --e;
    }
    // Rounding must not carry a look-up past the last column or row.
    a = std::clamp(a, 0, columnas_ - 2);
    e = std::clamp(e, 0, filas_ - 1);
    auto dato = [&](int fila, int columna) {
        return static_cast<double>(datos_[static_cast<std::size_t>(fila * columnas_ + columna)]);
    };
    // The top row has no row above it to interpolate with.
    if (e == filas_ - 1) {
        return dato(e, a);
    }
    const double h00 = dato(e, a);
    const double h01 = dato(e, a + 1);
    const double h10 = dato(e + 1, a);
    const double h11 = dato(e + 1, a + 1);
    const double t = (theta - e * dTheta) / dTheta;
    const double f = (phi - a * dPhi) / dPhi;
    const double p = h00 + (h10 - h00) * t;
    const double q = h01 + (h11 - h01) * t;
    return p + (q - p) * f;
}

void Mattrix::RellenarRejilla(std::span<float> out, int columnas, int filas, int s) const {
    if (filas < 2 || columnas < 2) {
        return;
    }
    for (int m = 0; m < columnas; ++m) {
        for (int k = 0; k < filas; ++k) {
            // With 11 columns and 7 rows, m = 2 and k = 3 fill cell 17 with the visibility at
            // azimuth 72° and altitude 45°. Cells past the end of out are dropped.
            const auto celda = static_cast<std::size_t>(m * filas + k);
            if (celda < out.size()) {
                out[celda] = static_cast<float>(
                    DameVisibilidad(m * 360.0 / (columnas - 1), k * 90.0 / (filas - 1), s));
            }
        }
    }
}

void Mattrix::RellenarRejillasEjes(std::array<std::span<float>, 3> out, int columnas, int filas,
                                   int s) const {
    PoliArea* superficie = Superficie(s);
    Vector3 n;
    if (superficie != nullptr) {
        superficie->Inicializar();
        superficie->DameNormal(n);
    }
    // The signs are dropped: a normal of (0.6, −0.8, 0) gives the weights 0.6, 0.8 and 0.
    const float pesos[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    for (int eje = 0; eje < 3; ++eje) {
        RellenarRejilla(out[eje], columnas, filas, s);
        for (float& celda : out[eje]) {
            celda *= pesos[eje];
        }
    }
}

// ---- FactoresForma ----

void FactoresForma::Calcular() {
    const std::size_t n = superficies_.size();
    // The diagonal, the pairs with an empty entry and the pairs that do not face each other keep
    // this 0. DameMatriz moves the matrix out, so a further read needs another Calcular.
    matriz_.assign(n * n, 0.0F);
    std::vector<double> area(n, 0.0);
    std::vector<Point3> centro(n);
    std::vector<Vector3> normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (PoliArea* s = superficies_[i]) {
            s->Inicializar();
            area[i] = s->DameArea();
            s->DameCentro(centro[i]);
            s->DameNormal(normal[i]);
        }
    }
    constexpr double kPi = 3.1416;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (superficies_[i] == nullptr || superficies_[j] == nullptr) {
                continue;
            }
            const Vec3d r = Diferencia(centro[j], centro[i]);
            const double d = Norma(r);
            const double a = Punto(r, normal[i]);
            const double b = Punto(r, normal[j]);
            // a is positive when the centre of j lies in front of i, and b negative when the
            // centre of i lies in front of j. Coincident centres give a = 0 and are skipped here,
            // which keeps d = 0 out of the division below.
            if (a <= 0.0 || b >= 0.0) {
                continue;  // they do not face each other
            }
            // a and b each carry a factor d, which turns the usual d² of the denominator into d⁴.
            // Two unit areas with unit normals, facing each other at distance 10, give 100 /
            // (3.1416 · 10⁴) = 0.0032.
            const double fij = std::fabs(a * b / (d * kPi * d * d * d)) * area[j];
            matriz_[i * n + j] = static_cast<float>(fij);
            // Reciprocity, area i · Fij = area j · Fji, gives the mirrored entry: 0.1 with areas 2
            // and 4 becomes 0.05.
            matriz_[j * n + i] = area[j] > 0.0 ? static_cast<float>(fij * area[i] / area[j]) : 0.0F;
        }
    }
}

}  // namespace motor
