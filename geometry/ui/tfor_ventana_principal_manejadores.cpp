// The geometry window's handlers: the tool bar, the hidden controls, the tree's clicks, and the
// 3-D view's mouse with its picking menu. Each runs the headless command, mirrors the state back
// and ends with the scene's redraw.

#include <vtkCoordinate.h>
#include <vtkPicker.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "geometry/escena/espacio_trabajo.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/editar_elementos.h"
#include "geometry/principal/eliminar_elementos.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/orientacion_edificio.h"
#include "geometry/principal/planta_actual.h"
#include "geometry/ui/aguja_pintada.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/iconos.h"
#include "geometry/ui/tfor_ventana_principal.h"
#include "geometry/ui/vista_vtk.h"

namespace {

// AplicarHerramienta deals with PorDefecto itself, so that case is here only to keep the switch
// complete. Like Flecha, it falls through to the arrow.
Qt::CursorShape FormaCursor(CursorVista cursor) {
    switch (cursor) {
        case CursorVista::Desplazar:
            return Qt::SizeAllCursor;
        case CursorVista::Zoom:
            return Qt::SplitVCursor;
        case CursorVista::Mano:
            return Qt::PointingHandCursor;
        case CursorVista::Flecha:
        case CursorVista::PorDefecto:
            break;
    }
    return Qt::ArrowCursor;
}

// The values are matched to RegistroEscena by position, so their order here must follow that type.
RegistroEscena Registro(const poligono& r) {
    return {r.tipo, r.nombrePlanta, r.nombreEspacio, r.nombreElemento, r.idDibujo, r.elemento};
}

// The Windows key code the floor selector's handler takes.
int CodigoTecla(int teclaQt) {
    // Only Delete is translated. Every other key passes with its Qt code, which for non-character
    // keys differs from the Windows one, so a handler that starts looking at such a key needs
    // another case here.
    return teclaQt == Qt::Key_Delete ? kTeclaSuprimir : teclaQt;
}

}  // namespace

// Shared ending of the four tool buttons. The free function of the same name changes estado_ and
// returns what the view must do; this applies it and then mirrors the state on the controls.
void TforVentanaPrincipal::AplicarHerramienta(const CambioHerramienta& cambio) {
    // Unsetting is not the same as setting an arrow: the widget goes back to inheriting its
    // parent's cursor.
    if (cambio.cursor == CursorVista::PorDefecto) {
        VentanaVisualizacion_->unsetCursor();
    } else {
        VentanaVisualizacion_->setCursor(FormaCursor(cambio.cursor));
    }
    if (cambio.reiniciarInteractor) {
        if (vtkRenderWindowInteractor* interactor = VentanaVisualizacion_->Interactor()) {
            interactor->Enable();
        }
    }
    Sincronizar();
}

void TforVentanaPrincipal::btnDesplazarClick() {
    // The leading :: picks the free command. Without it the name would resolve to this method,
    // which takes no argument.
    AplicarHerramienta(::btnDesplazarClick(estado_));
}

void TforVentanaPrincipal::btnZoomClick() {
    AplicarHerramienta(::btnZoomClick(estado_));
}

void TforVentanaPrincipal::btnFin1Click() {
    AplicarHerramienta(::btnFin1Click(estado_));
}

void TforVentanaPrincipal::btnTrackballClick() {
    AplicarHerramienta(::btnTrackballClick(estado_));
}

// The flag is flipped after the scene call, so the branch tests the old value: with false,
// transparency is switched on and the flag becomes true.
void TforVentanaPrincipal::btnImagenClick() {
    if (!estado_.escenaTransparente) {
        escena_.ActivarTransparencia();
    } else {
        escena_.DesactivarTransparencia();
    }
    estado_.escenaTransparente = !estado_.escenaTransparente;
    Sincronizar();
}

void TforVentanaPrincipal::btnTreeClick() {
    estado_.arbolVisible = !estado_.arbolVisible;
    Sincronizar();
}

void TforVentanaPrincipal::Button1Click() {
    // Hidden before the signal, so a directly connected slot already finds the window out of
    // sight.
    hide();
    emit Aceptado();
}

