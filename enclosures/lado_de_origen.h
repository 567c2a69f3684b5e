#pragma once
// The outline side a side location names ("ESPCO-V3": the side counted from 1 after the first
// "V"), read strictly: digits only, up to the end, within the outline's sides.

#include <optional>
#include <string_view>

// The 0-based side, or nothing for a location that names no side of an outline of `lados` sides.
std::optional<int> LadoDeOrigenCerramiento(std::string_view origen, int lados);
