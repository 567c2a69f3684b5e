/*
 * Builds the two-page modal window at fixed coordinates and keeps it in step with the form held by
 * the view. Typing and radio buttons write straight into that form, while zone, locality, building
 * type and picture choices go through code that may change several fields and are followed by
 * Dibujar. Dibujar copies the form back to the controls, so a change made to the form elsewhere
 * shows up after the next call to it. MostrarModal draws once before the window opens, and
 * showEvent draws again after the view's last preparations. Accepting closes the window when the
 * view agrees; otherwise it stays open and is redrawn.
 */
#include "generaldata/ui/tfrm_datos_generales.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

#include "common/ui/controles_qt.h"
#include "library/directorios.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Works for controls whose constructor takes a text and a parent. The parent owns the result, the
// rectangle is relative to that parent, and the object name is what the tests look controls up by.
template <typename T>
T* Crear(QWidget* padre, const char* nombre, const QString& texto, const QRect& lugar) {
    auto* control = new T(texto, padre);
    control->setObjectName(nombre);
    control->setGeometry(lugar);
    return control;
}

QGroupBox* Grupo(QWidget* padre, const QString& titulo, const QRect& lugar) {
    auto* grupo = new QGroupBox(titulo, padre);
    grupo->setGeometry(lugar);
    return grupo;
}

QComboBox* Combo(QWidget* padre, const char* nombre, const QRect& lugar) {
    auto* combo = new QComboBox(padre);
    combo->setObjectName(nombre);
    combo->setGeometry(lugar);
    return combo;
}

// The edits of the second page: component name, label, place (group, row).
struct Edicion {
    CampoAdministrativo campo;
    const char* nombre;
    const char* etiqueta;
    // Chooses the author's group when true and the project's when false; it also serves as the
    // index, 1 or 0, into the column widths.
    bool autor;
    int fila;
};

// Each administrative field needs a row here: the loop that builds the edits fills campos_ from
// this table, and Dibujar dereferences the slots of campos_ without a null check.
constexpr Edicion kEdiciones[] = {
    {kEdProyecto, "edProyecto", "Nombre del Proyecto:", false, 0},
    {kEdUso, "edUso", "Uso del edificio:", false, 1},
    {kEdLocalidad, "edLocalidad", "Localidad:", false, 2},
    {kEdProvincia, "edProvincia", "Provincia:", false, 3},
    {kEdCP, "edCP", "Código postal:", false, 4},
    {kEdVia, "edVia", "Tipo Vía:", false, 5},
    {kEdNdireccion, "edNdireccion", "Nombre:", false, 6},
    {kEdNumero, "edNumero", "Número:", false, 7},
    {kEdBloque, "edBloque", "Bloque:", false, 8},
    {kEdEscalera, "edEscalera", "Escalera:", false, 9},
    {kEdPiso, "edPiso", "Piso:", false, 10},
    {kEdPuerta, "edPuerta", "Puerta:", false, 11},
    {kEdPathfileEdif, "edpathfile_Edif", "Seleccione imagen del Edificio:", false, 12},
    {kEdPathfilePlano, "edpathfile_Plano", "Seleccione Plano de Situación:", false, 13},
    {kEdCIF, "edCIF", "CIF/NIF:", true, 0},
    {kEdAutor, "edAutor", "Nombre y apellidos/Razón social:", true, 1},
    {kEdProvinciaAutor, "edProvinciaAutor", "Provincia:", true, 2},
    {kEdCPAutor, "edCPAutor", "Código Postal:", true, 3},
    {kEdTelefono, "edTelefono", "Teléfono:", true, 4},
    {kEdLocalidadAutor, "edLocalidadAutor", "Localidad:", true, 5},
};

// Height of a row in pixels. Row 12 of a group starts at 20 + 22 * 12 = 284.
constexpr int kFila = 22;

