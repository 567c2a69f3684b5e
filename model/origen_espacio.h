#pragma once
// The space's LOCATION as the model keeps it: a location on the floor ("FLOOR-V3",
// "FLOOR-SPACE") is kept with "PLNTA" in place of "FLOOR", and written back with "FLOOR". Only
// the characters that a short text has are replaced.

#include <optional>
#include <string>
#include <string_view>

// The kept form of a location read from a file: a text whose second character is "L" has its
// first five characters replaced by "PLNTA"; any other is kept as it is.
std::string OrigenLeido(std::string_view ubicacion);
// The location written for a kept form: its first five characters replaced by "FLOOR".
std::string UbicacionEscrita(std::string_view origen);
// The side of the floor outline that a kept form names, as a side text for the outline ("V1" for
// FLOOR-SPACE, "PLNTA-V3" ...); nothing for a text that names no side.
std::optional<std::string> LadoDeOrigen(std::string_view origen);
