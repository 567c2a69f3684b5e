/*
 * Builds the ventilation group box at fixed positions and fills its three lists from a
 * ListasVentilacion. The constructor makes the lists empty, and Dibujar puts the contents in. The
 * child widgets belong to the group box, which deletes them, so the public pointers are valid as
 * long as it lives.
 */
#include "app/ui/grupos_ventilacion_qt.h"

#include <QLabel>
#include <QListWidget>

#include "common/ui/controles_qt.h"

namespace {

// The coordinates are relative to the parent, here the group box and not the dialog.
QListWidget* Lista(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    lista->setGeometry(x, y, ancho, alto);
    lista->setStyleSheet("QListWidget { background: white; } QListWidget::item { height: 18px; }");
    return lista;
}

}  // namespace

GruposVentilacionQt::GruposVentilacionQt(QWidget* padre, const char* nombreGrupos,
                                         bool rejillasActivas)
    : QGroupBox(QString::fromUtf8("Grupos de Ventilación"), padre) {
    setObjectName("AdvGroupBox3");
    setGeometry(24, 95, 465, 265);
    grupos = Lista(this, nombreGrupos, 24, 36, 123, 206);
    (new QLabel(QString::fromUtf8("Tecnología"), this))->move(160, 17);
    tecnologias = Lista(this, "CheckListBox1", 160, 36, 281, 80);
    // The technologies stay disabled in every use, while the grilles follow the caller's flag.
    tecnologias->setEnabled(false);
    (new QLabel("Tipo de Rejillas", this))->move(160, 122);
    rejillas = Lista(this, "CheckListBox2", 160, 141, 281, 102);
    rejillas->setEnabled(rejillasActivas);
}

// The leading :: is needed because this member hides the free functions of the same name; without
// it the calls would not compile.
void GruposVentilacionQt::Dibujar(const ListasVentilacion& listas) {
    ::Dibujar(*grupos, listas.grupos, true);
    ::Dibujar(*tecnologias, listas.tecnologias, true);
    ::Dibujar(*rejillas, listas.rejillas, true);
}
