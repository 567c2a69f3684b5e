#pragma once
// The run of the outside demand engine: the project copy, the engine's argument of eight
// comma-joined fields (copy, weather file, climate zone, scratch results file, limit tables,
// success marker, title, caption), the wait, and the marker as the only sign of success.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ventilation/rutas_ventilacion.h"

class LeerBDL;
class TarchivoEnMemoria;

inline constexpr char kMarcaExito[] = "ElProgramaHaTerminadoConExito.txt";

// ArchivoMetSel and ZONE of the GENERAL-DATA block of the project file on disk, unquoted; a
// missing value leaves its output as it was (false).
bool LeerDatosGenerales(const std::filesystem::path& proyecto, std::string& meteorologia,
                        std::string& zona);

// What the building file at `ruta` lacks of the engine's fields, naming the file: its
// GENERAL-DATA block, or the block's weather file (ArchivoMetSel) or climate zone (ZONE); empty
// when it has both. UTF-8.
std::string FaltaEnDatosGenerales(const LeerBDL& fichero, const std::filesystem::path& ruta);

// The eight fields of the engine's argument. Nothing, with the message in error, when the
// weather file or the zone is missing (FaltaEnDatosGenerales) or a field holds a comma or a line
// end, which would shift the fields that follow.
std::optional<std::vector<std::string>> CamposMotor(const RutasVentilacion& rutas,
                                                    std::string& error);

// The engine program of the run.
std::filesystem::path ProgramaMotor(const RutasVentilacion& rutas);

// Writes the project text as the copy, runs the engine and judges the marker. True when the run
// failed (reported); the project text is empty after a written copy.
bool EjecutarMotor(TarchivoEnMemoria& proyecto, const RutasVentilacion& rutas);
