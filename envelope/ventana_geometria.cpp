// The window's outline in the plane of its wall, its shading plates, and their drawings.
//
// Every point and length is worked in single precision relative to the wall's first point, which
// is added back in double precision when the points are stored: in site coordinates single
// precision steps by half a metre, and a window placed from there stood off its wall's plane,
// behind it. Each expression is worked in double before it is stored, and pi is taken as
// 3.141592, as the drawings have always been placed.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/escena_edificio.h"
#include "engine/core/geometria3.h"
#include "envelope/ventana.h"

namespace {

constexpr double kPi = 3.141592;
constexpr double kMedioPi = 1.570796;
constexpr double kGradoARadian = kPi / 180.0;
constexpr double kColineal = 1e-6;
constexpr int kTipoSombreamiento = 54;

float Longitud(const Vector3& v) {
    return static_cast<float>(Modulo(v));
}

Vector3 Unitario(const Vector3& v, float longitud) {
    const double l = longitud;
    return {static_cast<float>(v.x / l), static_cast<float>(v.y / l), static_cast<float>(v.z / l)};
}

// p + k1 d1 + k2 d2
Point3 Combinar(const Point3& p, float k1, const Vector3& d1, float k2 = 0.0F,
                const Vector3& d2 = {}) {
    const auto eje = [&](float pi, float a, float b) {
        return static_cast<float>(static_cast<double>(pi) + static_cast<double>(k1) * a +
                                  static_cast<double>(k2) * b);
    };
    return {eje(p.x, d1.x, d2.x), eje(p.y, d1.y, d2.y), eje(p.z, d1.z, d2.z)};
}

// Point i of the wall relative to `origen`.
Point3 Punto(const Coordenadas& puntos, int i, const Vec3d& origen) {
    const Vec3d p = puntos.Punto(i);
    return {static_cast<float>(p.x - origen.x), static_cast<float>(p.y - origen.y),
            static_cast<float>(p.z - origen.z)};
}

void Guardar(Coordenadas& destino, const Point3 (&puntos)[4], const Vec3d& origen) {
    destino.CopiarDe(4);
    for (int i = 0; i < 4; ++i) {
        destino.PonerPunto(i, origen.x + puntos[i].x, origen.y + puntos[i].y,
                           origen.z + puntos[i].z);
    }
}

}  // namespace

