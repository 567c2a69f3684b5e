// The checker of what every command must leave behind: it passes on the sample project as the
// import and the tree leave it, and each planted fault (a drawing, a polygon, a tree node, an
// enclosure off its space or a place covered twice) makes its own check fail; so does a floor or
// a top left bare for the check that the generation commands cover them.

#include "geometry/principal/tests/invariantes_modelo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "enclosures/crear_cerramiento.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/espacio.h"
#include "model/hijos.h"

namespace {

using ::testing::HasSubstr;

// The tree is filled once the import is done, because Comprobar also compares the tree with the
// model, and a tree older than the model would fail before a test does anything.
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

// The loose polygon is created before the Captura, so it goes on record as unused and is tolerated
// afterwards. Created after the Captura, it would count as one that a command left behind.
TEST_F(Invariantes, APolygonThatNoElementUsedBeforeMayStay) {
    bdPoligonos::Instancia().CrearHijoConNombre("Poligono-Suelto", kTipoPoligono, false);
    const auto antes = invariantes::Captura(*estado_, escena_);
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, *estado_));
}

// One way of breaking the model on purpose. `plantar` receives the living room and the window
// state, `comprobacion` picks the check that has to notice, and `mensaje` ties the failure to the
// planted fault rather than to some other one.
struct Falta {
    std::string nombre;
    std::function<void(ObjetoBase& estar, EstadoVentanaPrincipal& estado)> plantar;
    std::string comprobacion;  // "escena", "poligonos", "arbol" or "lugares"
    std::string mensaje;       // part of the failure's text
};

// Climbs two parents, from the space to its floor and from the floor to the building, so it holds
// only for a space that hangs directly from a floor.
ObjetoBase& ElEdificioDe(ObjetoBase& espacio) {
    return *espacio.ObtenerPadre()->ObtenerPadre();
}

class FaltaPlantada : public PruebaImportacionCon<Falta> {};

// Brings the sample to a state where all the checks pass, plants the fault, then asks first the
// check named in the parameter and afterwards the combined one. Both must fail, and the named one
// with the expected words.
TEST_P(FaltaPlantada, IsCaughtByItsCheck) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    ObjetoBase& estar =
        *ElEdificio().BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Estar-Cocina");
    // A wall of its own outline, which goes when the wall goes.
    bdPoligonos::Instancia().CrearHijoConNombre("Poligono-Fachada", kTipoPoligono, false);
    // The wall takes the polygon before the Captura, so the polygon is recorded as used.
    // PolygonLeftWhenItsLastUserWent needs this: an outline already unused at the Captura would be
    // allowed to stay.
    estar.BuscarPorNombre("Medianera-Este-Estar")->PonerTexto("Poligono", "Poligono-Fachada");

    const auto antes = invariantes::Captura(*estado_, escena_);
    // Without this baseline a failure further down could come from the import or from the new
    // polygon instead of the planted fault.
    ASSERT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    GetParam().plantar(estar, *estado_);

    const std::string& cual = GetParam().comprobacion;
    // Whatever is not one of the three names compared here ends in the tree check, so a new kind
    // of check needs its own branch, and a misspelt name would silently run ComprobarArbol.
    const ::testing::AssertionResult resultado =
        cual == "escena"      ? invariantes::ComprobarEscena(*estado_, escena_)
        : cual == "poligonos" ? invariantes::ComprobarPoligonos(antes, *estado_)
        : cual == "lugares"   ? invariantes::ComprobarLugares(*estado_)
                              : invariantes::ComprobarArbol(*estado_);
    ASSERT_FALSE(resultado);
    EXPECT_THAT(resultado.message(), HasSubstr(GetParam().mensaje));
    // The combined check has to fail too, which shows that Comprobar does not drop the result of
    // the single check.
    EXPECT_FALSE(invariantes::Comprobar(antes, *estado_, escena_));
}

