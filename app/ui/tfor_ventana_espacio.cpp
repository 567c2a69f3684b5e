/*
 * Builds the space dialog and ties its inheritance box, use combo and ventilation lists to the
 * form held by the view. The box and the combo write to the form as they change. Clicks on a group
 * or a grille go to the view by row number, and Dibujar then shows the resulting form. Assigning
 * ventilation is a separate command that leaves the dialog open.
 */
#include "app/ui/tfor_ventana_espacio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/ui/grupos_ventilacion_qt.h"
#include "common/ui/controles_qt.h"

TforVentanaEspacio::TforVentanaEspacio(VistaEspacio& vista, QWidget* propietario)
    : QDialog(propietario), vista_(vista) {
    setObjectName("TforVentanaEspacio");
    setWindowTitle("Espacio ");
    FijarVentana(*this, 525, 462);

    auto* tipo = new QGroupBox("Tipo de espacio", this);
    tipo->setObjectName("AdvGroupBox1");
    tipo->setGeometry(24, 24, 217, 65);
    comboBox1_ = new QComboBox(tipo);
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->setGeometry(9, 25, 199, 22);
    // The check box's caption wraps beside it, as the form's word-wrapped box shows it, with
    // the room above and below the box that its lines take.
    ckbNoHeredar_ = new QCheckBox(this);
    ckbNoHeredar_->setObjectName("ckbNoHeredar");
    ckbNoHeredar_->setGeometry(336, 45, 18, 30);
    auto* noHeredar =
        new QLabel("No heredar las condiciones de su planta o las del edificio", this);
    noHeredar->setWordWrap(true);
    noHeredar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    noHeredar->setGeometry(356, 16, 160, 74);
    noHeredar->setBuddy(ckbNoHeredar_);
    grupos_ = new GruposVentilacionQt(this, "clbGruposEspacio", true);
    auto* asignar = Boton(*this, "Button5",
                          QString::fromUtf8("Asignar Uso y Grupo de Ventilación de este espacio"),
                          {24, 366, 465, 25});
    auto* aceptar = Boton(*this, "btnAceptar", "Aceptar", {326, 415, 75, 25});
    auto* cancelar = Boton(*this, "btnCancelar", "Cancelar", {407, 415, 75, 25});

    // toggled also fires when code changes the box, which is why Dibujar blocks its signals.
    connect(ckbNoHeredar_, &QCheckBox::toggled,
            [this](bool marcada) { vista_.Formulario().noHeredar = marcada; });
    connect(comboBox1_, qOverload<int>(&QComboBox::currentIndexChanged),
            [this] { Recoger(*comboBox1_, vista_.Formulario().uso); });
    connect(grupos_->grupos, &QListWidget::itemClicked, [this](QListWidgetItem* elemento) {
        vista_.ElegirGrupo(grupos_->grupos->row(elemento));
        Dibujar();
    });
    // Unlike the floor dialog, this one also listens to the grille list. A choice there redraws
    // the groups too, since both lists are drawn together from the form.
    connect(grupos_->rejillas, &QListWidget::itemClicked, [this](QListWidgetItem* elemento) {
        vista_.ElegirRejilla(grupos_->rejillas->row(elemento));
        Dibujar();
    });
    connect(asignar, &QPushButton::clicked, [this] { vista_.AsignarVentilacion(); });
    connect(aceptar, &QPushButton::clicked, [this] { btnAceptarClick(); });
    connect(cancelar, &QPushButton::clicked, [this] { reject(); });
    // The chain must be built in this order, each widget placed after the one before. The grilles
    // come before the groups, and the assign button is last.
    setTabOrder(aceptar, cancelar);
    setTabOrder(cancelar, ckbNoHeredar_);
    setTabOrder(ckbNoHeredar_, comboBox1_);
    setTabOrder(comboBox1_, grupos_->rejillas);
    setTabOrder(grupos_->rejillas, grupos_->grupos);
    setTabOrder(grupos_->grupos, asignar);
}

// Draws before exec because the constructor fills neither the combo nor the lists.
int TforVentanaEspacio::MostrarModal() {
    Dibujar();
    return exec();
}

void TforVentanaEspacio::Dibujar() {
    const FormularioEspacio& f = vista_.Formulario();
    {
        // Stops setChecked from running the toggled handler, which would write to the form in the
        // middle of a draw. The inner braces end the block before the other controls are drawn.
        const QSignalBlocker bloqueo(ckbNoHeredar_);
        ckbNoHeredar_->setChecked(f.noHeredar);
    }
    ::Dibujar(*comboBox1_, f.uso);
    grupos_->Dibujar(f.listas);
}

// The box and the combo are already in the form, so nothing is collected here. If AceptarDialogo
// returns false the dialog stays open, without a redraw.
void TforVentanaEspacio::btnAceptarClick() {
    if (AceptarDialogo(vista_, CambiosDialogo::ProyectoEInterfaz)) {
        accept();
    }
}
