#pragma once
// Small projects for the tests of the generation commands: outlines in building coordinates,
// floors and spaces as BDL blocks, a plain view of a space's enclosures, and their fixture.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "envelope/muro.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/defectos.h"
#include "model/espacio.h"
#include "platform/codificacion.h"

namespace proyecto_generacion {

using prueba_importacion::Bloque;

// A POLYGON block of the points in order.
inline std::string Poligono(std::string_view nombre,
                            const std::vector<std::pair<double, double>>& puntos) {
    std::string lineas;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        lineas += (i == 0 ? "" : "\n ") + std::string("V") + std::to_string(i + 1) + " = ( " +
                  std::to_string(puntos[i].first) + ", " + std::to_string(puntos[i].second) + " )";
    }
    return Bloque(nombre, "POLYGON", lineas);
}

inline std::string Rectangulo(std::string_view nombre, double x0, double y0, double x1, double y1) {
    return Poligono(nombre, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// `claves`: further lines of the block, each after "\n ".
inline std::string Planta(std::string_view nombre, std::string_view poligono,
                          std::string_view claves = "") {
    return Bloque(nombre, "FLOOR",
                  "POLYGON = \"" + std::string(poligono) + "\"\n SPACE-HEIGHT = 3\n" +
                      " FLOOR-HEIGHT = 3" + std::string(claves));
}

inline std::string Espacio(std::string_view nombre, std::string_view poligono,
                           std::string_view claves = "") {
    return Bloque(nombre, "SPACE",
                  "POLYGON = \"" + std::string(poligono) + "\"\n HEIGHT = 3" + std::string(claves));
}

// Each enclosure of the space, in child order: kind, location, group, and for interior walls
// their "TipoParamento" and "Vecino"; in UTF-8.
inline std::vector<std::string> Cerramientos(const ObjetoBase& espacio) {
    std::vector<std::string> lista;
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        const ObjetoBase& muro = *espacio.ObtenerHijo(i);
        std::string texto = std::to_string(muro.ObtenerTipo()) + " " +
                            TextoPropiedad(muro, "Origen") + " " + TextoPropiedad(muro, "Grupo");
        if (muro.ObtenerTipo() == 5) {
            texto +=
                " " + TextoPropiedad(muro, "TipoParamento") + ">" + TextoPropiedad(muro, "Vecino");
        }
        lista.push_back(plataforma::Utf8DesdeCp1252(texto));
    }
    return lista;
}

}  // namespace proyecto_generacion

// The import's fixture with general data (so that the tree is built), the spaces' enclosures by
// floor and space name, and whether a drawing is still in the scene.
template <typename Base>
class PruebaGeneracionSobre : public PruebaImportacionSobre<Base> {
  protected:
    void SetUp() override {
        PruebaImportacionSobre<Base>::SetUp();
        DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
    }
    Espacio* EspacioDe(std::string_view planta, std::string_view espacio) {
        ObjetoBase* p = this->ElEdificio().BuscarPorNombre(planta);
        return p == nullptr ? nullptr : dynamic_cast<Espacio*>(p->BuscarPorNombre(espacio));
    }
    std::vector<std::string> De(std::string_view planta, std::string_view espacio) {
        const Espacio* e = EspacioDe(planta, espacio);
        return e == nullptr ? std::vector<std::string>{"sin espacio"}
                            : proyecto_generacion::Cerramientos(*e);
    }
    bool Dibujado(int id) const {
        const auto& dibujos = this->escena_.Dibujos();
        return std::find(dibujos.begin(), dibujos.end(), id) != dibujos.end();
    }
};
