#include "engine/checks/element_contour.h"

#include <array>
#include <cmath>

namespace motor {

namespace {

constexpr double kCoseno = 1e-5;
constexpr float kMismoExtremo = 0.001F;

// Absolute cosine between u and v; the plain dot product when either has no length.
double CosenoAbsoluto(const Vector3& u, double moduloU, const Vector3& v) {
    const double producto = Escalar(u, v);
    const double moduloV = Modulo(v);
    if (moduloU == 0.0 || moduloV == 0.0) {
        return producto;
    }
    return std::fabs(producto / (moduloU * moduloV));
}

bool PuntosCerca(const Point3& a, const Point3& b, float t) {
    return ElementContour::EstaCerca(a.x, b.x, t) && ElementContour::EstaCerca(a.y, b.y, t) &&
           ElementContour::EstaCerca(a.z, b.z, t);
}

struct Posicion {
    Point3 punto;
    double pos = 0.0;
    bool deA = false;
};

// The four ends placed along a from its first end, sorted ascending; ties keep a's first end,
// a's second end, b's first end, b's second end in that order.
std::array<Posicion, 4> Ordenar(const ElementContour& a, const ElementContour& b) {
    const Vector3 u = a.extremoFinal - a.extremoInicial;
    const auto posicion = [&](const Point3& p) {
        const Vector3 d = p - a.extremoInicial;
        const double longitud = Modulo(d);
        return Escalar(u, d) < 0.0 ? -longitud : longitud;
    };
    std::array<Posicion, 4> p = {{{a.extremoInicial, 0.0, true},
                                  {a.extremoFinal, Modulo(u), true},
                                  {b.extremoInicial, posicion(b.extremoInicial), false},
                                  {b.extremoFinal, posicion(b.extremoFinal), false}}};
    for (std::size_t i = 0; i < p.size(); ++i) {
        std::size_t menor = i;
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            if (p[j].pos < p[menor].pos) {
                menor = j;
            }
        }
        // Moving the smallest up front keeps the rest in their original order.
        const Posicion elegido = p[menor];
        for (std::size_t j = menor; j > i; --j) {
            p[j] = p[j - 1];
        }
        p[i] = elegido;
    }
    return p;
}

// The length of p -> q measured along a's line.
double LongitudSobre(const ElementContour& a, const Point3& p, const Point3& q) {
    const Vector3 u = a.extremoFinal - a.extremoInicial;
    return std::fabs(Escalar(u, q - p)) / Modulo(u);
}

}  // namespace

ElementContour::ElementContour(const Point3& inicio, const Point3& fin)
    : extremoInicial(inicio), extremoFinal(fin), vacio(false) {}

void ElementContour::PonerInicio(const Point3& p) {
    extremoInicial = p;
    vacio = false;
}

void ElementContour::PonerFin(const Point3& p) {
    extremoFinal = p;
    vacio = false;
}

float ElementContour::DameLongitud() const {
    return static_cast<float>(Modulo(extremoFinal - extremoInicial));
}

void ElementContour::DameDireccion(Vector3& direccion) const {
    const Vector3 d = extremoInicial - extremoFinal;
    const double longitud = Modulo(d);
    if (longitud == 0.0) {
        return;
    }
    direccion = Vector3(static_cast<float>(d.x / longitud), static_cast<float>(d.y / longitud),
                        static_cast<float>(d.z / longitud));
}

int ElementContour::DameElemento(int i) const {
    return i >= 0 && i < NumeroElementos() ? elementosContorno[static_cast<std::size_t>(i)] : -1;
}

void ElementContour::PonerElementosPuente(std::span<const int> indices) {
    elementosPuente.assign(indices.begin(), indices.end());
}

int ElementContour::DameElementoPuente(int i) const {
    return i >= 0 && i < NumeroElementosPuente() ? elementosPuente[static_cast<std::size_t>(i)]
                                                 : -1;
}

void ElementContour::PonerZonas(std::span<const int> zonas) {
    zonasSegmento.assign(zonas.begin(), zonas.end());
}

bool ElementContour::SeparaMismaZona() const {
    return zonasSegmento.size() == 2 && zonasSegmento[0] == zonasSegmento[1];
}

