// The element tree: its nodes and images built from the model, the click on a node over the
// window state and the scene, and the end of a node's in-place edit.

#include "geometry/principal/arbol_ventana.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "geometry/principal/nodo_editado.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

using prueba_importacion::Bloque;

// One rectangle of 4 by 3 serves every floor and space. A space belongs to the FLOOR block that
// precedes it, so E1 and E2 hang from P1 and E3 from P2; moving a block changes the tree that the
// tests expect.
const std::string kProyecto =
    Bloque("Pol", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )") +
    Bloque("P1", "FLOOR", "POLYGON = \"Pol\"") + Bloque("E1", "SPACE", "POLYGON = \"Pol\"") +
    Bloque("E2", "SPACE", "POLYGON = \"Pol\"") +
    Bloque("P2", "FLOOR", "POLYGON = \"Pol\"\n Z = 3") + Bloque("E3", "SPACE", "POLYGON = \"Pol\"");

// Tests on a model imported from text, with the tree filled from it. The model, the general data
// and the scene are read through the shared fixture, so a test has to fill the tree again to see
// later changes of the model in it.
class Arbol : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        // The root's caption comes from this text, so the tests find the project node as "Casa".
        DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
    }

    void ImportarProyecto() {
        Importar(kProyecto);
        RellenarArbol(*estado_);
    }

    // Finds the first node in tree order with this caption. A caption that is missing is only a
    // non-fatal failure, so the test runs on with null and a caller that goes on to use the node
    // should assert it first.
    NodoArbol* Nodo(std::string_view texto) {
        for (NodoArbol* nodo : estado_->arbol.Nodos()) {
            if (nodo->texto == texto) {
                return nodo;
            }
        }
        ADD_FAILURE() << "sin nodo " << texto;
        return nullptr;
    }

    bool Pulsar(std::string_view texto) {
        // The click receives only the window state and reads the selected node from it, so the
        // selection has to be in place before the call.
        estado_->arbol.seleccionado = Nodo(texto);
        return tvGeometriaClick(*estado_);
    }

    // The scene calls from the index on, the marked drawing by its element's name.
    std::vector<std::string> Llamadas(std::size_t desde) {
        // Drawing ids differ from run to run, so the calls are compared by caption. The id -1 gets
        // its own entry because it belongs to no node; an id that is not in the map would print as
        // an empty name.
        std::map<int, std::string> nombres = {{-1, "-1"}};
        for (NodoArbol* nodo : estado_->arbol.Nodos()) {
            if (nodo->elemento != nullptr) {
                nombres[nodo->elemento->ObtenerIdDibujo()] = nodo->texto;
            }
        }
        std::vector<std::string> textos;
        const auto& llamadas = escena_.Llamadas();
        // Starting at the count taken before the clicks leaves out what the import drew.
        for (std::size_t i = desde; i < llamadas.size(); ++i) {
            switch (llamadas[i].operacion) {
                case OperacionEscena::Resaltar:
                    textos.push_back("Resaltar " + nombres[llamadas[i].id]);
                    break;
                case OperacionEscena::MostrarPlanta:
                    textos.push_back("MostrarPlanta " + llamadas[i].planta);
                    break;
                case OperacionEscena::OcultarTodos:
                    textos.push_back("OcultarTodos");
                    break;
                case OperacionEscena::MostrarTodos:
                    textos.push_back("MostrarTodos");
                    break;
                case OperacionEscena::Redibujar:
                    textos.push_back("Redibujar");
                    break;
                case OperacionEscena::RestaurarColores:
                    textos.push_back("RestaurarColores");
                    break;
                case OperacionEscena::SeleccionarEnArbol:
                    textos.push_back("SeleccionarEnArbol " + nombres[llamadas[i].id]);
                    break;
                // A call of any other kind still takes a place in the list, so an unexpected one
                // breaks the comparison instead of passing unseen.
                default:
                    textos.push_back("otra");
            }
        }
        return textos;
    }
};

// One node of the tree in flat form, used both for the expected table and for what the fill
// produced.
struct Fila {
    std::string texto;
    int imagen;
    std::string elemento;  // empty: none
    // The caption of the parent node, empty for the root.
    std::string padre;
};

