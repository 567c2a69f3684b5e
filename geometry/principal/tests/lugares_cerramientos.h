#pragma once
// The places of a building's enclosures, for the model's invariants: each on its own space, and
// no place held twice, by one space or by two.

#include <string>
#include <vector>

#include "enclosures/lugar_horizontal.h"

class Edificio;
class ObjetoBase;

namespace invariantes {

// One line per enclosure off its space and per pair covering one place: of one space, or flat
// ones of two spaces (a slab reached from below and from above); none when every enclosure
// stands where it belongs.
std::vector<std::string> FallosLugares(const Edificio& edificio);

// One line per space of the floor, among those the slab generation works on, whose face is left
// bare: the flat enclosures at its level, of whatever space, leave 0.1 m2 or more of its plan
// uncovered (the smallest piece a generation lays).
std::vector<std::string> FallosDescubiertos(const Edificio& edificio, const ObjetoBase& planta,
                                            Cara cara);

// The area of an element's point list, measured from its own points in building coordinates.
double AreaPropia(const ObjetoBase& elemento);
// The areas of the space's enclosures of the kind, each measured so.
double AreaDeTipo(const ObjetoBase& espacio, int tipo);

}  // namespace invariantes
