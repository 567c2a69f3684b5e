/*
 * Lays out the wall dialog at fixed coordinates and moves data both ways between its controls and
 * the form held by the view. Dibujar copies the form to the controls and Recoger copies the
 * controls back to the form. A change of enclosure kind collects, lets the view update its
 * constructions and redraws; the other fields wait for that moment or for "Aceptar". Collecting
 * must come before either call to the view, which works on the form and not on the controls.
 */
#include "app/ui/tfor_edicion_muros.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/controles_qt.h"

namespace {

// The parent owns the label. In the 528 wide window, x 24 plus width 480 ends at 504, which leaves
// the same margin of 24 on the right.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int y) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setGeometry(24, y, 480, 18);  // as wide as the boxes below: never cut
    return etiqueta;
}

QComboBox* Combo(QWidget* padre, const char* nombre, int y) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->setEditable(true);
    // Enter on typed text would otherwise add that text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(24, y, 480, 22);
    return combo;
}

}  // namespace

TforEdicionMuros::TforEdicionMuros(VistaMuro& vista, QWidget* propietario)
    : QDialog(propietario), vista_(vista) {
    setObjectName("TforEdicionMuros");
    setWindowTitle(QString::fromUtf8("Edición de Cerramientos"));
    FijarVentana(*this, 528, 361);

    Etiqueta(this, "lbNombre", "Nombre", 16);
    edNombre_ = new QLineEdit(this);
    edNombre_->setObjectName("edNombre");
    edNombre_->setGeometry(24, 36, 300, 22);
    Etiqueta(this, "lbTipo", "Tipo de Cerramiento", 68);
    cbTipoCerramiento_ = Combo(this, "cbTipoCerramiento", 88);
    Etiqueta(this, "lbConstruccion", QString::fromUtf8("Composición Cerramiento opaco"), 120);
    cbConstruccion_ = Combo(this, "cbConstruccion", 140);
    lbacris_ = Etiqueta(this, "lbacris", "Acristalamiento", 176);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setGeometry(24, 194, 480, 4);
    label5_ = Etiqueta(this, "Label5", QString::fromUtf8("Composición Hueco"), 200);
    cbHuecos_ = Combo(this, "cbHuecos", 220);
    label4_ = Etiqueta(this, "Label4", "Porcentaje de Hueco (%)", 252);
    edPorcentaje_ = new QLineEdit(this);
    edPorcentaje_->setObjectName("edPorcentaje");
    edPorcentaje_->setGeometry(24, 272, 80, 22);
    auto* aceptar = Boton(*this, "btnAceptar", "Aceptar", {344, 320, 75, 25});
    aceptar->setToolTip("Aceptar");
    auto* cancelar = Boton(*this, "Button2", "Cancelar", {429, 320, 75, 25});

    // The combo is editable, so this runs on typed characters as well as on a choice from the
    // list. Recoger goes first because Dibujar rewrites all the fields: a name typed since the
    // last draw would be lost.
    connect(cbTipoCerramiento_, &QComboBox::currentTextChanged, [this] {
        Recoger();
        vista_.ActualizarConstrucciones();
        Dibujar();
    });
    // When AceptarDialogo returns false the dialog stays open with what the user typed still in
    // the controls.
    connect(aceptar, &QPushButton::clicked, [this] {
        Recoger();
        if (AceptarDialogo(vista_, CambiosDialogo::Proyecto)) {
            accept();
        }
    });
    connect(cancelar, &QPushButton::clicked, [this] { reject(); });
}

int TforEdicionMuros::MostrarModal() {
    Dibujar();
    return exec();
}

// The leading :: is needed in the calls below: the member of the same name hides the free
// functions. Fields are read even while disabled.
void TforEdicionMuros::Recoger() {
    FormularioMuro& f = vista_.Formulario();
    f.nombre.texto = TextoModelo(edNombre_->text());
    ::Recoger(*cbTipoCerramiento_, f.tipo);
    ::Recoger(*cbConstruccion_, f.construccion);
    ::Recoger(*cbHuecos_, f.huecos);
    f.porcentaje.texto = TextoModelo(edPorcentaje_->text());
}

void TforEdicionMuros::Dibujar() {
    const FormularioMuro& f = vista_.Formulario();
    ::Dibujar(*edNombre_, f.nombre);
    ::Dibujar(*cbTipoCerramiento_, f.tipo);
    ColorearTexto(*cbTipoCerramiento_, f.colorTipo);
    ::Dibujar(*cbConstruccion_, f.construccion);
    ColorearTexto(*cbConstruccion_, f.colorConstruccion);
    ::Dibujar(*cbHuecos_, f.huecos);
    ColorearTexto(*cbHuecos_, f.colorHuecos);
    ::Dibujar(*edPorcentaje_, f.porcentaje);
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type can be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{cbHuecos_, edPorcentaje_, label4_, label5_, lbacris_}) {
        control->setEnabled(f.huecosHabilitados);
    }
}
