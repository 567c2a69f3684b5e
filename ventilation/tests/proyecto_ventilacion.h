#pragma once
// A building of one floor "P1" whose spaces have rectangular outlines, for the ventilation tests.

#include <string>

#include "common/escena_registrada.h"
#include "common/tests/prueba_modelo.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"
#include "platform/numeros.h"

template <typename Base>
class ProyectoVentilacionSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        PonerEscenaActual(&escena_);
        AnadirPoligono("Planta", {{0, 0}, {50, 0}, {50, 50}, {0, 50}});
        PlantaDePrueba().LeerDeBDL(
            *LeerBDL::CrearDeTexto("$ planta\n\"P1\" = FLOOR\n POLYGON = \"Planta\"\n ..\n"));
        // The groups the spaces below name: a space is calculated only in a group of the list.
        Edif().listaGrupos = {"G1", "G2"};
        Edif().listaGruposUsados = {"NO", "NO"};
    }

    void TearDown() override {
        PonerEscenaActual(nullptr);
        PruebaModeloSobre<Base>::TearDown();
    }

    Edificio& Edif() { return ObtenerEdificio("Edificio"); }

    // A space of ancho x largo m and the height, of the kind ("TipoEspacio").
    Espacio& Rectangulo(const std::string& nombre, float ancho, float largo, float altura,
                        const std::string& tipo = "CONDITIONED") {
        const std::string poligono = nombre + "_contorno";
        AnadirPoligono(poligono, {{0, 0}, {ancho, 0}, {ancho, largo}, {0, largo}});
        Espacio& e = EspacioEnPlanta(nombre);
        LeerEspacio(e, Bloque(nombre, "POLYGON = \"" + poligono + "\"\n TYPE = " + tipo +
                                          "\n HEIGHT = " + plataforma::FormatoC("%g", altura)));
        e.CalcularGeometria3D();
        return e;
    }

    // A space with its own values: group, use and technology.
    Espacio& Propio(const std::string& nombre, float ancho, float largo, float altura,
                    const std::string& uso, const std::string& tecnologia,
                    const std::string& grupo = "G1") {
        Espacio& e = Rectangulo(nombre, ancho, largo, altura);
        e.ventilacionActiva = true;
        e.grupoVentilacionDefecto = grupo;
        e.usoEspaciosDefecto = uso;
        e.nivelVentilacionAsignado = tecnologia;
        e.rejillaVentilacionAsignado = "Convencional";
        return e;
    }

    EscenaRegistrada escena_;
};

using ProyectoVentilacion = ProyectoVentilacionSobre<::testing::Test>;
template <typename Caso>
using ProyectoVentilacionCon = ProyectoVentilacionSobre<::testing::TestWithParam<Caso>>;
