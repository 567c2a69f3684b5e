#pragma once
// Where the walls and windows record a compliance failure: the run's Global2.

#include <string>

namespace motor {

// Records the message in the category when !cumple. Without a run's Global2 it is fatal: a
// failure must never be lost.
void AgregarAvisoMotor(bool cumple, const std::string& mensaje, int categoria);

}  // namespace motor
