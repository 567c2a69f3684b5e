/*
 * Finds the band in a small table by exact comparison, so "a", "AB" or an empty text falls through
 * to 0.
 */
#include "generaldata/banda_anio.h"

#include <array>
#include <utility>

int AnioRepresentativo(std::string_view banda) {
    constexpr std::array<std::pair<std::string_view, int>, 6> kAnios = {{
        {"A", 1900},
        {"B", 1920},
        {"C", 1950},
        {"D", 1970},
        {"E", 2000},
        {"F", 2006},
    }};
    for (const auto& [letra, anio] : kAnios) {
        if (letra == banda) {
            return anio;
        }
    }
    return 0;
}
