#pragma once
// The location of an enclosure as the model keeps it ("TECHO", "SUELO", "ESPCO-V<n>") and as
// files write it ("TOP", "BOTTOM", "SPACE-V<n>"). Other texts pass through unchanged, apart from
// the prefix rule of each direction; only the characters a short text has are replaced.

#include <string>
#include <string_view>

// TOP -> TECHO, BOTTOM -> SUELO; a text whose second character is "P" gets "ESPCO" in place of
// its first five characters.
std::string OrigenDeFichero(std::string_view ubicacion);
// TECHO -> TOP, SUELO -> BOTTOM; a text beginning with "E" gets "SPACE" in place of its first
// five characters.
std::string UbicacionDeOrigen(std::string_view origen);

// Empty or "Ninguno": no value.
inline bool EsNinguno(std::string_view texto) {
    return texto.empty() || texto == "Ninguno";
}
