#pragma once
// A ray of the engine's geometry: where it starts and where it travels (a unit direction).

#include "engine/core/geometria3.h"

struct Rayo {
    Point3 origen;
    Vector3 direccion;

    Rayo() = default;
    Rayo(const Point3& o, const Vector3& d) : origen(o), direccion(d) {}
};
