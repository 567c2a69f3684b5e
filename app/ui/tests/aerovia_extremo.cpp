// aerovia end to end on a fresh copy of the sample project: the main window's first show loads
// it into the geometry window (tree and building), its "Aceptar" enables "Calcular", "Calcular"
// runs the stand-in engine, the results form shows its demands, "Guardar" writes the ventilation
// block; and the failures of a run (no engine, no marker, a bad results file) give a message while
// the program goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/rutas_proyecto.h"
#include "app/tests/prueba_aplicacion.h"
#include "app/ui/aplicacion_aerovia.h"
#include "app/ui/servicios_qt.h"
#include "app/ui/tests/clic_x11.h"
#include "app/ui/vp.h"
#include "common/cambios.h"
#include "common/servicios_ui.h"
#include "common/ui/tests/captura.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tfor_ventana_principal.h"
#include "geometry/ui/vista_vtk.h"
#include "library/directorios.h"
#include "model/edificio.h"
#include "model/hijos.h"
#include "platform/codificacion.h"
#include "platform/linea_comandos.h"
#include "platform/tests/variable_entorno.h"
#include "ventilation/tests/resultados_simulados.h"
#include "ventilation/ui/frm_resultados_ozmira.h"

namespace {

namespace fs = std::filesystem;
using QtCharts::QBarSeries;

int argc = 1;
char nombre[] = "aerovia_extremo";
char* argv[] = {nombre, nullptr};

class Aerovia : public PruebaAplicacion {
  protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            VistaVTK::FijarFormatoPorDefecto();
            new AplicacionAerovia(argc, argv);  // lives as long as the process
        }
    }

    void SetUp() override {
        PruebaAplicacion::SetUp();
        fs::create_directories(raiz_ / "ajustes" / "aerovia");
        // The wait for the engine lets the windows repaint, as in the program.
        PonerServiciosUI(&servicios_);
        Motor(KELVA_SIMULADO);
        ajustes_ = std::make_unique<plataforma::pruebas::VariableTemporal>(
            "XDG_CONFIG_HOME", (raiz_ / "ajustes").string());
        // The program runs the engine beside this executable, which every run of this build
        // shares: the stand-in keeps its records in this case's folder instead.
        fs::create_directories(Registros());
        registros_ = std::make_unique<plataforma::pruebas::VariableTemporal>(
            "KELVA_SIMULADO_CARPETA", Registros().string());
        Modo("exito");
    }

    void TearDown() override {
        if (ventana_) {
            ventana_->close();
            ventana_.reset();
        }
        ajustes_.reset();
        registros_.reset();
        PonerServiciosUI(nullptr);
        PruebaAplicacion::TearDown();
    }

    // The engine that the settings name.
    void Motor(const fs::path& motor) {
        std::ofstream(raiz_ / "ajustes" / "aerovia" / "registro.ini")
            << "[" << kSeccionPrograma << "]\n"
            << kValorMotor << "=" << motor.string() << "\n";
    }
    // The stand-in engine's folder of records, this case's own.
    fs::path Registros() const { return raiz_ / "kelva"; }
    // What the stand-in engine does.
    void Modo(const std::string& modo) const {
        std::ofstream(Registros() / "kelva_modo.txt") << modo << "\n";
    }

    // The program's start on the copy of the sample: the main window with the Qt geometry window.
    // The load's one message announces what it added to the error list (the sample's Trombe
    // wall is not read); the messages after it are the test's.
    void Arrancar(bool conGeometria = true) {
        ventana_ = std::make_unique<TVP>(Xml());
        ventana_->show();
        ventana_->FormShow();
        geometria_ = dynamic_cast<TforVentanaPrincipal*>(forVentanaPrincipal());
        QApplication::processEvents();
        carga_ = Textos().size();
        if (conGeometria) {
            ASSERT_NE(geometria_, nullptr);
            ASSERT_EQ(carga_, 1U);
            EXPECT_TRUE(Textos()[0].starts_with("Al leer el proyecto se han anotado "))
                << Textos()[0];
        }
    }
    // The messages shown since the load.
    std::vector<std::string> Nuevos() const {
        const std::vector<std::string> todos = Textos();
        return {todos.begin() + static_cast<std::ptrdiff_t>(carga_), todos.end()};
    }
    // The runs of the stand-in engine so far.
    int Ejecuciones() const {
        std::ifstream veces(Registros() / "kelva_veces.txt");
        int n = 0;
        for (std::string linea; std::getline(veces, linea);) {
            ++n;
        }
        return n;
    }

    void Aceptar() {
        ASSERT_TRUE(geometria_->Button1()->isVisible());
        geometria_->Button1()->click();
        QApplication::processEvents();
    }

    QToolButton* Boton(const char* nombre) const { return ventana_->Boton(nombre); }

    // Distinct colours in a picture of the 3-D view: the building's, not an empty background.
    std::size_t ColoresDeLaVista() const {
        const QImage imagen = geometria_->VentanaVisualizacion()->grabFramebuffer();
        std::set<QRgb> colores;
        for (int y = 0; y < imagen.height(); y += 2) {
            for (int x = 0; x < imagen.width(); x += 2) {
                colores.insert(imagen.pixel(x, y) & 0xFFFFFFU);
            }
        }
        return colores.size();
    }

    // Presses the button; a modal dialog it opens is handed to `ver` and closed.
    void Pulsar(const char* boton, const std::function<void(QDialog&)>& ver = {}) {
        bool visto = false;
        // Fires inside the dialog's own loop; dies with this call when no dialog opens.
        QTimer temporizador;
        temporizador.setSingleShot(true);
        QObject::connect(&temporizador, &QTimer::timeout, [&] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                visto = true;
                if (ver) {
                    ver(*dialogo);
                }
                dialogo->accept();
            }
        });
        temporizador.start(0);
        Boton(boton)->click();
        dialogoVisto_ = visto;
    }

    ServiciosUIQt servicios_;
    std::unique_ptr<plataforma::pruebas::VariableTemporal> ajustes_;
    std::unique_ptr<plataforma::pruebas::VariableTemporal> registros_;
    std::unique_ptr<TVP> ventana_;
    TforVentanaPrincipal* geometria_ = nullptr;
    bool dialogoVisto_ = false;
    std::size_t carga_ = 0;
};

