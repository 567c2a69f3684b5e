#pragma once
// The frame the 3-D view draws in. VTK draws in single precision, which keeps millimetres only
// near the origin. A building is drawn relative to a point of its own, so that the view frames
// and picks one a few hundred metres away, or in site coordinates (northings near 4.5e6 m), as
// its twin standing at the origin.

#include <array>

#include "engine/core/geometria3.h"

// The building point that the scene draws at its origin.
struct OrigenEscena {
    double x = 0.0;
    double y = 0.0;
};

// For a building whose first drawn point is (x, y): that point, wherever it lies, so that the
// ground plane, the camera and the north marker, which stand at the scene's origin, are on the
// building; a building drawn from the map's origin keeps it. A point that is not finite gives
// the map's origin.
OrigenEscena OrigenParaPunto(double x, double y);

// The point in the scene's frame, in single precision: the origin is taken off in double first.
std::array<float, 3> EnEscena(const Vec3d& punto, const OrigenEscena& origen);
