#pragma once
// The frame the 3-D view draws in. VTK draws in single precision, which keeps millimetres only
// near the origin; a building in site coordinates (northings near 4.5e6 m) is drawn relative to
// a point of its own, so that the view frames and picks it as one standing at the origin.

#include <array>

#include "engine/core/geometria3.h"

// The building point that the scene draws at its origin.
struct OrigenEscena {
    double x = 0.0;
    double y = 0.0;
};

// For a building whose first drawn point is (x, y): the map's origin when that point lies within
// a kilometre of it (the building is drawn where it stands, as it always was), else the point
// itself, which brings the building to the origin as its twin drawn there.
OrigenEscena OrigenParaPunto(double x, double y);

// The point in the scene's frame, in single precision: the origin is taken off in double first.
std::array<float, 3> EnEscena(const Vec3d& punto, const OrigenEscena& origen);