TEST_F(Aerovia, DeLaCargaALosResultadosYElGuardado) {
    Arrancar();
    EXPECT_EQ(ventana_->windowTitle(), QString::fromUtf8("Tramontel: Ventilaci\xC3\xB3n"));
    // The geometry window fills the document area with the project's tree and building.
    EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList(),
              QList<QMdiSubWindow*>{static_cast<QMdiSubWindow*>(geometria_)});
    std::vector<std::string> nodos;
    for (QTreeWidgetItemIterator it(geometria_->tvGeometria()); *it != nullptr; ++it) {
        nodos.push_back((*it)->text(0).toStdString());
    }
    for (const char* elemento : {"Edificio", "Planta-Baja", "Dormitorios", "Bano"}) {
        EXPECT_TRUE(std::any_of(nodos.begin(), nodos.end(), [&](const std::string& n) {
            return n.find(elemento) == 0;
        })) << elemento;
    }
    EXPECT_GT(ColoresDeLaVista(), 4U);
    EXPECT_TRUE(GuardarCaptura(*ventana_, "aerovia_ventana_principal.png"));
    EXPECT_FALSE(Boton("btnCalcular")->isEnabled());
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());

    Aceptar();
    ASSERT_TRUE(Boton("btnCalcular")->isEnabled());
    EXPECT_FALSE(geometria_->isVisible());
    Pulsar("btnDefinir");
    EXPECT_TRUE(geometria_->isVisible());
    Pulsar("btnCalcular");
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 1);
    // Run beside the program, its records in this case's folder.
    EXPECT_NE(Leer(Registros() / "kelva_registro.txt")
                  .find("carpeta=" + plataforma::CarpetaEjecutable().string() + "\n"),
              std::string::npos)
        << Leer(Registros() / "kelva_registro.txt");
    ASSERT_TRUE(Boton("btnResultados")->isEnabled());
    // The ventilation conditions follow the sample's own banner, in the host's form.
    const std::string copia = Leer(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA");
    const std::size_t banner = copia.find("$  CONDICIONES OPERACIONALES ");
    ASSERT_NE(banner, std::string::npos);
    EXPECT_NE(copia.find("\"S_VENT_NIVEL1\" = WEEK-SCHEDULE-PD", banner), std::string::npos);
    EXPECT_NE(copia.find("VENTILATION-GROUP"), std::string::npos);

    std::vector<double> calefaccion;
    Pulsar("btnResultados", [&](QDialog& dialogo) {
        auto* form = qobject_cast<TfrmResultadosOZMIRA*>(&dialogo);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PageControl1()->count(), 3);
        auto* series = qobject_cast<QBarSeries*>(form->Grafico(1)->chart()->series().at(0));
        for (int m = 0; m < 12; ++m) {
            calefaccion.push_back(series->barSets().at(0)->at(m));
        }
        EXPECT_TRUE(GuardarCaptura(*form, "aerovia_resultados.png"));
    });
    EXPECT_TRUE(dialogoVisto_);
    ASSERT_EQ(calefaccion.size(), 12U);
    EXPECT_DOUBLE_EQ(calefaccion[0], -kCalefaccionObjeto[0]);
    EXPECT_DOUBLE_EQ(calefaccion[10], -kCalefaccionObjeto[10]);

    const std::string antes = Leer(Xml());
    ObtenerEdificio("Edificio").permOpacos = 2.25F;
    Cambios2::Instancia().PonerLogico("Cambios", true);
    Pulsar("btnGuardar");
    EXPECT_FALSE(Cambios2::Instancia().ObtenerEstado("Cambios"));
    const std::string despues = Leer(Xml());
    EXPECT_NE(despues.find("<permOpacosOZMIRA>2"), std::string::npos);
    // Everything before the program's block stays as the host wrote it.
    EXPECT_EQ(despues.substr(0, despues.find("<Aerovia>")),
              antes.substr(0, antes.find("<Aerovia>")));
    // Read again, the file holds the value saved.
    ObtenerEdificio("Edificio").permOpacos = 1.0F;
    ASSERT_TRUE(ventana_->Controlador()->LeerXML(Xml()));
    EXPECT_EQ(ObtenerEdificio("Edificio").permOpacos, 2.25F);
}

