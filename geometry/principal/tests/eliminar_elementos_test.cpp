// Deletion from the 3-D menu and with the floor selector's Delete key: each kind of element with
// its drawings and its outline when it was the last user, the previous-floor refusal, the answer
// "No", the floor selector, the once-per-press key and the repaint points; after every command
// the checker of what a command leaves behind.

#include "geometry/principal/eliminar_elementos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "envelope/ventana.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/planta_actual.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "geometry/principal/tipos_elemento.h"

namespace {

using plataforma::Respuesta;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

// Deletes elements through the 3-D menu and through the floor selector's Delete key, on the
// imported sample or on small projects built from text blocks. Blocks nest by order: a space
// belongs to the floor before it, a wall to that space and a window to that wall. The fixture
// imports the text, fills the tree, captures the state, runs the command and compares the result
// with the capture. Tests then look at the model, the drawings, the outline library, the selector
// and the messages. Outlines are shared by name, so one must outlive an element while another
// still uses it.
std::string BloquePoligono(const char* nombre) {
    return Bloque(nombre, "POLYGON",
                  "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )");
}
std::string BloquePlanta(const char* nombre, const char* poligono) {
    return Bloque(nombre, "FLOOR",
                  "POLYGON = \"" + std::string(poligono) + "\"\n SPACE-HEIGHT = 3");
}
std::string BloqueEspacio(const char* nombre, const char* poligono) {
    return Bloque(nombre, "SPACE", "POLYGON = \"" + std::string(poligono) + "\"");
}
// `lado` is the side of the space's outline, counted from 1: BloqueMuro("W2", 2) stands on
// SPACE-V2, which in the 4 by 3 outline runs from (4, 0) to (4, 3).
std::string BloqueMuro(const char* nombre, int lado) {
    return Bloque(nombre, "EXTERIOR-WALL", "LOCATION = SPACE-V" + std::to_string(lado));
}
std::string BloqueVentana(const char* nombre) {
    return Bloque(nombre, "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1");
}

// A window with an overhang and two fins.
std::string BloqueVentanaConSombras(const char* nombre) {
    return Bloque(nombre, "WINDOW",
                  "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1\n OVERHANG-W = 1\n OVERHANG-D = 0.5\n"
                  " LEFT-FIN-H = 1\n LEFT-FIN-D = 0.3\n RIGHT-FIN-H = 1\n RIGHT-FIN-D = 0.3");
}

// Two floors of one space each; the first floor's space shares its floor's outline.
const std::string kDosPlantas =
    BloquePoligono("Pol1") + BloquePoligono("Pol2") + BloquePoligono("PolE") +
    BloquePlanta("P1", "Pol1") + BloqueEspacio("E1", "Pol1") + BloqueMuro("W1", 1) +
    BloqueVentana("V1") + BloqueMuro("W2", 2) + BloquePlanta("P2", "Pol2") +
    BloqueEspacio("E2", "PolE") + BloqueMuro("W3", 1) + BloqueVentana("V3");

// The drawing ids of the element and of everything it holds, shading solids included.
void IdsDe(const ObjetoBase& elemento, std::vector<int>& ids) {
    // The ids must be gathered while the element lives, as the command destroys it.
    ids.push_back(elemento.ObtenerIdDibujo());
    if (const auto* ventana = dynamic_cast<const Ventana*>(&elemento)) {
        // The shading solids are not children of the window. Their ids are held by the window
        // itself, so the walk below would miss them.
        ids.insert(ids.end(), {ventana->ObtenerIdOverhang(), ventana->ObtenerIdRightFin(),
                               ventana->ObtenerIdLeftFin()});
    }
    for (int i = 0; i < elemento.NumeroHijos(); ++i) {
        IdsDe(*elemento.ObtenerHijo(i), ids);
    }
}

// Counts the descendants but not `padre` itself. For P1{E1{W1(V1) W2}} it gives 4 from P1: E1, W1,
// V1 and W2.
int Contar(const ObjetoBase& padre) {
    int n = padre.NumeroHijos();
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        n += Contar(*padre.ObtenerHijo(i));
    }
    return n;
}

