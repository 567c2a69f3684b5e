// The locality table's limits drive the insulation adjustment of the construction library.

#include <gtest/gtest.h>

#include <string>

#include "generaldata/ciudad.h"
#include "generaldata/tests/entorno_berja.h"
#include "library/layers.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_materiales.h"
#include "library/tests/prueba_construcciones.h"

namespace {

// Three constructions, one per group, share the same two layers. Tests choose the locality, call
// Ajustar for one band, then read the outcome through U or Aislante.
class AislamientoPorZona : public PruebaConstrucciones {
  protected:
    // The locality table is put in place before Ciudad is asked for its instance, and Berja is
    // chosen before an adjustment needs its limits.
    void SetUp() override {
        PruebaConstrucciones::SetUp();
        PonerEntornoBerja();
        Ciudad::Instancia().PonerTexto("Ciudad", "Berja");
        bdMateriales& materiales = *bdMateriales::Instancia(0);
        NuevoMaterial(materiales, "Ladrillo", 0.76F);
        NuevoMaterial(materiales, "aislante termico_AT", 0.04F);
        for (const auto& [nombre, grupo] :
             {std::pair{"Fachada", "Fachadas"}, std::pair{"Cubierta", "Cubiertas"},
              std::pair{"Suelo", "Suelos"}}) {
            Construccion(0, nombre, grupo, {{"Ladrillo", "0.24"}, {"aislante termico_AT", "0.01"}})
                .PonerLista("Vigencia", {"E", "F"});
        }
    }

    // The library learns the limits only through this callback, which asks Ciudad about the
    // locality current at that moment; changing the locality later leaves earlier adjustments as
    // they were.
    static void Ajustar(const char* banda) {
        bdCerramientos::Instancia(0)->AjustarAislamientoPorZona(
            banda, bdMateriales::Instancia(0), [](int clase, std::string_view anio) {
                return Ciudad::Instancia().TransmitanciaLimite(clase, anio);
            });
    }

    // The name must belong to an existing construction. The cast to a reference throws
    // std::bad_cast if it is not a Layers.
    static float U(const char* nombre) {
        return dynamic_cast<const Layers&>(*bdCerramientos::Instancia(0)->BuscarPorNombre(nombre))
            .CalcularTransmitancia();
    }

    // Index 1 is the insulation because SetUp lists the brick first; reordering the layers there
    // would make this read the brick.
    static std::string Aislante(const char* nombre) {
        ListaTextos espesores;
        bdCerramientos::Instancia(0)->BuscarPorNombre(nombre)->ObtenerLista("Espesores", espesores);
        return espesores.at(1);
    }
};

TEST_F(AislamientoPorZona, BandaFTomaLosLimitesDelCodigoDeSuZona) {
    Ajustar("F");
    EXPECT_NEAR(U("Fachada"), 0.73F, 0.001F);
    EXPECT_NEAR(U("Cubierta"), 0.41F, 0.001F);
    EXPECT_NEAR(U("Suelo"), 0.50F, 0.001F);
}

// The older table has no floor limit (-1): the floor keeps its insulation.
TEST_F(AislamientoPorZona, BandaETomaLaZonaAntiguaYNoTocaLosSuelos) {
    Ajustar("E");
    EXPECT_NEAR(U("Fachada"), 1.6F, 0.001F);
    EXPECT_NEAR(U("Cubierta"), 1.2F, 0.001F);
    EXPECT_EQ(Aislante("Suelo"), "0.01");
}

// The thickness is compared as text, so even a rewrite to an equal number such as "0.010" would
// fail.
TEST_F(AislamientoPorZona, UnaLocalidadSinRegistroNoTocaNada) {
    Ciudad::Instancia().PonerTexto("Ciudad", "Ninguno");
    Ajustar("F");
    for (const char* nombre : {"Fachada", "Cubierta", "Suelo"}) {
        EXPECT_EQ(Aislante(nombre), "0.01") << nombre;
    }
}

}  // namespace
