#pragma once
// The band of the year of construction: one letter "A" (before 1900) to "F" (after 2006).

#include <string_view>

// The year that stands for the band: 1900, 1920, 1950, 1970, 2000 (for "E", not the middle of
// its years) or 2006; 0 for any text that is not one of the six letters.
int AnioRepresentativo(std::string_view banda);
