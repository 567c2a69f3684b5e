/*
 * Builds the building dialog's two tabs and keeps them in step with the form held by the view.
 * Clicks on lists and command buttons go through Hacer, which runs a command of the view and then
 * redraws everything from the form. Typed text and the two default combos are written to the form
 * as they change, with no redraw, so the form is already current when "Aceptar" hands it on.
 * Leaving by any path that rejects the dialog first tells the view to cancel.
 */
#include "app/ui/tfor_ventana_editar_edificio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/ui/controles_qt.h"

namespace {

// The style sheet fixes each row at 18 pixels, so the 160 high groups list has room for at most
// eight full rows (8 x 18 = 144).
QListWidget* Lista(QWidget* padre, const char* nombre, const QRect& lugar) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(nombre);
    lista->setGeometry(lugar);
    lista->setStyleSheet("QListWidget { background: white; } QListWidget::item { height: 18px; }");
    return lista;
}

QLineEdit* Edicion(QWidget* padre, const char* nombre, const QRect& lugar) {
    auto* edicion = new QLineEdit(padre);
    edicion->setObjectName(nombre);
    edicion->setGeometry(lugar);
    return edicion;
}

// Returns the combo and not its group box, which the parent owns. The combo's coordinates count
// from the corner of the box: with y = 92 it sits at y 117 of the page.
QComboBox* ComboEnGrupo(QWidget* padre, const char* nombre, const QString& grupo, int y) {
    auto* caja = new QGroupBox(grupo, padre);
    caja->setGeometry(16, y, 300, 60);
    auto* combo = new QComboBox(caja);
    combo->setObjectName(nombre);
    combo->setGeometry(10, 25, 200, 22);
    return combo;
}

// Sets only the position: Qt gives the label the size of its text when it is first shown. Nothing
// is returned because these captions never change; the parent deletes them.
void Etiqueta(QWidget* padre, const QString& texto, int x, int y) {
    (new QLabel(texto, padre))->move(x, y);
}

}  // namespace

