// Two windows (or the host, or an editor) on one project: "Guardar" and "Calcular" never write
// over a project file that changed on disk since this window read it without asking, and the
// answer that keeps the file on disk is the default; what this window wrote itself asks nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/geometria_sin_ventana.h"
#include "app/tests/prueba_aplicacion.h"
#include "app/ventana_aplicacion.h"
#include "app/vista_controlador.h"
#include "common/tests/dialogo_guion.h"
#include "model/edificio.h"
#include "platform/ficheros.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/tozmira.h"

namespace {

namespace fs = std::filesystem;

class ProyectoEnDisco : public PruebaAplicacion, public VentanaAplicacion {
  protected:
    void SetUp() override {
        PruebaAplicacion::SetUp();
        controlador_ = std::make_unique<VistaControlador>(
            *this, [] { return std::make_unique<GeometriaSinVentana>(); },
            ConGuion<VistaDatosGenerales>());
        controlador_->CargarProyecto(Xml());
        cargado_ = mensajes_.Llamadas().size();
    }
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacion::TearDown();
    }
    void PonerTitulo(const std::string&) override {}
    void MostrarAceptarGeometria() override {}

    fs::path Bdl() const { return CarpetaProyecto() / "NewBDL_UMZ.INP"; }

    // What another window does: the building's default group changed and saved.
    std::string OtraVentanaGuarda() {
        std::string xml = Leer(Xml());
        const std::string de = "<grupoEspaciosDefectoOZMIRA>Dormitorios<";
        const std::size_t i = xml.find(de);
        EXPECT_NE(i, std::string::npos);
        xml.replace(i, de.size(), "<grupoEspaciosDefectoOZMIRA>Zonas h\xFAmedas<");
        EXPECT_TRUE(plataforma::EscribirFichero(Xml(), xml));
        return xml;
    }

    // The messages since the load.
    std::vector<plataforma::MensajesRegistrados::Llamada> Nuevas() const {
        const auto& llamadas = mensajes_.Llamadas();
        return {llamadas.begin() + static_cast<std::ptrdiff_t>(cargado_), llamadas.end()};
    }

    // The question, with the files it names.
    static std::string Pregunta(const std::vector<fs::path>& cambiados, bool calcular) {
        std::string texto =
            "Desde que esta ventana ley\xC3\xB3 el proyecto, otro programa u otra ventana ha "
            "cambiado:";
        for (const fs::path& ruta : cambiados) {
            texto += "\n" + ruta.string();
        }
        return texto +
               (calcular
                    ? "\n\n\xC2\xBF"
                      "Calcular de todos modos? El c\xC3\xA1lculo toma el edificio del "
                      "fichero tal como est\xC3\xA1 ahora, no el de esta ventana, y escribe "
                      "su caracterizaci\xC3\xB3n en el XML."
                    : "\n\n\xC2\xBFGuardar de todos modos? Los valores de ventilaci\xC3\xB3n "
                      "de esta ventana sustituir\xC3\xA1n a los que se guardaron all\xC3\xAD.");
    }

    void EsLaPregunta(const plataforma::MensajesRegistrados::Llamada& llamada,
                      const std::string& texto) {
        EXPECT_EQ(llamada.texto, texto);
        EXPECT_EQ(llamada.titulo, "Advertencia");
        EXPECT_EQ(llamada.botones, plataforma::Botones::SiNoPorDefectoNo);
        EXPECT_EQ(llamada.icono, plataforma::Icono::Aviso);
    }

    std::unique_ptr<VistaControlador> controlador_;
    std::size_t cargado_ = 0;
};

// The first window set the default group and saved; this one, untouched, does not write the old
// group back unless told to.
TEST_F(ProyectoEnDisco, GuardarPreguntaAntesDeEscribirEncimaDeOtraVentana) {
    const std::string suyo = OtraVentanaGuarda();
    EXPECT_FALSE(controlador_->GuardarXML(Xml()));  // closed or "No": the recorder's "Aceptar"
    ASSERT_EQ(Nuevas().size(), 1U);
    EsLaPregunta(Nuevas()[0], Pregunta({Xml()}, false));
    EXPECT_EQ(Leer(Xml()), suyo);

    mensajes_ = plataforma::MensajesRegistrados(plataforma::Respuesta::Si);
    cargado_ = 0;
    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    ASSERT_EQ(Nuevas().size(), 1U);
    EXPECT_NE(Leer(Xml()).find("<grupoEspaciosDefectoOZMIRA>Dormitorios<"), std::string::npos);
    // What it wrote itself is what it read now.
    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Nuevas().size(), 1U);
}

struct CasoCalcular {
    const char* nombre;
    bool xml;       // another window saved the XML file
    bool edificio;  // an editor saved the building file
};

class CalcularConCambios : public ProyectoEnDisco,
                           public ::testing::WithParamInterface<CasoCalcular> {};

// "Calcular" copies the building file and writes the XML file: changed since the load, either is
// named, and the default answer calculates nothing and writes nothing; "Sí" calculates.
TEST_P(CalcularConCambios, PreguntaYPorDefectoNoEscribeNada) {
    std::vector<fs::path> cambiados;
    std::string xml = Leer(Xml());
    if (GetParam().xml) {
        xml = OtraVentanaGuarda();
        cambiados.push_back(Xml());
    }
    std::string edificio = Leer(Bdl());
    if (GetParam().edificio) {
        edificio += "$ guardado por un editor\r\n";
        ASSERT_TRUE(plataforma::EscribirFichero(Bdl(), edificio));
        cambiados.push_back(Bdl());
    }
    EXPECT_EQ(controlador_->PrepararCalculo(), Preparacion::Rechazada);
    ASSERT_EQ(Nuevas().size(), 1U);
    EsLaPregunta(Nuevas()[0], Pregunta(cambiados, true));
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_EQ(Leer(Bdl()), edificio);
    for (const fs::path& escrito : {Temporales() / "OZMIRA.log", Temporales() / "OZMIRA_TMP.TMP",
                                    ConExtension(Bdl(), ".CALCULANDO")}) {
        EXPECT_FALSE(fs::exists(escrito)) << escrito;
    }

    mensajes_ = plataforma::MensajesRegistrados(plataforma::Respuesta::Si);
    cargado_ = 0;
    EXPECT_EQ(controlador_->PrepararCalculo(), Preparacion::Preparada);
    ASSERT_EQ(Nuevas().size(), 1U);
    EXPECT_NE(Leer(Xml()), xml);  // its characterization
    EXPECT_TRUE(fs::exists(Temporales() / "OZMIRA.log"));
    // The XML file as the calculation left it is this window's: "Guardar" asks nothing of it.
    EXPECT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Nuevas().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Casos, CalcularConCambios,
                         ::testing::Values(CasoCalcular{"ElXml", true, false},
                                           CasoCalcular{"ElEdificio", false, true},
                                           CasoCalcular{"LosDos", true, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Nothing changed on disk: nothing is asked, and the calculation's own write of the XML file
// asks nothing of the next one.
TEST_F(ProyectoEnDisco, SinCambiosNoSePreguntaNada) {
    EXPECT_EQ(controlador_->PrepararCalculo(), Preparacion::Preparada);
    TOZMIRA::LiberarInstancia();  // the run that would follow, ended
    EXPECT_EQ(controlador_->PrepararCalculo(), Preparacion::Preparada);
    EXPECT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_TRUE(Nuevas().empty());
}

}  // namespace
