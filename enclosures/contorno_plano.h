#pragma once
// Plan outlines in building coordinates as outlines of the polygon kind, so that the side and
// corner searches of the polygon serve them with their own tolerances.

#include <memory>

#include "common/poligono.h"

class Coordenadas;
class Espacio;

// The x and y of the points, in order; fewer than three points give an outline without sides.
std::unique_ptr<Poligono> PoligonoDeCoordenadas(const Coordenadas& puntos);

// The floor outline and the space outline compared by the wall generation: both in building
// coordinates once the floor's and the space's outlines are computed, else both as the polygon
// list stores them. Null members when an outline is missing either way.
struct ContornosDeEspacio {
    std::unique_ptr<Poligono> planta;
    std::unique_ptr<Poligono> espacio;
};
ContornosDeEspacio ContornosParaMuros(const Espacio& espacio);
