/*
 * Subtracts the chosen origin in double before narrowing to float, since floats near 4.5e6 are
 * half a metre apart.
 */
#include "geometry/escena/origen_escena.h"

#include <cmath>

OrigenEscena OrigenParaPunto(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return {};
    }
    return {x, y};
}

std::array<float, 3> EnEscena(const Vec3d& punto, const OrigenEscena& origen) {
    return {static_cast<float>(punto.x - origen.x), static_cast<float>(punto.y - origen.y),
            static_cast<float>(punto.z)};
}
