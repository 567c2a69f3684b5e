#pragma once
// The building's operating condition that the housing type of the general data imposes when a
// project is imported or a building is made new.

#include <optional>
#include <string>
#include <string_view>

class ObjetoBase;

// "Unifamiliar" and "Bloque": "Residencial"; "Gran": none (the building keeps its own); any
// other type: "Intensidad Alta - 12h".
std::optional<std::string> CondicionPorTipoVivienda(std::string_view tipoVivienda);

// Sets the building's "SpaceCondition" by that rule.
void AplicarCondicionPorTipoVivienda(ObjetoBase& edificio, std::string_view tipoVivienda);
