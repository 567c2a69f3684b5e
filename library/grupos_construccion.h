#pragma once
// The groups of constructions: the class of enclosure a construction serves. Texts as the files
// hold them (Windows-1252).

#include <string_view>

namespace grupos {

inline constexpr std::string_view kFachadas = "Fachadas";
inline constexpr std::string_view kCubiertas = "Cubiertas";
inline constexpr std::string_view kSuelos = "Suelos";
inline constexpr std::string_view kParticionHorizontal = "Partici\xF3n interior horizontal";
inline constexpr std::string_view kParticionVertical = "Partici\xF3n interior vertical";
inline constexpr std::string_view kTerreno = "Cerramientos en contacto con el terreno";
inline constexpr std::string_view kMedianeras = "Medianeras";
// Where a new catalogue item starts.
inline constexpr std::string_view kOtro = "Otro";

}  // namespace grupos
