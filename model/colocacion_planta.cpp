#include "model/colocacion_planta.h"

#include <cmath>

#include "common/transformaciones.h"

// The degree factor is the one every other placement turns by: the building turns its spaces,
// walls and windows about the map's origin too, and in site coordinates a factor a float step
// apart would set them tens of centimetres off their floor.
PuntoEdificio ColocarVerticePlanta(double u, double v, const ColocacionPlanta& c) {
    const double a = c.azimut * kGradosARadianes;
    const double x1 = std::cos(a) * u + c.x + std::sin(a) * v;
    const double y1 = c.y - std::sin(a) * u + std::cos(a) * v;
    const double b = c.azimutEdificio * kGradosARadianes;
    const double x2 = std::cos(b) * x1 + std::sin(b) * y1;
    const double y2 = -std::sin(b) * x1 + std::cos(b) * y1;
    return {x2 + c.xRef, y2 + c.yRef, c.z};
}