// Qt keeps override cursors on a stack for the whole application, so each call with true needs
// exactly one with false; otherwise the wait cursor stays.
void TforVentanaPrincipal::CursorEspera(bool activo) {
    if (activo) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TforVentanaPrincipal::btnForjadosClick() {
    CursorEspera(true);
    ::btnForjadosClick(estado_);
    CursorEspera(false);
    Sincronizar();
    escena_.Redibujar();
}

void TforVentanaPrincipal::btnCrearMurosClick() {
    CursorEspera(true);
    ::btnCrearMurosClick(estado_);
    CursorEspera(false);
    Sincronizar();
    escena_.Redibujar();
}

void TforVentanaPrincipal::cbListaPlantasChange() {
    ::cbListaPlantasChange(estado_);
    // The workspace is updated after the command has changed the floor in estado_ and before the
    // controls and the scene are refreshed.
    EspacioTrabajo::Instancia().Actualizar();
    Sincronizar();
    escena_.Redibujar();
}

// The text goes to the command and is written back whatever the outcome, while the needle turns
// only when an angle comes back. The test is for presence, not value, so an angle of 0 still moves
// the needle.
void TforVentanaPrincipal::edOrientacionEdiExit() {
    std::string texto = edOrientacionEdi_->text().toStdString();
    const std::optional<double> angulo = ::edOrientacionEdiExit(estado_, texto);
    edOrientacionEdi_->setText(QString::fromStdString(texto));
    if (angulo) {
        adshAguja_->PonerAngulo(*angulo);
    }
}

// A show that comes from the window system, such as a restore after minimising, returns before the
// counter is touched. The first show by the program reads 0 and leaves 1, so later ones stop here
// too.
void TforVentanaPrincipal::showEvent(QShowEvent* evento) {
    QMdiSubWindow::showEvent(evento);
    // "Aceptar" hides the window and "Definir" shows it again; the show's work is done once.
    if (evento->spontaneous() || vecesMostrada_++ > 0) {
        return;
    }
    std::string texto = edOrientacionEdi_->text().toStdString();
    FormShow(estado_, texto);
    edOrientacionEdi_->setText(QString::fromStdString(texto));
    Sincronizar();
}

// The node is stored in estado_ first because the command receives nothing else. Its result
// decides whether the scene is redrawn; the controls are mirrored either way.
void TforVentanaPrincipal::AlPulsarNodo(QTreeWidgetItem* item) {
    estado_.arbol.seleccionado = ArbolGeometria::Nodo(item);
    if (tvGeometriaClick(estado_)) {
        // Recomputes the near and far planes from what is now visible, so that the new view is not
        // cut off.
        rendererVista_->ResetCameraClippingRange();
        escena_.Redibujar();
    }
    Sincronizar();
}

void TforVentanaPrincipal::AlDobleClicNodo(QTreeWidgetItem* item) {
    estado_.arbol.seleccionado = ArbolGeometria::Nodo(item);
    tvGeometriaDblClick(estado_, vistas_);
    Sincronizar();
    escena_.Redibujar();
}

// Watches the view, the panel around the tree and the floor selector. The work is done before the
// widget sees the event, which then goes on to the base class, so the widgets keep their own
// behaviour.
bool TforVentanaPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == VentanaVisualizacion_) {
        switch (evento->type()) {
            case QEvent::MouseButtonPress:
                botonPulsado_ = true;
                break;
            case QEvent::MouseButtonRelease:
                botonPulsado_ = false;
                break;
            case QEvent::MouseMove:
                // While a button is held the pointer is dragging, so the coordinate readout and
                // its depth read are skipped.
                if (!botonPulsado_) {
                    VentanaVisualizacionMouseMove(static_cast<QMouseEvent*>(evento)->pos());
                }
                break;
            case QEvent::MouseButtonDblClick:
                // Qt delivers the second press of a double click as this event and not as a
                // MouseButtonPress, so botonPulsado_ is not set by it.
                VentanaVisualizacionDblClick(static_cast<QMouseEvent*>(evento)->pos());
                break;
            default:
                break;
        }
    } else if (objeto == Panel1_ && evento->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        btnForjadosClick();  // the rim around the tree
    } else if (objeto == cbListaPlantas_ &&
               (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        cbListaPlantasKeyDown(
            estado_, CodigoTecla(tecla->key()),
            evento->type() == QEvent::KeyPress ? EventoTecla::Pulsada : EventoTecla::Soltada);
        Sincronizar();
        escena_.Redibujar();
    }
    return QMdiSubWindow::eventFilter(objeto, evento);
}

void TforVentanaPrincipal::VentanaVisualizacionMouseMove(const QPoint& punto) {
    // The depth buffer is read from the view's last frame; without one there is nothing to read.
    if (!VentanaVisualizacion_->isValid()) {
        return;
    }
    // Qt counts logical pixels from the top left, VTK device pixels from the bottom left. With a
    // height of 400 and a scale of 2, the point (10, 0) becomes x = 20 and y = (400 - 0 - 1) * 2 =
    // 798.
    const double escala = VentanaVisualizacion_->devicePixelRatioF();
    const int x = static_cast<int>(punto.x() * escala);
    const int y = static_cast<int>((VentanaVisualizacion_->height() - punto.y() - 1) * escala);
    // GetZ reads from OpenGL, so the view's context must be current first.
    VentanaVisualizacion_->makeCurrent();
    const double profundidad = rendererVista_->GetZ(x, y);
    conversorCoordenadas_->SetViewport(rendererVista_);
    conversorCoordenadas_->SetValue(x, y, profundidad);
    const double* mundo = conversorCoordenadas_->GetComputedWorldValue(rendererVista_);
    // The view draws in the scene's frame; the readout gives building coordinates.
    const OrigenEscena origen = escena_.Origen();
    // Only x and y are shifted by the scene's origin; the height is shown as computed.
    stX_->setText(QString::fromStdString(LecturaCoordenada(mundo[0] + origen.x)));
    stY_->setText(QString::fromStdString(LecturaCoordenada(mundo[1] + origen.y)));
    stZ_->setText(QString::fromStdString(LecturaAltura(mundo[2])));
}

