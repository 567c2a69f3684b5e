#pragma once
// Limit thermal transmittances (W/m2K) of the envelope by climate zone, for sizing the
// insulation of facades, roofs and floors to the band of the year of construction.
//
// A limit of 0 or below means "no limit": the older table has none for floors (-1), and every
// band, zone or class without an entry answers 0.

#include <string_view>

// The element class of a limit: 0 facades, 1 roofs, 2 floors.
enum ClaseLimiteU : int { kFachadas = 0, kCubiertas = 1, kSuelos = 2 };

// Band "E" (1979 to 2006): by the older zone letter "W", "X", "Y" or "Z".
float LimiteZonaAntigua(int clase, std::string_view zonaAntigua);
// Band "F" (after 2006): by the building code's 2006 zone ("A3" ... "E1"), its winter letter.
float LimiteZonaCodigo(int clase, std::string_view zona);
// The limit of the class for the band: "E" looks at the older zone, "F" at the code's zone,
// every other band (letter case counts) has none.
float LimitePorBanda(int clase, std::string_view banda, std::string_view zona,
                     std::string_view zonaAntigua);
