// The geometry window's view and hidden controls: a render the view starts on its own builds what
// the scene has pending, the transparency button, the readout of a mouse move, and the floor
// selector's Delete key.

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <memory>
#include <string>

#include "common/coordenadas.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "model/hijos.h"

namespace {

using VistaDeVentana = PruebaVentana;

// Render() is called on the VTK window itself, past the scene's own redraw, so the new element can
// only be built through the hook the window sets with AntesDeRenderizar, which runs the scene's
// PrepararVista before the view draws.
TEST_F(VistaDeVentana, ARenderTheViewStartsBuildsWhatTheSceneHasPending) {
    AbrirMuestra();
    Coordenadas puntos;
    puntos.CopiarDe(4);
    // The corners go round a unit square standing on the y = 0 plane: (0,0,0), (1,0,0), (1,0,1),
    // (0,0,1).
    puntos.PonerPunto(0, 0, 0, 0);
    puntos.PonerPunto(1, 1, 0, 0);
    puntos.PonerPunto(2, 1, 0, 1);
    puntos.PonerPunto(3, 0, 0, 1);
    Vedificio& escena = ventana_->Escena();
    escena.AnadirElemento(puntos, 987654, 4, "P", "E", "Ventana nueva", nullptr);
    ASSERT_FALSE(escena.Construido(987654));  // due in the renderer, not built yet
    // The interactor renders the window itself, as on a camera motion.
    ventana_->VentanaVisualizacion()->renderWindow()->Render();
    EXPECT_TRUE(escena.Construido(987654));
    EXPECT_FALSE(ventana_->VentanaVisualizacion()->Render().Pendiente());
}

// The two clicks make a round trip, 1.0 to 0.5 and back to 1.0, and the button's checked state has
// to follow it each time.
TEST_F(VistaDeVentana, TheTransparencyButtonHalvesTheOpacityAndBringsItBack) {
    AbrirMuestra();
    QToolButton* imagen = ventana_->Boton("btnImagen");
    ASSERT_FALSE(imagen->isChecked());
    // The id is kept, not the record, and the record is looked up again after each click, so the
    // checks do not depend on a pointer taken before the scene changed.
    const int id = ElEdificio().ObtenerHijo(0)->ObtenerHijo(0)->ObtenerHijo(0)->ObtenerIdDibujo();
    QTest::mouseClick(imagen, Qt::LeftButton);
    EXPECT_TRUE(imagen->isChecked());
    EXPECT_DOUBLE_EQ(
        ventana_->Escena().BuscarRegistro(id)->actorSuperficie->GetProperty()->GetOpacity(), 0.5);
    QTest::mouseClick(imagen, Qt::LeftButton);
    EXPECT_FALSE(imagen->isChecked());
    EXPECT_DOUBLE_EQ(
        ventana_->Escena().BuscarRegistro(id)->actorSuperficie->GetProperty()->GetOpacity(), 1.0);
}

TEST_F(VistaDeVentana, AMouseMoveWithoutButtonFillsTheHiddenReadout) {
    AbrirMuestra();
    VistaVTK* vista = ventana_->VentanaVisualizacion();
    QMouseEvent mover(QEvent::MouseMove, vista->rect().center(), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the readout can be checked at once and the event
    // can live on the stack.
    QApplication::sendEvent(vista, &mover);
    for (int eje = 0; eje < 3; ++eje) {
        EXPECT_FALSE(ventana_->Lectura(eje).isEmpty()) << eje;
    }
    EXPECT_FALSE(ventana_->BotonPulsado());
    QTest::mousePress(vista, Qt::RightButton, {}, vista->rect().center());
    EXPECT_TRUE(ventana_->BotonPulsado());
    EXPECT_TRUE(ventana_->PopupMenu2()->actions().isEmpty());  // no menu on a press
    QTest::mouseRelease(vista, Qt::RightButton, {}, vista->rect().center());
    EXPECT_FALSE(ventana_->BotonPulsado());
}

TEST_F(VistaDeVentana, TheDeleteKeyInTheFloorSelectorDeletesTheCurrentFloor) {
    AbrirMuestra();
    // The top floor: no other floor stands on it.
    const int ultima = static_cast<int>(ventana_->Estado().listaPlantas.elementos.size()) - 1;
    // Selecting from code does not emit the combo's activated signal, so the test repeats the two
    // steps of that signal's handler: the state's selection first, then cbListaPlantasChange.
    ventana_->Estado().listaPlantas.Seleccionar(ultima);
    ventana_->cbListaPlantasChange();
    const std::string actual = ventana_->Estado().plantaActual;
    // This ties the selector's last entry to the building's last child; if they differed, the
    // checks below would follow the wrong floor.
    ASSERT_EQ(actual, ElEdificio().ObtenerHijo(ElEdificio().NumeroHijos() - 1)->ObtenerNombre());
    ASSERT_NE(HijoPorNombre(ElEdificio(), actual), nullptr);
    // Taken before the key press, since ComprobarPoligonos compares the polygons left afterwards
    // with this capture.
    const invariantes::Captura antes(ventana_->Estado(), escena_);
    QTest::keyClick(ventana_->cbListaPlantas(), Qt::Key_Delete);
    Esperar();
    // The floor has to be gone from three places: the model, the selector (findText gives -1 when
    // nothing matches) and the tree at any depth.
    EXPECT_EQ(HijoPorNombre(ElEdificio(), actual), nullptr);
    EXPECT_EQ(ventana_->cbListaPlantas()->findText(TextoModelo(actual)), -1);
    EXPECT_TRUE(ventana_->tvGeometria()
                    ->findItems(TextoModelo(actual), Qt::MatchExactly | Qt::MatchRecursive)
                    .isEmpty());
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, ventana_->Estado()));
}

TEST_F(VistaDeVentana, ATreeNodeCannotBeCollapsed) {
    AbrirMuestra();
    QTreeWidget* arbol = ventana_->tvGeometria();
    QTreeWidgetItem* planta =
        arbol
            ->findItems(TextoModelo(ElEdificio().ObtenerHijo(0)->ObtenerNombre()),
                        Qt::MatchExactly | Qt::MatchRecursive)
            .front();
    // Without this the last check would mean little: the node has to start expanded for the keys
    // to have something to collapse.
    ASSERT_TRUE(planta->isExpanded());
    arbol->setFocus();
    arbol->setCurrentItem(planta);
    // Left and Minus are the keys with which a Qt tree view normally collapses the current item,
    // so the node must be current first.
    QTest::keyClick(arbol, Qt::Key_Left);
    QTest::keyClick(arbol, Qt::Key_Minus);
    EXPECT_TRUE(planta->isExpanded());
}

}  // namespace
