/*
 * Builds the main window, a tool bar above a QMdiArea, and turns its buttons into calls on the
 * controller and the calculation engine. The first show queues FormShow, which creates the
 * controller and loads the project; the controller calls back through PonerTitulo and
 * MostrarAceptarGeometria. Calculation unlocks in steps: the geometry window's Aceptado signal
 * enables "btnCalcular", and a successful run enables "btnResultados". Saving, calculating and
 * showing results do nothing while controlador_ is null, and calculando_ keeps out both a second
 * run and a close while the engine works.
 */
#include "app/ui/vp.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/ayuda.h"
#include "app/gran_base_de_datos.h"
#include "app/ui/dialogos_aplicacion.h"
#include "app/ui/frm_acerca_de.h"
#include "app/ui/glifos.h"
#include "app/ui/ordenes_suspendidas.h"
#include "app/vistas_aplicacion.h"
#include "common/cambios.h"
#include "common/mensajes_aerovia.h"
#include "generaldata/ui/tfrm_datos_generales.h"
#include "geometry/ui/tfor_ventana_principal.h"
#include "library/directorios.h"
#include "platform/ficheros.h"
#include "ventilation/tozmira.h"
#include "ventilation/ui/frm_resultados_ozmira.h"

namespace {

constexpr char kTitulo[] = "Tramontel: Ventilaci\xC3\xB3n";

void Avisar(const char* texto, const char* titulo) {
    MensajesAerovia().Mostrar(texto, titulo, plataforma::Botones::Aceptar,
                              plataforma::Icono::Aviso);
}

// The desktop's default program for PDF, asked of xdg-mime; a query that hangs is cut short.
FinDeProceso ConsultarVisorPdf() {
    // Runs in the caller's thread, so each wait is bounded to 3 seconds. An empty result means
    // xdg-mime never started; a started flag with code -1 means that it hung or crashed, so its
    // output is not to be used.
    QProcess consulta;
    consulta.start("xdg-mime", {"query", "default", "application/pdf"});
    if (!consulta.waitForStarted(3000)) {
        return {};
    }
    if (!consulta.waitForFinished(3000)) {
        consulta.kill();
        // Waits for the killed child to end before consulta goes out of scope: a QProcess should
        // not be destroyed while its process runs.
        consulta.waitForFinished();
        return {true, -1, {}};
    }
    return {true, consulta.exitStatus() == QProcess::NormalExit ? consulta.exitCode() : -1,
            consulta.readAllStandardOutput().toStdString()};
}

}  // namespace

TVP::TVP(std::filesystem::path rutaXML, FabricaGeometria fabrica)
    : rutaXML_(std::move(rutaXML)), fabrica_(std::move(fabrica)) {
    setObjectName("VP");
    setWindowTitle(QString::fromUtf8(kTitulo));
    // 704 for the document area plus the bar's fixed height of 87, so 791 in all; a change of the
    // bar's height has to be made here too.
    resize(1184, 704 + 87);
    setPalette(QPalette(Qt::white));

    auto* barra = new QToolBar;
    barra_ = barra;
    barra->setObjectName("ToolBar1");
    barra->setMovable(false);
    barra->setFixedHeight(87);
    barra->setIconSize(QSize(75, 75));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 0; i < 3; ++i) {
        auto* imagen = new QLabel;
        imagen->setPixmap(DibujarImagenBarra(i));
        if (i == 0) {
            imagen->setToolTip(
                QString::fromUtf8("C\xC3\xB3"
                                  "digo T\xC3\xA9"
                                  "cnico de la Edificaci\xC3\xB3n. Documento B\xC3\xA1sico HE "
                                  "edici\xC3\xB3n 2011"));
        }
        barra->addWidget(imagen);
    }
    addToolBar(Qt::TopToolBarArea, barra);
    // One row per button, in bar order. The first field becomes the object name by which Boton()
    // finds the button, so renaming one here means renaming it in those calls. The two rows with
    // false start disabled until GeometriaAceptada and btnCalcularClick enable them.
    const struct {
        const char* nombre;
        const char* pista;
        Glifo glifo;
        bool habilitado;
        void (TVP::*manejador)();
    } botones[] = {
        {"btnGuardar", "Guardar", Glifo::Guardar, true, &TVP::btnGuardarClick},
        {"btnDefinir", "Definir", Glifo::Definir, true, &TVP::btnDefinirClick},
        {"btnCalcular", "Calcular", Glifo::Calcular, false, &TVP::btnCalcularClick},
        {"btnResultados", "Ver resultados en demanda", Glifo::Resultados, false,
         &TVP::btnResultadosClick},
        {"btnAyuda", "Ayuda", Glifo::Ayuda, true, &TVP::btnAyudaClick},
        {"btnAcercaDe", "Acerca de...", Glifo::AcercaDe, true, &TVP::btnAcercaDeClick},
        {"btnSalir", "Salir", Glifo::Salir, true, &TVP::btnSalirClick},
    };
    for (const auto& b : botones) {
        auto* boton = new QToolButton;
        boton->setObjectName(b.nombre);
        boton->setFixedSize(81, 81);
        boton->setIcon(DibujarGlifo(b.glifo));
        boton->setIconSize(QSize(56, 56));
        boton->setText(QString::fromUtf8(b.pista));
        boton->setToolTip(QString::fromUtf8(b.pista));
        boton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        boton->setAutoRaise(true);
        boton->setEnabled(b.habilitado);
        connect(boton, &QToolButton::clicked, this, b.manejador);
        barra->addWidget(boton);
    }

    area_ = new QMdiArea;
    area_->setBackground(Qt::white);
    setCentralWidget(area_);

    if (!fabrica_) {
        // Made only when the caller gave no factory. The lambda reads vistas_ at each call, when a
        // project is read, so vistas_ must stay set as long as the controller can open geometry
        // windows.
        vistas_ = std::make_unique<VistasAplicacion>(FabricasDialogosQt(this), rutaXML_);
        fabrica_ = [this](TVP&) { return std::make_unique<TforVentanaPrincipal>(*vistas_); };
    }
}

