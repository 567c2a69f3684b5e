#pragma once
// The vertical enclosures of a space, one set per side of its outline, and the search for its
// floor-level and ceiling-level enclosures.

class Espacio;
class Muro;

// Each side of the space's outline that lies along one side of its floor's outline, in either
// direction, is a facade (see CerrarFachada); any other side gets an interior partition, group
// "Partición interior vertical", when `particiones` asks for them. The outlines are compared in
// building coordinates once the floor's and the space's outlines are computed, else as the
// polygon list stores them; without either outline nothing is made. A side that already holds an
// enclosure of any kind (a host's party or underground wall, or one of an earlier run) keeps it
// as it is and gets nothing more, so no side is closed twice.
void GenerarMuros(Espacio& espacio, bool particiones);

// The first enclosure, in child order, that lies flat at its floor's level; null when none.
Muro* BuscarSuelo(Espacio& espacio);
// The same at its ceiling's level.
Muro* BuscarTecho(Espacio& espacio);
