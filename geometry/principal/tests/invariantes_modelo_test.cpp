// The checker of what every command must leave behind: it passes on the sample project as the
// import and the tree leave it, and each planted fault makes its own check fail.

#include "geometry/principal/tests/invariantes_modelo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/hijos.h"

namespace {

using ::testing::HasSubstr;

class Invariantes : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        ImportarMuestra();
        RellenarArbol(*estado_);
    }
};

TEST_F(Invariantes, HoldOnTheSampleAfterTheImportAndTheTree) {
    const auto antes = invariantes::Captura(*estado_, escena_);
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

TEST_F(Invariantes, APolygonThatNoElementUsedBeforeMayStay) {
    bdPoligonos::Instancia().CrearHijoConNombre("Poligono-Suelto", kTipoPoligono, false);
    const auto antes = invariantes::Captura(*estado_, escena_);
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, *estado_));
}

struct Falta {
    std::string nombre;
    std::function<void(ObjetoBase& estar, EstadoVentanaPrincipal& estado)> plantar;
    std::string comprobacion;  // "escena", "poligonos" or "arbol"
    std::string mensaje;       // part of the failure's text
};

class FaltaPlantada : public PruebaImportacionCon<Falta> {};

TEST_P(FaltaPlantada, IsCaughtByItsCheck) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    ObjetoBase& estar =
        *ElEdificio().BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Estar-Cocina");
    // A wall of its own outline, which goes when the wall goes.
    bdPoligonos::Instancia().CrearHijoConNombre("Poligono-Fachada", kTipoPoligono, false);
    estar.BuscarPorNombre("Medianera-Este-Estar")->PonerTexto("Poligono", "Poligono-Fachada");

    const auto antes = invariantes::Captura(*estado_, escena_);
    ASSERT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    GetParam().plantar(estar, *estado_);

    const std::string& cual = GetParam().comprobacion;
    const ::testing::AssertionResult resultado =
        cual == "escena"      ? invariantes::ComprobarEscena(*estado_, escena_)
        : cual == "poligonos" ? invariantes::ComprobarPoligonos(antes, *estado_)
                              : invariantes::ComprobarArbol(*estado_);
    ASSERT_FALSE(resultado);
    EXPECT_THAT(resultado.message(), HasSubstr(GetParam().mensaje));
    EXPECT_FALSE(invariantes::Comprobar(antes, *estado_, escena_));
}

INSTANTIATE_TEST_SUITE_P(
    Invariantes, FaltaPlantada,
    ::testing::Values(
        Falta{"WallDestroyedWithItsDrawings",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  estar.QuitarHijo(estar.BuscarPorNombre("Fachada-Sur-PB"));
                  RellenarArbol(estado);
              },
              "escena", "\"Fachada-Sur-PB\": no element of the model bears its id"},
        Falta{"WindowsLeftDrawnAfterTheirWall",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  ObjetoBase* fachada = estar.BuscarPorNombre("Fachada-Sur-PB");
                  fachada->QuitarDibujo();
                  estar.QuitarHijo(fachada);
                  RellenarArbol(estado);
              },
              "escena", "\"Ventana-Estar\": no element of the model bears its id"},
        Falta{"PolygonLeftWhenItsLastUserWent",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  ObjetoBase* medianera = estar.BuscarPorNombre("Medianera-Este-Estar");
                  medianera->QuitarDibujo();
                  // Detached only, as a plain container does: the outline stays.
                  dynamic_cast<Contenedor&>(estar).Contenedor::QuitarHijo(medianera);
                  RellenarArbol(estado);
              },
              "poligonos", "polygon \"Poligono-Fachada\" is used by no element"},
        Falta{"CurrentFloorOutlineDestroyed",
              [](ObjetoBase&, EstadoVentanaPrincipal&) {
                  bdPoligonos& poligonos = bdPoligonos::Instancia();
                  poligonos.QuitarHijo(poligonos.BuscarPoligono("Poligono-Parcela"));
              },
              "poligonos", "the current floor's outline is no longer in the polygon library"},
        Falta{"TreeNotRebuiltAfterASpaceWent",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  ObjetoBase& planta = *estar.ObtenerPadre();
                  for (ObjetoBase* muro : Hijos(estar)) {
                      for (ObjetoBase* ventana : Hijos(*muro)) {
                          ventana->QuitarDibujo();
                      }
                      muro->QuitarDibujo();
                  }
                  estar.QuitarDibujo();
                  planta.QuitarHijo(&estar);
              },
              "arbol", "child \"Estar-Cocina\" stands for an element that is not in the model"},
        Falta{
            "NodeTextNotRefreshedAfterARename",
            [](ObjetoBase& estar, EstadoVentanaPrincipal&) { estar.PonerTexto("Nombre", "Salon"); },
            "arbol", "child 0 is \"Estar-Cocina\", the model's is \"Salon\""}),
    [](const ::testing::TestParamInfo<Falta>& info) { return info.param.nombre; });

}  // namespace