// In the "lugares" cases the order of the two names in the message follows the walk over the
// model: the host's enclosure is met first, the one added by the fault later. Names of added
// enclosures are cut after their prefix, so the cases do not depend on the rest of the generated
// name.
INSTANTIATE_TEST_SUITE_P(
    Invariantes, FaltaPlantada,
    ::testing::Values(
        Falta{"WallDestroyedWithItsDrawings",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  // The wall goes while its drawing stays in the scene. The tree is filled again
                  // afterwards, so it no longer names the wall and the scene is what lags behind.
                  estar.QuitarHijo(estar.BuscarPorNombre("Fachada-Sur-PB"));
                  RellenarArbol(estado);
              },
              "escena", "\"Fachada-Sur-PB\": no element of the model bears its id"},
        Falta{"WindowsLeftDrawnAfterTheirWall",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  ObjetoBase* fachada = estar.BuscarPorNombre("Fachada-Sur-PB");
                  // Only the wall's own drawing is taken away. Its windows disappear from the
                  // model with it but stay drawn, so the message names the window and not the
                  // wall.
                  fachada->QuitarDibujo();
                  estar.QuitarHijo(fachada);
                  RellenarArbol(estado);
              },
              "escena", "\"Ventana-Estar\": no element of the model bears its id"},
        Falta{"PolygonLeftWhenItsLastUserWent",
              [](ObjetoBase& estar, EstadoVentanaPrincipal& estado) {
                  ObjetoBase* medianera = estar.BuscarPorNombre("Medianera-Este-Estar");
                  // Drawing and tree are both brought up to date in this case, which leaves the
                  // outline as the trace of the wall.
                  medianera->QuitarDibujo();
                  // Detached only, as a plain container does: the outline stays.
                  dynamic_cast<Contenedor&>(estar).Contenedor::QuitarHijo(medianera);
                  RellenarArbol(estado);
              },
              "poligonos", "polygon \"Poligono-Fachada\" is used by no element"},
        Falta{"CurrentFloorOutlineDestroyed",
              [](ObjetoBase&, EstadoVentanaPrincipal&) {
                  bdPoligonos& poligonos = bdPoligonos::Instancia();
                  // Aimed at the second half of ComprobarPoligonos: the fault is not a polygon too
                  // many but the one the current floor refers to gone missing.
                  poligonos.QuitarHijo(poligonos.BuscarPoligono("Poligono-Parcela"));
              },
              "poligonos", "the current floor's outline is no longer in the polygon library"},
        Falta{"TreeNotRebuiltAfterASpaceWent",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  ObjetoBase& planta = *estar.ObtenerPadre();
                  // Drawings are taken off windows, walls and space while those elements still
                  // exist, since they cannot be reached once the floor has dropped the space.
                  // RellenarArbol is left out on purpose, so the tree still has a node for the
                  // removed space.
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
            "arbol", "child 0 is \"Estar-Cocina\", the model's is \"Salon\""},
        Falta{"WallMovedOffItsSpace",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  auto& fachada = dynamic_cast<Muro&>(*estar.BuscarPorNombre("Fachada-Sur-PB"));
                  // Writing X alone would go unnoticed, because the check reads the computed
                  // points; the geometry is therefore calculated again. One corner then lands at x
                  // = 9, the first point found off the outline and so the one quoted in the
                  // message.
                  fachada.PonerTexto("X", "3");
                  fachada.CalcularGeometria3DConVentanas();
              },
              "lugares",
              "space \"Estar-Cocina\": enclosure \"Fachada-Sur-PB\" has a point at (9.000000"},
        Falta{"SlabDescribedByBuildingPointsInAnOffsetSpace",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  // The garage stands 6 m up the floor: its slab given its own points as they
                  // are in the building, so that the garage's offset counts twice.
                  ObjetoBase& garaje = *estar.ObtenerPadre()->BuscarPorNombre("Garaje");
                  auto& forjado = dynamic_cast<Muro&>(*garaje.BuscarPorNombre("Forjado-Garaje"));
                  forjado.PonerEspacioDeOrigen(garaje.ObtenerPadre(), garaje.ObtenerNombre());
                  Coordenadas puntos;
                  const Coordenadas& suyos = *forjado.ObtenerCoordenadas();
                  puntos.CopiarDe(suyos.NumeroPuntos());
                  // Punto gives building coordinates, and they are stored as if they were the
                  // garage's own. A corner at y = 6 is then moved by the garage's 6 m once more
                  // and ends at y = 12, off the outline.
                  for (int i = 0; i < suyos.NumeroPuntos(); ++i) {
                      const Vec3d p = suyos.Punto(i);
                      puntos.PonerPunto(i, p.x, p.y, p.z);
                  }
                  forjado.PonerVertices(puntos);
                  forjado.CalcularGeometria3D();
              },
              "lugares", "space \"Garaje\": enclosure \"Forjado-Garaje\" has a point at"},
        Falta{"SecondWallOnAPartyWallSide",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  auto& espacio = dynamic_cast<Espacio&>(estar);
                  // Contorno 1 puts the new wall on the side that Medianera-Este-Estar already
                  // holds. Both are upright, on one line and overlapping in length and height, so
                  // MismoLugar reports the pair.
                  espacio.PonerEntero("Contorno", 1);
                  CrearCerramiento(espacio, "ParedExterior", 3)->CalcularGeometria3D();
              },
              "lugares", "enclosures \"Medianera-Este-Estar\" and \"P01_E01_PE"},
        Falta{"SecondSlabUnderTheHostSlab",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  auto& espacio = dynamic_cast<Espacio&>(estar);
                  // The new slab falls at the level and over the plan of Forjado-Estar. Both hang
                  // from the same space, so the pair is found inside that space and the message
                  // has no "spaces" part.
                  CrearCerramiento(espacio, "TechoExterior", 3)->CalcularGeometria3D();
              },
              "lugares", "enclosures \"Forjado-Estar\" and \"P01_E01_FE"},
        Falta{"SecondFloorOverTheHostGroundFloor",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  auto& espacio = dynamic_cast<Espacio&>(estar);
                  CrearCerramiento(espacio, "SueloInterior", 5)->CalcularGeometria3D();
              },
              "lugares", "enclosures \"Solera-Estar\" and \"P01_E01_FI"},
        Falta{"FloorOverTheHostSlabOfTheSpaceBelow",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  // The two slabs belong to spaces on different floors, so neither space is at
                  // fault by itself; the pair only shows when flat places are compared across
                  // spaces.
                  auto& dormitorios = dynamic_cast<Espacio&>(*ElEdificioDe(estar)
                                                                  .BuscarPorNombre("Planta-Primera")
                                                                  ->BuscarPorNombre("Dormitorios"));
                  CrearCerramiento(dormitorios, "SueloInterior", 5)->CalcularGeometria3D();
              },
              "lugares",
              "spaces \"Estar-Cocina\" and \"Dormitorios\": enclosures \"Forjado-Estar\" and "
              "\"Dormitorios_FI"},
        Falta{"RoofOfARepeatedSpaceOverTheHostRoofs",
              [](ObjetoBase& estar, EstadoVentanaPrincipal&) {
                  // Here both spaces stand on the same floor and their plans overlap, so a roof
                  // over one covers roof already laid over the other. It guards the comparison
                  // across spaces against being limited to neighbouring floors.
                  auto& repetida =
                      dynamic_cast<Espacio&>(*ElEdificioDe(estar)
                                                  .BuscarPorNombre("Planta-Primera")
                                                  ->BuscarPorNombre("Vivienda-Repetida"));
                  CrearCerramiento(repetida, "Cubierta", 8)->CalcularGeometria3D();
              },
              "lugares",
              "spaces \"Dormitorios\" and \"Vivienda-Repetida\": enclosures "
              "\"Cubierta-Dormitorios\" and \"Vivienda-Repetida_CUB"}),
    [](const ::testing::TestParamInfo<Falta>& info) { return info.param.nombre; });

