#pragma once
// Turns a year already read into the hours of the DOE-2 packed format, so that any text weather
// year can be written packed (for tools, benchmarks and round-trip checks). Values are rounded to
// the format's steps: 1 °F, 0.1 inch of mercury, 1 Btu/(h·ft²), 1 knot, 1/16 of the compass.

#include <vector>

#include "engine/core/meteo.h"
#include "engine/core/meteo_binario.h"

namespace motor {

// The hours of `meteo` at the constant pressure `presion` (Pa): the wet bulb comes from the dry
// bulb and the relative humidity, the direct normal radiation from the direct horizontal value
// and the zenith (0 with the sun within 1° of the horizon, where the division means nothing).
std::vector<HoraDOE2> HorasDOE2DesdeMeteo(const Meteo& meteo, float presion = 101325.0f);

// Standard-atmosphere pressure (Pa) at an altitude (m): 101325 (1 - 2.25577e-5 z)^5.2559.
float PresionAtmosferica(float altitud);

}  // namespace motor
