#pragma once
// What the floor and the roof generation share for the horizontal pieces they cut out of a
// space's plan: the new enclosure, its vertices from a grid boundary, and the test that decides
// whether a piece is dropped, placed over the whole space by location, or keeps its own outline.

#include <string>
#include <string_view>
#include <vector>

#include "enclosures/piezas_region.h"
#include "engine/core/geometria3.h"

class Espacio;
class Muro;

// A new enclosure of the kind in the space, named from the base by the factory, with the space
// and its floor recorded as its owners; null when the kind cannot be made.
Muro* NuevaPieza(Espacio& espacio, std::string_view base, int tipo);

// The boundary's grid points read back in model units at level z, in the boundary's order or,
// reversed, with the first point last; taken into the space's own frame, where the piece's
// position is measured (see MarcoEspacio), so that the space's and its floor's placements are
// not applied to them a second time.
std::vector<Vec3d> VerticesDeContorno(const Espacio& espacio, const ContornoRejilla& contorno,
                                      float z, bool invertido);

// How a piece cut from the space's plan is laid, by its area on the grid against the area of the
// space's own outline. The grid truncates, so a piece over the whole plan can fall short of the
// tolerance and keep its own outline.
enum class LugarPieza {
    Borrada,        // under 0.1 in area: deleted, with its drawing
    EspacioEntero,  // |space area / piece area - 1| below the tolerance: placed by location
    Parcial,        // keeps its own outline; also where the space's outline has left the
                    // polygon list, as there is no area to compare with then
};
LugarPieza MedirPieza(const Espacio& espacio, const ContornoRejilla& contorno, float tolerancia);

// What a piece at a space's top is made as.
struct ClasePieza {
    std::string base;  // numbered by the factory
    int tipo = 0;
    const char* claveConstruccion = "";  // in the project's defaults
    std::string_view grupo;
    bool adiabatico = false;
};

// A piece of the space's top on the boundary, facing up, at the top's level: the defaults'
// construction, the group, "ADIABATICO" when asked. Dropped under 0.1 in area (its outline stays
// in the polygon list), placed by location "TECHO" when it matches the space's area within
// 0.0001, else it keeps its outline with the tilt 0 and the location "TECHO".
void PiezaDeTecho(Espacio& espacio, const ClasePieza& clase, const ContornoRejilla& contorno);

// An interior slab piece of the space's floor on the boundary, facing down, at the floor's level:
// "_FI", group "Partición interior horizontal", the defaults' "PEConstruccionH", "ADIABATICO".
// Dropped under 0.1 in area with its outline, placed by location "SUELO" when it matches the
// space's area within 0.0002, else it keeps its outline with the tilt 180.
void ForjadoDeSuelo(Espacio& espacio, const ContornoRejilla& contorno);

// The piece placed over the whole space by its location ("SUELO", "TECHO"): no outline of its
// own, its position and tilt back to their defaults, and its geometry computed.
void ColocarEnEspacioEntero(Muro& pieza, std::string_view origen);

// Whether the piece's own outline made it into the polygon list: a piece whose vertices span no
// outline has none, and is left as it is.
bool TieneContornoPropio(const Muro& pieza);