// The geometry window's changes stay in the model it shows: "Calcular" copies the building file
// as it lies on disk, and neither the commands nor "Guardar" write that file.
TEST_F(Aerovia, LosCambiosDeLaGeometriaNoLleganAlFicheroQueCopiaElCalculo) {
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    const std::string edificio = Leer(bdl);
    const std::string cabecera = "\"Fachada-Sur-PB\" = EXTERIOR-WALL";
    ASSERT_NE(edificio.find(cabecera), std::string::npos);
    Arrancar();
    ObjetoBase* pared = nullptr;
    for (ObjetoBase* espacio : Hijos(*ObtenerEdificio("Edificio").ObtenerHijo(0))) {
        for (ObjetoBase* hijo : Hijos(*espacio)) {
            pared = hijo->ObtenerNombre() == "Fachada-Sur-PB" ? hijo : pared;
        }
    }
    ASSERT_NE(pared, nullptr);
    mensajes_ = plataforma::MensajesRegistrados(plataforma::Respuesta::Si);  // "Eliminar" asks
    geometria_->EjecutarEntrada(AccionMenu::Eliminar, pared->ObtenerIdDibujo());
    for (ObjetoBase* espacio : Hijos(*ObtenerEdificio("Edificio").ObtenerHijo(0))) {
        ASSERT_EQ(HijoPorNombre(*espacio, "Fachada-Sur-PB"), nullptr);
    }
    geometria_->btnCrearMurosClick();
    geometria_->btnForjadosClick();
    const std::size_t avisos = Textos().size();

    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_EQ(Textos().size(), avisos) << Textos().back();
    ASSERT_TRUE(Boton("btnResultados")->isEnabled());
    EXPECT_NE(Leer(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA").find(cabecera), std::string::npos);
    Pulsar("btnGuardar");
    EXPECT_EQ(Leer(bdl), edificio);
}

struct CasoFallo {
    const char* nombre;
    const char* modo;     // of the stand-in engine; empty: no engine at all
    const char* mensaje;  // the start of the one message
};

class FalloDeUnCalculo : public Aerovia, public ::testing::WithParamInterface<CasoFallo> {};

// A run fails when the engine leaves no marker or its results cannot be read: the message comes
// at the end of "Calcular", and no results are offered.
TEST_P(FalloDeUnCalculo, UnMensajeYElProgramaSigue) {
    if (std::string(GetParam().modo).empty()) {
        Motor(raiz_ / "no-existe" / "KELVA");
    } else {
        Modo(GetParam().modo);
    }
    Arrancar();
    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());
    ASSERT_EQ(Nuevos().size(), 1U);
    EXPECT_TRUE(Nuevos()[0].starts_with(GetParam().mensaje)) << Nuevos()[0];
    // Still usable: the block is saved.
    Pulsar("btnGuardar");
    EXPECT_EQ(Nuevos().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalloDeUnCalculo,
    ::testing::Values(CasoFallo{"SinMotor", "", "Error en los c\xC3\xA1lculos"},
                      CasoFallo{"SinMarca", "sin_marca", "Error en los c\xC3\xA1lculos"},
                      CasoFallo{"ResultadosSinEdificio", "sin_edificio",
                                "Error en fichero de resultados"},
                      CasoFallo{"ResultadosCortados", "truncado",
                                "Fallo en lectura de resultados del edificio objeto"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Throws from its event handler, as a command's unexpected failure would.
class Fallida : public QObject {
  public:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::User) {
            throw std::runtime_error("No se pudo terminar la orden");
        }
        return QObject::event(evento);
    }
};

TEST_F(Aerovia, UnaExcepcionEnUnaOrdenSeMuestraYElProgramaSigue) {
    Arrancar();
    Fallida fallida;
    QEvent evento(QEvent::User);
    EXPECT_FALSE(QApplication::sendEvent(&fallida, &evento));
    ASSERT_EQ(Nuevos(), std::vector<std::string>{"No se pudo terminar la orden"});
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
    Aceptar();
    EXPECT_TRUE(Boton("btnCalcular")->isEnabled());
}

// The main window shrunk or enlarged while the geometry window is put aside: "Definir" brings the
// geometry window back filling the document area, "Aceptar" in sight; a main window too small for
// that grows back first.
TEST_F(Aerovia, DefinirDevuelveLaGeometriaDeUnTamanoUtil) {
    Arrancar();
    const QSize util = geometria_->TamanoUtil();
    for (const QSize tamano : {QSize(300, 200), QSize(1100, 760), QSize(420, 260)}) {
        Aceptar();
        ASSERT_FALSE(geometria_->isVisible());
        ventana_->resize(tamano);
        QApplication::processEvents();
        Pulsar("btnDefinir");
        QApplication::processEvents();
        ASSERT_TRUE(geometria_->isVisible());
        const QSize area = ventana_->AreaDocumentos()->viewport()->size();
        EXPECT_EQ(geometria_->size(), area) << tamano.width() << "x" << tamano.height();
        EXPECT_GE(area.width(), util.width()) << tamano.width() << "x" << tamano.height();
        EXPECT_GE(area.height(), util.height()) << tamano.width() << "x" << tamano.height();
        EXPECT_GE(ventana_->width(), tamano.width());
        EXPECT_TRUE(geometria_->Button1()->isVisible());
        EXPECT_FALSE(geometria_->Button1()->visibleRegion().isEmpty());
    }
}

TEST_F(Aerovia, BotonesConSusPistasYSuEstadoInicial) {
    Arrancar();
    const std::vector<std::pair<const char*, const char*>> botones = {
        {"btnGuardar", "Guardar"},   {"btnDefinir", "Definir"},
        {"btnCalcular", "Calcular"}, {"btnResultados", "Ver resultados en demanda"},
        {"btnAyuda", "Ayuda"},       {"btnAcercaDe", "Acerca de..."},
        {"btnSalir", "Salir"}};
    for (const auto& [nombre, pista] : botones) {
        ASSERT_NE(Boton(nombre), nullptr) << nombre;
        EXPECT_EQ(Boton(nombre)->toolTip(), pista);
        EXPECT_FALSE(Boton(nombre)->icon().isNull());
    }
    QString version;
    Pulsar("btnAcercaDe", [&](QDialog& dialogo) {
        version = dialogo.findChild<QLabel*>("lblVersion")->text();
        EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8("Tramontel: Ventilaci\xC3\xB3n"));
    });
    EXPECT_TRUE(dialogoVisto_);
    EXPECT_EQ(version, "QAL v0.9, julio 2012");
    // "Ayuda" opens the guide the build made in the library folder beside the program.
    const std::string ayuda =
        Leer(plataforma::CarpetaEjecutable() / "Libreria" / "OZMIRA" / "OZMIRA.pdf");
    EXPECT_TRUE(ayuda.starts_with("%PDF")) << ayuda.substr(0, 20);
}

// --- Nothing read, nothing written ----------------------------------------------------------

struct CasoSinEdificio {
    const char* nombre;
    const char* plantas;  // what the floor headers become; nullptr: no building file at all
};

class SinEdificio : public Aerovia, public ::testing::WithParamInterface<CasoSinEdificio> {};

// Without a building read, "Guardar" and "Calcular" refuse with a message and the host's XML
// file keeps every byte, its ventilation block included.
TEST_P(SinEdificio, GuardarYCalcularSeNieganYElXmlQuedaIgual) {
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    if (GetParam().plantas == nullptr) {
        fs::remove(bdl);
    } else {
        std::string texto = Leer(bdl);
        for (std::size_t i = texto.find("= FLOOR"); i != std::string::npos;
             i = texto.find("= FLOOR", i)) {
            texto.replace(i, 7, GetParam().plantas);
        }
        std::ofstream(bdl, std::ios::binary) << texto;
    }
    const std::string xml = Leer(Xml());
    ASSERT_NE(xml.find("<Aerovia>"), std::string::npos);
    Arrancar(false);
    ASSERT_FALSE(Textos().empty());  // the load said what it could not read
    const std::string sinLeer =
        "No se ha le\xC3\xAD"
        "do el edificio del fichero " +
        bdl.string() + ": ";

    Pulsar("btnGuardar");
    EXPECT_EQ(Leer(Xml()), xml);
    ASSERT_EQ(Nuevos().size(), 1U);
    EXPECT_TRUE(Nuevos()[0].starts_with(sinLeer)) << Nuevos()[0];
    EXPECT_TRUE(Nuevos()[0].ends_with("No se ha guardado nada: el fichero " + Xml().string() +
                                      " queda como estaba."))
        << Nuevos()[0];

    if (geometria_ != nullptr) {
        // The file was there: its window is accepted, and "Calcular" refuses too.
        Aceptar();
        ASSERT_TRUE(Boton("btnCalcular")->isEnabled());
        const std::size_t antes = Nuevos().size();
        Pulsar("btnCalcular");
        ASSERT_EQ(Nuevos().size(), antes + 1);
        EXPECT_TRUE(Nuevos().back().starts_with(sinLeer)) << Nuevos().back();
        EXPECT_TRUE(Nuevos().back().ends_with("\nNo se ha calculado nada.")) << Nuevos().back();
        EXPECT_EQ(Ejecuciones(), 0);
        EXPECT_FALSE(Boton("btnResultados")->isEnabled());
        EXPECT_EQ(Leer(Xml()), xml);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SinEdificio,
                         ::testing::Values(CasoSinEdificio{"SinFichero", nullptr},
                                           CasoSinEdificio{"SinNingunaPlanta", "= FLOR-X"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The sample with the outline of the garage and the bathroom at 1e308: the load names them, and
// "Calcular" refuses before anything is written or started, naming each space and why, instead
// of running them at area 0.
TEST_F(Aerovia, UnEspacioQueLaCargaNoSituoNoSeCalcula) {
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    std::string texto = Leer(bdl);
    const std::size_t vertice =
        texto.find("V2   =( 6, 0 )", texto.find("\"Poligono-6x3\" = POLYGON"));
    ASSERT_NE(vertice, std::string::npos);
    texto.replace(vertice, 14, "V2   =( 1e308, 0 )");
    std::ofstream(bdl, std::ios::binary) << texto;
    const std::string xml = Leer(Xml());
    Arrancar();
    Aceptar();
    Pulsar("btnCalcular");
    ASSERT_EQ(Nuevos().size(), 1U);
    for (const char* espacio : {"Garaje", "Bano"}) {
        EXPECT_NE(Nuevos()[0].find("\n\"" + std::string(espacio) + "\": su contorno Poligono-6x3 "),
                  std::string::npos)
            << Nuevos()[0];
    }
    EXPECT_TRUE(Nuevos()[0].ends_with("\nNo se ha calculado nada.")) << Nuevos()[0];
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
    EXPECT_EQ(Ejecuciones(), 0);
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
    EXPECT_FALSE(fs::exists(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA"));
}

// Every occurrence of a text replaced.
std::string Reemplazado(std::string texto, const std::string& de, const std::string& a) {
    for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size())) {
        texto.replace(i, de.size(), a);
    }
    return texto;
}

// The sample with its bedroom and its group named with Windows-1252 characters that the host's
// ISO-8859-1 file lacks: the space's element keeps its values, "Calcular" hands the engine the
// names as the building file holds them, the characterisation the XML keeps reads back byte for
// byte and nothing else of the file changes; "Guardar" writes the names as the file held them.
TEST_F(Aerovia, NombresDeWindows1252ConservadosAlCalcularYGuardar) {
    const std::string espacio =
        "Dormitorios \x96 A \x93"
        "1\x94";
    const std::string grupo = "Dormitorios \x96 A";
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    const std::string edificioNuevo =
        Reemplazado(Leer(bdl), "\"Dormitorios\"", "\"" + espacio + "\"");
    std::ofstream(bdl, std::ios::binary) << edificioNuevo;
    std::string xml = Reemplazado(Leer(Xml()), ">Dormitorios<", ">Dormitorios &#x2013; A<");
    xml = Reemplazado(xml, ">Dormitorios&gt;", ">Dormitorios &#x2013; A&gt;");
    xml = Reemplazado(xml, "OZ_Espacio_Dormitorios>",
                      "OZ_Espacio_Dormitorios_x0020__x2013__x0020_A_x0020__x201C_1_x201D_>");
    std::ofstream(Xml(), std::ios::binary) << xml;

    Arrancar();
    const Edificio& edificio = ObtenerEdificio("Edificio");
    EXPECT_EQ(edificio.grupoEspaciosDefecto, grupo);
    EXPECT_EQ(edificio.listaGrupos.front(), grupo);
    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 1);
    const std::string copia = Leer(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA");
    EXPECT_NE(
        copia.find("\"" + espacio + "\" = SPACE\r\n        VENTILATION-GROUP = " + grupo + "\r\n"),
        std::string::npos)
        << copia;
    EXPECT_EQ(copia.find("_x2013_"), std::string::npos);
    EXPECT_EQ(copia.find("&#x"), std::string::npos);

    // The characterisation as any XML reader reads it is the one the engine got.
    const std::string calculado = Leer(Xml());
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_buffer(calculado.data(), calculado.size()));
    std::string guardada;
    for (pugi::xml_node parte : documento.child("CTE-HE-XML")
                                    .child("Tramontel")
                                    .child("Aerovia")
                                    .child("OZMIRA_Datos_Caracterizacion")
                                    .children()) {
        guardada += parte.value();
    }
    std::string temporal = Reemplazado(Leer(Temporales() / "OZMIRA_TMP.TMP"), "\r\n", "\n");
    EXPECT_EQ(plataforma::Cp1252DesdeUtf8(guardada), temporal);
    EXPECT_NE(temporal.find("\"" + espacio + "\" = SPACE\n"), std::string::npos) << temporal;
    const std::size_t fin = xml.find("</Aerovia>");
    EXPECT_EQ(calculado.substr(0, fin), xml.substr(0, fin));
    EXPECT_EQ(calculado.substr(calculado.find("</Aerovia>")), xml.substr(fin));

    ObtenerEdificio("Edificio").permOpacos = 2.25F;
    Cambios2::Instancia().PonerLogico("Cambios", true);
    Pulsar("btnGuardar");
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    const std::string guardado = Leer(Xml());
    for (const char* escrito :
         {"<grupoEspaciosDefectoOZMIRA>Dormitorios &#x2013; A</grupoEspaciosDefectoOZMIRA>",
          "<linea_0>Dormitorios &#x2013; A</linea_0>",
          "<linea_0>Dormitorios &#x2013; A&gt;&gt;&gt;Doble nivel",
          "<OZ_Espacio_Dormitorios_x0020__x2013__x0020_A_x0020__x201C_1_x201D_>",
          "<grupoVentilacionDefecto>Dormitorios &#x2013; A</grupoVentilacionDefecto>"}) {
        EXPECT_NE(guardado.find(escrito), std::string::npos) << escrito << "\n" << guardado;
    }
    EXPECT_EQ(guardado.find('?', guardado.find("?>") + 1),
              std::string::npos);  // none after the declaration
    ASSERT_TRUE(ventana_->Controlador()->LeerXML(Xml()));
    EXPECT_EQ(ObtenerEdificio("Edificio").grupoEspaciosDefecto, grupo);
    Pulsar("btnGuardar");
    EXPECT_EQ(Leer(Xml()), guardado);
}

struct CasoSinGrupo {
    const char* nombre;
    const char* grupo;  // of the bathroom, as the host's file holds it
};

class EspacioSinGrupo : public Aerovia, public ::testing::WithParamInterface<CasoSinGrupo> {};

// The sample's bathroom, with its own values, in a group that is none of the building's list:
// the load names it, and "Calcular" refuses before anything is written or started, naming it,
// instead of summing it under that text.
TEST_P(EspacioSinGrupo, SeNombraAlCargarYNoSeCalcula) {
    std::string xml = Leer(Xml());
    const std::string abre = "<grupoVentilacionDefecto>";
    const std::size_t desde = xml.find(abre, xml.find("<OZ_Espacio_Bano>")) + abre.size();
    const std::size_t hasta = xml.find("</grupoVentilacionDefecto>", desde);
    ASSERT_EQ(xml.substr(desde, hasta - desde), "Zonas h\xFAmedas");
    xml.replace(desde, hasta - desde, GetParam().grupo);
    std::ofstream(Xml(), std::ios::binary) << xml;
    Arrancar(false);
    const std::vector<std::string> carga = Textos();
    EXPECT_TRUE(std::any_of(carga.begin(), carga.end(), [](const std::string& t) {
        return t.find("espacio \"Bano\": grupoVentilacionDefecto") != std::string::npos;
    })) << carga[0];
    Aceptar();
    Pulsar("btnCalcular");
    ASSERT_EQ(Nuevos().size(), 1U);
    EXPECT_TRUE(Nuevos()[0].starts_with("El espacio \"Bano\" (grupo ")) << Nuevos()[0];
    EXPECT_NE(Nuevos()[0].find("no est\xC3\xA1 en ninguno de los grupos de ventilaci\xC3\xB3n"),
              std::string::npos)
        << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 0);
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_FALSE(fs::exists(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA"));
}

INSTANTIATE_TEST_SUITE_P(Grupos, EspacioSinGrupo,
                         ::testing::Values(CasoSinGrupo{"Vacio", ""},
                                           CasoSinGrupo{"TresBlancos", "   "},
                                           CasoSinGrupo{"QueNoExiste", "NoExiste"},
                                           CasoSinGrupo{"Ninguno", "Ninguno"},
                                           CasoSinGrupo{"BlancoDelante", " Zonas h\xFAmedas"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The sample with two groups whose names Windows-1252 cannot hold ("Grupo ř", "Grupo ś", as
// the host's ISO-8859-1 file spells them): the load names both and uses neither, never one
// "Grupo ?"; "Guardar" refuses, naming them, and leaves the file as it was; "Calcular" runs the
// spaces the project means, with no "?" in the engine's input.
TEST_F(Aerovia, NombresSinWindows1252SeNombranYGuardarNoLosPierde) {
    std::string xml = Leer(Xml());
    // The group list, the first list of the block: its third group and a fourth.
    const std::string cuenta = "<numeroLineas>3</numeroLineas>";
    const std::string de = "<linea_2>Trasteros</linea_2>";
    const std::size_t lista = xml.find(cuenta);
    const std::size_t trasteros = xml.find(de);
    ASSERT_NE(lista, std::string::npos);
    ASSERT_NE(trasteros, std::string::npos);
    xml.replace(trasteros, de.size(),
                "<linea_2>Grupo &#x159;</linea_2><linea_3>Grupo &#x15B;</linea_3>");
    xml.replace(lista, cuenta.size(), "<numeroLineas>4</numeroLineas>");
    std::ofstream(Xml(), std::ios::binary) << xml;
    Arrancar(false);
    const ListaTextos& grupos = ObtenerEdificio("Edificio").listaGrupos;
    EXPECT_EQ(grupos, (ListaTextos{"Dormitorios", "Zonas h\xFAmedas"}));
    for (const std::string& asignacion : ObtenerEdificio("Edificio").listaAsignacionesGrupos) {
        EXPECT_EQ(asignacion.find('?'), std::string::npos) << asignacion;
    }
    const std::vector<std::string> carga = Textos();
    EXPECT_TRUE(std::any_of(carga.begin(), carga.end(), [](const std::string& t) {
        return t.find("listaGrupos = \"Grupo &#x159;\"") != std::string::npos &&
               t.find("Grupo &#x15B;") != std::string::npos;
    })) << carga[0];

    Cambios2::Instancia().PonerLogico("Cambios", true);
    Pulsar("btnGuardar");
    ASSERT_EQ(Nuevos().size(), 1U);
    EXPECT_TRUE(Nuevos()[0].starts_with("No se ha guardado el fichero ")) << Nuevos()[0];
    EXPECT_NE(Nuevos()[0].find("Grupo &#x159;"), std::string::npos) << Nuevos()[0];
    EXPECT_EQ(Leer(Xml()).substr(0, Leer(Xml()).find("</Aerovia>")),
              xml.substr(0, xml.find("</Aerovia>")));

    carga_ = Textos().size();
    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 1);
    const std::string copia = Leer(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA");
    EXPECT_EQ(copia.find("VENTILATION-GROUP = Grupo"), std::string::npos) << copia;
    const std::string calculado = Leer(Xml());
    EXPECT_NE(calculado.find("<linea_2>Grupo &#x159;</linea_2>"), std::string::npos);
}

struct CasoValorNoTomado {
    const char* nombre;
    const char* bloque;    // the header the change is made after
    const char* de;        // as the sample writes it
    const char* a;         // what it becomes
    const char* nombrado;  // element, key and value, as the refusal names them
};

class ValorNoTomado : public Aerovia, public ::testing::WithParamInterface<CasoValorNoTomado> {};

// The values the load named and replaced by their defaults: the engine reads the building file
// itself and would get them as written. The error list names them, and "Calcular" refuses
// before anything is written or started, naming element, key and value.
TEST_P(ValorNoTomado, CalcularSeNiegaNombrandoloYNadaSeEscribe) {
    const CasoValorNoTomado& c = GetParam();
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    std::string texto = Leer(bdl);
    const std::size_t i = texto.find(c.de, texto.find(c.bloque));
    ASSERT_NE(i, std::string::npos) << c.de;
    texto.replace(i, std::string_view(c.de).size(), c.a);
    std::ofstream(bdl, std::ios::binary) << texto;
    const std::string xml = Leer(Xml());
    Arrancar(false);
    ASSERT_NE(geometria_, nullptr);
    const std::string lista = Leer(Temporales() / "Tessvo.log");
    EXPECT_NE(lista.find(c.nombrado), std::string::npos) << lista;
    Aceptar();
    const std::size_t antes = Nuevos().size();
    Pulsar("btnCalcular");
    ASSERT_EQ(Nuevos().size(), antes + 1);
    EXPECT_NE(Nuevos().back().find("\n" + std::string(c.nombrado) + "\n"), std::string::npos)
        << Nuevos().back();
    EXPECT_TRUE(Nuevos().back().ends_with(" No se ha calculado nada.")) << Nuevos().back();
    EXPECT_EQ(Ejecuciones(), 0);
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_EQ(Leer(bdl), texto);
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorNoTomado,
    ::testing::Values(
        CasoValorNoTomado{
            "XDeEspacio", "\"Dormitorios\" = SPACE", "X                 =              0",
            "X                 =          1e308", "\"Dormitorios\" = SPACE: X = 1e308"},
        CasoValorNoTomado{"XRef", "= BUILD-PARAMETERS", "X-REF     = 0.000000", "X-REF     = 1e308",
                          "\"Edificio\" = BUILD-PARAMETERS: X-REF = 1e308"},
        CasoValorNoTomado{"AlturaDeEspacios", "\"Planta-Primera\" = FLOOR",
                          "SPACE-HEIGHT  =            2.6", "SPACE-HEIGHT  =           -2.6",
                          "\"Planta-Primera\" = FLOOR: SPACE-HEIGHT = -2.6"},
        CasoValorNoTomado{"Multiplicador", "\"Planta-Primera\" = FLOOR", "MULTIPLIER    = 1",
                          "MULTIPLIER    = 0", "\"Planta-Primera\" = FLOOR: MULTIPLIER = 0"},
        CasoValorNoTomado{"CotaImposible", "\"Planta-Primera\" = FLOOR",
                          "Z             =               3", "Z             =            1e20",
                          "\"Planta-Primera\" = FLOOR: Z = 1e20"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- The project's folders -------------------------------------------------------------------

// A project whose temporary folder is missing: the load makes it and writes the error list
// there, the findings' message points to that file, and "Calcular" runs.
TEST_F(Aerovia, SinCarpetaTemporalSeCreaAlCargarYSeCalcula) {
    fs::remove_all(Temporales());
    Arrancar();
    const fs::path lista = Temporales() / "Tessvo.log";
    EXPECT_TRUE(fs::is_regular_file(lista));
    EXPECT_TRUE(Textos()[0].ends_with(":\n" + lista.string())) << Textos()[0];
    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 1);
    EXPECT_TRUE(Boton("btnResultados")->isEnabled());
    EXPECT_TRUE(fs::is_regular_file(Temporales() / "OZMIRA.log"));
}

// The calculation writes its characterisation into the host's XML file: a read-only one stops it
// before anything is written or the engine started, and the message says both.
TEST_F(Aerovia, UnXmlDeSoloLecturaNoSeCalculaYLoDice) {
    const std::string xml = Leer(Xml());
    fs::permissions(Xml(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Arrancar();
    Aceptar();
    Pulsar("btnCalcular");
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"El fichero " + Xml().string() +
                                                 " es de solo lectura: no se ha guardado. No se "
                                                 "ha calculado nada."});
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
    EXPECT_EQ(Ejecuciones(), 0);
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
    EXPECT_FALSE(fs::exists(CarpetaProyecto() / "NewBDL_UMZ.OZMIRA"));
    EXPECT_EQ(Leer(Xml()), xml);
    // "Guardar" keeps its own message.
    Pulsar("btnGuardar");
    ASSERT_EQ(Nuevos().size(), 2U);
    EXPECT_EQ(Nuevos()[1],
              "El fichero " + Xml().string() + " es de solo lectura: no se ha guardado");
}

struct CasoArranque {
    const char* nombre;
    const char* xml;      // below the case's folder; empty: no argument
    const char* mensaje;  // its start
};

class ArranqueSinProyecto : public Aerovia, public ::testing::WithParamInterface<CasoArranque> {};

// Started without a project to open: one message says so, and the main window stays, empty and
// usable, with nothing to save or calculate.
TEST_P(ArranqueSinProyecto, UnMensajeYLaVentanaVacia) {
    const fs::path xml = std::string(GetParam().xml).empty() ? fs::path() : raiz_ / GetParam().xml;
    plataforma::FijarLineaComandos(xml.string());
    Directorios::LiberarInstancia();
    ventana_ = std::make_unique<TVP>(xml);
    ventana_->show();
    ventana_->FormShow();
    QApplication::processEvents();
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_TRUE(Textos()[0].starts_with(GetParam().mensaje)) << Textos()[0];
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    EXPECT_TRUE(ventana_->AreaDocumentos()->subWindowList().isEmpty());
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_FALSE(Boton("btnCalcular")->isEnabled());
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());
    Pulsar("btnGuardar");
    ASSERT_EQ(Textos().size(), 2U);
    EXPECT_TRUE(Textos()[1].ends_with("\nNo se ha guardado nada.")) << Textos()[1];
    Pulsar("btnAcercaDe");
    EXPECT_TRUE(dialogoVisto_);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArranqueSinProyecto,
    ::testing::Values(CasoArranque{"SinArgumento", "", "No se ha indicado ning\xC3\xBAn proyecto"},
                      CasoArranque{"NoExiste", "obra/Proyectos/Vivienda-Burgos/otra.xml",
                                   "No existe el fichero del proyecto "},
                      CasoArranque{"UnaCarpeta", "obra/Proyectos/Vivienda-Burgos",
                                   "No existe el fichero del proyecto "}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- One calculation at a time ---------------------------------------------------------------

// Lets every event waiting run, the user's input included, for a while.
void Esperar(int milisegundos) {
    QEventLoop bucle;
    QTimer::singleShot(milisegundos, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// While the engine runs the commands take no input, and the clicks that the X server delivered
// meanwhile ("Calcular" twice, "Ver resultados en demanda") are not carried out afterwards.
TEST_F(Aerovia, UnCalculoALaVezYLoPulsadoEntretantoNoSeHace) {
    if (QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "the clicks come from an X server";
    }
    Modo("lento 1500");
    Arrancar();
    Aceptar();
    std::vector<std::string> habilitados;
    int pulsados = 0;
    bool motorEnMarcha = false;
    // Once the engine started: the buttons looked at and clicked, once.
    QTimer durante;
    QObject::connect(&durante, &QTimer::timeout, [&] {
        if (Ejecuciones() == 0 || !durante.isActive()) {
            return;
        }
        durante.stop();
        // Its results not yet written.
        motorEnMarcha = !fs::exists(CarpetaProyecto() / "NewBDL_UMZ.RES");
        for (const char* nombre : {"btnGuardar", "btnDefinir", "btnCalcular", "btnResultados",
                                   "btnAyuda", "btnAcercaDe", "btnSalir"}) {
            if (Boton(nombre)->isEnabled()) {
                habilitados.emplace_back(nombre);
            }
        }
        for (const char* nombre : {"btnCalcular", "btnResultados", "btnCalcular"}) {
            QToolButton* boton = Boton(nombre);
            const QPoint punto = boton->mapTo(ventana_.get(), boton->rect().center());
            pulsados += ClicDelServidorX(ventana_->winId(), punto.x(), punto.y()) ? 1 : 0;
        }
    });
    durante.start(100);
    // A dialog that a late click opens is closed and counted.
    int dialogos = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++dialogos;
            dialogo->reject();
        }
    });
    vigia.start(20);

    Boton("btnCalcular")->click();
    EXPECT_TRUE(motorEnMarcha);
    EXPECT_EQ(pulsados, 3);
    EXPECT_TRUE(habilitados.empty()) << habilitados[0];
    Esperar(700);
    EXPECT_EQ(Ejecuciones(), 1);
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(Nuevos().empty()) << Nuevos()[0];
    EXPECT_TRUE(Boton("btnCalcular")->isEnabled());
    EXPECT_TRUE(Boton("btnResultados")->isEnabled());
    EXPECT_TRUE(Boton("btnGuardar")->isEnabled());
}

class FalloTrasUnExito : public Aerovia, public ::testing::WithParamInterface<CasoFallo> {};

// The results of an earlier run are not offered after a run that failed.
TEST_P(FalloTrasUnExito, LosResultadosSeDeshabilitan) {
    Arrancar();
    Aceptar();
    Pulsar("btnCalcular");
    ASSERT_TRUE(Boton("btnResultados")->isEnabled());
    Modo(GetParam().modo);
    Pulsar("btnCalcular");
    EXPECT_FALSE(Boton("btnResultados")->isEnabled());
    ASSERT_EQ(Nuevos().size(), 1U);
    EXPECT_TRUE(Nuevos()[0].starts_with(GetParam().mensaje)) << Nuevos()[0];
    EXPECT_EQ(Ejecuciones(), 2);
    // A success enables them again, and they open.
    Modo("exito");
    Pulsar("btnCalcular");
    EXPECT_TRUE(Boton("btnResultados")->isEnabled());
    Pulsar("btnResultados");
    EXPECT_TRUE(dialogoVisto_);
}

INSTANTIATE_TEST_SUITE_P(
    Modos, FalloTrasUnExito,
    ::testing::Values(CasoFallo{"SinMarca", "sin_marca", "Error en los c\xC3\xA1lculos"},
                      CasoFallo{"SeCae", "fallo", "Error en los c\xC3\xA1lculos"},
                      CasoFallo{"ResultadosCortados", "truncado",
                                "Fallo en lectura de resultados del edificio objeto"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
