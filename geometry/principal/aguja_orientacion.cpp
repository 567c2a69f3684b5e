/*
 * Builds the needle as a thin rhombus from the tip's unit direction and its perpendicular.
 */
#include "geometry/principal/aguja_orientacion.h"

#include <cmath>
#include <numbers>

FormaAguja GeometriaAguja(double grados, double radio) {
    const double radianes = grados * std::numbers::pi / 180.0;
    // The tip's direction: up at 0 degrees, right at 90.
    const double dx = std::sin(radianes);
    const double dy = -std::cos(radianes);
    const double ancho = radio / 8.0;
    // For 90 degrees and radius 8: tip (8, 0), right side (0, 1), tail (-8, 0), left side (0, -1).
    return {{dx * radio, dy * radio},
            {-dy * ancho, dx * ancho},
            {-dx * radio, -dy * radio},
            {dy * ancho, -dx * ancho}};
}
