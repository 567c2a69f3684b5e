#pragma once
// A space's outline is taken counter-clockwise seen from above, however it is written: its TOP
// a roof facing up, its BOTTOM a floor facing down and its walls facing out of the space, so a
// building answers as its twin with each outline written the other way round. An element's own
// POLYGON is not a space's outline: its vertex order gives its outer face.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/checks/espacio_situacion.h"

namespace motor {

// True when the outline runs clockwise seen from above: its signed area, taken in double from
// its first vertex, is negative. An outline without area runs neither way.
bool ContornoHorario(std::span<const Punto2Exacto> vertices);

// The outline the other way round from the same first vertex: v1, vn, ..., v2. Side k of the
// outline as written (from vk to vk+1) is side n + 1 - k of the result, run from vk+1 to vk.
template <class Punto>
void InvertirSentido(std::vector<Punto>& vertices) {
    if (vertices.size() > 2) {
        std::reverse(vertices.begin() + 1, vertices.end());
    }
}

// Where an opening of that width starts along a wall of that length turned end for end: the
// same place, measured from the other end.
inline float XDesdeElOtroExtremo(float x, float ancho, float largo) {
    return largo - x - ancho;
}

}  // namespace motor
