#pragma once
// Fixture of the construction tests: the catalogue fixture with helpers that fill material
// libraries and make constructions in a construction library, bound to its materials.

#include <string>
#include <utility>
#include <vector>

#include "library/layers.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_materiales.h"
#include "library/tests/prueba_catalogo.h"

struct CapaPrueba {
    std::string material;
    std::string espesor;
};

template <typename Base>
class PruebaConstruccionesSobre : public PruebaCatalogoSobre<Base> {
  protected:
    // A material given by its conductivity.
    ObjetoBase& NuevoMaterial(bdMateriales& libreria, const std::string& nombre,
                              float conductividad) {
        ObjetoBase& m = Crear(libreria, nombre, 13);
        m.PonerReal("Conductividad", conductividad);
        return m;
    }
    // A material given by a thermal resistance.
    ObjetoBase& NuevoMaterialResistencia(bdMateriales& libreria, const std::string& nombre,
                                         float resistencia) {
        ObjetoBase& m = Crear(libreria, nombre, 13);
        m.PonerTexto("Tipologia", "RESISTENCIA");
        m.PonerReal("Resistencia", resistencia);
        return m;
    }
    // A construction of the group with these layers, in the library of the kind, bound to that
    // library's materials.
    Layers& Construccion(int tipo, const std::string& nombre, std::string_view grupo,
                         const std::vector<CapaPrueba>& capas) {
        bdCerramientos& libreria = *bdCerramientos::Instancia(tipo);
        auto& c = dynamic_cast<Layers&>(Crear(libreria, nombre, 12));
        c.PonerTipoLibreria(libreria.Materiales());
        c.PonerTexto("Grupo", grupo);
        ListaTextos materiales;
        ListaTextos espesores;
        for (const CapaPrueba& capa : capas) {
            materiales.push_back(capa.material);
            espesores.push_back(capa.espesor);
        }
        c.PonerLista("Materiales", materiales);
        c.PonerLista("Espesores", espesores);
        return c;
    }

    static ObjetoBase& Crear(bdLibreria& libreria, const std::string& nombre, int tipo) {
        return *libreria.BuscarPorNombre(libreria.CrearHijoConNombre(nombre, tipo, false));
    }

    static ListaTextos Lista(const ObjetoBase& objeto, std::string_view propiedad) {
        ListaTextos lista;
        objeto.ObtenerLista(propiedad, lista);
        return lista;
    }
};

using PruebaConstrucciones = PruebaConstruccionesSobre<::testing::Test>;
template <typename Caso>
using PruebaConstruccionesCon = PruebaConstruccionesSobre<::testing::TestWithParam<Caso>>;
