#pragma once
// The enclosures of a space's top face, under the floor of that name above it; a name that
// matches no floor changes nothing.
//
// The exterior enclosures lying flat at the space's ceiling level are deleted first. The spaces
// above are subtracted from the space's plan, in the floor's child order: what stays uncovered
// becomes roof pieces ("_FE", group "Cubiertas", the defaults' "CUConstruccion"), the covered
// part interior slab pieces ("_FI", group "Partición interior horizontal", the defaults'
// "PEConstruccionH", "ADIABATICO"). What any enclosure still lying flat at the ceiling covers (a
// host's slab or roof, the slabs of an earlier run, the floors of the spaces above) keeps it and
// gets no piece. A top covered
// whole, with nothing at the ceiling yet, gets one interior slab placed by location "TECHO".
// Regions with holes are cut into hole-free pieces first. A piece under 0.1 in area is deleted
// and its outline stays in the polygon list; one that matches the space's area within 0.0001 is
// placed by location "TECHO" instead of its own outline; any other keeps its outline, with the
// tilt 0.

#include <string_view>

class Espacio;
class IndiceHorizontal;

// The form with the index, built over the building once for a command's many spaces, looks only
// at the spaces whose box meets the space's.
void GenerarTechos(Espacio& espacio, std::string_view plantaSuperior);
void GenerarTechos(Espacio& espacio, std::string_view plantaSuperior,
                   const IndiceHorizontal& indice);
