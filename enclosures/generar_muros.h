#pragma once
// The vertical enclosures of a space, one set per side of its outline, and the search for its
// floor-level enclosure.

class Espacio;
class Muro;

// Each side of the space's outline that lies along one side of its floor's outline, in either
// direction, is a facade (see CerrarFachada); any other side gets an interior partition, group
// "Partición interior vertical", when `particiones` asks for them. The outlines are compared in
// building coordinates once the floor's and the space's outlines are computed, else as the
// polygon list stores them; without either outline nothing is made. Enclosures already on a
// side are reused, so a second run makes no duplicates.
void GenerarMuros(Espacio& espacio, bool particiones);

// The first enclosure, in child order, whose points lie at its floor's level; null when none.
Muro* BuscarSuelo(Espacio& espacio);