// The flags are set between the import and the fill because the fill is what picks the images. An
// active building gets 21, an active floor 22, an active space 23, and a space that also has
// noHeredar 24. The flag does not spread: E3 keeps the plain image under the active P2, and P1
// keeps its own above two active spaces.
TEST_F(Arbol, NodesAndImagesFollowTheVentilationFlags) {
    Importar(kProyecto);
    ElEdificio().ventilacionActiva = true;
    auto& p2 = dynamic_cast<Planta&>(*ElEdificio().BuscarPorNombre("P2"));
    p2.ventilacionActiva = true;
    auto& p1 = *ElEdificio().BuscarPorNombre("P1");
    dynamic_cast<Espacio&>(*p1.BuscarPorNombre("E1")).ventilacionActiva = true;
    auto& e2 = dynamic_cast<Espacio&>(*p1.BuscarPorNombre("E2"));
    e2.ventilacionActiva = true;
    // E2 has both flags, which shows that noHeredar decides between 24 and 23.
    e2.noHeredar = true;
    RellenarArbol(*estado_);

    // The rows stand in the order of Nodos(): a parent before its children, and siblings in model
    // order.
    const std::vector<Fila> esperado = {
        {"Casa", kImagenProyecto, "", ""},
        {"Edificio", 21, "", "Casa"},
        {"P1", kImagenPlanta, "P1", "Edificio"},
        {"E1", 23, "E1", "P1"},
        {"E2", 24, "E2", "P1"},
        {"P2", 22, "P2", "Edificio"},
        {"E3", kImagenEspacio, "E3", "P2"},
    };
    std::vector<Fila> filas;
    for (NodoArbol* nodo : estado_->arbol.Nodos()) {
        // A missing element or parent becomes an empty text, which is how the expected rows write
        // it.
        filas.push_back({nodo->texto, nodo->imagen,
                         nodo->elemento != nullptr ? nodo->elemento->ObtenerNombre() : "",
                         nodo->padre != nullptr ? nodo->padre->texto : ""});
        EXPECT_TRUE(nodo->expandido) << nodo->texto;
    }
    // The loop below indexes both lists with one counter, so a different size has to end the test
    // here.
    ASSERT_EQ(filas.size(), esperado.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // A wrong caption is reported by its position; the other columns can then be reported by
        // the caption.
        EXPECT_EQ(filas[i].texto, esperado[i].texto) << i;
        EXPECT_EQ(filas[i].imagen, esperado[i].imagen) << filas[i].texto;
        EXPECT_EQ(filas[i].elemento, esperado[i].elemento) << filas[i].texto;
        EXPECT_EQ(filas[i].padre, esperado[i].padre) << filas[i].texto;
    }
    EXPECT_EQ(estado_->arbol.seleccionado, nullptr);
}

// The fill has to drop the old selection together with the nodes, or the state would keep pointing
// at a node that has left the tree.
TEST_F(Arbol, WithoutGeneralDataTheTreeIsEmpty) {
    ImportarProyecto();
    estado_->arbol.seleccionado = Nodo("E1");
    // The fill needs the general data for the root, so a null pointer here leaves no root at all,
    // although the model still has its floors.
    estado_->datosGenerales = nullptr;
    RellenarArbol(*estado_);
    EXPECT_EQ(estado_->arbol.raiz, nullptr);
    EXPECT_EQ(estado_->arbol.seleccionado, nullptr);
}

// Importing an empty text still leaves a building, so the tree has two levels and no floor below
// them.
TEST_F(Arbol, ABuildingWithoutFloorsHasTheProjectAndBuildingNodes) {
    Importar("");
    RellenarArbol(*estado_);
    const auto nodos = estado_->arbol.Nodos();
    // The nodes are read by index below, so their number must be right first.
    ASSERT_EQ(nodos.size(), 2U);
    EXPECT_EQ(nodos[0]->imagen, kImagenProyecto);
    EXPECT_EQ(nodos[1]->texto, "Edificio");
    EXPECT_EQ(nodos[1]->imagen, kImagenEdificio);
    EXPECT_TRUE(nodos[0]->expandido);
    EXPECT_TRUE(nodos[1]->expandido);
}

