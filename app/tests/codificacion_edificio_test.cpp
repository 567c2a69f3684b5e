// The building file as the user's editor leaves it: the sample with its bathroom named "Baño",
// written in Windows-1252 and re-saved as UTF-8 by a Linux editor, loads and prepares alike; a
// character Windows-1252 lacks stops the load, naming it; a ventilation element of the XML file
// that no floor or space claims is named at load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/geometria_sin_ventana.h"
#include "app/tests/prueba_aplicacion.h"
#include "app/ventana_aplicacion.h"
#include "app/vista_controlador.h"
#include "common/tests/dialogo_guion.h"
#include "common/tests/prueba_lista_errores.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/tozmira.h"

namespace {

namespace fs = std::filesystem;

constexpr char kBano[] = "Ba\xF1o";  // Windows-1252

void ReemplazarTodos(std::string& texto, std::string_view de, std::string_view a) {
    std::size_t n = 0;
    for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size())) {
        texto.replace(i, de.size(), a);
        ++n;
    }
    EXPECT_GT(n, 0U) << de;
}

// The values the bathroom was given at load.
struct Valores {
    bool activa;
    bool noHeredar;
    std::string grupo;
    std::string uso;
    std::string nivel;
    std::string rejilla;
    bool operator==(const Valores&) const = default;
};

class CodificacionEdificio : public PruebaAplicacion, public VentanaAplicacion {
  protected:
    void SetUp() override {
        PruebaAplicacion::SetUp();
        // The sample's bathroom "Bano" becomes "Baño", in the building file and in the XML file
        // (ISO-8859-1, as the host writes it).
        edificio_ = Leer(Bdl());
        ReemplazarTodos(edificio_, "\"Bano\"", std::string("\"") + kBano + "\"");
        xml_ = Leer(Xml());
        ReemplazarTodos(xml_, "OZ_Espacio_Bano>", std::string("OZ_Espacio_") + kBano + ">");
    }
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacion::TearDown();
    }
    void PonerTitulo(const std::string&) override {}
    void MostrarAceptarGeometria() override {}

    fs::path Bdl() const { return CarpetaProyecto() / "NewBDL_UMZ.INP"; }

    void Cargar(const std::string& edificio, const std::string& xml) {
        ASSERT_TRUE(plataforma::EscribirFichero(Bdl(), edificio));
        ASSERT_TRUE(plataforma::EscribirFichero(Xml(), xml));
        fs::remove(ConExtension(Bdl(), ".OZMIRA"));
        controlador_.reset();
        controlador_ = std::make_unique<VistaControlador>(
            *this, [] { return std::make_unique<GeometriaSinVentana>(); },
            ConGuion<VistaDatosGenerales>());
        controlador_->CargarProyecto(Xml());
    }

    Valores DelBano() {
        ObjetoBase* planta = ObtenerEdificio("Edificio").BuscarPorNombre("Planta-Primera");
        const auto* bano = planta == nullptr
                               ? nullptr
                               : dynamic_cast<const Espacio*>(planta->BuscarPorNombre(kBano));
        EXPECT_NE(bano, nullptr);
        if (bano == nullptr) {
            return {};
        }
        return {bano->ventilacionActiva,        bano->noHeredar,
                bano->grupoVentilacionDefecto,  bano->usoEspaciosDefecto,
                bano->nivelVentilacionAsignado, bano->rejillaVentilacionAsignado};
    }

    // "Calcular" up to the engine: the engine input it writes, the engine a program that does
    // nothing.
    std::string EntradaDelMotor() {
        RutasVentilacion rutas = controlador_->Rutas();
        rutas.motor = "/bin/true";
        TOZMIRA& ozmira = TOZMIRA::Instancia();
        ozmira.FijarRutas(rutas);
        EXPECT_EQ(ozmira.PrepararDatos(), Preparacion::Preparada) << Textos().back();
        ozmira.Calcular();
        return Leer(ConExtension(Bdl(), ".OZMIRA"));
    }

    std::string edificio_;
    std::string xml_;
    std::unique_ptr<VistaControlador> controlador_;
};

