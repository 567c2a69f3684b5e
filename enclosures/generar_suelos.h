#pragma once
// The enclosures of a space's bottom face.
//
// Without a floor of that name below: one whole floor enclosure, on the ground ("Suelo", group
// "Suelos") when the space's floor stands at or below level 0, over open air ("SueloExterior")
// above it; a space that already has a floor-level enclosure, of any kind, keeps it alone.
//
// With the floor below: the space's plan is overlaid on each space below, in the floor's child
// order. Each overlap becomes interior slabs ("_FI", group "Partición interior horizontal", the
// defaults' "PEConstruccionH", "ADIABATICO"), and what no space below covers becomes exterior
// floors ("_FE", the defaults' "ForjadosExteriores"), after all slabs. What an enclosure already
// holds at the space's floor level, its own or a top of a space below, gets no piece. Regions
// with holes are cut
// into hole-free pieces first. A piece under 0.1 in area is deleted with its outline; one that
// matches the space's area (within 0.0002 for a slab, 0.0001 for an exterior floor) is placed by
// location "SUELO" instead of its own outline; a partial slab gets the tilt 180.

#include <string_view>

class Espacio;
class IndiceHorizontal;

// The form with the index, built over the building once for a command's many spaces, looks only
// at the spaces whose box meets the space's.
void GenerarSuelos(Espacio& espacio, std::string_view plantaInferior);
void GenerarSuelos(Espacio& espacio, std::string_view plantaInferior,
                   const IndiceHorizontal& indice);

// The whole floor of a space with no floor below it, as above.
void SueloSinPlantaInferior(Espacio& espacio);
