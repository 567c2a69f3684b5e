#pragma once
// The three lists that the space and floor dialogs share: the ventilation groups ("Ninguno" and
// the building's groups), the technologies and the grille types. A group's technology and grille
// come from the building's assignment of the group.

#include <string>
#include <string_view>

#include "common/controles.h"

class Edificio;

inline constexpr const char* kSinGrupo = "Ninguno";

struct ListasVentilacion {
    ListaMarcas grupos;
    ListaMarcas tecnologias;
    ListaMarcas rejillas;

    // The selected item's text of a list; "Ninguno" when none is selected.
    static std::string TextoOSinGrupo(const ListaMarcas& lista);
};

// The technology and grille of the group's assignment; both empty when the group has none.
void ObtenerAsignacion(const Edificio& edificio, std::string_view grupo, std::string& tecnologia,
                       std::string& rejilla);

// Fills the lists from the building and selects the group; when it is found, marks its
// technology and grille, or the element's own ones where they are set (neither "Ninguno" nor
// the group's).
void RellenarListasVentilacion(ListasVentilacion& listas, const Edificio& edificio,
                               std::string_view grupo,
                               std::string_view tecnologiaPropia = kSinGrupo,
                               std::string_view rejillaPropia = kSinGrupo);

// The user clicks a group: the check mark follows it, and the group's technology and grille are
// marked (none for "Ninguno" or a group without assignment).
void ElegirGrupoVentilacion(ListasVentilacion& listas, const Edificio& edificio, int indice);
