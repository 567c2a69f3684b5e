#pragma once
// The files of the project the host opened and the program's folders, as the folder service
// derives them from the command line (the path of the host's XML file).

#include <filesystem>
#include <string>

#include "ventilation/rutas_ventilacion.h"

// Which section and value of the settings file name the outside engine, when it is not "KELVA"
// in the program folder.
inline constexpr char kSeccionPrograma[] = "aerovia";
inline constexpr char kValorMotor[] = "motor";

// The project file "NewBDL_UMZ.INP" beside the XML file, the temporary folder "Temporales" two
// levels above it (none when the XML's folder does not lie in a "Proyectos" folder), the program
// and library folders, and the engine the settings name.
RutasVentilacion RutasDelProyecto(const std::filesystem::path& xml);

// Why the project has no temporary folder: the XML's folder does not lie in a "Proyectos"
// folder, so the folder two levels above belongs to no project. Empty where the host's layout
// holds.
std::string MotivoSinCarpetaTemporal(const std::filesystem::path& xml);

// Why the command line names no project to open: none given, or no file at that path (nothing, or
// a folder). Empty when the project's XML file is there.
std::string MotivoSinProyecto(const std::filesystem::path& xml);