TforVentanaEditarEdificio::TforVentanaEditarEdificio(VistaEdificio& vista, QWidget* propietario)
    : QDialog(propietario), vista_(vista) {
    setObjectName("TforVentanaEditarEdificio");
    setWindowTitle("Propiedades del Edificio (se aplican por defecto a todos los espacios)");
    FijarVentana(*this, 515, 451);
    auto* paginas = new QTabWidget(this);
    paginas->setObjectName("PageControl1");
    paginas->setGeometry(8, 8, 499, 400);

    // Created without a parent because addTab hands the page over to the tab widget, which then
    // owns it. The second page below does the same.
    auto* grupos = new QWidget();
    paginas->addTab(grupos, QString::fromUtf8("Definición de Grupos de Ventilación"));
    auto* cajaGrupos = new QGroupBox(QString::fromUtf8("Grupos de Ventilación"), grupos);
    cajaGrupos->setGeometry(8, 8, 140, 222);
    listBox1_ = Lista(cajaGrupos, "ListBox1", {8, 22, 124, 160});
    auto* anadirGrupo =
        Boton(*cajaGrupos, "Button1", QString::fromUtf8("Añadir"), {8, 188, 60, 25});
    auto* eliminarGrupo = Boton(*cajaGrupos, "Button2", "Eliminar", {72, 188, 60, 25});
    Etiqueta(grupos, QString::fromUtf8("Tecnología"), 160, 8);
    checkListBox1_ = Lista(grupos, "CheckListBox1", {160, 26, 320, 90});
    Etiqueta(grupos, "Tipo de Rejillas", 160, 120);
    checkListBox2_ = Lista(grupos, "CheckListBox2", {160, 138, 320, 90});
    auto* anadirRejilla =
        Boton(*grupos, "Button3", QString::fromUtf8("Añadir"), {160, 236, 80, 25});
    auto* eliminarRejilla = Boton(*grupos, "Button4", "Eliminar", {244, 236, 80, 25});
    auto* asignar = Boton(*grupos, "Button5",
                          QString::fromUtf8("Asignar Tecnología y Tipo de rejilla al grupo "
                                            "seleccionado"),
                          {8, 330, 472, 25});

    // The panel lies over the two grille buttons: it spans x 8 to 480 and y 236 to 326, and they
    // occupy y 236 to 261. Being created after them it is stacked above them, and it ends 4 pixels
    // short of the assign button at y 330. Moving its creation before the buttons would leave them
    // drawn on top.
    panel1_ = new QGroupBox(QString::fromUtf8("Definición de un nuevo tipo de rejilla"), grupos);
    panel1_->setObjectName("Panel1");
    panel1_->setGeometry(8, 236, 472, 90);
    // Paints the panel's own background, so that the buttons beneath don't show through.
    panel1_->setAutoFillBackground(true);
    Etiqueta(panel1_, "Nombre", 10, 24);
    advEdit2_ = Edicion(panel1_, "AdvEdit2", {60, 20, 180, 22});
    Etiqueta(panel1_, "C", 250, 24);
    advEdit3_ = Edicion(panel1_, "AdvEdit3", {264, 20, 60, 22});
    Etiqueta(panel1_, "l/s", 328, 24);
    Etiqueta(panel1_, "n", 350, 24);
    advEdit4_ = Edicion(panel1_, "AdvEdit4", {364, 20, 60, 22});
    auto* aceptarRejilla = Boton(*panel1_, "Button6", "Aceptar", {300, 56, 75, 25});
    auto* cancelarRejilla = Boton(*panel1_, "Button7", "Cancelar", {384, 56, 75, 25});

    auto* defectos = new QWidget();
    paginas->addTab(defectos, "Valores por defecto");
    comboBox1_ = ComboEnGrupo(defectos, "ComboBox1", "Tipo de espacio por defecto", 16);
    comboBox2_ = ComboEnGrupo(defectos, "ComboBox2",
                              QString::fromUtf8("Grupo de ventilación por defecto"), 92);
    auto* permeabilidad = new QGroupBox("Permeabilidad de Cerramientos Opacos", defectos);
    permeabilidad->setGeometry(16, 168, 300, 60);
    advEdit1_ = Edicion(permeabilidad, "AdvEdit1", {10, 25, 80, 22});
    Etiqueta(permeabilidad, "m3/h/m2 a 50 Pa", 96, 29);

    auto* aceptar = Boton(*this, "btnAceptar", "Aceptar", {340, 418, 75, 25});
    auto* cancelar = Boton(*this, "btnCancelar", "Cancelar", {424, 418, 75, 25});

    // The handlers below keep this reference after the constructor returns. The view must
    // therefore go on using the same form object while the dialog lives: it may change the
    // contents but not replace the object.
    FormularioEdificio& f = vista_.Formulario();
    // itemClicked comes from the user's clicks and not from changes made by code, so the redraw
    // doesn't start another command. The row is worked out inside the command, before Dibujar
    // touches the list that holds the item.
    connect(listBox1_, &QListWidget::itemClicked,
            [this](QListWidgetItem* e) { Hacer([&] { vista_.ElegirGrupo(listBox1_->row(e)); }); });
    connect(checkListBox1_, &QListWidget::itemClicked, [this](QListWidgetItem* e) {
        Hacer([&] { vista_.ElegirTecnologia(checkListBox1_->row(e)); });
    });
    connect(checkListBox2_, &QListWidget::itemClicked, [this](QListWidgetItem* e) {
        Hacer([&] { vista_.ElegirRejilla(checkListBox2_->row(e)); });
    });
    connect(anadirGrupo, &QPushButton::clicked, [this] { Hacer([&] { vista_.AnadirGrupo(); }); });
    connect(eliminarGrupo, &QPushButton::clicked,
            [this] { Hacer([&] { vista_.EliminarGrupo(); }); });
    connect(anadirRejilla, &QPushButton::clicked,
            [this] { Hacer([&] { vista_.AbrirPanelRejilla(); }); });
    connect(eliminarRejilla, &QPushButton::clicked,
            [this] { Hacer([&] { vista_.EliminarRejillas(); }); });
    connect(asignar, &QPushButton::clicked, [this] { Hacer([&] { vista_.AsignarSeleccion(); }); });
    connect(aceptarRejilla, &QPushButton::clicked,
            [this] { Hacer([&] { vista_.AceptarPanelRejilla(); }); });
    connect(cancelarRejilla, &QPushButton::clicked,
            [this] { Hacer([&] { vista_.CancelarPanelRejilla(); }); });
    // textEdited fires for the user's typing but not for setText, so drawing never writes back to
    // the form. Skipping the redraw here also leaves the cursor where the user is typing.
    connect(advEdit2_, &QLineEdit::textEdited,
            [&f](const QString& t) { f.nombreRejilla = t.toStdString(); });
    connect(advEdit3_, &QLineEdit::textEdited,
            [&f](const QString& t) { f.cRejilla = TextoModelo(t); });
    connect(advEdit4_, &QLineEdit::textEdited,
            [&f](const QString& t) { f.nRejilla = TextoModelo(t); });
    connect(advEdit1_, &QLineEdit::textEdited,
            [&f](const QString& t) { f.permeabilidad = TextoModelo(t); });
    // qOverload picks the signal that carries the index, as some Qt versions also have one with
    // the text. Recoger needs no :: here because this class has no member of that name.
    connect(comboBox1_, qOverload<int>(&QComboBox::currentIndexChanged),
            [this, &f] { Recoger(*comboBox1_, f.usoDefecto); });
    connect(comboBox2_, qOverload<int>(&QComboBox::currentIndexChanged),
            [this, &f] { Recoger(*comboBox2_, f.grupoDefecto); });
    // There is nothing to collect first, since each field has written its own changes. A refusal
    // redraws, so that the controls show the form as the attempt left it.
    connect(aceptar, &QPushButton::clicked, [this] {
        if (AceptarDialogo(vista_, CambiosDialogo::ProyectoEInterfaz)) {
            accept();
        } else {
            Dibujar();
        }
    });
    // reject is virtual, so although the base class is named, the override below runs and the
    // button takes the same path as Escape.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TforVentanaEditarEdificio::reject() {
    // "Cancelar", Escape or the close box: the project as the dialog found it.
    vista_.Cancelar();
    // The base call hides the dialog and ends exec with Rejected; without it the window would stay
    // open after the view had cancelled.
    QDialog::reject();
}

