// The geometry window's tree and images as the user meets them: whole names scrolled sideways,
// the selection kept wherever the keyboard moved it, each list's own images, and no system menu.

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "common/ui/tests/captura.h"
#include "geometry/principal/menu_contextual.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tipos_elemento.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/iconos.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "model/edificio.h"
#include "model/hijos.h"

namespace {

struct CasoFigura {
    ListaImagenes lista;
    int indice;
    char letra;  // 0: the list holds no such image
    bool marca;
};

// Both lists number their images from the same 0 and share 21 with different meanings: a
// ventilated building in the tree, ground contact in the menu.
TEST(ImagenesGeometria, EachListDrawsItsOwnElementAtEachIndex) {
    // The rows without a letter matter too: 35 and 3 exist only in the menu's list and 6 only in
    // the tree's, so a lookup in the wrong list is noticed.
    const std::vector<CasoFigura> casos = {
        {ListaImagenes::Arbol, 0, 'P', false},       {ListaImagenes::Arbol, 1, 'E', false},
        {ListaImagenes::Arbol, 6, 'B', false},       {ListaImagenes::Arbol, 15, 'R', false},
        {ListaImagenes::Arbol, 21, 'B', true},       {ListaImagenes::Arbol, 22, 'P', true},
        {ListaImagenes::Arbol, 23, 'E', true},       {ListaImagenes::Arbol, 24, 'E', true},
        {ListaImagenes::Arbol, 35, 0, false},        {ListaImagenes::Arbol, 3, 0, false},
        {ListaImagenes::Menu, 0, 'P', false},        {ListaImagenes::Menu, 1, 'E', false},
        {ListaImagenes::Menu, 2, 'V', false},        {ListaImagenes::Menu, 3, 'F', false},
        {ListaImagenes::Menu, 4, 'I', false},        {ListaImagenes::Menu, 21, 'T', false},
        {ListaImagenes::Menu, 35, 'C', false},       {ListaImagenes::Menu, 6, 0, false},
        {ListaImagenes::Menu, kSinImagen, 0, false},
    };
    for (const CasoFigura& c : casos) {
        const auto figura = Figura(c.lista, c.indice);
        const std::string caso =
            (c.lista == ListaImagenes::Arbol ? "tree " : "menu ") + std::to_string(c.indice);
        if (c.letra == 0) {
            EXPECT_FALSE(figura.has_value()) << caso;
            // An absent figure must not reach the checks below, which dereference it.
            continue;
        }
        ASSERT_TRUE(figura.has_value()) << caso;
        EXPECT_EQ(figura->letra, c.letra) << caso;
        EXPECT_EQ(figura->marca.isValid(), c.marca) << caso;
    }
    // The ventilated building is the building with its dot.
    EXPECT_EQ(Figura(ListaImagenes::Arbol, 21)->fondo, Figura(ListaImagenes::Arbol, 6)->fondo);
}

// Every image the menu's description names, for every kind of record, is one its list draws.
TEST(ImagenesGeometria, EveryMenuImageIsOneOfTheMenusList) {
    std::vector<RegistroEscena> registros;
    int id = 1;
    // One record for each of these kinds, each with its own id, so that the menu has to describe
    // them all.
    for (int tipo : {tipo_elemento::kPlanta, tipo_elemento::kEspacio, tipo_elemento::kParedExterior,
                     tipo_elemento::kVentana, tipo_elemento::kParedInterior,
                     tipo_elemento::kParedContactoTerreno, tipo_elemento::kMuroCubierta}) {
        registros.push_back({tipo, "P", "E", "X", id++, nullptr});
    }
    // A stack of entries still to visit, used instead of recursion to walk submenus of any depth.
    // The pointers lead into menu, which must stay unchanged during the walk.
    std::vector<const EntradaMenu*> pendientes;
    const std::vector<EntradaMenu> menu = DescribirMenu(registros);
    for (const EntradaMenu& e : menu) {
        pendientes.push_back(&e);
    }
    int terreno = 0;
    while (!pendientes.empty()) {
        // The reference is to the menu's entry and not to the stack's slot, so it survives the
        // pop_back.
        const EntradaMenu& e = *pendientes.back();
        pendientes.pop_back();
        if (e.imagen != kSinImagen) {
            ASSERT_TRUE(Figura(ListaImagenes::Menu, e.imagen).has_value()) << e.titulo;
        }
        if (e.titulo == "Cerramiento en Contacto con el Terreno") {
            // The letter tells the lists apart: index 21 would give 'B' in the tree's list.
            EXPECT_EQ(Figura(ListaImagenes::Menu, e.imagen)->letra, 'T');
            ++terreno;
        }
        for (const EntradaMenu& hijo : e.submenu) {
            pendientes.push_back(&hijo);
        }
    }
    // Proves that the entry was found, and once only. If its title changed, the letter check above
    // would be skipped without a failure.
    EXPECT_EQ(terreno, 1);
}

class ArbolEnVentana : public PruebaVentana {
  protected:
    int AnchoPanel() const { return ventana_->Panel1()->width(); }
};

TEST_F(ArbolEnVentana, LongNamesShowWholeAndTheTreeScrollsSideways) {
    AbrirMuestra();
    // Measured before any scrolling, to show at the end that the long name did not widen the
    // panel.
    const int ancho = AnchoPanel();
    ArbolGeometria* arbol = ventana_->tvGeometria();
    const QFontMetrics metricas(arbol->font());
    for (QTreeWidgetItemIterator it(arbol); *it != nullptr; ++it) {
        const QRect fila = arbol->visualItemRect(*it);
        const int texto = metricas.horizontalAdvance((*it)->text(0));
        // A row narrower than its icon and text together would mean that the column cuts the name.
        EXPECT_GE(fila.width(), texto + arbol->iconSize().width()) << (*it)->text(0).toStdString();
    }
    // The sample's project name is wider than the panel: the tree scrolls to its end.
    QTreeWidgetItem* proyecto = arbol->topLevelItem(0);
    ASSERT_NE(proyecto, nullptr);
    EXPECT_EQ(proyecto->text(0), "Vivienda adosada en Burgos");
    // The right end of the project's name in viewport coordinates. It is a lambda because the
    // value changes as the tree scrolls: it lies beyond the viewport at first and must come into
    // view at the scroll bar's maximum.
    const auto fin = [&] {
        return arbol->visualItemRect(proyecto).left() + arbol->iconSize().width() +
               metricas.horizontalAdvance(proyecto->text(0));
    };
    EXPECT_GT(fin(), arbol->viewport()->width());
    EXPECT_GT(arbol->horizontalScrollBar()->maximum(), 0);
    arbol->horizontalScrollBar()->setValue(arbol->horizontalScrollBar()->maximum());
    // An icon's width is allowed as tolerance.
    EXPECT_LE(fin(), arbol->viewport()->width() + arbol->iconSize().width());
    EXPECT_EQ(AnchoPanel(), ancho);  // the splitter keeps its place
    GuardarCaptura(*ventana_->Panel1(), "capturas/tvGeometria.png");
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(ArbolEnVentana, AKeyboardMoveIsTheSelectionTheNextToolKeeps) {
    AbrirMuestra();
    ObjetoBase& planta = *ElEdificio().ObtenerHijo(0);
    PulsarNodo(planta.ObtenerNombre());
    ArbolGeometria* arbol = ventana_->tvGeometria();
    // The row below is noted before the key is pressed, so the expected target does not depend on
    // the move being tested.
    QTreeWidgetItem* siguiente = arbol->itemBelow(ItemDe(planta.ObtenerNombre()));
    ASSERT_NE(siguiente, nullptr);
    QTest::keyClick(arbol, Qt::Key_Down);
    ASSERT_EQ(arbol->currentItem(), siguiente);
    // The window's state must follow the key too, not just the widget, since Mostrar takes the
    // selection from seleccionado and would otherwise put the old node back.
    EXPECT_EQ(ventana_->Estado().arbol.seleccionado, ArbolGeometria::Nodo(siguiente));

    // Each tool mirrors the state back into the tree: the keyboard's node stays selected.
    for (const char* boton : {"btnImagen", "btnDesplazar", "btnTree", "btnTree"}) {
        // btnTree is clicked twice in a row, and the selection must hold after each click.
        QTest::mouseClick(ventana_->Boton(boton), Qt::LeftButton);
        Esperar();
        // Comparing item addresses also shows that the tools kept the items and did not rebuild
        // the tree, as a rebuild deletes them.
        EXPECT_EQ(arbol->currentItem(), siguiente) << boton;
        EXPECT_TRUE(siguiente->isSelected()) << boton;
    }
    QTest::keyClick(arbol, Qt::Key_Up);
    EXPECT_EQ(ventana_->Estado().arbol.seleccionado,
              ArbolGeometria::Nodo(ItemDe(planta.ObtenerNombre())));
    EXPECT_EQ(arbol->currentItem(), ItemDe(planta.ObtenerNombre()));
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(ArbolEnVentana, TheBuildingNodeTakesTheTreesImagesAndTheMenuItsOwn) {
    AbrirMuestra();
    // Icons have no comparison of their own, so both are rendered at 16 by 16 and compared pixel
    // by pixel.
    const auto imagen = [](const QIcon& icono) { return icono.pixmap(16, 16).toImage(); };
    for (bool ventilado : {false, true}) {
        ElEdificio().ventilacionActiva = ventilado;
        ventana_->RellenarArbol();
        // Looked up again on each pass, because refilling the tree may replace its items.
        QTreeWidgetItem* edificio = ItemDe("Edificio");
        ASSERT_NE(edificio, nullptr);
        const int indice = ventilado ? 21 : 6;
        EXPECT_EQ(imagen(edificio->icon(0)), imagen(IconoElemento(ListaImagenes::Arbol, indice)));
        // The menu's 21 is the ground-contact figure with a 'T'. With ventilation on, the tree
        // uses 21 as well, so this is where taking the wrong list would show.
        EXPECT_NE(imagen(edificio->icon(0)), imagen(IconoElemento(ListaImagenes::Menu, 21)));
    }
    for (QTreeWidgetItemIterator it(ventana_->tvGeometria()); *it != nullptr; ++it) {
        // IconoElemento gives an empty icon for an index outside the list, so a null icon here
        // means a node with an image the tree's list lacks.
        EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
    }
}

TEST_F(ArbolEnVentana, TheWindowHasNoSystemMenu) {
    AbrirMuestra();
    EXPECT_EQ(ventana_->systemMenu(), nullptr);
    EXPECT_FALSE(ventana_->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    // A right click on the title bar, in the main window's document area, opens no menu.
    QMdiArea area;
    area.resize(1000, 700);
    area.addSubWindow(ventana_);
    area.show();
    // Shown at normal size so that the window has its own title bar inside the area, where the
    // click below is aimed.
    ventana_->showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    bool abierto = false;
    // Set before the click, because a menu that runs its own event loop would hold up sendEvent.
    // The timer still fires inside that loop, notes the menu and closes it, so the test cannot
    // hang.
    QTimer::singleShot(50, [&abierto] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            abierto = true;
            menu->close();
        }
    });
    // Half way along the window and 8 pixels down, to land on the title bar and away from the
    // buttons at its ends.
    const QPoint titulo(ventana_->width() / 2, 8);
    QContextMenuEvent derecho(QContextMenuEvent::Mouse, titulo, ventana_->mapToGlobal(titulo));
    QApplication::sendEvent(ventana_, &derecho);
    // Longer than the timer's 50 ms, so the look for a menu has taken place before the result is
    // read.
    QTest::qWait(100);
    EXPECT_FALSE(abierto);
    // The area is a local object and deletes its children when it goes, so the window is taken out
    // first to leave it to its owner.
    area.removeSubWindow(ventana_);
}

}  // namespace
