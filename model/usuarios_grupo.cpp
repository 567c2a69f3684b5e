/*
 * Finds who names a group by walking the building's tree, and derives the usage list from that
 * same search. The search stops at the first match, so it tells that a group is in use and by whom
 * first, not how often. Nothing is cached: each call reads the model as it stands.
 */
#include "model/usuarios_grupo.h"

#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

std::optional<UsuarioGrupo> BuscarUsuarioGrupo(const Edificio& edificio, std::string_view grupo) {
    if (edificio.grupoEspaciosDefecto == grupo) {
        return UsuarioGrupo{UsuarioGrupo::Tipo::Edificio, edificio.ObtenerNombre()};
    }
    return BuscarUsuarioGrupoEnPlantas(edificio, grupo);
}

std::optional<UsuarioGrupo> BuscarUsuarioGrupoEnPlantas(const Edificio& edificio,
                                                        std::string_view grupo) {
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const auto* planta = dynamic_cast<const Planta*>(edificio.ObtenerHijo(i));
        if (planta == nullptr) {
            continue;
        }
        if (planta->grupoVentilacionDefecto == grupo) {
            return UsuarioGrupo{UsuarioGrupo::Tipo::Planta, planta->ObtenerNombre()};
        }
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            const auto* espacio = dynamic_cast<const Espacio*>(planta->ObtenerHijo(j));
            if (espacio != nullptr && espacio->grupoVentilacionDefecto == grupo) {
                return UsuarioGrupo{UsuarioGrupo::Tipo::Espacio, espacio->ObtenerNombre()};
            }
        }
    }
    return std::nullopt;
}

// Entry i answers for entry i of listaGrupos, the pairing the load relies on when it drops both
// together.
ListaTextos GruposUsados(const Edificio& edificio) {
    ListaTextos usados;
    usados.reserve(edificio.listaGrupos.size());
    for (const std::string& grupo : edificio.listaGrupos) {
        usados.emplace_back(BuscarUsuarioGrupo(edificio, grupo) ? "SI" : "NO");
    }
    return usados;
}