void ElementContour::PonerPuente(int tipo, float psi, float fRsi, std::string nombre) {
    tipoPuente = tipo;
    transmitanciaLineal = psi;
    fRsiPuente = fRsi;
    nombrePuente = std::move(nombre);
}

bool ElementContour::EstaCerca(float a, float b, float t) {
    return a - t < b && b < a + t;
}

bool ElementContour::EsMismoSegmento(const ElementContour& a, const ElementContour& b) {
    return (PuntosCerca(a.extremoInicial, b.extremoInicial, kMismoExtremo) &&
            PuntosCerca(a.extremoFinal, b.extremoFinal, kMismoExtremo)) ||
           (PuntosCerca(a.extremoInicial, b.extremoFinal, kMismoExtremo) &&
            PuntosCerca(a.extremoFinal, b.extremoInicial, kMismoExtremo));
}

bool ElementContour::SonColineales(const ElementContour& a, const ElementContour& b) {
    const Vector3 u = a.extremoFinal - a.extremoInicial;
    const Vector3 d1 = a.extremoInicial - b.extremoInicial;
    const Vector3 d2 = a.extremoInicial - b.extremoFinal;
    const Vector3 w = b.extremoFinal - b.extremoInicial;
    const double moduloU = Modulo(u);
    const double c1 = CosenoAbsoluto(u, moduloU, d1);
    const double c2 = CosenoAbsoluto(u, moduloU, d2);
    const double c3 = CosenoAbsoluto(u, moduloU, w);
    if (!(std::fabs(c3 - 1.0) < kCoseno &&
          (std::fabs(c1 - 1.0) < kCoseno || std::fabs(c2 - 1.0) < kCoseno))) {
        return false;
    }
    Vector3 da;
    Vector3 db;
    a.DameDireccion(da);
    b.DameDireccion(db);
    const float t = a.toleranciaContorno;
    return std::fabs(std::fabs(da.x) - std::fabs(db.x)) < t &&
           std::fabs(std::fabs(da.z) - std::fabs(db.z)) < t &&
           std::fabs(std::fabs(da.y) - std::fabs(db.y)) < t;
}

bool ElementContour::SeSolapan(const ElementContour& a, const ElementContour& b) {
    ElementContour primero;
    ElementContour ultimo;
    ElementContour medio;
    return Dividir(a, b, primero, ultimo, medio);
}

bool ElementContour::Dividir(const ElementContour& a, const ElementContour& b,
                             ElementContour& primero, ElementContour& ultimo, ElementContour& medio,
                             bool* primeroDeA, bool* ultimoDeA) {
    if (!SonColineales(a, b)) {
        return false;
    }
    if (EsMismoSegmento(a, b)) {
        return true;
    }
    const auto s = Ordenar(a, b);
    const double t = a.toleranciaContorno;
    if (s[0].deA == s[1].deA || std::fabs(s[1].pos - s[2].pos) < t) {
        return false;
    }
    // Positions are distances from a's first end, so an end of b lying a few millimetres off a's
    // line beside that end stands as far along it. Two contours that only meet end to end, that
    // far apart, would share a stretch across the line; its outer pieces share such a stretch
    // again and split back into the first two, without end. The shared stretch must run along a.
    if (LongitudSobre(a, s[1].punto, s[2].punto) < t) {
        return false;
    }
    medio.PonerInicio(s[1].punto);
    medio.PonerFin(s[2].punto);
    if (std::fabs(s[0].pos - s[1].pos) >= t) {
        primero.PonerInicio(s[0].punto);
        primero.PonerFin(s[1].punto);
    } else {
        primero.PonerVacio(true);
    }
    if (std::fabs(s[2].pos - s[3].pos) >= t) {
        ultimo.PonerInicio(s[2].punto);
        ultimo.PonerFin(s[3].punto);
    } else {
        ultimo.PonerVacio(true);
    }
    if (primeroDeA != nullptr) {
        *primeroDeA = s[0].deA;
    }
    if (ultimoDeA != nullptr) {
        *ultimoDeA = s[3].deA;
    }
    return true;
}

}  // namespace motor