// Rebuilds the picking menu from scratch: picks the actors under the pointer, turns their records
// into entries and opens the menu, or drops the selection when there is nothing to list.
void TforVentanaPrincipal::VentanaVisualizacionDblClick(const QPoint& punto) {
    PopupMenu2_->clear();
    // clear() removes the actions but not the submenu widgets, which are children of PopupMenu2_
    // and would pile up with each double click. The list holds each pointer once and no submenu is
    // the parent of another, so none is deleted twice.
    for (QMenu* submenu : PopupMenu2_->findChildren<QMenu*>()) {
        delete submenu;
    }
    VentanaVisualizacionMouseMove(punto);
    const double escala = VentanaVisualizacion_->devicePixelRatioF();
    const double x = punto.x() * escala;
    const double y = (VentanaVisualizacion_->height() - punto.y() - 1) * escala;
    vtkPicker* picker = escena_.Picker();
    picker->Pick(x, y, 0.0, rendererVista_);
    std::vector<RegistroEscena> tocados;
    for (const poligono* r : escena_.RegistrosTocados(picker->GetActors())) {
        tocados.push_back(Registro(*r));
    }
    const std::vector<EntradaMenu> menu = DescribirMenu(tocados);
    VentanaVisualizacion_->setFocus();
    if (menu.empty()) {
        escena_.ResaltarElemento(-1);
        // Cleared before Sincronizar, so that the controls mirror the empty selection.
        estado_.arbol.seleccionado = nullptr;
        Sincronizar();
        escena_.ResaltarElemento(-1);
        escena_.Redibujar();
        return;
    }
    AnadirEntradas(*PopupMenu2_, menu);
    // popup() returns at once; the chosen entry runs later, from the event loop.
    PopupMenu2_->popup(QCursor::pos());
}

void TforVentanaPrincipal::AnadirEntradas(QMenu& menu, const std::vector<EntradaMenu>& entradas) {
    for (const EntradaMenu& entrada : entradas) {
        const QString titulo = TextoModelo(entrada.titulo);
        const QIcon icono = IconoElemento(ListaImagenes::Menu, entrada.imagen);
        // The action and id are copied because the lambdas outlive the entries, which belong to a
        // local vector of VentanaVisualizacionDblClick.
        const AccionMenu accion = entrada.accion;
        const int id = entrada.idDibujo;
        if (entrada.submenu.empty()) {
            QAction* item = menu.addAction(icono, titulo);
            connect(item, &QAction::triggered, this,
                    [this, accion, id] { EjecutarEntrada(accion, id); });
            continue;
        }
        // Every submenu, however deep, has PopupMenu2_ as its parent and not the menu it hangs
        // from. The clean-up loop in VentanaVisualizacionDblClick depends on this flat ownership.
        auto* submenu = new QMenu(titulo, PopupMenu2_);
        submenu->setIcon(icono);
        menu.addMenu(submenu);
        // Opening a submenu is its entry's click.
        connect(submenu, &QMenu::aboutToShow, this,
                [this, accion, id] { EjecutarEntrada(accion, id); });
        AnadirEntradas(*submenu, entrada.submenu);
    }
}

void TforVentanaPrincipal::EjecutarEntrada(AccionMenu accion, int idDibujo) {
    if (accion == AccionMenu::Ninguna) {
        return;
    }
    // The record is looked up again by id, since the scene may have changed while the menu was
    // open. An id that is no longer found does nothing.
    const poligono* registro = escena_.BuscarRegistro(idDibujo);
    if (registro == nullptr) {
        return;
    }
    EjecutarAccionMenu(estado_, vistas_, accion, Registro(*registro));
    Sincronizar();
    // Focus moves to the tree only after the state is mirrored, and only if the tree is shown and
    // a node is selected.
    if (accion == AccionMenu::Marcar && estado_.arbolVisible && estado_.arbol.seleccionado) {
        tvGeometria_->setFocus();
    }
    escena_.Redibujar();
}