// What an edit lets the user type: no double quote, digits where it takes a number, its length.
void Limitar(QLineEdit& edicion, ReglaCampo regla) {
    // The validator matches the whole text, and both patterns accept an empty one, so the user can
    // still clear the edit. The edit owns its validator.
    edicion.setValidator(new QRegularExpressionValidator(
        QRegularExpression(regla.soloDigitos ? "[0-9]*" : "[^\"]*"), &edicion));
    // A maximum of zero or less means that the rule sets no length, and Qt's default stays.
    if (regla.longitudMaxima > 0) {
        edicion.setMaxLength(regla.longitudMaxima);
    }
}

// An empty path blanks the preview; the view uses this to withdraw a picture that is too large.
void MostrarImagen(QLabel& imagen, const std::filesystem::path& ruta) {
    if (ruta.empty()) {
        imagen.clear();
        return;
    }
    QPixmap figura;
    // A picture that cannot be read leaves the preview as it was.
    if (figura.load(QString::fromStdString(ruta.string()))) {
        imagen.setPixmap(figura);
    }
}

}  // namespace

TfrmDatosGenerales::TfrmDatosGenerales(VistaDatosGenerales& vista, QWidget* propietario)
    : QDialog(propietario), vista_(vista) {
    setObjectName("TfrmDatosGenerales");
    setWindowTitle("Datos generales");
    FijarVentana(*this, 819, 494);
    // The font is set before the pages are built because ConstruirAdministrativos measures its
    // labels with the dialog's font metrics.
    QFont letra("Tahoma");
    letra.setPixelSize(11);
    setFont(letra);
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName("PageControl1");
    paginas_->setGeometry(0, 0, 819, 455);
    auto* generales = new QWidget();
    generales->setObjectName("TabSheet1");
    paginas_->addTab(generales, "Datos generales");
    auto* administrativos = new QWidget();
    administrativos->setObjectName("TabSheet2");
    paginas_->addTab(administrativos, "Datos administrativos");
    ConstruirGenerales(generales);
    ConstruirAdministrativos(administrativos);

    auto* aceptar = Boton(*this, "btnAceptar", "Aceptar", {640, 462, 75, 25});
    auto* cancelar = Boton(*this, "btnCancelar", "Cancelar", {724, 462, 75, 25});
    connect(aceptar, &QPushButton::clicked, [this] {
        // A refused acceptance may already have changed the form, for example the path of the
        // plan, so the controls are redrawn before the user goes on.
        if (vista_.PulsarAceptar()) {
            accept();
        } else {
            Dibujar();
        }
    });
    connect(cancelar, &QPushButton::clicked, [this] {
        vista_.PulsarCancelar();
        reject();
    });
    // Default way of asking for a picture, starting in the library folder. An empty optional means
    // cancelled, while an empty text means accepted without a file; Examinar ignores the first and
    // passes the second to the view.
    elegirImagen = [this](const QString& titulo, bool ocultos) -> std::optional<QString> {
        QFileDialog dialogo(
            this, titulo,
            QString::fromStdString(Directorios::Instancia().RutaLibreria("").string()),
            "Archivos BMP (*.bmp)");
        dialogo.setDefaultSuffix("bmp");
        // Hidden entries are added to the filter the dialog already has, so the ordinary ones stay
        // listed.
        if (ocultos) {
            dialogo.setFilter(dialogo.filter() | QDir::Hidden);
        }
        if (dialogo.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        const QStringList elegidos = dialogo.selectedFiles();
        return elegidos.isEmpty() ? QString() : elegidos.first();
    };
}

void TfrmDatosGenerales::ConstruirGenerales(QWidget* pagina) {
    // The handlers keep a reference to this form, so the view must hold the same object for as
    // long as the dialog lives.
    FormularioDatosGenerales& f = vista_.Formulario();
    auto* tipo = Grupo(pagina, "Tipo de edificio ", {16, 16, 380, 130});
    cbVivienda_ = Crear<QCheckBox>(tipo, "cbVivienda", "Vivienda", {12, 22, 200, 20});
    rbUnifamiliar_ = Crear<QRadioButton>(tipo, "rbUnifamiliar", "Unifamiliar", {40, 46, 110, 20});
    rbBloque_ = Crear<QRadioButton>(tipo, "rbBloque", "Bloque", {160, 46, 110, 20});
    cbETPM_ = Crear<QCheckBox>(tipo, "cbETPM", U("Edificio terciario pequeño y mediano "),
                               {12, 74, 300, 20});
    cbGET_ = Crear<QCheckBox>(tipo, "cbGET", "Gran edificio terciario", {12, 100, 300, 20});
    // Changing one building type can affect the other boxes and what is enabled, so the handler
    // lets CambiarCasillaTipo settle the form and then redraws instead of touching the controls
    // itself.
    const auto casilla = [this, &f](QCheckBox* caja, CasillaTipo tipoCasilla) {
        connect(caja, &QCheckBox::toggled, [this, &f, tipoCasilla](bool marcada) {
            CambiarCasillaTipo(f, tipoCasilla, marcada);
            Dibujar();
        });
    };
    casilla(cbVivienda_, CasillaTipo::Vivienda);
    casilla(cbETPM_, CasillaTipo::Terciario);
    casilla(cbGET_, CasillaTipo::GranTerciario);
    // The two housing buttons exclude each other, so the state of this one is enough to know both.
    connect(rbBloque_, &QRadioButton::toggled, [&f](bool marcado) { f.bloque = marcado; });

    auto* anios = Grupo(pagina, U("Año de construcción"), {16, 156, 380, 110});
    anios->setObjectName("rgAnioConstruccion");
    anios_ = new QButtonGroup(this);
    // The position in these two lists is the button id and the value of f.anio, which the view
    // turns into a band letter; reordering them would change the year that gets stored.
    const char* const nombresAnio[] = {"rbA1900",     "rbHasta1940", "rbHasta1960",
                                       "rbHasta1979", "rbHasta2006", "rbPosterior2006"};
    const char* const textosAnio[] = {"Anterior a 1900",   "Entre 1900 a 1940", "Entre 1940 a 1960",
                                      "Entre 1960 a 1979", "Entre 1979 a 2006", "Posterior a 2006"};
    for (int i = 0; i < 6; ++i) {
        // Fills two columns of three: i = 4 gives column 1, row 1, that is x = 202 and y = 48.
        anios_->addButton(Crear<QRadioButton>(anios, nombresAnio[i], textosAnio[i],
                                              {12 + 190 * (i / 3), 22 + 26 * (i % 3), 180, 20}),
                          i);
    }
    // A change of year signals twice, once for the button released and once for the one pressed;
    // the release is ignored.
    connect(anios_, &QButtonGroup::idToggled, [&f](int id, bool marcado) {
        if (marcado) {
            f.anio = id;
        }
    });

    auto* definicion = Grupo(pagina, U("Definición Geométrica  "), {16, 276, 380, 100});
    definiciones_ = new QButtonGroup(this);
    // The ids 0, 1 and 2 are cast directly to Definicion, and Dibujar casts back, so they must
    // follow the values of that enumeration.
    definiciones_->addButton(
        Crear<QRadioButton>(definicion, "rbTipologia", U("Tipología"), {12, 22, 300, 20}), 0);
    definiciones_->addButton(
        Crear<QRadioButton>(definicion, "rbSupOri", "Por superficies y orientaciones",
                            {12, 46, 300, 20}),
        1);
    definiciones_->addButton(
        Crear<QRadioButton>(definicion, "rbAyuPla", "Con ayuda de planos", {12, 70, 300, 20}), 2);
    connect(definiciones_, &QButtonGroup::idToggled, [&f](int id, bool marcado) {
        if (marcado) {
            f.definicion = static_cast<Definicion>(id);
        }
    });

    auto* otros = Grupo(pagina, "Otros datos generales", {412, 16, 380, 180});
    Crear<QLabel>(otros, "lbZonas", U("Zona climática"), {12, 26, 110, 20});
    cbZonas_ = Combo(otros, "cbZonas", {130, 24, 200, 22});
    Crear<QLabel>(otros, "lbLocalidad", "Localidad", {12, 58, 110, 20});
    cbLocalidad_ = Combo(otros, "cbLocalidad", {130, 56, 200, 22});
    lbAltitud_ = Crear<QLabel>(otros, "lbAltitud", "Altitud", {12, 90, 110, 20});
    edAltitud_ = new QLineEdit(otros);
    edAltitud_->setObjectName("edAltitud");
    edAltitud_->setGeometry(130, 88, 100, 22);
    lbAltitudM_ = Crear<QLabel>(otros, "lbAltitudM", "m", {236, 90, 20, 20});
    Crear<QLabel>(otros, "lbComunidad", U("Comunidad autónoma"), {12, 122, 110, 20})->hide();
    // Stays hidden, yet Dibujar keeps filling it from the form, whose community text is stored on
    // acceptance.
    cbComunidad_ = Combo(otros, "cbComunidad", {130, 120, 200, 22});
    cbComunidad_->hide();
    Crear<QLabel>(otros, "lbProvincia", "Provincia", {12, 150, 110, 20})->hide();
    Combo(otros, "cbProvincia", {130, 148, 200, 22})->hide();
    Crear<QLabel>(otros, "lbMeteorologia", U("Meteorología"), {12, 150, 110, 20})->hide();

    // activated comes from the user's choice alone. With a signal that also follows changes made
    // by code, filling the list in Dibujar would call the view again.
    connect(cbZonas_, qOverload<int>(&QComboBox::activated), [this](int indice) {
        vista_.CambiarZona(indice);
        Dibujar();
    });
    connect(cbLocalidad_, qOverload<int>(&QComboBox::activated), [this](int indice) {
        vista_.CambiarLocalidad(indice);
        Dibujar();
    });
    // textEdited is not emitted by setText, so redrawing the altitude does not write it back to
    // the form.
    connect(edAltitud_, &QLineEdit::textEdited,
            [&f](const QString& texto) { f.altitud.texto = TextoModelo(texto); });
}

void TfrmDatosGenerales::ConstruirAdministrativos(QWidget* pagina) {
    FormularioDatosGenerales& f = vista_.Formulario();
    auto* proyecto = Grupo(pagina, "Datos del proyecto  ", {8, 8, 400, 412});
    auto* autor = Grupo(pagina, "Datos del autor  ", {416, 8, 392, 204});
    // Each group's edits start where its longest label ends in the font the dialog has.
    int columnas[2] = {170, 170};
    for (const Edicion& e : kEdiciones) {
        columnas[e.autor] =
            std::max(columnas[e.autor], fontMetrics().horizontalAdvance(U(e.etiqueta)) + 6);
    }
    for (const Edicion& e : kEdiciones) {
        QWidget* grupo = e.autor ? autor : proyecto;
        const int y = 20 + kFila * e.fila;
        const int columna = columnas[e.autor];
        Crear<QLabel>(grupo, "", U(e.etiqueta), {10, y + 2, columna, 18});
        auto* edicion = new QLineEdit(grupo);
        edicion->setObjectName(e.nombre);
        const bool ruta = e.campo == kEdPathfileEdif || e.campo == kEdPathfilePlano;
        // The two path edits stop at 310 to leave room for the button at 316; the others stop 12
        // pixels before the edge of their group. With a column of 170, an ordinary project edit is
        // 388 - 180 = 208 wide and a path edit 130.
        const int fin = ruta ? 310 : grupo->width() - 12;
        edicion->setGeometry(10 + columna, y, fin - 10 - columna, 20);
        Limitar(*edicion, Regla(e.campo));
        // The paths are chosen with "Examinar" and cannot be typed.
        edicion->setEnabled(!ruta);
        campos_[e.campo] = edicion;
        connect(edicion, &QLineEdit::textEdited, [&f, campo = e.campo](const QString& texto) {
            f.campos[campo].texto = TextoModelo(texto);
        });
    }
    campos_[kEdVia]->setToolTip("(p.e. Calle, Barriada, etc)");
    // Rows 12 and 13 repeat the rows of the two path edits in kEdiciones and must move with them.
    auto* examinarEdificio =
        Boton(*proyecto, "bExaminar_Edif", "Examinar", {316, 20 + kFila * 12, 72, 20});
    auto* examinarPlano =
        Boton(*proyecto, "bExaminar_Plano", "Examinar", {316, 20 + kFila * 13, 72, 20});
    connect(examinarEdificio, &QPushButton::clicked, [this] { Examinar(false); });
    connect(examinarPlano, &QPushButton::clicked, [this] { Examinar(true); });
    Crear<QLabel>(proyecto, "", U("Pruebas, comprobaciones, inspecciones:"),
                  {10, 20 + kFila * 14 + 2, 300, 18});
    pruebas_ = new QPlainTextEdit(proyecto);
    pruebas_->setObjectName("Pruebas");
    // Takes what is left of the group: top at 20 + 330 = 350 and height 412 - 28 - 330 = 54, which
    // ends 8 pixels above the border.
    pruebas_->setGeometry(10, 20 + kFila * 15, 378, 412 - 28 - kFila * 15);
    // A plain text edit has no validator or maximum length, so the rule is applied after the
    // change and the admitted text replaces what was typed or pasted.
    connect(pruebas_, &QPlainTextEdit::textChanged, [this, &f] {
        const QString texto = pruebas_->toPlainText();
        const std::string admitido = TextoAdmitido(TextoModelo(texto), {kLongitudPruebas, false});
        if (admitido != TextoModelo(texto)) {
            // Without the blocker, replacing the text would start this handler again. Replacing it
            // also sends the cursor to the start, hence the move to the end.
            const QSignalBlocker bloqueo(pruebas_);
            pruebas_->setPlainText(TextoQt(admitido));
            pruebas_->moveCursor(QTextCursor::End);
        }
        f.pruebas.texto = admitido;
    });
    for (const char* oculta : {"Editxx", "Edityy"}) {
        auto* edicion = new QLineEdit(proyecto);
        edicion->setObjectName(oculta);
        edicion->setMaxLength(8);
        edicion->hide();
    }

    // Just under the six rows of the author: row 5 ends at 150, and this gives 156.
    const int yCertificado = 20 + kFila * 6 + 4;
    const int xCertificado = 10 + columnas[1];
    Crear<QLabel>(autor, "", U("Certificación Energética de:"),
                  {10, yCertificado, columnas[1], 18});
    chkEstadoActual_ = Crear<QCheckBox>(autor, "ChkEstadoActual", "Estado Actual",
                                        {xCertificado, yCertificado - 1, 170, 20});
    chkModificacion_ = Crear<QCheckBox>(autor, "ChkModificacion", U("Propuesta Modificación"),
                                        {xCertificado, yCertificado + 19, 170, 20});
    // The user cannot change these two marks; they follow the form, where AlMostrar sets exactly
    // one of them.
    chkEstadoActual_->setEnabled(false);
    chkModificacion_->setEnabled(false);
    // The header picture is loaded into this label by showEvent, but the label itself stays
    // hidden.
    encabezado_ = Crear<QLabel>(autor, "Encabezado", "", {0, 0, 10, 10});
    encabezado_->hide();

    auto* edificio = Grupo(pagina, "Datos Edificio ", {416, 216, 392, 204});
    // Both captions over their pictures take two lines where one does not hold them.
    for (auto [texto, x] : {std::pair{"Vista preliminar del Edificio:", 10},
                            std::pair{"Vista preliminar Plano de Situación:", 200}}) {
        Crear<QLabel>(edificio, "", U(texto), {x, 14, 182, 30})->setWordWrap(true);
    }
    imagen1_ = Crear<QLabel>(edificio, "Imagen1", "", {10, 44, 180, 152});
    imagen2_ = Crear<QLabel>(edificio, "Imagen2", "", {200, 44, 180, 152});
    // Pictures of whatever size are stretched to the 180 by 152 frame, without keeping their
    // proportions.
    imagen1_->setScaledContents(true);
    imagen2_->setScaledContents(true);
}

int TfrmDatosGenerales::MostrarModal() {
    Dibujar();
    return exec();
}

// AlMostrar recalculates the certificate marks and the previews from the stored data, so a second
// drawing is needed after the one in MostrarModal.
void TfrmDatosGenerales::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    vista_.AlMostrar();
    Dibujar();
    // The header is taken, and the first page shown, only when its path is not too long.
    if (!vista_.Formulario().encabezado.empty()) {
        paginas_->setCurrentIndex(0);
        MostrarImagen(*encabezado_, vista_.Formulario().encabezado);
    }
}

