#pragma once
// How far from the map's origin a point of a building can stand. No site lies beyond it, and
// the model's single-precision steps turn points much farther out into infinities and NaN.

inline constexpr double kLimiteMapa = 1e8;  // metres

inline bool DentroDelMapa(double x, double y) {
    return x >= -kLimiteMapa && x <= kLimiteMapa && y >= -kLimiteMapa && y <= kLimiteMapa;
}
