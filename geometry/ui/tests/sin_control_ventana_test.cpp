// The geometry window's handlers that no control is bound to and its menus that no control
// carries, run as a caller would: the zoom menu's entries drive the view tools and the plan
// view, the floor menu's entries do nothing, the tree's menu never opens, "Salir" and the hidden
// tool button take the window out of sight, "Abrir" enables the build buttons, "Defectos" does
// nothing, and the end of a node's edit renames its element.

#include <vtkCamera.h>
#include <vtkRenderer.h>
#include <QMenu>
#include <QToolButton>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "model/defectos.h"
#include "model/hijos.h"

namespace {

// The captions of the entries a user would see, separators as "-".
std::vector<std::string> Visibles(const QMenu& menu) {
    // Walks the menu's own actions in order, submenus not entered. A hidden entry leaves no trace
    // in the result, so a test that expects an exact list also proves which entries are hidden.
    std::vector<std::string> titulos;
    for (const QAction* accion : menu.actions()) {
        if (accion->isVisible()) {
            titulos.push_back(accion->isSeparator() ? "-" : accion->text().toStdString());
        }
    }
    return titulos;
}

// What a handler that should change nothing could change: the tools, the current floor, what the
// scene shows and marks, the tree's selection and the defaults' constructions.
struct Foto {
    // The values are copied out at construction, so a photo taken before a handler runs stays as
    // it was while the window's state moves on. Tests build a second one afterwards and compare
    // the two.
    explicit Foto(TforVentanaPrincipal& ventana) {
        const EstadoVentanaPrincipal& e = ventana.Estado();
        herramientas = {e.herramientaZoom, e.herramientaDesplazar, e.modoTrackball, e.arbolVisible,
                        e.escenaTransparente};
        planta = e.plantaActual;
        seleccionado = e.arbol.seleccionado;
        resaltado = ventana.Escena().IdResaltado();
        for (const poligono& r : ventana.Escena().Registros()) {
            mostrados[r.idDibujo] = r.estado;
        }
        for (const char* clave : {"PEConstruccionV", "CUConstruccion", "RadioSeleccion"}) {
            // The index operator creates the map entry before the call fills it, so every photo
            // holds the same three keys and a comparison comes down to their texts.
            ObtenerDefectos().ObtenerTexto(clave, defectos[clave]);
        }
        visible = ventana.isVisible();
    }
    // Compares member by member, so a field added below joins the check as soon as the constructor
    // fills it.
    bool operator==(const Foto&) const = default;

    std::vector<bool> herramientas;
    std::string planta;
    // Compared by address: a tree rebuilt with equal texts but new nodes counts as a change.
    const NodoArbol* seleccionado = nullptr;
    // -1 stands for no marked drawing.
    int resaltado = -1;
    // State by drawing id. A drawing added or removed makes the maps differ, just as a changed
    // state does.
    std::map<int, int> mostrados;
    std::map<std::string, std::string> defectos;
    bool visible = false;
};

// Each test starts from a freshly opened sample. A fatal failure while opening it, inside SetUp,
// keeps the test body from running, so the bodies use the window without checking it.
class SinControl : public PruebaVentana {
  protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        AbrirMuestra();
    }

    // Looks the entry up by object name rather than caption, which also reaches the entries that
    // Visibles leaves out.
    QAction* Entrada(QMenu& menu, const char* nombre) {
        QAction* accion = menu.findChild<QAction*>(nombre);
        if (accion == nullptr) {
            ADD_FAILURE() << "no entry " << nombre;
        }
        return accion;
    }
};