// The flag picks the title, asks for hidden files when it is the plan, and chooses which picture
// the view updates. On cancel the form is left alone.
void TfrmDatosGenerales::Examinar(bool plano) {
    const std::optional<QString> elegido =
        elegirImagen(plano ? U("Seleccione Plano de Situación") : "Seleccione Edificio", plano);
    if (elegido) {
        const std::string fichero = TextoModelo(*elegido);
        plano ? vista_.ExaminarPlano(fichero) : vista_.ExaminarEdificio(fichero);
        Dibujar();
    }
    // Brings this window back to the front after the file dialog, whether a file was chosen or
    // not.
    raise();
    activateWindow();
}

// Copies the whole form to the controls. The calls written with "::" go to the free functions of
// the same name, which this method would otherwise hide.
void TfrmDatosGenerales::Dibujar() {
    const FormularioDatosGenerales& f = vista_.Formulario();
    // setChecked emits toggled, and the handlers of the boxes would change the form and call
    // Dibujar again halfway through, so these five stay silent until their state is complete.
    for (QAbstractButton* boton : std::initializer_list<QAbstractButton*>{
             cbVivienda_, cbETPM_, cbGET_, rbUnifamiliar_, rbBloque_}) {
        boton->blockSignals(true);
    }
    cbVivienda_->setChecked(f.vivienda);
    cbETPM_->setChecked(f.terciario);
    cbGET_->setChecked(f.granTerciario);
    (f.bloque ? rbBloque_ : rbUnifamiliar_)->setChecked(true);
    rbUnifamiliar_->setEnabled(f.tiposViviendaHabilitados);
    rbBloque_->setEnabled(f.tiposViviendaHabilitados);
    for (QAbstractButton* boton : std::initializer_list<QAbstractButton*>{
             cbVivienda_, cbETPM_, cbGET_, rbUnifamiliar_, rbBloque_}) {
        boton->blockSignals(false);
    }
    // These groups are not silenced: their handlers just write back the value being shown. The
    // year must lie between 0 and 5, since another id has no button.
    anios_->button(f.anio)->setChecked(true);
    definiciones_->button(static_cast<int>(f.definicion))->setChecked(true);
    definiciones_->button(static_cast<int>(Definicion::Tipologia))
        ->setEnabled(f.tipologiaHabilitada);

    ::Dibujar(*cbZonas_, f.zonas);
    ColorearTexto(*cbZonas_, f.colorZonas);
    ::Dibujar(*cbLocalidad_, f.localidades);
    ColorearTexto(*cbLocalidad_, f.colorLocalidades);
    ::Dibujar(*cbComunidad_, f.comunidad);
    ::Dibujar(*edAltitud_, f.altitud);
    for (QWidget* control : std::initializer_list<QWidget*>{edAltitud_, lbAltitud_, lbAltitudM_}) {
        control->setEnabled(f.altitudHabilitada);
    }

    for (std::size_t i = 0; i < campos_.size(); ++i) {
        ::Dibujar(*campos_[i], f.campos[i]);
    }
    {
        // Keeps the change handler from filtering the stored text and writing it to the form
        // during a redraw.
        const QSignalBlocker bloqueo(pruebas_);
        pruebas_->setPlainText(TextoQt(f.pruebas.texto));
        ColorearTexto(*pruebas_, f.pruebas.color);
    }
    chkEstadoActual_->setChecked(f.estadoActual);
    chkModificacion_->setChecked(f.modificacion);
    MostrarImagen(*imagen1_, f.vistaEdificio);
    MostrarImagen(*imagen2_, f.vistaPlano);
}

// The view's constructor calls this before its form is filled, so the dialog's constructor may
// take a reference to the form but must leave showing its values to Dibujar.
FabricaDialogo<VistaDatosGenerales> FabricaDatosGeneralesQt(QWidget* propietario) {
    return [propietario](VistaDatosGenerales& vista) -> std::unique_ptr<DialogoVista> {
        return std::make_unique<TfrmDatosGenerales>(vista, propietario);
    };
}
