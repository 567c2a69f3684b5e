#pragma once
// Plan outlines in building coordinates as outlines of the polygon kind, so that the side and
// corner searches of the polygon serve them with their own tolerances.
//
// Buildings arrive in site coordinates too (northings near 4.5e6 m), where single precision is
// half a metre coarse. The comparisons therefore work in a local frame of the floor: building
// coordinates less an origin in whole kilometres, taken in double precision before they are
// narrowed. Within a kilometre of the building's origin the frame is the building's own.

#include <memory>

#include "common/poligono.h"

class Coordenadas;
class Espacio;
class ObjetoBase;

struct OrigenPlano {
    double x = 0.0;
    double y = 0.0;
};

struct PuntoLocal {
    float x = 0.0F;
    float y = 0.0F;
};

// The local frame of a floor: the whole kilometres, toward zero, of the first point of its outline
// in building coordinates (of its first space's when it has no outline); (0, 0) without either.
OrigenPlano OrigenLocal(const ObjetoBase& planta);

// A point of building coordinates in the local frame.
PuntoLocal EnMarcoLocal(double x, double y, const OrigenPlano& origen);

// The middle of the first side of the points (a wall's base) in the local frame.
PuntoLocal MedioDeLaBase(const Coordenadas& puntos, const OrigenPlano& origen);

// The x and y of the points in the local frame, in order; fewer than three points give an
// outline without sides.
std::unique_ptr<Poligono> PoligonoDeCoordenadas(const Coordenadas& puntos,
                                                const OrigenPlano& origen = {});

// The floor outline and the space outline compared by the wall generation: both in the floor's
// local frame once the floor's and the space's outlines are computed, else both as the polygon
// list stores them. Null members when an outline is missing either way.
struct ContornosDeEspacio {
    std::unique_ptr<Poligono> planta;
    std::unique_ptr<Poligono> espacio;
};
ContornosDeEspacio ContornosParaMuros(const Espacio& espacio);
