/*
 * Maps the housing type to an operating condition and writes it to the building.
 */
#include "geometry/principal/condicion_por_vivienda.h"

#include "common/objeto_base.h"

std::optional<std::string> CondicionPorTipoVivienda(std::string_view tipoVivienda) {
    if (tipoVivienda == "Unifamiliar" || tipoVivienda == "Bloque") {
        return "Residencial";
    }
    if (tipoVivienda == "Gran") {
        return std::nullopt;
    }
    return "Intensidad Alta - 12h";
}

void AplicarCondicionPorTipoVivienda(ObjetoBase& edificio, std::string_view tipoVivienda) {
    // An empty optional means leave alone: for "Gran" nothing is written, so the building's
    // present condition survives.
    if (const auto condicion = CondicionPorTipoVivienda(tipoVivienda)) {
        edificio.PonerTexto("SpaceCondition", *condicion);
    }
}