namespace {

// Null when there is no geometry window and also when a caller's factory made one of another
// class, so each use has to test the result.
TforVentanaPrincipal* VentanaGeometriaQt() {
    return dynamic_cast<TforVentanaPrincipal*>(forVentanaPrincipal());
}

}  // namespace

void TVP::MostrarAceptarGeometria() {
    if (TforVentanaPrincipal* geometria = VentanaGeometriaQt()) {
        // A window without an area has not been placed yet. Adding and connecting it just then
        // keeps a repeated call from connecting Aceptado twice, while a new window made by a later
        // load gets its own connection.
        if (geometria->mdiArea() == nullptr) {
            area_->addSubWindow(geometria);
            connect(geometria, &TforVentanaPrincipal::Aceptado, this, &TVP::GeometriaAceptada);
        }
        geometria->showMaximized();
        geometria->MostrarBotonAceptar();
    }
}

// Defined here because the header only declares VistasAplicacion, and unique_ptr needs the
// complete type to delete it. Members go in reverse order of declaration, so controlador_ is
// destroyed before vistas_.
TVP::~TVP() = default;

QToolButton* TVP::Boton(const char* nombre) const {
    // Searches the children at any depth and gives null for an unknown name. The callers in this
    // class use the result untested, so their names must match the button table.
    return findChild<QToolButton*>(nombre);
}

void TVP::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Qt sends a show event again whenever the window is hidden and shown, so the flag keeps the
    // load to the first one.
    if (!mostrada_) {
        mostrada_ = true;
        // Once the window is painted, so the load's messages have it behind them.
        QTimer::singleShot(0, this, &TVP::FormShow);
    }
}

void TVP::FormShow() {
    if (controlador_) {
        return;
    }
    GranBaseDeDatos::Instancia();
    Cambios2::Instancia().PonerLogico("Cambios", false);
    // The controller is stored before CargarProyecto is called, so a command that arrives while
    // the load shows a message already finds it.
    controlador_ = std::make_unique<VistaControlador>(
        *this, [this] { return fabrica_(*this); },
        [this](VistaDatosGenerales& vista) {
            return std::make_unique<TfrmDatosGenerales>(vista, this);
        });
    controlador_->CargarProyecto(rutaXML_);
}

void TVP::PonerTitulo(const std::string& titulo) {
    setWindowTitle(QString::fromStdString(titulo));
}

void TVP::btnGuardarClick() {
    if (controlador_ && controlador_->GuardarXML(rutaXML_)) {
        Cambios2::Instancia().PonerLogico("Cambios", false);
    }
}

