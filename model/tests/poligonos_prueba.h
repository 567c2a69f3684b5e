/*
 * Builds a polygon from vertex pairs and hands it to the project's polygon list, where later code
 * can find it by name; extra arguments go to the constructor of P.
 */
#pragma once
// Outlines of the project's polygon list, for the tests of floors and the building.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"

template <typename P = Poligono, typename... Extra>
P& AnadirPoligono(const std::string& nombre, const std::vector<std::pair<float, float>>& vertices,
                  Extra&&... extra) {
    auto poligono = std::make_unique<P>(nombre, std::forward<Extra>(extra)...);
    poligono->PonerEntero("nVertices", static_cast<int>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        poligono->PonerRealIndexado("X", static_cast<int>(i), vertices[i].first);
        poligono->PonerRealIndexado("Y", static_cast<int>(i), vertices[i].second);
    }
    // Taken before the move; the list owns the polygon from here on.
    P& p = *poligono;
    bdPoligonos::Instancia().AnadirHijo(std::move(poligono));
    return p;
}
