/*
 * Stands in for the polygon library: tests fill the public map directly, the code under test reads
 * vertices by name, and sucesos keeps the order of removals and releases.
 */
#pragma once
// A polygon library of plain vertex lists that records removals and its release.

#include <map>
#include <string>
#include <vector>

#include "model/poligonos_modelo.h"

class PoligonosRegistrados : public PoligonosModelo {
  public:
    std::optional<std::vector<VerticePlano>> Vertices(std::string_view nombre) override {
        const auto it = poligonos.find(std::string(nombre));
        if (it == poligonos.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    void Eliminar(std::string_view nombre) override {
        // Removing an unknown name leaves no event.
        if (poligonos.erase(std::string(nombre)) > 0) {
            sucesos.push_back("Eliminar " + std::string(nombre));
        }
    }
    void Liberar() override {
        // The count is taken before clearing, so it tells how many were held.
        sucesos.push_back("Liberar " + std::to_string(poligonos.size()));
        poligonos.clear();
    }

    std::map<std::string, std::vector<VerticePlano>> poligonos;
    std::vector<std::string> sucesos;
};
