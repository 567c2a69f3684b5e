#pragma once
// The plan area two outlines share: what tells one slab written twice from two slabs that only
// meet along a side.

#include <span>

#include "engine/checks/espacio_situacion.h"

namespace motor {

// What two plan outlines share: its area (m2) and the length of its outline (m).
struct Solape {
    double area = 0.0;
    double perimetro = 0.0;
};

// The intersection of two simple plan polygons, each in either sense, convex or not. Outlines
// that only touch along a side or at a corner share none. Measured from a's first vertex, so
// outlines far from the map's origin keep their precision.
Solape SolapePlanta(std::span<const Punto2Exacto> a, std::span<const Punto2Exacto> b);

// The area of that intersection (m2).
double AreaComun(std::span<const Punto2Exacto> a, std::span<const Punto2Exacto> b);

// The length of the closed outline (m).
double Perimetro(std::span<const Punto2Exacto> contorno);

// The area the closed outline encloses (m2), in either sense; measured from its first vertex, so
// that site coordinates keep their digits.
double AreaPlanta(std::span<const Punto2Exacto> contorno);

}  // namespace motor