// The end of an edit has to write the new text to the node and to its element alike. Both cases
// run on the same tree, one after the other, so the second also works on a tree that has already
// been edited.
TEST_F(Arbol, TheEndOfANodesEditRenamesItsElement) {
    ImportarProyecto();
    struct Caso {
        const char* nodo;
        const char* nuevo;
        std::vector<std::string> rutaNueva;  // from the building down
        // This path must no longer lead anywhere after the edit.
        std::vector<std::string> rutaVieja;
    };
    const Caso casos[] = {
        {"E2", "Cocina", {"P1", "Cocina"}, {"P1", "E2"}},
        {"P2", "Planta alta", {"Planta alta", "E3"}, {"P2"}},
    };
    // Walks down from the building one name at a time. Once a name is not found the result stays
    // null for the rest of the path, so a path broken in the middle gives null and is not followed
    // further.
    const auto Buscar = [this](const std::vector<std::string>& ruta) {
        ObjetoBase* elemento = &ElEdificio();
        for (const std::string& nombre : ruta) {
            elemento = elemento != nullptr ? HijoPorNombre(*elemento, nombre) : nullptr;
        }
        return elemento;
    };
    for (const Caso& caso : casos) {
        NodoArbol* nodo = Nodo(caso.nodo);
        ASSERT_NE(nodo, nullptr);
        // Kept from before the edit, to check that this same object takes the new name and is not
        // merely replaced in the tree.
        ObjetoBase* elemento = nodo->elemento;
        tvGeometriaEdited(*nodo, caso.nuevo);
        EXPECT_EQ(nodo->texto, caso.nuevo);
        EXPECT_EQ(elemento->ObtenerNombre(), caso.nuevo);
        EXPECT_NE(Buscar(caso.rutaNueva), nullptr) << caso.nuevo;
        EXPECT_EQ(Buscar(caso.rutaVieja), nullptr) << caso.nodo;
    }
    // The edited tree is the one the model gives.
    EXPECT_TRUE(invariantes::ComprobarArbol(*estado_));
}

// The project and building nodes carry no element, so there is nothing in the model for the edit
// to rename. The new caption lasts only until the next fill, which takes both texts from the model
// again.
TEST_F(Arbol, TheEndOfAnEditOfANodeWithoutElementOnlyChangesItsCaption) {
    ImportarProyecto();
    // The first round turns "Casa" into "Otro nombre" and leaves "Edificio" findable for the
    // second, after which both nodes have the same caption.
    for (const char* texto : {"Casa", "Edificio"}) {
        NodoArbol* nodo = Nodo(texto);
        ASSERT_NE(nodo, nullptr);
        ASSERT_EQ(nodo->elemento, nullptr) << texto;
        tvGeometriaEdited(*nodo, "Otro nombre");
        EXPECT_EQ(nodo->texto, "Otro nombre");
    }
    EXPECT_EQ(ElEdificio().ObtenerNombre(), "Edificio");
    std::string proyecto;
    DatosGenerales::Instancia().ObtenerTexto("NomPro", proyecto);
    EXPECT_EQ(proyecto, "Casa");
    RellenarArbol(*estado_);
    EXPECT_EQ(estado_->arbol.Nodos()[0]->texto, "Casa");
    EXPECT_EQ(estado_->arbol.Nodos()[1]->texto, "Edificio");
}

// One row of clicks with the scene calls they cause and the window state they leave.
struct CasoPulsacion {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* nombre;
    // Clicked in this order on one tree; llamadas holds the calls of all the clicks together.
    std::vector<std::string> pulsados;
    std::vector<std::string> llamadas;
    const char* plantaActual;
    const char* textoSelector;
    bool edificioCompleto;
    bool otraPlanta = false;  // what the last click answers
};

// A fresh fill selects nothing, so this click finds a null selection.
TEST_F(Arbol, NoSelectionDoesNothing) {
    ImportarProyecto();
    const std::size_t antes = escena_.Llamadas().size();
    tvGeometriaClick(*estado_);
    EXPECT_EQ(escena_.Llamadas().size(), antes);
}

class PulsacionEnArbol : public Arbol, public ::testing::WithParamInterface<CasoPulsacion> {};