TEST_F(SinControl, TheZoomMenuDrivesTheToolsAndThePlanView) {
    QMenu& menu = *ventana_->PopUpZoom();
    EXPECT_EQ(Visibles(menu),
              (std::vector<std::string>{"Zoom", "Desplazar", "-", "Vista en Planta", "-", "Fin"}));
    // A reference, so each check below reads the state as the last trigger left it.
    const EstadoVentanaPrincipal& estado = ventana_->Estado();
    Entrada(menu, "btnZoom1")->trigger();
    EXPECT_TRUE(estado.herramientaZoom);
    EXPECT_TRUE(ventana_->Boton("btnZoom")->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::SplitVCursor);
    // Triggered with the zoom tool still on, to show that choosing one tool releases the other
    // without passing through "Fin".
    Entrada(menu, "btnDesplazar1")->trigger();
    EXPECT_FALSE(estado.herramientaZoom);
    EXPECT_TRUE(estado.herramientaDesplazar);
    EXPECT_TRUE(ventana_->Boton("btnDesplazar")->isChecked());
    Entrada(menu, "btnFin1")->trigger();
    EXPECT_FALSE(estado.herramientaZoom);
    EXPECT_FALSE(estado.herramientaDesplazar);
    EXPECT_FALSE(ventana_->Boton("btnDesplazar")->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::ArrowCursor);
    // The hidden entries are bound to nothing.
    for (const char* oculta : {"btnTrackball1", "MostrarSloPlantaActual1"}) {
        // A new photo for each entry, so that a change is reported against the entry that caused
        // it.
        const Foto antes(*ventana_);
        Entrada(menu, oculta)->trigger();
        EXPECT_TRUE(Foto(*ventana_) == antes) << oculta;
    }

    vtkCamera* camara = ventana_->VentanaVisualizacion()->Renderer()->GetActiveCamera();
    // Turns the camera well away from the plan view. From a view straight down with y up, 35
    // degrees of elevation and 50 of azimuth leave a z component of -cos(35)·cos(50), about -0.53,
    // which passes the -0.9 limit below. Without this the plan view entry would have nothing to
    // undo.
    camara->Elevation(35.0);
    camara->Azimuth(50.0);
    // Elevation leaves the up vector as it was, no longer square to the line of sight. This makes
    // it perpendicular again.
    camara->OrthogonalizeViewUp();
    ASSERT_GT(camara->GetDirectionOfProjection()[2], -0.9);
    Entrada(menu, "MenuItem8")->trigger();
    Esperar();
    const double* mirada = camara->GetDirectionOfProjection();
    EXPECT_NEAR(mirada[0], 0.0, 1e-9);
    EXPECT_NEAR(mirada[1], 0.0, 1e-9);
    EXPECT_NEAR(mirada[2], -1.0, 1e-9);
    // Looking straight down still allows any roll about the vertical. The up vector has unit
    // length, so a y of 1 fixes the plan's orientation as well.
    EXPECT_NEAR(camara->GetViewUp()[1], 1.0, 1e-9);
}

TEST_F(SinControl, TheSelectedFloorMenusEntriesDoNothing) {
    QMenu& menu = *ventana_->PopupPlantaSeleccionada();
    ASSERT_EQ(Visibles(menu),
              (std::vector<std::string>{"Mostrar Sólo la Planta Actual",
                                        "Llevar espacio de Trabajo a la Planta actual"}));
    // The whole building shown, so that showing only the current floor would show.
    QTreeWidgetItem* edificio = ItemDe("Edificio");
    ASSERT_NE(edificio, nullptr);
    QTreeWidget* arbol = ventana_->tvGeometria();
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {},
                      arbol->visualItemRect(edificio).center());
    Esperar();
    ASSERT_TRUE(ventana_->Estado().edificioCompleto);
    // Goes through all the menu's actions, not just the two visible captions, and waits after each
    // one so that posted work would show in the second photo.
    for (QAction* accion : menu.actions()) {
        const Foto antes(*ventana_);
        accion->trigger();
        Esperar();
        EXPECT_TRUE(Foto(*ventana_) == antes) << accion->text().toStdString();
    }
}

