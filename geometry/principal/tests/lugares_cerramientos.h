#pragma once
// The places of a building's enclosures, for the model's invariants: each on its own space, and
// no place held twice, by one space or by two.

#include <string>
#include <vector>

class Edificio;

namespace invariantes {

// One line per enclosure off its space and per pair covering one place: of one space, or flat
// ones of two spaces (a slab reached from below and from above); none when every enclosure
// stands where it belongs.
std::vector<std::string> FallosLugares(const Edificio& edificio);

}  // namespace invariantes