TEST_P(PulsacionEnArbol, ShowsTheNodesFloorAndMarksItsElement) {
    const CasoPulsacion& caso = GetParam();
    ImportarProyecto();
    // Taken after the import and the fill, so that only the calls of the clicks are compared.
    const std::size_t antes = escena_.Llamadas().size();
    bool otraPlanta = false;
    for (const std::string& texto : caso.pulsados) {
        // Each click overwrites the answer, so only the last one is checked.
        otraPlanta = Pulsar(texto);
    }
    EXPECT_EQ(otraPlanta, caso.otraPlanta);
    EXPECT_EQ(Llamadas(antes), caso.llamadas);
    EXPECT_EQ(estado_->plantaActual, caso.plantaActual);
    EXPECT_EQ(estado_->listaPlantas.texto, caso.textoSelector);
    EXPECT_EQ(estado_->edificioCompleto, caso.edificioCompleto);
}

// P1 is the floor shown after the import. E2 lies on it, so only the mark moves; E3 lies on P2, so
// the scene is hidden, P2 shown and redrawn before the mark moves, and the click answers true. The
// building node leaves P1 as the current floor but sets edificioCompleto, which is why a following
// click on E1 has to show P1 again and also answers true.
const CasoPulsacion kPulsaciones[] = {
    {"SpaceOfTheShownFloorOnlyMovesTheMark",
     {"E2"},
     {"RestaurarColores", "SeleccionarEnArbol E2"},
     "P1",
     "P1",
     false},
    {"FloorOfTheShownFloor",
     {"P1"},
     {"RestaurarColores", "SeleccionarEnArbol P1"},
     "P1",
     "P1",
     false},
    {"SpaceOfAnotherFloor",
     {"E3"},
     {"OcultarTodos", "MostrarPlanta P2", "Redibujar", "RestaurarColores", "SeleccionarEnArbol E3"},
     "P2",
     "P2",
     false,
     true},
    {"BuildingShowsEverything", {"Edificio"}, {"MostrarTodos"}, "P1", "P1", true},
    {"BuildingThenASpaceOfTheFloorShownBefore",
     {"Edificio", "E1"},
     {"MostrarTodos", "OcultarTodos", "MostrarPlanta P1", "Redibujar", "RestaurarColores",
      "SeleccionarEnArbol E1"},
     "P1",
     "P1",
     false,
     true},
    {"ProjectNodePutsBackTheColours",
     {"Casa"},
     {"RestaurarColores", "Redibujar"},
     "P1",
     "P1",
     false},
};