TEST_F(SinControl, ARightClickOnTheTreeSelectsTheNodeAndOpensNoMenu) {
    QTreeWidget* arbol = ventana_->tvGeometria();
    // The second floor, because the window opens on the first one: the selection has to come from
    // this click.
    ObjetoBase& planta = *ElEdificio().ObtenerHijo(1);
    QTreeWidgetItem* item = ItemDe(planta.ObtenerNombre());
    ASSERT_NE(item, nullptr);
    arbol->scrollToItem(item);
    const QPoint punto = arbol->visualItemRect(item).center();
    QTest::mouseClick(arbol->viewport(), Qt::RightButton, {}, punto);
    // A simulated mouse click sends only press and release. The context menu request that a
    // desktop would add is sent by hand, at the same point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, punto, arbol->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(arbol->viewport(), &menu);
    Esperar();
    ASSERT_NE(ventana_->Estado().arbol.seleccionado, nullptr);
    EXPECT_EQ(ventana_->Estado().arbol.seleccionado->elemento, &planta);
    EXPECT_TRUE(ventana_->PopupMenu1()->actions().isEmpty());
    EXPECT_FALSE(ventana_->PopupMenu1()->isVisible());
    // The tree's menu could stay empty while another popup opened, so the application is asked
    // too.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(SinControl, SalirAndTheHiddenToolButtonTakeTheWindowOutOfSight) {
    // Two lambdas have two different types; std::function lets them share one array and one loop.
    const std::function<void()> manejadores[] = {[this] { ventana_->btnSalirClick(); },
                                                 [this] { ventana_->ToolButton6Click(); }};
    for (const auto& manejador : manejadores) {
        ventana_->Definir();
        Esperar();
        ASSERT_TRUE(ventana_->isVisible());
        manejador();
        Esperar();
        EXPECT_FALSE(ventana_->isVisible());
        // Still the presenter's, whole: it comes back with its tree and its model.
        EXPECT_EQ(presentador_->Ventana(), ventana_);
        ventana_->Definir();
        Esperar();
        // A child widget counts as visible only when its window is shown too, so this also covers
        // the window's return.
        EXPECT_TRUE(ventana_->tvGeometria()->isVisible());
        EXPECT_NE(ItemDe(ElEdificio().ObtenerHijo(0)->ObtenerNombre()), nullptr);
    }
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(SinControl, AbrirEnablesTheHiddenBuildButtons) {
    const char* botones[] = {"btnAnadirDXF", "btnCrearMuros", "btnForjados"};
    // Disabled first, so that the enabled state checked after the handler can only come from it.
    ventana_->HabilitarBotonesConstruccion(false);
    for (const char* nombre : botones) {
        ASSERT_FALSE(ventana_->Boton(nombre)->isEnabled()) << nombre;
    }
    ventana_->Abrir1Click();
    for (const char* nombre : botones) {
        EXPECT_TRUE(ventana_->Boton(nombre)->isEnabled()) << nombre;
        // Enabling must not bring the buttons on screen.
        EXPECT_FALSE(ventana_->Boton(nombre)->isVisible()) << nombre;
    }
}

TEST_F(SinControl, DefectosChangesNothing) {
    const Foto antes(*ventana_);
    const std::size_t llamadas = escena_.Llamadas().size();
    ventana_->btnDefectosClick();
    Esperar();
    EXPECT_TRUE(Foto(*ventana_) == antes);
    // Catches calls that end in the same state and so leave both photos equal. Only their number
    // is compared.
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(SinControl, TheEndOfANodesEditRenamesItsElement) {
    ObjetoBase& planta = *ElEdificio().ObtenerHijo(0);
    ObjetoBase& espacio = *planta.ObtenerHijo(0);
    // A copy, since the old name is needed after the rename to show that the floor no longer finds
    // a child by it.
    const std::string viejo = espacio.ObtenerNombre();
    QTreeWidgetItem* item = ItemDe(viejo);
    ASSERT_NE(item, nullptr);
    // Calls the handler directly with the new text, without opening an editor in the tree.
    ventana_->tvGeometriaEdited(item, QString::fromUtf8("Baño nuevo"));
    // The model keeps names in code page 1252 and the tree in Unicode, so the expected name is
    // converted: "ñ" is the single byte F1 there, but C3 B1 in UTF-8.
    EXPECT_EQ(espacio.ObtenerNombre(), plataforma::Cp1252DesdeUtf8("Baño nuevo"));
    EXPECT_EQ(item->text(0), QString::fromUtf8("Baño nuevo"));
    EXPECT_EQ(HijoPorNombre(planta, viejo), nullptr);
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
    // The building's node shows no element: only its caption changes.
    QTreeWidgetItem* edificio = ItemDe("Edificio");
    ASSERT_NE(edificio, nullptr);
    ventana_->tvGeometriaEdited(edificio, "Casa");
    EXPECT_EQ(edificio->text(0), "Casa");
    EXPECT_EQ(ElEdificio().ObtenerNombre(), "Edificio");
}

}  // namespace
