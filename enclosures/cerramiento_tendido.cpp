/*
 * Tests flatness by comparing the vertical part of the points' Newell normal with its length,
 * whatever way the points wind.
 */
#include "enclosures/cerramiento_tendido.h"

#include <cmath>

#include "common/coordenadas.h"
#include "envelope/muro.h"

namespace {

// Cosine of the largest tilt allowed, about 8 degrees from the horizontal.
constexpr double kVertical = 0.99;
constexpr double kSinPlano = 1e-9;

}  // namespace

bool EstaTendido(const Muro& muro) {
    const Coordenadas& puntos = *muro.ObtenerCoordenadas();
    const int n = puntos.NumeroPuntos();
    if (n < 3) {
        return false;
    }
    // Newell's normal, from the first point so that site coordinates keep their digits.
    const Vec3d o = puntos.Punto(0);
    Vec3d normal;
    for (int i = 0; i < n; ++i) {
        const Vec3d p = puntos.Punto(i);
        const Vec3d q = puntos.Punto((i + 1) % n);
        const Vec3d a{p.x - o.x, p.y - o.y, p.z - o.z};
        const Vec3d b{q.x - o.x, q.y - o.y, q.z - o.z};
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    const double modulo = Norma(normal);
    // The length is tested before the division, so coincident or collinear points give false and
    // not a ratio of zeros.
    return modulo > kSinPlano && std::fabs(normal.z) / modulo >= kVertical;
}
