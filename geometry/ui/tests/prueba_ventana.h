#pragma once
// Fixture of the geometry window's tests: the application object made once per test program
// (with the surface format the VTK view needs, set before it), the headless fixture's program
// state, and the sample project opened through the presenter into a real window, shown.

#include <vtkCoordinate.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <utility>

#include "geometry/principal/tests/prueba_comandos.h"
#include "geometry/principal/tests/vistas_grabadoras.h"
#include "geometry/principal/vista_definicion_dxf.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tfor_ventana_principal.h"
#include "geometry/ui/vista_vtk.h"

inline QApplication& AplicacionDePruebas() {
    static int argc = 1;
    static char nombre[] = "geometria_ui_ventana_tests";
    static char* argv[] = {nombre, nullptr};
    static QApplication* aplicacion = [] {
        VistaVTK::FijarFormatoPorDefecto();
        return new QApplication(argc, argv);  // lives as long as the process
    }();
    return *aplicacion;
}

class PruebaVentana : public PruebaComandos {
  protected:
    void SetUp() override {
        AplicacionDePruebas();
        PruebaComandos::SetUp();
    }

    void TearDown() override {
        presentador_.reset();
        PruebaComandos::TearDown();
    }

    // The sample project through the presenter, as the controller opens it; the window shown.
    void AbrirMuestra() {
        AbrirProyecto(std::make_unique<LeerBDL>(muestra::kBdl, OpcionesLectorAerovia()));
    }

    // A project through the presenter, its general data read first; the window shown.
    void AbrirProyecto(std::unique_ptr<LeerBDL> lector) {
        lectorMuestra_ = std::move(lector);
        ASSERT_NE(lectorMuestra_->Contenido(), nullptr);
        DatosGenerales::Instancia().LeerDeBDL(
            *muestra::Bloque(*lectorMuestra_, {"DATOS GENERALES", "GENERAL-DATA"}));
        presentador_ = std::make_unique<VistaDefinicionDXF>(
            [this] { return std::make_unique<TforVentanaPrincipal>(vistas_); });
        presentador_->AbrirVentana(*lectorMuestra_);
        ventana_ = static_cast<TforVentanaPrincipal*>(presentador_->Ventana());
        ventana_->resize(900, 600);
        ventana_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_));
        Esperar();
    }

    // The tree node shown with this text, anywhere in the tree; null when none.
    QTreeWidgetItem* ItemDe(const std::string& texto) {
        const auto items = ventana_->tvGeometria()->findItems(
            TextoModelo(texto), Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.front();
    }

    // A left click on the node, scrolled into sight first.
    void PulsarNodo(const std::string& texto) {
        QTreeWidgetItem* item = ItemDe(texto);
        ASSERT_NE(item, nullptr) << texto;
        QTreeWidget* arbol = ventana_->tvGeometria();
        arbol->scrollToItem(item);
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {},
                          arbol->visualItemRect(item).center());
        Esperar();
    }

    // Lets the event loop run what was posted, then draws the due frame as the idle loop does.
    void Esperar() {
        QApplication::processEvents();
        ventana_->VentanaVisualizacion()->RenderizarPendiente();
        QApplication::processEvents();
    }

    // As a user's double click on a tree node arrives: a click, then the second press as a
    // double click.
    void DobleClicEnItem(QTreeWidgetItem& item) {
        QTreeWidget* arbol = ventana_->tvGeometria();
        arbol->scrollToItem(&item);
        const QPoint punto = arbol->visualItemRect(&item).center();
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, punto);
        QMouseEvent doble(QEvent::MouseButtonDblClick, punto, arbol->viewport()->mapToGlobal(punto),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(arbol->viewport(), &doble);
        QTest::mouseRelease(arbol->viewport(), Qt::LeftButton, {}, punto);
        Esperar();
    }

    // Where the middle of the drawing of that id lies in the view widget.
    QPoint PuntoDe(int idDibujo) {
        const poligono* r = ventana_->Escena().BuscarRegistro(idDibujo);
        if (r == nullptr) {
            ADD_FAILURE() << "no drawing " << idDibujo;
            return {};
        }
        double centro[3] = {0, 0, 0};
        for (const auto& p : r->coordenadas) {
            for (int i = 0; i < 3; ++i) {
                centro[i] += p[static_cast<size_t>(i)] / static_cast<double>(r->coordenadas.size());
            }
        }
        auto coordenada = vtkSmartPointer<vtkCoordinate>::New();
        coordenada->SetCoordinateSystemToWorld();
        coordenada->SetValue(centro);
        vtkRenderer* renderer = ventana_->VentanaVisualizacion()->Renderer();
        const double* pantalla = coordenada->GetComputedDoubleDisplayValue(renderer);
        const double escala = ventana_->VentanaVisualizacion()->devicePixelRatioF();
        return {static_cast<int>(pantalla[0] / escala),
                static_cast<int>(ventana_->VentanaVisualizacion()->height() - 1 -
                                 pantalla[1] / escala)};
    }

    VistasGrabadoras vistas_;
    std::unique_ptr<VistaDefinicionDXF> presentador_;
    TforVentanaPrincipal* ventana_ = nullptr;
};
