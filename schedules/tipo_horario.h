#pragma once
// The vocabularies of schedules. Values are the bytes the files hold (Windows-1252).
//
// Schedule types (`TipoHorario`): a display text and a BDL word each. A schedule's type may hold
// either form: new schedules hold the display text, a day block stores its word as written.

#include <string_view>

#include "library/tipos_objeto.h"

// Display texts.
inline constexpr std::string_view kTipoFraccion = "FRACCI\xD3N";
inline constexpr std::string_view kTipoTemperatura = "TEMPERATURA";
inline constexpr std::string_view kTipoOnOff = "ON/OFF";

// BDL words.
inline constexpr std::string_view kPalabraFraccion = "FRACTION";
inline constexpr std::string_view kPalabraTemperatura = "TEMPERATURE";
inline constexpr std::string_view kPalabraOnOff = "ON/OFF";

// Groups of annual schedules (`GrupoHorario`). Only "Ventilación-Espacio" relates its values to
// the schedule's flow.
inline constexpr std::string_view kGrupoInternas = "Internas";
inline constexpr std::string_view kGrupoVentilacion = "Ventilaci\xF3n";
inline constexpr std::string_view kGrupoVentilacionEspacio = "Ventilaci\xF3n-Espacio";
inline constexpr std::string_view kGrupoTemperaturas = "Temperaturas";
inline constexpr std::string_view kGrupoEquipos = "Equipos";
