#pragma once
// An element lies by its own space. An element's own POLYGON placed by a LOCATION is read from
// its space's vertex, so pieces of a floor written in the coordinates of the room's outline are
// added to them a second time and land beside the room, or thousands of km away on the map:
// judged there, the partition they carried is lost. Such an element is refused, naming it, its
// space and how far from it it lies.

#include <optional>
#include <span>
#include <string>

#include "engine/core/geometria3.h"

namespace motor {

// The extent of a plan (x, y), taken once per space for all its elements.
struct ExtensionPlanta {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
};
ExtensionPlanta ExtensionDe(std::span<const Point3> puntos);

// The element as placed, in building coordinates, and what its refusal names.
struct ElementoDeEspacio {
    const std::string& nombre;
    std::span<const Point3> puntos;
    bool techoOSuelo = false;   // TOP or BOTTOM by its LOCATION, on a POLYGON of its own
    bool desdeVertice = false;  // an own POLYGON read from its space's vertex
};

// The distance (m) between two plan outlines (x, y of closed polygons): 0 where they meet, one
// holds the other or they cross.
double DistanciaEnPlanta(std::span<const Point3> a, std::span<const Point3> b);

// The message refusing the element: farther than 10 km from its space's floor outline
// (`contornoEspacio`, of extent `extension`), or, for a TOP or BOTTOM element with a plan of its
// own, sharing no plan area with it. None where it lies by its space.
std::optional<std::string> ElementoFueraDeSuEspacio(const ElementoDeEspacio& elemento,
                                                    const std::string& espacio,
                                                    std::span<const Point3> contornoEspacio,
                                                    const ExtensionPlanta& extension);

}  // namespace motor
