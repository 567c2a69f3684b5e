#pragma once
// The annual-schedule writer names the day schedules it writes "HA<i>_SS_<name>" (the marker
// follows the writer's variant). Reading such a file back takes the decoration off again, so the
// day schedules come back under their own names.

#include <string>
#include <string_view>

// "_SS_", or the project's "_PP_" (3), "_RQ_" (5), "_VV_" (7).
std::string_view MarcaVariante(int variante);

// The name without the writer's decoration, for a schedule read into a library of that kind. A
// name without "HA" is never changed.
std::string NombreSinDecoracion(std::string nombre, int tipoLibreria);