void Ventana::CalcularGeometria3D() {
    // 1. The wall's frame: its first edge u and the direction w in its plane towards P2.
    const Coordenadas* muro = padre != nullptr ? padre->ObtenerCoordenadas() : nullptr;
    if (muro == nullptr || muro->NumeroPuntos() < 3) {
        return;
    }
    const Vec3d origen = muro->Punto(0);
    const Point3 p0(0.0F, 0.0F, 0.0F);
    const Vector3 u = Punto(*muro, 1, origen) - p0;
    const float largoU = Longitud(u);
    if (largoU == 0.0F) {
        return;
    }
    Vector3 v = Punto(*muro, 2, origen) - p0;
    if (Longitud(v) == 0.0F) {
        return;
    }
    if (Modulo(Vectorial(u, v)) <= kColineal && muro->NumeroPuntos() >= 5) {
        v = Punto(*muro, muro->NumeroPuntos() - 1, origen) - p0;
        if (Longitud(v) == 0.0F) {
            return;
        }
    }
    const Vector3 w = Vectorial(Vectorial(u, v), u);
    const float largoW = Longitud(w);
    if (largoW == 0.0F) {
        return;
    }

    // 2. The outline: X along the first edge from P0, Y upwards in the wall's plane.
    const Vector3 uu = Unitario(u, largoU);
    const Vector3 ww = Unitario(w, largoW);
    Point3 q[4];
    q[0] = Combinar(p0, x, uu, y, ww);
    q[1] = Combinar(q[0], anchura, uu);
    q[2] = Combinar(q[1], altura, ww);
    q[3] = Combinar(q[2], -anchura, uu);
    // A wall far beyond any site (points near the largest double) places no window.
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y) || !std::isfinite(origen.z) ||
        !std::all_of(std::begin(q), std::end(q), [](const Point3& p) {
            return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        })) {
        return;
    }
    Guardar(Contorno, q, origen);

    // 3. The window's own axes, which only the plates need. A window without width or height
    // has none: its plates cannot be placed.
    const bool conOverhang = longOW != 0.0F;
    const bool conRightFin = longRD != 0.0F;
    const bool conLeftFin = longLD != 0.0F;
    Vector3 aa;
    Vector3 bb;
    Vector3 nn;
    Vector3 normal;
    if (conOverhang || conRightFin || conLeftFin) {
        const Vector3 a = q[1] - q[0];
        const Vector3 b = q[3] - q[0];
        normal = Vectorial(a, b);
        const float largoA = Longitud(a);
        const float largoB = Longitud(b);
        const float largoN = Longitud(normal);
        if (largoA == 0.0F || largoB == 0.0F || largoN == 0.0F) {
            return;
        }
        aa = Unitario(a, largoA);
        bb = Unitario(b, largoB);
        nn = Unitario(normal, largoN);
    }

    // 4. The overhang leaves the wall at its angle to the window's plane, 90 being square.
    if (conOverhang) {
        const double largoN = Longitud(normal);
        float s = static_cast<float>(
            std::sqrt(std::pow(normal.x / largoN, 2) + std::pow(normal.y / largoN, 2)));
        if (s > 1.0F) {
            s = 1.0F;
        }
        float t = static_cast<float>(std::asin(s));
        if (normal.z < 0.0F) {
            t = static_cast<float>(kPi - t);
        }
        const auto c = static_cast<float>(
            std::cos(kMedioPi + t - static_cast<double>(angulo) * kGradoARadian));
        const double horizontal =
            static_cast<double>(normal.x) * normal.x + static_cast<double>(normal.y) * normal.y;
        if (horizontal == 0.0) {
            return;
        }
        const auto r =
            static_cast<float>(std::sqrt((1.0 - static_cast<double>(c) * c) / horizontal));
        const Vector3 d(static_cast<float>(static_cast<double>(normal.x) * r),
                        static_cast<float>(static_cast<double>(normal.y) * r), c);
        Point3 o[4];
        o[0] = Combinar(q[3], -longOA, aa, longOB, bb);
        o[1] = Combinar(o[0], longOD, d);
        o[2] = Combinar(o[1], longOW, aa);
        o[3] = Combinar(o[2], -longOD, d);
        Guardar(ContornoOverhang, o, origen);
    }

    // 5, 6. The fins stand square to the window; the two list their corners in opposite senses.
    if (conRightFin) {
        Point3 f[4];
        f[0] = Combinar(q[2], longRA, aa, -longRB, bb);
        f[1] = Combinar(f[0], longRD, nn);
        f[2] = Combinar(f[1], -longRH, bb);
        f[3] = Combinar(f[2], -longRD, nn);
        Guardar(ContornoRightFin, f, origen);
    }
    if (conLeftFin) {
        Point3 f[4];
        f[0] = Combinar(q[3], -longLA, aa, -longLB, bb);
        f[1] = Combinar(f[0], -longLH, bb);
        f[2] = Combinar(f[1], longLD, nn);
        f[3] = Combinar(f[2], longLH, bb);
        Guardar(ContornoLeftFin, f, origen);
    }

    // 7. The drawings.
    EscenaEdificio& escena = EscenaActual();
    if (PendienteDibujo) {
        escena.AnadirElemento(Contorno, codigo, tipo, NombreDeLaPlanta(), NombreDelEspacio(),
                              Nombre, this);
        PendienteDibujo = false;
    } else {
        escena.ActualizarElemento(Contorno, codigo, tipo, NombreDeLaPlanta(), NombreDelEspacio(),
                                  Nombre);
    }
    DibujarPlaca(conOverhang, ContornoOverhang, IdOverhang, PendienteOverhang, "OVERHANG");
    DibujarPlaca(conRightFin, ContornoRightFin, IdRightFin, PendienteRightFin, "RIGHTFIN");
    DibujarPlaca(conLeftFin, ContornoLeftFin, IdLeftFin, PendienteLeftFin, "LEFTFIN");
}

void Ventana::DibujarPlaca(bool existe, const Coordenadas& puntos, int id, bool& pendiente,
                           std::string_view etiqueta) {
    EscenaEdificio& escena = EscenaActual();
    if (existe) {
        if (pendiente) {
            escena.AnadirSombreamiento(puntos, id, kTipoSombreamiento, NombreDeLaPlanta(),
                                       NombreDelEspacio(), etiqueta);
            pendiente = false;
        } else {
            escena.ActualizarElemento(puntos, id, kTipoSombreamiento, NombreDeLaPlanta(),
                                      NombreDelEspacio(), etiqueta);
        }
    } else if (!pendiente) {
        escena.EliminarElemento(id);
        pendiente = true;
    }
}