INSTANTIATE_TEST_SUITE_P(Tabla, PulsacionEnArbol, ::testing::ValuesIn(kPulsaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Renaming the element in the model does not by itself reach the tree; ActualizarTextoNodo copies
// the name to the selected node, and to that node only.
TEST_F(Arbol, NodeTextFollowsTheRenamedElement) {
    ImportarProyecto();
    estado_->arbol.seleccionado = Nodo("E1");
    estado_->arbol.seleccionado->elemento->PonerTexto("Nombre", "Cocina");
    ActualizarTextoNodo(*estado_);
    EXPECT_EQ(estado_->arbol.seleccionado->texto, "Cocina");

    // A node without an element has no name to copy and must keep its caption.
    estado_->arbol.seleccionado = Nodo("Casa");
    ActualizarTextoNodo(*estado_);
    EXPECT_EQ(estado_->arbol.seleccionado->texto, "Casa");
}

// The update of one floor's part of the tree after a change leaves the tree a whole refill
// builds, whether it updates in place or has to rebuild: each case changes the model or the
// tree after a fill, then floor P1's part is updated.
struct CambioArbol {
    const char* nombre;
    // A plain function pointer, so the lambdas cannot capture anything; a change that needs the
    // building looks it up by name.
    void (*cambiar)(EstadoVentanaPrincipal& estado, Planta& p1, Planta& p2);
};

class ArbolDePlanta : public Arbol, public ::testing::WithParamInterface<CambioArbol> {
  protected:
    // Every node with its depth, text, image, element, expansion and selection.
    std::vector<std::string> Volcado() const {
        std::vector<std::string> lineas;
        for (const NodoArbol* nodo : estado_->arbol.Nodos()) {
            int nivel = 0;
            // Counts the steps up to the root: "Casa" is at 0, "Edificio" at 1, P1 at 2 and E1 at
            // 3.
            for (const NodoArbol* padre = nodo->padre; padre != nullptr; padre = padre->padre) {
                ++nivel;
            }
            // The element goes in by address, so a node with the right caption but tied to another
            // object still differs.
            lineas.push_back(std::to_string(nivel) + " " + nodo->texto + " " +
                             std::to_string(nodo->imagen) + " " +
                             std::to_string(reinterpret_cast<std::uintptr_t>(nodo->elemento)) +
                             (nodo->expandido ? " +" : " -") +
                             (nodo == estado_->arbol.seleccionado ? " *" : ""));
        }
        return lineas;
    }
};

TEST_P(ArbolDePlanta, LeavesTheTreeAWholeRefillBuilds) {
    ImportarProyecto();
    Edificio& edificio = ObtenerEdificio("Edificio");
    // Both floors are looked up before the change, because some changes rename them and one gives
    // both the same name.
    auto& p1 = dynamic_cast<Planta&>(*edificio.BuscarPorNombre("P1"));
    auto& p2 = dynamic_cast<Planta&>(*edificio.BuscarPorNombre("P2"));
    // With E1 selected, the dumps also compare what becomes of the selection, including the case
    // where E1 itself is removed.
    estado_->arbol.seleccionado = Nodo("E1");
    GetParam().cambiar(*estado_, p1, p2);
    RellenarArbolDePlanta(*estado_, p1);
    // Kept as text, so it stays valid after the refill below replaces the tree.
    const std::vector<std::string> actualizado = Volcado();
    RellenarArbol(*estado_);
    EXPECT_EQ(actualizado, Volcado());
}

// The first cases stay within P1's part of the tree. The others touch what lies outside it: the
// images or captions of the building and the project, another floor, two floors with one name, or
// a tree with no nodes at all. The partial update must notice these too.
INSTANTIATE_TEST_SUITE_P(
    Cambios, ArbolDePlanta,
    ::testing::Values(
        CambioArbol{"Nada", [](EstadoVentanaPrincipal&, Planta&, Planta&) {}},
        CambioArbol{"EspacioQuitado", [](EstadoVentanaPrincipal&, Planta& p1,
                                         Planta&) { p1.QuitarHijo(p1.BuscarHijo("E1")); }},
        CambioArbol{"EspacioAnadido", [](EstadoVentanaPrincipal&, Planta& p1,
                                         Planta&) { p1.CrearHijoConNombre("E9", 2, false); }},
        CambioArbol{"EspacioRenombrado",
                    [](EstadoVentanaPrincipal&, Planta& p1, Planta&) {
                        p1.BuscarHijo("E2")->PonerTexto("Nombre", "E7");
                    }},
        CambioArbol{"Ventilacion",
                    [](EstadoVentanaPrincipal&, Planta& p1, Planta&) {
                        // The change reaches three levels at once: the floor, one of its spaces
                        // and the building above it.
                        p1.ventilacionActiva = true;
                        dynamic_cast<Espacio&>(*p1.BuscarHijo("E2")).noHeredar = true;
                        ObtenerEdificio("Edificio").ventilacionActiva = true;
                    }},
        CambioArbol{"Proyecto",
                    [](EstadoVentanaPrincipal&, Planta&, Planta&) {
                        // Changes only the root's caption, which is two levels above the floor
                        // being updated.
                        DatosGenerales::Instancia().PonerTexto("NombrePro", "Otra casa");
                    }},
        CambioArbol{"PlantaAnadida",
                    [](EstadoVentanaPrincipal&, Planta&, Planta&) {
                        // The new floor has no node yet, and the update is asked for P1, not for
                        // it.
                        ObtenerEdificio("Edificio").CrearHijoConNombre("P0", 1, false);
                    }},
        CambioArbol{"NombreDePlantaRepetido", [](EstadoVentanaPrincipal&, Planta&,
                                                 Planta& p2) { p2.PonerTexto("Nombre", "P1"); }},
        CambioArbol{"PlantaRenombrada", [](EstadoVentanaPrincipal&, Planta& p1,
                                           Planta&) { p1.PonerTexto("Nombre", "P5"); }},
        CambioArbol{"SinArbol", [](EstadoVentanaPrincipal& estado, Planta&,
                                   Planta&) { estado.arbol.Vaciar(); }}),
    [](const ::testing::TestParamInfo<CambioArbol>& info) { return info.param.nombre; });

}  // namespace
