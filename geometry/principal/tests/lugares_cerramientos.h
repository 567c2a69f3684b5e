#pragma once
// The places of a building's enclosures, for the model's invariants: each on its own space, and
// no place of a space held twice.

#include <string>
#include <vector>

class Edificio;

namespace invariantes {

// One line per enclosure off its space or per pair of one space covering one place; none when
// every enclosure stands where it belongs.
std::vector<std::string> FallosLugares(const Edificio& edificio);

}  // namespace invariantes
