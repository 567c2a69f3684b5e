/*
 * Builds the floor dialog and ties its use combo and group lists to the form held by the view. A
 * new use goes straight into the form; a click on a group goes to the view, and the lists are then
 * redrawn from the result. The assign button acts at once and leaves the dialog open, whereas
 * "Aceptar" closes it only if AceptarDialogo agrees.
 */
#include "app/ui/tfor_ventana_editar_planta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "app/ui/grupos_ventilacion_qt.h"
#include "common/ui/controles_qt.h"

TforVentanaEditarPlanta::TforVentanaEditarPlanta(VistaEditarPlanta& vista, QWidget* propietario)
    : QDialog(propietario), vista_(vista) {
    setObjectName("TforVentanaEditarPlanta");
    setWindowTitle(
        "Propiedades de la Planta (se aplican por defecto a todos los espacios de la "
        "planta)");
    FijarVentana(*this, 525, 462);

    auto* tipo = new QGroupBox("Tipo de espacio por defecto", this);
    tipo->setObjectName("AdvGroupBox1");
    tipo->setGeometry(24, 24, 217, 65);
    comboBox1_ = new QComboBox(tipo);
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->setGeometry(9, 25, 199, 22);
    grupos_ = new GruposVentilacionQt(this, "clbGruposPlanta", false);
    auto* asignar =
        Boton(*this, "Button5", "Asignar Uso y Grupo por defecto para los espacios de esta planta",
              {24, 366, 465, 25});
    auto* aceptar = Boton(*this, "btnAceptar", "Aceptar", {326, 415, 75, 25});
    auto* cancelar = Boton(*this, "btnCancelar", "Cancelar", {414, 415, 75, 25});

    connect(comboBox1_, qOverload<int>(&QComboBox::currentIndexChanged),
            [this] { Recoger(*comboBox1_, vista_.Formulario().uso); });
    // The view is given the row, so the list must keep the order of the view's groups. The redraw
    // shows what the choice changed.
    connect(grupos_->grupos, &QListWidget::itemClicked, [this](QListWidgetItem* elemento) {
        vista_.ElegirGrupo(grupos_->grupos->row(elemento));
        Dibujar();
    });
    connect(asignar, &QPushButton::clicked, [this] { vista_.Asignar(); });
    connect(aceptar, &QPushButton::clicked, [this] {
        if (AceptarDialogo(vista_, CambiosDialogo::ProyectoEInterfaz)) {
            accept();
        }
    });
    connect(cancelar, &QPushButton::clicked, [this] { reject(); });
    // Each call puts its second widget right after its first, so the calls must stay in chain
    // order: Aceptar, Cancelar, use, groups, assign. Creation order would start at the combo.
    setTabOrder(aceptar, cancelar);
    setTabOrder(cancelar, comboBox1_);
    setTabOrder(comboBox1_, grupos_->grupos);
    setTabOrder(grupos_->grupos, asignar);
}

int TforVentanaEditarPlanta::MostrarModal() {
    Dibujar();
    return exec();
}

void TforVentanaEditarPlanta::Dibujar() {
    ::Dibujar(*comboBox1_, vista_.Formulario().uso);
    grupos_->Dibujar(vista_.Formulario().listas);
}