void TVP::btnDefinirClick() {
    TforVentanaPrincipal* geometria = VentanaGeometriaQt();
    if (geometria == nullptr) {
        return;
    }
    // A main window shrunk while the geometry window was aside grows back, as far as the screen
    // allows, until the document area holds it at a size of use ("Aceptar" in sight).
    const QSize util = geometria->TamanoUtil();
    // The viewport is what the geometry window can really occupy. If it needs 900 x 600 and the
    // viewport has 1184 x 500, falta is 0 x 100: a dimension with room to spare counts as zero and
    // is never shrunk.
    const QSize area = area_->viewport()->size();
    const QSize falta(std::max(0, util.width() - area.width()),
                      std::max(0, util.height() - area.height()));
    if (falta.width() > 0 || falta.height() > 0) {
        if (isMinimized() || isMaximized() || isFullScreen()) {
            showNormal();
        }
        // Adding the shortfall to the whole window passes it on to the central area. From 1184 x
        // 791, lacking 0 x 100, it becomes 1184 x 891, and a screen with 1280 x 800 available cuts
        // that to 1184 x 800.
        QSize nuevo = size() + falta;
        if (const QScreen* pantalla = screen()) {
            nuevo = nuevo.boundedTo(pantalla->availableGeometry().size());
        }
        resize(nuevo);
    }
    geometria->Definir();
}

void TVP::GeometriaAceptada() {
    Boton("btnCalcular")->setEnabled(true);
}

void TVP::btnCalcularClick() {
    if (!controlador_ || calculando_) {
        return;
    }
    TOZMIRA& ozmira = TOZMIRA::Instancia();
    // Only Preparada goes on to the engine. Rechazada returns silently because the refusal has
    // already been reported, and both early returns leave the results button as it was.
    switch (controlador_->PrepararCalculo()) {
        case Preparacion::NadaQueCalcular:
            Avisar("\xC2\xA1\xC2\xA1No hay nada que calcular!!", "Advertencia");
            return;
        case Preparacion::Rechazada:
            return;
        case Preparacion::Preparada:
            break;
    }
    bool fallido = true;
    {
        // The block sets how long the commands stay suspended: suspendidas is destroyed at its
        // closing brace, after calculando_ is back to false, and also when an exception leaves it.
        const OrdenesSuspendidas suspendidas{barra_, area_};
        calculando_ = true;
        try {
            fallido = ozmira.Calcular();
        } catch (...) {
            // Without this reset an exception would leave the window impossible to close and
            // "Calcular" dead, since both test the flag.
            calculando_ = false;
            throw;
        }
        // A close asked for meanwhile may be carried out now: the run is over.
        calculando_ = false;
    }
    Boton("btnResultados")->setEnabled(!fallido);
}

void TVP::btnResultadosClick() {
    if (!controlador_) {
        return;
    }
    // What the run read: a run whose results could not be read left the button disabled.
    const auto& leidos = TOZMIRA::Instancia().Resultados();
    if (!leidos) {
        return;
    }
    TfrmResultadosOZMIRA resultados(*leidos, this);
    resultados.exec();
}

void TVP::btnAyudaClick() {
    const std::filesystem::path ayuda = Directorios::Instancia().RutaLibreria("OZMIRA/OZMIRA.pdf");
    if (const auto aviso =
            AvisoAntesDeAbrirAyuda(ayuda, plataforma::ExisteFichero(ayuda), ConsultarVisorPdf())) {
        Avisar(aviso->c_str(), "Ayuda");
        return;
    }
    // xdg-open may take seconds to fail, or wait for the viewer: the window is not held.
    auto* apertura = new QProcess(this);
    // Captures by value, because it runs after this method has returned. It reports a failure, if
    // there is one, and disposes of the process object.
    const auto terminar = [apertura, ayuda](const FinDeProceso& fin) {
        if (const auto aviso = AvisoTrasAbrirAyuda(ayuda, fin)) {
            Avisar(aviso->c_str(), "Ayuda");
        }
        apertura->deleteLater();
    };
    connect(apertura, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [terminar](int codigo, QProcess::ExitStatus estado) {
                terminar({true, estado == QProcess::NormalExit ? codigo : -1, {}});
            });
    // A crash raises errorOccurred as well as finished, but a process that fails to start never
    // emits finished. Taking FailedToStart alone here makes terminar run once in either case.
    connect(apertura, &QProcess::errorOccurred, this, [terminar](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            terminar({});
        }
    });
    apertura->start("xdg-open", {QString::fromStdString(ayuda.string())});
}

void TVP::btnAcercaDeClick() {
    TfrmAcercaDe acercaDe(this);
    acercaDe.exec();
}

void TVP::btnSalirClick() {
    close();
}

void TVP::closeEvent(QCloseEvent* evento) {
    if (calculando_) {
        evento->ignore();
        return;
    }
    // Reached only when no run is in progress, since the instance released next is the one
    // btnCalcularClick holds by reference. Once controlador_ is null, the slots that test it
    // return at once.
    GranBaseDeDatos::LiberarInstancia();
    TOZMIRA::LiberarInstancia();
    controlador_.reset();
    QMainWindow::closeEvent(evento);
}