// A face that one enclosure covers in the sample: `cerramiento` hangs from `espacio` on `planta`,
// and removing it must leave face `cara` of that same space bare.
struct Descubierta {
    const char* nombre;
    const char* planta;
    const char* espacio;
    const char* cerramiento;  // destroyed, with its drawing
    Cara cara;
};

class CaraDescubierta : public PruebaImportacionCon<Descubierta> {};

// The cover check is run before and after the removal with the same floor and face, so the only
// difference between the two results is the enclosure taken away.
TEST_P(CaraDescubierta, IsCaughtByTheCoverCheck) {
    ImportarMuestra();
    ObjetoBase& planta = *ElEdificio().BuscarPorNombre(GetParam().planta);
    ASSERT_TRUE(invariantes::ComprobarCubiertas(*estado_, planta, GetParam().cara));
    ObjetoBase& espacio = *planta.BuscarPorNombre(GetParam().espacio);
    ObjetoBase* cerramiento = espacio.BuscarPorNombre(GetParam().cerramiento);
    // A name missing from the sample stops the test here, before the pointer is used.
    ASSERT_NE(cerramiento, nullptr);
    cerramiento->QuitarDibujo();
    espacio.QuitarHijo(cerramiento);
    const ::testing::AssertionResult resultado =
        invariantes::ComprobarCubiertas(*estado_, planta, GetParam().cara);
    ASSERT_FALSE(resultado);
    // Only the start of the line is compared, since the bare area follows it. Lines about other
    // spaces that lose cover at the same time do not disturb the match.
    EXPECT_THAT(resultado.message(),
                HasSubstr("space \"" + std::string(GetParam().espacio) + "\": " +
                          (GetParam().cara == Cara::Techo ? "top" : "floor") + " left bare"));
}

INSTANTIATE_TEST_SUITE_P(Invariantes, CaraDescubierta,
                         ::testing::Values(Descubierta{"HostSlabUnderTheBedrooms", "Planta-Baja",
                                                       "Estar-Cocina", "Forjado-Estar",
                                                       Cara::Techo},
                                           Descubierta{"HostGroundFloor", "Planta-Baja",
                                                       "Estar-Cocina", "Solera-Estar", Cara::Suelo},
                                           Descubierta{"HostRoof", "Planta-Primera", "Dormitorios",
                                                       "Cubierta-Dormitorios", Cara::Techo}),
                         [](const ::testing::TestParamInfo<Descubierta>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores only; the entries are written
                             // accordingly.
                             return std::string(info.param.nombre);
                         });

}  // namespace
