// The 3-D view's context menu: the entries a pick gives by the kind of each record hit, and the
// actions they run.

#include "geometry/principal/menu_contextual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "geometry/principal/tests/vistas_grabadoras.h"
#include "geometry/principal/tipos_elemento.h"

namespace {

using namespace tipo_elemento;

// "caption/image" of the entry, its submenu in brackets.
std::string Describir(const EntradaMenu& e) {
    // The caption and image make the head, with the image printed as a signed decimal, so an entry
    // whose image is -1 reads "Editar/-1".
    std::string s = e.titulo + "/" + std::to_string(e.imagen);
    // An entry without submenu gets no brackets, which lets the table tell a plain item from one
    // that opens a further level.
    if (!e.submenu.empty()) {
        s += " [";
        for (std::size_t i = 0; i < e.submenu.size(); ++i) {
            // The recursion describes each item with its own submenu, so brackets nest: "Cambiar
            // a.../-1 [Cubierta/35, ...]" stands inside those of its wall.
            s += (i > 0 ? ", " : "") + Describir(e.submenu[i]);
        }
        s += "]";
    }
    return s;
}

// One row of the table: the test's name suffix, the kind put in the record, and the text that
// Describir must give for the whole entry.
struct CasoMenu {
    const char* nombre;
    int tipo;
    const char* entrada;
};

class MenuPorTipo : public ::testing::TestWithParam<CasoMenu> {};

TEST_P(MenuPorTipo, EntryAndSubmenuFollowTheKind) {
    // Floor, space and element carry three different names, so the caption shows which field the
    // kind selects: kPlanta takes the first, kEspacio the second and the other kinds in the table
    // the third. The object pointer is null because describing the menu needs only the record's
    // data.
    const RegistroEscena registro{GetParam().tipo, "Planta Baja", "Salón", "Muro Sur", 17, nullptr};
    const auto menu = DescribirMenu({registro});
    ASSERT_EQ(menu.size(), 1U);
    EXPECT_EQ(Describir(menu[0]), GetParam().entrada);
    EXPECT_EQ(menu[0].accion, AccionMenu::Marcar);
    // Every item names the record's drawing.
    std::vector<const EntradaMenu*> pendientes = {&menu[0]};
    // Walks the entry and its submenus with an explicit stack. The pointers refer into `menu`,
    // which is const and outlives the loop, so they stay valid while `pendientes` grows.
    while (!pendientes.empty()) {
        const EntradaMenu* e = pendientes.back();
        pendientes.pop_back();
        EXPECT_EQ(e->idDibujo, 17) << e->titulo;
        // `hijo` must be a reference: the address of a copy would dangle after the iteration.
        for (const auto& hijo : e->submenu) {
            pendientes.push_back(&hijo);
        }
    }
}

// Only the floor and the exterior wall offer more than "Editar", and the shading solid has no
// submenu at all. The wall is the one row with a third level, so it also exercises the recursion
// in Describir and the walk over the drawing numbers.
const CasoMenu kMenus[] = {
    {"Floor", kPlanta,
     "Planta Baja/0 [Editar/-1, Eliminar/-1, Eliminar Cerramientos/-1, Crear Cubierta/-1]"},
    {"Space", kEspacio, "Salón/1 [Editar/-1]"},
    {"ExteriorWall", kParedExterior,
     "Muro Sur/3 [Editar/-1, Eliminar/-1, Cambiar a.../-1 [Cubierta/35, Cerramiento en Contacto "
     "con el Terreno/21, Medianera/21]]"},
    {"Window", kVentana, "Muro Sur/2 [Editar/-1]"},
    {"Partition", kParedInterior, "Muro Sur/4 [Editar/-1]"},
    {"GroundContact", kParedContactoTerreno, "Muro Sur/21 [Editar/-1]"},
    {"Roof", kMuroCubierta, "Muro Sur/35 [Editar/-1]"},
    {"ShadingSolid", kSombreamiento, "Muro Sur/-1"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, MenuPorTipo, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The hits are given as wall, floor, space, which is not the order of the hierarchy, so a menu
// sorted by level would fail.
TEST(Menu, OneEntryPerRecordHitInTheirOrderAndNoneForNoHit) {
    EXPECT_TRUE(DescribirMenu({}).empty());
    const auto menu = DescribirMenu({{kParedExterior, "P", "E", "Muro", 3, nullptr},
                                     {kPlanta, "P", "", "P", 1, nullptr},
                                     {kEspacio, "P", "E", "E", 2, nullptr}});
    ASSERT_EQ(menu.size(), 3U);
    EXPECT_EQ(menu[0].titulo, "Muro");
    EXPECT_EQ(menu[1].titulo, "P");
    EXPECT_EQ(menu[2].titulo, "E");
}

TEST(Menu, LongNamesAreCaptionsWhole) {
    // Parentheses are needed for sixty times 'x'; braces would make a string of two characters.
    // The captions below are then 64 and 66 characters long and must not be cut.
    const std::string largo(60, 'x');
    const auto menu = DescribirMenu({{kParedExterior, "P", "E", largo + "muro", 3, nullptr},
                                     {kPlanta, largo + "planta", "", "P", 1, nullptr}});
    EXPECT_EQ(menu[0].titulo, largo + "muro");
    EXPECT_EQ(menu[1].titulo, largo + "planta");
}

TEST(Menu, ChoicesWithoutCommandDoNothing) {
    const auto menu = DescribirMenu({{kPlanta, "P", "", "P", 1, nullptr}});
    // The index follows the order in the table: 0 "Editar", 1 "Eliminar", 2 the choice without
    // command. The caption is checked first so that a shifted list is noticed.
    EXPECT_EQ(menu[0].submenu[2].titulo, "Eliminar Cerramientos");
    EXPECT_EQ(menu[0].submenu[2].accion, AccionMenu::Ninguna);
    const auto pared = DescribirMenu({{kParedExterior, "P", "E", "M", 3, nullptr}});
    EXPECT_EQ(pared[0].submenu[2].accion, AccionMenu::Ninguna);  // "Cambiar a..."
}

// Adds to the command fixture a set of views that notes each one asked for in `pedidas` as text,
// so that a test can compare kinds, names and order.
class AccionesMenu : public PruebaComandos {
  protected:
    VistasGrabadoras vistas_;
};

TEST_F(AccionesMenu, EditOpensTheViewOfTheRecordsElementByKind) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    Planta& planta = *dynamic_cast<Planta*>(ElEdificio().ObtenerHijo(0));
    auto& espacio = *planta.ObtenerHijo(0);
    auto& muro = *espacio.ObtenerHijo(0);
    // Taken after the import and the filling of the tree, so the comparison at the end covers only
    // what the menu actions changed.
    const invariantes::Captura antes(*estado_, escena_);
    // The cast gives the braced list a single element type; `&planta` is a Planta*, and the list's
    // type could not be deduced from mixed pointers.
    for (ObjetoBase* elemento : {static_cast<ObjetoBase*>(&planta), &espacio, &muro}) {
        EjecutarAccionMenu(*estado_, vistas_, AccionMenu::Editar, Registro(*elemento));
    }
    EXPECT_EQ(vistas_.pedidas, (std::vector<std::string>{"Planta " + planta.ObtenerNombre(),
                                                         "Espacio " + espacio.ObtenerNombre(),
                                                         "Muro " + muro.ObtenerNombre()}));
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

TEST_F(AccionesMenu, DeleteAndMarkRunTheirCommandsOnTheRecord) {
    ImportarMuestra();
    ObjetoBase& espacio = *ElEdificio().ObtenerHijo(0)->ObtenerHijo(0);
    ObjetoBase& muro = *espacio.ObtenerHijo(0);
    // The name and the record are copied while the wall exists. After the deletion `muro` must not
    // be used, and the search by name needs the text.
    const std::string nombre = muro.ObtenerNombre();
    const RegistroEscena registro = Registro(muro);
    const invariantes::Captura antes(*estado_, escena_);

    // Marking comes first because it needs the wall's drawing still in the scene; the highlight
    // must be the last scene call and carry the record's number.
    EjecutarAccionMenu(*estado_, vistas_, AccionMenu::Marcar, registro);
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Resaltar);
    EXPECT_EQ(escena_.Llamadas().back().id, registro.idDibujo);

    // The fixture answers Yes to every message, so a confirmation would let the deletion go ahead.
    EjecutarAccionMenu(*estado_, vistas_, AccionMenu::Eliminar, registro);
    EXPECT_EQ(HijoPorNombre(espacio, nombre), nullptr);
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    EXPECT_TRUE(vistas_.pedidas.empty());
}

}  // namespace
