#pragma once
// Where a space's ventilation values come from: its own, else its floor's, else the building's,
// unless the space refuses to inherit. Group and use come from that level; technology and grille
// type from the group's assignment, except for a space with its own values.

#include <string>
#include <string_view>

class Edificio;
class Espacio;
class Planta;

struct DatosVentilacion {
    std::string grupo;
    std::string uso;
    std::string tecnologia;
    std::string rejilla;
};

enum class OrigenDatos { Espacio, Planta, Edificio, SinDatos };

// SinDatos leaves datos as they were.
OrigenDatos ResolverDatosVentilacion(const Espacio& espacio, const Planta& planta,
                                     const Edificio& edificio, DatosVentilacion& datos);

// The log line of the origin, "<name>: Datos del propio espacio\n" and its siblings.
std::string LineaOrigen(OrigenDatos origen, std::string_view nombreLargo);

// Technology and grille type of the group's assignment; both "Ninguno" when it has none.
void AsignacionDeGrupo(const Edificio& edificio, std::string_view grupo, std::string& tecnologia,
                       std::string& rejilla);
