// The geometry window's handlers that no control is bound to, and its pop-up menus that no
// control carries (the tree's, which never has an entry to show, aside).

#include <QMenu>
#include <QToolButton>
#include <QTreeWidgetItem>

#include "geometry/principal/nodo_editado.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tfor_ventana_principal.h"
#include "platform/codificacion.h"

namespace {

QAction* Entrada(QMenu& menu, const char* nombre, const QString& titulo, bool visible = true) {
    QAction* accion = menu.addAction(titulo);
    accion->setObjectName(nombre);
    accion->setVisible(visible);
    return accion;
}

}  // namespace

void TforVentanaPrincipal::ConstruirMenusSinControl() {
    PopUpZoom_ = new QMenu(this);
    PopUpZoom_->setObjectName("PopUpZoom");
    connect(Entrada(*PopUpZoom_, "btnZoom1", "Zoom"), &QAction::triggered, this,
            [this] { btnZoomClick(); });
    connect(Entrada(*PopUpZoom_, "btnDesplazar1", "Desplazar"), &QAction::triggered, this,
            [this] { btnDesplazarClick(); });
    Entrada(*PopUpZoom_, "btnTrackball1", "TrackBall", false);
    PopUpZoom_->addSeparator()->setObjectName("MenuItem7");
    connect(Entrada(*PopUpZoom_, "MenuItem8", "Vista en Planta"), &QAction::triggered, this,
            [this] { MenuItem8Click(); });
    Entrada(*PopUpZoom_, "MostrarSloPlantaActual1", "Mostrar Planta Seleccionada", false);
    PopUpZoom_->addSeparator()->setObjectName("N7");
    connect(Entrada(*PopUpZoom_, "btnFin1", "Fin"), &QAction::triggered, this,
            [this] { btnFin1Click(); });

    PopupPlantaSeleccionada_ = new QMenu(this);
    PopupPlantaSeleccionada_->setObjectName("PopupPlantaSeleccionada");
    PopupPlantaSeleccionada_->addAction(QString::fromUtf8("Mostrar Sólo la Planta Actual"));
    PopupPlantaSeleccionada_->addAction("Llevar espacio de Trabajo a la Planta actual");

    // The tree's menu: a right click has selected the node; the menu opens only with entries.
    PopupMenu1_ = new QMenu(tvGeometria_);
    PopupMenu1_->setObjectName("PopupMenu1");
    tvGeometria_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvGeometria_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        PopupMenu1Popup();
        if (!PopupMenu1_->isEmpty()) {
            PopupMenu1_->popup(tvGeometria_->viewport()->mapToGlobal(punto));
        }
    });
}

void TforVentanaPrincipal::btnSalirClick() {
    AntesDeDestruir();
    // Out of sight: the presenter owns the window and deletes it.
    hide();
}

void TforVentanaPrincipal::Abrir1Click() {
    HabilitarBotonesConstruccion(true);
}

void TforVentanaPrincipal::MenuItem8Click() {
    btnVistaPlantaClick();
}

void TforVentanaPrincipal::ToolButton6Click() {
    hide();
}

void TforVentanaPrincipal::tvGeometriaEdited(QTreeWidgetItem* item, const QString& texto) {
    NodoArbol* nodo = ArbolGeometria::Nodo(item);
    if (nodo == nullptr) {
        return;
    }
    ::tvGeometriaEdited(*nodo, plataforma::Cp1252DesdeUtf8(texto.toStdString()));
    tvGeometria_->RefrescarItems();
}