class Borrado : public PruebaComandos {
  protected:
    // The tree is filled after the import because its nodes come from the imported building.
    void ImportarTexto(const std::string& texto) {
        Importar(texto);
        RellenarArbol(*estado_);
    }

    void EliminarDelMenu(const std::vector<std::string>& ruta) {
        ObjetoBase* elemento = Buscar(ruta);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_NE(elemento, nullptr);
        // Taken before the command, since Comprobar judges the state left behind against it.
        const auto antes = invariantes::Captura(*estado_, escena_);
        EliminarElemento(*estado_, Registro(*elemento));
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    }

    // Sends a full keystroke, press and release, so that a command acting on both events would
    // delete two floors and show up in the tests' counts.
    void PulsarSuprimir() {
        const auto antes = invariantes::Captura(*estado_, escena_);
        cbListaPlantasKeyDown(*estado_, kTeclaSuprimir, EventoTecla::Pulsada);
        cbListaPlantasKeyDown(*estado_, kTeclaSuprimir, EventoTecla::Soltada);
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    }

    // Asks the shared polygon library by name. Null means that no outline of that name is left
    // there.
    bool EnLaLibreria(const char* poligono) const {
        return bdPoligonos::Instancia().BuscarPoligono(poligono) != nullptr;
    }
};

// --- Each kind from the 3-D menu, on the sample ------------------------------------------------

struct CasoKind {
    const char* nombre;
    // Names from the floor down to the element. The last one is also the name that the
    // confirmation must show.
    std::vector<std::string> ruta;
};

class BorradoDeCadaTipo : public PruebaComandosCon<CasoKind> {};

TEST_P(BorradoDeCadaTipo, TakesTheElementWithEverythingItHoldsAndItsDrawings) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    const std::vector<std::string>& ruta = GetParam().ruta;
    ObjetoBase* elemento = Buscar(ruta);
    ASSERT_NE(elemento, nullptr);
    std::vector<int> ids;
    IdsDe(*elemento, ids);
    // Contar leaves out the element itself, hence the extra 1. With nine elements in all and a
    // floor holding four, 9 - 4 - 1 = 4 must remain.
    const int quedan = Contar(ElEdificio()) - Contar(*elemento) - 1;
    const auto antes = invariantes::Captura(*estado_, escena_);

    EliminarElemento(*estado_, Registro(*elemento));

    EXPECT_EQ(Buscar(ruta), nullptr);
    EXPECT_EQ(Contar(ElEdificio()), quedan);
    // Goes through the drawings that are left, not through the ids, so an id that never had a
    // drawing causes no failure.
    for (const int id : escena_.Dibujos()) {
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << "drawing " << id << " stayed";
    }
    // The whole list is compared, so one confirmation must appear and no error or second question
    // may follow it.
    EXPECT_EQ(
        Mensajes(),
        (std::vector<std::string>{"Confirmación: ¿Está seguro de que desea eliminar el elemento " +
                                  ruta.back() + "?"}));
    EXPECT_TRUE(ProyectoCambiado());
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

