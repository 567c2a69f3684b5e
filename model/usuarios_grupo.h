#pragma once
// Who names a ventilation group: the building's default group, a floor's group or a space's group.
// A group that one of them names is in use, whatever the usage list read from the project says:
// removing it would leave that element naming a group that no longer exists.

#include <optional>
#include <string>
#include <string_view>

#include "common/lista_textos.h"

class Edificio;

struct UsuarioGrupo {
    enum class Tipo { Edificio, Planta, Espacio };
    Tipo tipo;
    std::string nombre;  // the floor's or the space's; the building's for its default
};

// The first element that names the group (compared exactly): the building's default, then each
// floor followed by its spaces, in child order. None when no element names it.
std::optional<UsuarioGrupo> BuscarUsuarioGrupo(const Edificio& edificio, std::string_view grupo);

// The first floor or space that names the group, the building's default left out.
std::optional<UsuarioGrupo> BuscarUsuarioGrupoEnPlantas(const Edificio& edificio,
                                                        std::string_view grupo);

// "SI" or "NO" for each entry of the building's group list: whether an element names it.
ListaTextos GruposUsados(const Edificio& edificio);
