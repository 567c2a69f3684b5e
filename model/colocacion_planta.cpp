#include "model/colocacion_planta.h"

#include <cmath>

namespace {

// The floor placement's own degree factor, a little below the nearest float to pi/180.
constexpr float kGradoARadian = 0.0174532905F;

}  // namespace

PuntoEdificio ColocarVerticePlanta(float u, float v, const ColocacionPlanta& c) {
    const double a = c.azimut * kGradoARadian;
    const double x1 = std::cos(a) * u + c.x + std::sin(a) * v;
    const double y1 = c.y - std::sin(a) * u + std::cos(a) * v;
    const double b = c.azimutEdificio * kGradoARadian;
    const double x2 = std::cos(b) * x1 + std::sin(b) * y1;
    const double y2 = -std::sin(b) * x1 + std::cos(b) * y1;
    return {x2 + c.xRef, y2 + c.yRef, c.z};
}