INSTANTIATE_TEST_SUITE_P(
    Muestra, BorradoDeCadaTipo,
    ::testing::Values(
        CasoKind{"Floor", {"Planta-Primera"}}, CasoKind{"Space", {"Planta-Primera", "Bano"}},
        CasoKind{"ExteriorWallWithTwoWindows", {"Planta-Baja", "Estar-Cocina", "Fachada-Sur-PB"}},
        CasoKind{"InteriorWall", {"Planta-Baja", "Estar-Cocina", "Tabique-Garaje"}},
        CasoKind{"GroundContactWall", {"Planta-Baja", "Garaje", "Solera-Garaje"}},
        CasoKind{"RoofWithASkylight", {"Planta-Primera", "Bano", "Cubierta-Bano"}},
        CasoKind{"Window",
                 {"Planta-Primera", "Dormitorios", "Fachada-Sur-P1", "Ventana-Dormitorio-1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Borrado, AShadingSolidDeletesNothingButTheCommandEndsAsAnyOther) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    const std::string estructura = Estructura(ElEdificio());
    const auto antes = invariantes::Captura(*estado_, escena_);
    // The record carries a null element: a shading solid is known here only by its kind, its names
    // and a drawing id.
    const RegistroEscena sombra{
        tipo_elemento::kSombreamiento, "Planta-Baja", "Estar-Cocina", "OVERHANG", 999, nullptr};

    EliminarElemento(*estado_, sombra);

    EXPECT_EQ(Estructura(ElEdificio()), estructura);
    // The project counts as changed even though the model's structure is the same, because the
    // command runs to its usual end.
    EXPECT_TRUE(ProyectoCambiado());
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

// --- Refusals and "No" ---------------------------------------------------------------------------

const char* const kRechazoPlantaAnterior =
    "Error: Planta-Baja es la planta anterior de Planta-Primera. Para eliminar esta planta debe "
    "eliminar antesPlanta-Primera";

TEST_F(Borrado, APreviousFloorIsRefusedFromTheMenuWithTheNameGluedToAntes) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    const std::string estructura = Estructura(ElEdificio());
    const std::size_t llamadas = escena_.Llamadas().size();

    EliminarDelMenu({"Planta-Baja"});

    // The question comes first and the refusal only after the answer, so the order of the two
    // messages matters.
    EXPECT_EQ(Mensajes(), (std::vector<std::string>{
                              "Confirmación: ¿Está seguro de que desea eliminar el elemento "
                              "Planta-Baja?",
                              kRechazoPlantaAnterior}));
    EXPECT_EQ(Estructura(ElEdificio()), estructura);
    // No scene call at all: the refusal must come before any drawing is erased, or the floor would
    // stay in the model without it.
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
    EXPECT_EQ(estado_->listaPlantas.elementos,
              (std::vector<std::string>{"Planta-Baja", "Planta-Primera"}));
    EXPECT_FALSE(ProyectoCambiado());
}

TEST_F(Borrado, APreviousFloorIsRefusedWithTheDeleteKey) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    const std::string estructura = Estructura(ElEdificio());

    // The imported project starts with Planta-Baja as its current floor, so the key acts on it
    // with no selection made here.
    PulsarSuprimir();

    EXPECT_EQ(Mensajes(), (std::vector<std::string>{
                              "Confirmación: ¿Está seguro de que desea eliminar la planta "
                              "Planta-Baja?",
                              kRechazoPlantaAnterior}));
    EXPECT_EQ(Estructura(ElEdificio()), estructura);
    EXPECT_EQ(estado_->plantaActual, "Planta-Baja");
}

struct CasoNo {
    const char* nombre;
    std::vector<std::string> ruta;  // empty: the Delete key
};

class RespuestaNo : public PruebaComandosCon<CasoNo> {};

TEST_P(RespuestaNo, LeavesModelSceneSelectorAndFlagAsTheyWere) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    // Without this call the fixture's dialogs let the deletion go ahead, as the other tests rely
    // on.
    Responder(Respuesta::No);
    const std::string estructura = Estructura(ElEdificio());
    const std::size_t llamadas = escena_.Llamadas().size();
    // A copy, not a reference, so that the comparison below is with the selector as it was before
    // the command.
    const SelectorPlantas selector = estado_->listaPlantas;
    const auto antes = invariantes::Captura(*estado_, escena_);

    if (GetParam().ruta.empty()) {
        // The press alone is enough, since the question is asked when the key goes down.
        cbListaPlantasKeyDown(*estado_, kTeclaSuprimir, EventoTecla::Pulsada);
    } else {
        EliminarElemento(*estado_, Registro(*Buscar(GetParam().ruta)));
    }

    // Only the question: "No" must end the command before any further check or error message.
    EXPECT_EQ(Mensajes().size(), 1U);
    EXPECT_EQ(Estructura(ElEdificio()), estructura);
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
    EXPECT_EQ(estado_->listaPlantas.elementos, selector.elementos);
    EXPECT_EQ(estado_->listaPlantas.texto, selector.texto);
    EXPECT_EQ(estado_->plantaActual, "Planta-Baja");
    EXPECT_FALSE(ProyectoCambiado());
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

INSTANTIATE_TEST_SUITE_P(
    Muestra, RespuestaNo,
    ::testing::Values(CasoNo{"MenuFloor", {"Planta-Primera"}},
                      CasoNo{"MenuWall", {"Planta-Baja", "Estar-Cocina", "Fachada-Sur-PB"}},
                      CasoNo{"MenuWindow",
                             {"Planta-Baja", "Estar-Cocina", "Fachada-Sur-PB", "Ventana-Estar"}},
                      CasoNo{"DeleteKey", {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- Floor selector and outlines -----------------------------------------------------------------

TEST_F(Borrado, TheCurrentFloorFromTheMenuLeavesTheSelectorEmpty) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    estado_->listaPlantas.SeleccionarTexto("Planta-Primera");
    // Selecting the text does not move plantaActual by itself. The selector's change handler does,
    // and without it Planta-Baja would still be current.
    cbListaPlantasChange(*estado_);

    EliminarDelMenu({"Planta-Primera"});

    EXPECT_TRUE(estado_->listaPlantas.elementos.empty());
    EXPECT_EQ(estado_->listaPlantas.texto, "");
    EXPECT_EQ(estado_->listaPlantas.indice, -1);
    // After a deletion from the menu the current floor keeps the deleted name, whereas the Delete
    // key moves on to a remaining floor.
    EXPECT_EQ(estado_->plantaActual, "Planta-Primera");
}

TEST_F(Borrado, AnotherFloorFromTheMenuLeavesOnlyItsEntry) {
    ImportarMuestra();
    RellenarArbol(*estado_);

    EliminarDelMenu({"Planta-Primera"});

    // Only the deleted floor's entry goes, because the current one, Planta-Baja, is another floor.
    EXPECT_EQ(estado_->listaPlantas.elementos, (std::vector<std::string>{"Planta-Baja"}));
    EXPECT_EQ(estado_->listaPlantas.texto, "Planta-Baja");
    EXPECT_EQ(estado_->plantaActual, "Planta-Baja");
}

TEST_F(Borrado, AnOutlineSharedWithTheFloorSurvivesTheSpaceAndGoesWithTheFloor) {
    ImportarTexto(kDosPlantas);

    // E1 and its floor P1 are both drawn on Pol1, so removing the space leaves the floor as its
    // last user.
    EliminarDelMenu({"P1", "E1"});
    EXPECT_TRUE(EnLaLibreria("Pol1"));

    EliminarDelMenu({"P1"});
    EXPECT_FALSE(EnLaLibreria("Pol1"));
    EXPECT_TRUE(EnLaLibreria("Pol2"));
    // P2 keeps its space, wall and window: deleting P1 reaches nothing outside its own branch.
    EXPECT_EQ(Estructura(ElEdificio()), "P2{E2{W3(V3)}}");
}

TEST_F(Borrado, TheCurrentFloorsOutlineIsForgottenWhenItIsDestroyed) {
    ImportarTexto(kDosPlantas);
    // Makes sure that the pointer was set to P1's outline. Otherwise the null at the end would
    // prove nothing.
    ASSERT_EQ(estado_->poligonoPlantaActual, bdPoligonos::Instancia().BuscarPoligono("Pol1"));

    EliminarDelMenu({"P1"});

    // The polygon is destroyed with its last users, so a pointer kept to it would dangle.
    EXPECT_EQ(estado_->poligonoPlantaActual, nullptr);
}

TEST_F(Borrado, AWallsOutlineGoesOnlyWithItsLastUser) {
    ImportarTexto(kDosPlantas);
    // The walls come placed by a side of the space, so the shared outline is made by hand and both
    // are pointed at it by name.
    bdPoligonos::Instancia().CrearHijoConNombre("PolW", kTipoPoligono, false);
    for (const char* muro : {"W1", "W2"}) {
        Buscar({"P1", "E1", muro})->PonerTexto("Poligono", "PolW");
    }

    EliminarDelMenu({"P1", "E1", "W1"});
    // W2 still names PolW, so the count of users goes from two to one and the outline stays.
    EXPECT_TRUE(EnLaLibreria("PolW"));

    EliminarDelMenu({"P1", "E1", "W2"});
    EXPECT_FALSE(EnLaLibreria("PolW"));
}

TEST_F(Borrado, AWallsWindowsLeaveWithTheDrawingsOfTheirShadingSolids) {
    ImportarTexto(BloquePoligono("Pol1") + BloquePlanta("P1", "Pol1") +
                  BloqueEspacio("E1", "Pol1") + BloqueMuro("W1", 1) +
                  BloqueVentanaConSombras("V1"));
    const auto& ventana = dynamic_cast<const Ventana&>(*Buscar({"P1", "E1", "W1", "V1"}));
    // Copied now, because the window is destroyed with its wall and `ventana` can't be read after
    // the deletion.
    const std::vector<int> sombras = {ventana.ObtenerIdOverhang(), ventana.ObtenerIdRightFin(),
                                      ventana.ObtenerIdLeftFin()};
    const auto dibujos = [&](int id) {
        return std::count(escena_.Dibujos().begin(), escena_.Dibujos().end(), id);
    };
    for (const int id : sombras) {
        // Each solid must be drawn exactly once beforehand, or finding no drawing afterwards would
        // say nothing about the deletion.
        ASSERT_EQ(dibujos(id), 1) << id;
    }

    EliminarDelMenu({"P1", "E1", "W1"});

    for (const int id : sombras) {
        EXPECT_EQ(dibujos(id), 0) << id;
    }
}

TEST_F(Borrado, AFloorFromTheMenuLetsTheWindowsRepaintOncePerEnclosure) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    // Counted before the deletion, which destroys the spaces. Only direct children of the spaces
    // are added, so windows inside a wall do not count.
    int cerramientos = 0;
    for (const ObjetoBase* espacio : Hijos(*Buscar({"Planta-Primera"}))) {
        cerramientos += espacio->NumeroHijos();
    }
    ASSERT_GT(cerramientos, 0);
    const std::size_t momentos = servicios_.momentos.size();

    EliminarDelMenu({"Planta-Primera"});
    // The windows get one chance to repaint for each enclosure of the floor.
    EXPECT_EQ(servicios_.momentos.size() - momentos, static_cast<std::size_t>(cerramientos));

    EliminarDelMenu({"Planta-Baja", "Garaje"});
    // The total is still measured from the first mark and has not moved, so deleting a single
    // space adds no repaint point.
    EXPECT_EQ(servicios_.momentos.size() - momentos, static_cast<std::size_t>(cerramientos));
}

// --- The Delete key ------------------------------------------------------------------------------

TEST_F(Borrado, OnePressOfTheDeleteKeyDeletesTheCurrentFloorOnce) {
    ImportarTexto(kDosPlantas);

    // kDosPlantas declares no previous floor, so P1 can go while P2 stands.
    PulsarSuprimir();

    EXPECT_EQ(Estructura(ElEdificio()), "P2{E2{W3(V3)}}");
    // One question for the press and release together: the release must not start a second
    // deletion on P2, which is current by then.
    EXPECT_EQ(Mensajes(), (std::vector<std::string>{
                              "Confirmación: ¿Está seguro de que desea eliminar la planta P1?"}));
    EXPECT_EQ(estado_->plantaActual, "P2");
    EXPECT_EQ(estado_->listaPlantas.elementos, (std::vector<std::string>{"P2"}));
    EXPECT_EQ(estado_->listaPlantas.indice, 0);
    EXPECT_EQ(estado_->textoAuxiliar, "");
    EXPECT_FALSE(ProyectoCambiado());
}

TEST_F(Borrado, TheDeleteKeyOnTheLastFloorEmptiesTheSelectorAndTheCurrentFloor) {
    ImportarTexto(kDosPlantas);

    PulsarSuprimir();
    // The first press leaves P2 as the current floor, so this one deletes it without a selection
    // in between.
    PulsarSuprimir();

    EXPECT_EQ(Estructura(ElEdificio()), "");
    EXPECT_TRUE(estado_->listaPlantas.elementos.empty());
    EXPECT_EQ(estado_->listaPlantas.indice, -1);
    EXPECT_EQ(estado_->plantaActual, "");

    // With the current floor empty there is nothing to ask about, and the command goes straight to
    // the error.
    PulsarSuprimir();
    EXPECT_EQ(Mensajes().back(), "Error: No hay planta seleccionada");
}

// Every outline of the floor goes once: the enclosure's by the floor's walk and again, found
// gone, by the space's removal.
TEST_F(Borrado, TheDeleteKeyTakesEveryOutlineOfTheFloorOnce) {
    ImportarTexto(kDosPlantas);
    bdPoligonos::Instancia().CrearHijoConNombre("PolW", kTipoPoligono, false);
    Buscar({"P1", "E1", "W1"})->PonerTexto("Poligono", "PolW");

    // PolW is used by wall W1, and Pol1 by both the floor and its space, so this one press covers
    // an outline of an enclosure and a shared one.
    PulsarSuprimir();
    EXPECT_FALSE(EnLaLibreria("PolW"));
    EXPECT_FALSE(EnLaLibreria("Pol1"));

    PulsarSuprimir();
    EXPECT_FALSE(EnLaLibreria("Pol2"));
    EXPECT_FALSE(EnLaLibreria("PolE"));
    // Four outlines were in the library, three from the text and PolW. None may outlive the two
    // floors.
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);
}

TEST_F(Borrado, TheDeleteKeyWithoutFloorsNamesNingunaThenEmptiesTheCurrentFloor) {
    ImportarTexto(BloquePoligono("Pol1"));
    // A project with outlines but no floors starts with this text as its current floor. It is not
    // empty, so the key asks about it as if it were a floor's name.
    ASSERT_EQ(estado_->plantaActual, "Ninguna");

    PulsarSuprimir();

    EXPECT_EQ(Mensajes(), (std::vector<std::string>{
                              "Confirmación: ¿Está seguro de que desea eliminar la planta Ninguna?",
                              "Error: No se encuentra la Planta Actual"}));
    // The failed search also clears the current floor, which from then on counts as none selected.
    EXPECT_EQ(estado_->plantaActual, "");
}

TEST_F(Borrado, AnyOtherKeyPutsTheSelectorBackOnTheCurrentFloorWhenItGoesDown) {
    ImportarTexto(kDosPlantas);
    // Moves the selector to P2 without its change handler, so plantaActual is still P1 and the two
    // disagree.
    estado_->listaPlantas.Seleccionar(1);

    cbListaPlantasKeyDown(*estado_, 'A', EventoTecla::Soltada);
    // The release of a key changes nothing, so the selector still shows P2.
    EXPECT_EQ(estado_->listaPlantas.texto, "P2");

    cbListaPlantasKeyDown(*estado_, 'A', EventoTecla::Pulsada);
    // The press brings the selector back to plantaActual, both text and index, so typing can't
    // leave it on a floor that is not the current one.
    EXPECT_EQ(estado_->listaPlantas.texto, "P1");
    EXPECT_EQ(estado_->listaPlantas.indice, 0);
    EXPECT_TRUE(Mensajes().empty());
}

}  // namespace