// Read as UTF-8, the bathroom keeps its own values (not its floor's), and the engine gets the
// same Windows-1252 bytes from either file, its name one byte as the lines the calculation adds.
TEST_F(CodificacionEdificio, UnEdificioGuardadoEnUtf8SeLeeComoElDeWindows1252) {
    const Valores propios{true,   true,           "Zonas h\xFAmedas",
                          "Aseo", "Simple nivel", "Higrorregulable"};
    Cargar(edificio_, xml_);
    EXPECT_EQ(DelBano(), propios);
    const std::vector<std::string> avisos = Textos();
    const std::string entrada = EntradaDelMotor();
    ASSERT_NE(entrada, "<no existe>");
    EXPECT_NE(entrada.find(std::string("\"") + kBano + "\" = SPACE\r\n"), std::string::npos);
    EXPECT_NE(entrada.find("VENTILATION-SPACE-TYPE = BA\xD1O"), std::string::npos);

    mensajes_ = plataforma::MensajesRegistrados();
    Cargar(plataforma::Utf8DesdeCp1252(edificio_), xml_);
    EXPECT_EQ(DelBano(), propios);
    EXPECT_EQ(Textos(), avisos);
    EXPECT_EQ(EntradaDelMotor(), entrada);
}

// A character Windows-1252 lacks would reach the engine as another name: the load stops naming
// its line and the character, and nothing is written.
TEST_F(CodificacionEdificio, UnCaracterQueWindows1252NoTieneSeNombraYNoSeLee) {
    std::string edificio = plataforma::Utf8DesdeCp1252(edificio_);
    ReemplazarTodos(edificio, "Ba\xC3\xB1o", "Ba\xC5\x99o");  // "Bařo"
    const auto linea =
        1 + std::count(edificio.begin(),
                       edificio.begin() + static_cast<std::ptrdiff_t>(edificio.find("Ba\xC5\x99o")),
                       '\n');
    Cargar(edificio, xml_);
    const std::string sinLeer =
        "No se ha le\xC3\xAD"
        "do el edificio del fichero " +
        Bdl().string() + ": la l\xC3\xADnea " + std::to_string(linea) +
        " tiene el car\xC3\xA1"
        "cter \"\xC5\x99\" (U+0159), que Windows-1252 no tiene, la "
        "codificaci\xC3\xB3n de la entrada del c\xC3\xA1lculo; "
        "c\xC3\xA1mbielo en el fichero.";
    EXPECT_EQ(Textos(), std::vector<std::string>{sinLeer});
    EXPECT_EQ(ObtenerEdificio("Edificio").NumeroHijos(), 0);

    EXPECT_FALSE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), xml_);
    EXPECT_EQ(Leer(Bdl()), edificio);
}

struct CasoSinReclamar {
    const char* nombre;
    const char* de;  // an element of the sample's XML file
    const char* a;   // renamed to one no floor or space of the building has
};

class SinReclamar : public CodificacionEdificio,
                    public ::testing::WithParamInterface<CasoSinReclamar> {};

// An element no floor or space claims is named at load, in the message and the error list, and
// its values go to no one.
TEST_P(SinReclamar, SeNombraAlCargar) {
    std::string xml = xml_;
    ReemplazarTodos(xml, GetParam().de, GetParam().a);
    Cargar(edificio_, xml);
    const std::string elemento = std::string(GetParam().a).substr(0, std::strlen(GetParam().a) - 1);
    const std::vector<std::string> textos = Textos();
    ASSERT_FALSE(textos.empty());
    EXPECT_TRUE(std::ranges::any_of(textos, [&](const std::string& t) {
        return t.find(
                   " de ninguna planta ni espacio del edificio (ninguno se llama as\xC3\xAD; "
                   "sus valores no se usan):\n" +
                   plataforma::Utf8DesdeCp1252(elemento)) != std::string::npos;
    })) << textos.front();
    const std::string lista = Leer(Temporales() / "Tessvo.log");
    const std::vector<std::string> hallazgos = MensajesDeLista(lista);
    EXPECT_TRUE(std::ranges::any_of(hallazgos, [&](const std::string& h) {
        return h.ends_with(": elemento " + elemento +
                           ": ninguna planta ni espacio del edificio se llama as\xED; sus valores "
                           "no se usan");
    })) << lista;
    EXPECT_EQ(CategoriasSinMarcar(lista), std::vector<std::string>{}) << lista;
}

INSTANTIATE_TEST_SUITE_P(Casos, SinReclamar,
                         ::testing::Values(CasoSinReclamar{"Espacio", "OZ_Espacio_Ba\xF1o>",
                                                           "OZ_Espacio_Aseo\xF1>"},
                                           CasoSinReclamar{"Planta", "OZ_Planta_Planta-Primera>",
                                                           "OZ_Planta_Planta-Segunda>"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
