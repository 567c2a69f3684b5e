#pragma once
// The ventilation vocabulary as the edit forms offer it and the engine reads it. Texts are the
// model's Windows-1252 bytes.

#include <string_view>

inline constexpr std::string_view kNinguno = "Ninguno";
inline constexpr std::string_view kNoHabitable = "No habitable";

inline constexpr std::string_view kDormitorio = "Dormitorio";
inline constexpr std::string_view kSalon = "Sal\xF3n";
inline constexpr std::string_view kPasillo = "Pasillo";
inline constexpr std::string_view kAseo = "Aseo";
inline constexpr std::string_view kCocina = "Cocina";

// The engine's space type of a use ("Aseo" is BAÑO); empty for a text that is none of the five.
std::string_view TipoEspacioMotor(std::string_view uso);

// The code of a technology ("Simple nivel" SN ... "Cuádruple nivel" CN); empty for any other text.
std::string_view CodigoTecnologia(std::string_view tecnologia);