// The first draw comes before exec, as the constructor leaves the lists empty and the panel not
// yet hidden. The result is exec's: Accepted or Rejected.
int TforVentanaEditarEdificio::MostrarModal() {
    Dibujar();
    return exec();
}

void TforVentanaEditarEdificio::Dibujar() {
    const FormularioEdificio& f = vista_.Formulario();
    ::Dibujar(*listBox1_, f.grupos, false);
    ::Dibujar(*checkListBox1_, f.tecnologias, true);
    ::Dibujar(*checkListBox2_, f.rejillas, true);
    ::Dibujar(*comboBox1_, f.usoDefecto);
    ::Dibujar(*comboBox2_, f.grupoDefecto);
    ::Dibujar(*advEdit1_, {f.permeabilidad, kColorNegro});
    // The panel follows the form's flag alone. The buttons that open, accept or cancel it only run
    // commands of the view, and the redraw in Hacer then shows or hides it.
    panel1_->setVisible(f.panelRejilla);
    {
        // Keeps setText from emitting textChanged. fromStdString reads UTF-8, the encoding that
        // toStdString wrote when the name was typed, so accents survive the round trip.
        const QSignalBlocker bloqueo(*advEdit2_);
        advEdit2_->setText(QString::fromStdString(f.nombreRejilla));
    }
    ::Dibujar(*advEdit3_, {f.cRejilla, kColorNegro});
    ::Dibujar(*advEdit4_, {f.nRejilla, kColorNegro});
}
