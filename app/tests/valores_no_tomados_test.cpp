// Every place where the load of the building file does not take a value as written (a number it
// cannot read or out of its range, a position beyond the map, a level it cannot place, a vertex
// that is not two numbers): the engine reads that file itself and would get the value as
// written. Each is named in the error list, and "Calcular" refuses naming element, key and
// value before it writes anything. The sample and its twin in site coordinates, turned.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "ventilation/tozmira.h"

namespace {

namespace fs = std::filesystem;

struct CasoValor {
    const char* nombre;
    const char* bloque = nullptr;  // the header line the change is made after
    const char* de = nullptr;      // the text in that block, as the sample writes it
    const char* a = nullptr;       // what it becomes
    // Element, key and value as the refusal names them (`"P" = FLOOR: Z = 1e20`), Windows-1252.
    const char* nombrado = nullptr;
    const char* hallazgo = nullptr;  // what the error list's line says, when not that
};

struct Caso {
    CasoValor valor;
    bool enSitio;  // the building at (440012.37, 4474012.37), turned 23 degrees
};

class ValoresNoTomados : public PruebaAplicacionCon<Caso>, public VentanaAplicacion {
  protected:
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacionCon<Caso>::TearDown();
    }
    void PonerTitulo(const std::string&) override {}
    void MostrarAceptarGeometria() override {}

    // The sample's building file, in site coordinates when asked, then with the change.
    std::string Edificio(const CasoValor* cambio) const {
        std::string texto = Leer(CarpetaProyecto() / "NewBDL_UMZ.INP");
        const auto cambiar = [&texto](std::string_view tras, std::string_view de,
                                      std::string_view a) {
            const std::size_t bloque = texto.find(tras);
            const std::size_t i = bloque == std::string::npos ? bloque : texto.find(de, bloque);
            if (i != std::string::npos) {
                texto.replace(i, de.size(), a);
            }
            return i != std::string::npos;
        };
        if (cambio != nullptr) {
            EXPECT_TRUE(cambiar(cambio->bloque, cambio->de, cambio->a)) << cambio->de;
        }
        if (GetParam().enSitio) {
            cambiar("= BUILD-PARAMETERS", "X-REF     = 0.000000", "X-REF     = 440012.37");
            cambiar("= BUILD-PARAMETERS", "Y-REF     = 0.000000", "Y-REF     = 4474012.37");
            cambiar("= BUILD-PARAMETERS", "AZIMUTH   = 0.000000", "AZIMUTH   = 23");
        }
        return texto;
    }

    Preparacion Cargar(const std::string& edificio) {
        EXPECT_TRUE(plataforma::EscribirFichero(CarpetaProyecto() / "NewBDL_UMZ.INP", edificio));
        controlador_ = std::make_unique<VistaControlador>(
            *this, [] { return std::make_unique<GeometriaSinVentana>(); },
            ConGuion<VistaDatosGenerales>());
        controlador_->CargarProyecto(Xml());
        TOZMIRA& ozmira = TOZMIRA::Instancia();
        ozmira.FijarRutas(controlador_->Rutas());
        return ozmira.PrepararDatos();
    }

    std::unique_ptr<VistaControlador> controlador_;
};

TEST_P(ValoresNoTomados, SeNombranYCalcularSeNiegaSinEscribirNada) {
    const CasoValor& c = GetParam().valor;
    const std::string xml = Leer(Xml());
    const std::string edificio = Edificio(&c);
    ASSERT_EQ(Cargar(edificio), Preparacion::Rechazada) << Leer(Temporales() / "Tessvo.log");

    const std::string lista = Leer(Temporales() / "Tessvo.log");
    const std::vector<std::string> hallazgos = MensajesDeLista(lista);
    const char* hallazgo = c.hallazgo != nullptr ? c.hallazgo : c.nombrado;
    EXPECT_TRUE(std::ranges::any_of(hallazgos, [&](const std::string& h) {
        return h.find(hallazgo) != std::string::npos;
    })) << hallazgo;
    // Every finding marks its category, whichever kind lists it.
    EXPECT_EQ(CategoriasSinMarcar(lista), std::vector<std::string>{}) << lista;

    const std::string rechazo = Textos().back();
    EXPECT_TRUE(rechazo.starts_with("Al cargar el proyecto no se tomaron")) << rechazo;
    EXPECT_NE(rechazo.find("\n" + plataforma::Utf8DesdeCp1252(c.nombrado) + "\n"),
              std::string::npos)
        << rechazo;
    EXPECT_TRUE(rechazo.ends_with("No se ha calculado nada.")) << rechazo;

    // Nothing written: the project, the building file the engine reads, the scratch files.
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_EQ(Leer(CarpetaProyecto() / "NewBDL_UMZ.INP"), edificio);
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA_TMP.TMP"));
}

class SinCambio : public ValoresNoTomados {};

// The same building as written calculates: the refusal is the changed value's. Its two findings,
// the trombe wall the load does not read and the window on it, mark their categories alone.
TEST_P(SinCambio, SeCalcula) {
    ASSERT_EQ(Cargar(Edificio(nullptr)), Preparacion::Preparada);
    const std::string lista = Leer(Temporales() / "Tessvo.log");
    EXPECT_TRUE(
        lista.starts_with("EDIFICIO  =bien\r\n"
                          "PLANTA    =bien\r\n"
                          "ESPACIO   =bien\r\n"
                          "MUROEXT   =bien\r\n"
                          "MUROINT   =bien\r\n"
                          "MUROCT    =bien\r\n"
                          "MUROTR    =mal\r\n"
                          "VENTANA   =mal\r\n"
                          "HUECO     =bien\r\n"
                          "CONDICION =bien\r\n"))
        << lista;
    EXPECT_EQ(CategoriasSinMarcar(lista), std::vector<std::string>{}) << lista;
}

class DatosGeneralesQueFaltan : public ValoresNoTomados {};

// A building file without its GENERAL-DATA block, or whose block lacks the climate zone: the
// load names the file and what it lacks, and "Calcular" refuses naming that cause.
TEST_P(DatosGeneralesQueFaltan, SeNombranAlCargarYCalcularSeNiega) {
    struct Falta {
        bool bloqueEntero;
        const char* lista;    // the error list's finding, Windows-1252
        const char* rechazo;  // the refusal's cause, UTF-8
    };
    const Falta kFaltas[] = {
        {true,
         " no tiene bloque GENERAL-DATA: le faltan el fichero meteorol\xF3gico "
         "(ArchivoMetSel) y la zona clim\xE1tica (ZONE) del c\xE1lculo. Se toman los datos "
         "generales por defecto. \"Calcular\" no calcula as\xED.",
         " no tiene bloque GENERAL-DATA: le faltan el fichero meteorol\xC3\xB3gico (ArchivoMetSel) "
         "y la zona clim\xC3\xA1tica (ZONE) del c\xC3\xA1lculo. No se ha calculado nada."},
        {false, " le falta la zona clim\xE1tica (ZONE). \"Calcular\" no calcula as\xED.",
         " le falta la zona clim\xC3\xA1tica (ZONE). No se ha calculado nada."},
    };
    // Read once: each load writes its own building file.
    const std::string muestra = Edificio(nullptr);
    for (const Falta& falta : kFaltas) {
        std::string edificio = muestra;
        const std::size_t bloque = edificio.find("\"DATOS GENERALES\" = GENERAL-DATA");
        ASSERT_NE(bloque, std::string::npos);
        if (falta.bloqueEntero) {
            edificio.erase(bloque, edificio.find("..", bloque) + 2 - bloque);
        } else {
            const std::size_t zona = edificio.find("ZONE ", bloque);
            edificio.erase(zona, edificio.find('\n', zona) + 1 - zona);
        }
        const std::string xml = Leer(Xml());
        ASSERT_EQ(Cargar(edificio), Preparacion::Rechazada) << falta.lista;
        const std::string ruta = (CarpetaProyecto() / "NewBDL_UMZ.INP").string();
        const std::vector<std::string> hallazgos =
            MensajesDeLista(Leer(Temporales() / "Tessvo.log"));
        EXPECT_TRUE(std::ranges::any_of(hallazgos, [&](const std::string& h) {
            return h.ends_with(ruta + falta.lista);
        })) << ::testing::PrintToString(hallazgos);
        EXPECT_TRUE(Textos().back().ends_with(ruta + falta.rechazo)) << Textos().back();
        EXPECT_EQ(Leer(Xml()), xml);
        EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
        controlador_.reset();
    }
}

const CasoValor kValores[] = {
    // The general data, read from the same file.
    {"AltitudNoNumerica", "= GENERAL-DATA", "ALTITUDE          =            861",
     "ALTITUDE          =           861m", "\"DATOS GENERALES\" = GENERAL-DATA: ALTITUDE = 861m"},
    // The project's defaults.
    {"DefectoNoNumerico", "= DEFECTOS", "VAnchura        =            1.2",
     "VAnchura        =            1,2", "\"Por Defecto\" = DEFECTOS: VAnchura = 1,2"},
    // An operating condition's.
    {"FactorNoNumerico", "\"Residencial\" = SYSTEM-CONDITIONS", "HEATING-PONDERATION = 1",
     "HEATING-PONDERATION = uno", "\"Residencial\" = SYSTEM-CONDITIONS: HEATING-PONDERATION = uno"},
    {"MasPerfilesQueCostes", "= DEFECTOS", "VAnchura        =            1.2",
     "VAnchura = 1.2\n   NPERF = 3\n   CostePerfiles = ( 10, 20 )",
     "\"Por Defecto\" = DEFECTOS: NPERF = 3", "EDIFICIO: Por Defecto: NPERF = 3"},
    // The building's block.
    {"XRefFueraDelMapa", "= BUILD-PARAMETERS", "X-REF     = 0.000000", "X-REF     = 1e308",
     "\"Edificio\" = BUILD-PARAMETERS: X-REF = 1e308"},
    {"AzimutNoNumerico", "= BUILD-PARAMETERS", "AZIMUTH   = 0.000000", "AZIMUTH   = 2,3",
     "\"Edificio\" = BUILD-PARAMETERS: AZIMUTH = 2,3"},
    {"EnteroNoNumerico", "= BUILD-PARAMETERS", "CLASE-HIGROMETRIA  = 3",
     "CLASE-HIGROMETRIA  = tres", "\"Edificio\" = BUILD-PARAMETERS: CLASE-HIGROMETRIA = tres"},
    // A floor's.
    {"AlturaDeEspaciosNegativa", "\"Planta-Primera\" = FLOOR", "SPACE-HEIGHT  =            2.6",
     "SPACE-HEIGHT  =           -2.6", "\"Planta-Primera\" = FLOOR: SPACE-HEIGHT = -2.6"},
    {"AlturaDePlantaFueraDeRango", "\"Planta-Primera\" = FLOOR", "FLOOR-HEIGHT  =            2.9",
     "FLOOR-HEIGHT  =            200", "\"Planta-Primera\" = FLOOR: FLOOR-HEIGHT = 200"},
    {"MultiplicadorDePlantaCero", "\"Planta-Primera\" = FLOOR", "MULTIPLIER    = 1",
     "MULTIPLIER    = 0", "\"Planta-Primera\" = FLOOR: MULTIPLIER = 0"},
    {"CotaDePlantaImposible", "\"Planta-Primera\" = FLOOR", "Z             =               3",
     "Z             =            1e20", "\"Planta-Primera\" = FLOOR: Z = 1e20"},
    {"CotaDePlantaNoNumerica", "\"Planta-Primera\" = FLOOR", "Z             =               3",
     "Z             =             nan", "\"Planta-Primera\" = FLOOR: Z = nan"},
    {"DesplazamientoDePlantaFueraDelMapa", "\"Planta-Primera\" = FLOOR",
     "Z             =               3", "Z = 3\n      X = 2e8",
     "\"Planta-Primera\" = FLOOR: X = 2e8"},
    // A space's.
    {"DesplazamientoDeEspacioFueraDelMapa", "\"Dormitorios\" = SPACE",
     "X                 =              0", "X                 =          1e308",
     "\"Dormitorios\" = SPACE: X = 1e308"},
    {"AlturaDeEspacioCero", "\"Dormitorios\" = SPACE", "X                 =              0",
     "X = 0\n            HEIGHT = 0", "\"Dormitorios\" = SPACE: HEIGHT = 0"},
    {"TipoDeEspacioDesconocido", "\"Dormitorios\" = SPACE", "TYPE              = CONDITIONED",
     "TYPE              = CONDICIONADO", "\"Dormitorios\" = SPACE: TYPE = CONDICIONADO"},
    // A level beyond any drawing, named as written ("Coordenadas err\xF3neas" of its roof).
    {"CotaDeEspacioImposible", "\"Dormitorios\" = SPACE", "X                 =              0",
     "X = 0\n            Z = 1.5E+07", "\"Dormitorios\" = SPACE: Z = 1.5E+07"},
    {"MultiplicadorDeEspacioCero", "\"Dormitorios\" = SPACE", "MULTIPLIER        = 1",
     "MULTIPLIER        = 0", "\"Dormitorios\" = SPACE: MULTIPLIER = 0"},
    {"CotaDeEspacioNoNumerica", "\"Dormitorios\" = SPACE", "X                 =              0",
     "X = 0\n            Z = 0x3", "\"Dormitorios\" = SPACE: Z = 0x3"},
    {"RealDeEspacioNoNumerico", "\"Dormitorios\" = SPACE", "AIR-CHANGES/HR        = 0.630000",
     "AIR-CHANGES/HR        = 0.63abc", "\"Dormitorios\" = SPACE: AIR-CHANGES/HR = 0.63abc"},
    // An enclosure's and a window's.
    {"InclinacionNoNumerica", "\"Cubierta-Dormitorios\" = ROOF", "LOCATION",
     "TILT = llano\n LOCATION", "\"Cubierta-Dormitorios\" = ROOF: TILT = llano"},
    {"CotaDeCubiertaImposible", "\"Cubierta-Dormitorios\" = ROOF", "LOCATION",
     "Z = 1E20\n LOCATION", "\"Cubierta-Dormitorios\": Z = 1E20"},
    {"AlturaDeCubiertaImposible", "\"Cubierta-Dormitorios\" = ROOF", "LOCATION",
     "HEIGHT = 25000.0\n LOCATION", "\"Cubierta-Dormitorios\": HEIGHT = 25000.0"},
    {"MuroEnUnLadoQueSuEspacioNoTiene", "\"Fachada-Sur-PB\" = EXTERIOR-WALL", "SPACE-V1",
     "SPACE-V9", "\"Fachada-Sur-PB\": LOCATION = SPACE-V9",
     "MURO EXTERIOR: Fachada-Sur-PB: est\xE1 en el lado V9"},
    {"AlturaDeVentanaNegativa", "\"Ventana-Estar\" = WINDOW", "HEIGHT         =            1.4",
     "HEIGHT         =           -1.4", "\"Ventana-Estar\" = WINDOW: HEIGHT = -1.4"},
    {"CoeficientesDeMas", "\"Ventana-Estar\" = WINDOW",
     "COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)", "COEFF = ( 1, 1, 1, 1, 0.5)",
     "\"Ventana-Estar\" = WINDOW: COEFF = ( 1, 1, 1, 1, 0.5 )",
     "VENTANA: Ventana-Estar: COEFF tiene 5 valores"},
    {"CoeficienteNoNumerico", "\"Ventana-Estar\" = WINDOW",
     "COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)", "COEFF = ( 1, 1, uno, 1)",
     "\"Ventana-Estar\" = WINDOW: COEFF = ( 1, 1, uno, 1)"},
    // The project's libraries, read from the same file.
    {"ConductividadConComaDecimal", "\"Mortero de cemento\" = MATERIAL",
     "CONDUCTIVITY  =           0.55", "CONDUCTIVITY  =           0,55",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY = 0,55"},
    {"EspesorDeCapaNoNumerico", "\"Fachada-LP-PUR\" = LAYERS",
     "THICKNESS = ( 0.015, 0.115, 0.05, 0.05, 0.07, 0.015)",
     "THICKNESS = ( 0.015, abc, 0.05, 0.05, 0.07, 0.015)",
     "\"Fachada-LP-PUR\" = LAYERS: THICKNESS = ( 0.015, abc, 0.05, 0.05, 0.07, 0.015)"},
    {"ConductanciaDeMarcoConComaDecimal", "\"PVC dos camaras\" = NAME-FRAME",
     "FRAME-CONDUCT =            2.2", "FRAME-CONDUCT =            2,2",
     "\"PVC dos camaras\" = NAME-FRAME: FRAME-CONDUCT = 2,2"},
    {"FactorSolarNoNumerico", "\"Doble-4-12-4\" = GLASS-TYPE", "SHADING-COEF      =           0.86",
     "SHADING-COEF      =           0.86x", "\"Doble-4-12-4\" = GLASS-TYPE: SHADING-COEF = 0.86x"},
    // Numbers of the blocks the engine reads that the load has no use for.
    {"ConductanciaDeMarcoDeVentanaNoNumerica", "\"Ventana-Estar\" = WINDOW",
     "FRAME-CONDUCT =            2.2", "FRAME-CONDUCT =            abc",
     "\"Ventana-Estar\" = WINDOW: FRAME-CONDUCT = abc"},
    {"PermeabilidadDeVentanaNoNumerica", "\"Ventana-Estar\" = WINDOW",
     "INF-COEF       =              9", "INF-COEF       =            abc",
     "\"Ventana-Estar\" = WINDOW: INF-COEF = abc"},
    {"ResistenciaAlVaporConComaDecimal", "\"Camara de aire sin ventilar 5 cm\" = MATERIAL",
     "VAPOUR-RESISTANCE =           0.05", "VAPOUR-RESISTANCE =           0,05",
     "\"Camara de aire sin ventilar 5 cm\" = MATERIAL: VAPOUR-RESISTANCE = 0,05"},
    {"PotenciaMaximaMasAllaDeLaPrecisionSimple", "\"Residencial\" = SYSTEM-CONDITIONS",
     "ZONAL-ZONE-METHOD = FULLY-MIXED", "ZONAL-ZONE-METHOD = FULLY-MIXED\n   MAX-HEAT-RATE = -1e40",
     "\"Residencial\" = SYSTEM-CONDITIONS: MAX-HEAT-RATE = -1e40"},
    {"MesDeCalefaccionNoEntero", "= BUILD-PARAMETERS",
     "HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)",
     "HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12.5)",
     "\"Edificio\" = BUILD-PARAMETERS: HEATING-PERIOD = ( 1, 2, 3, 4, 5, 10, 11, 12.5)"},
    // A block whose header has tabs around its "=", which the engine finds by its name.
    {"SegundoMaterialConTabuladoresYUnValorNoNumerico", "\"Mortero de cemento\" = MATERIAL",
     "\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\"\t=\tMATERIAL\n    CONDUCTIVITY  =            abc\n    ..\n"
     "\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY = abc"},
    {"HorarioDiarioConTabuladoresYUnIndiceConDecimales", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD",
     "\"S_GARAJE_INF\" = WEEK-SCHEDULE-PD",
     "\"D_GARAJE_INF\" =\tDAY-SCHEDULE-PD\n   TYPE = FRACTION\n   INDEX = 9.5\n"
     "   VALUES = ( 1 )\n   ..\n\"S_GARAJE_INF\" = WEEK-SCHEDULE-PD",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 9.5"},
    // A later block of a name the project's library already holds: judged itself.
    {"SegundoMaterialDeUnNombre", "\"Mortero de cemento\" = MATERIAL",
     "\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\" = MATERIAL\n    CONDUCTIVITY  =            abc\n    ..\n"
     "\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY = abc"},
    {"SegundaComposicionDeUnNombre", "\"Fachada-LP-PUR\" = LAYERS",
     "\"Fachada-LP-Sin-Aislar\" = LAYERS",
     "\"Fachada-LP-PUR\" = LAYERS\n    MATERIAL     = (\"Mortero de cemento\")\n"
     "    THICKNESS = ( abc )\n..\n\"Fachada-LP-Sin-Aislar\" = LAYERS",
     "\"Fachada-LP-PUR\" = LAYERS: THICKNESS = ( abc )"},
    {"SegundoVidrioDeUnNombre", "\"Doble-4-12-4\" = GLASS-TYPE",
     "\"Bajo-Emisivo-4-16-4\" = GLASS-TYPE",
     "\"Doble-4-12-4\" = GLASS-TYPE\n    SHADING-COEF      =            abc\n    ..\n"
     "\"Bajo-Emisivo-4-16-4\" = GLASS-TYPE",
     "\"Doble-4-12-4\" = GLASS-TYPE: SHADING-COEF = abc"},
    {"SegundoMarcoDeUnNombre", "\"PVC dos camaras\" = NAME-FRAME",
     "\"Metalico sin RPT\" = NAME-FRAME",
     "\"PVC dos camaras\" = NAME-FRAME\n    FRAME-CONDUCT =            abc\n    ..\n"
     "\"Metalico sin RPT\" = NAME-FRAME",
     "\"PVC dos camaras\" = NAME-FRAME: FRAME-CONDUCT = abc"},
    {"SegundoHuecoDeUnNombre", "\"Hueco-Doble-PVC\" = GAP", "\"Hueco-BE-PVC\" = GAP",
     "\"Hueco-Doble-PVC\" = GAP\n    INF-COEF      =            abc\n    ..\n"
     "\"Hueco-BE-PVC\" = GAP",
     "\"Hueco-Doble-PVC\" = GAP: INF-COEF = abc"},
    // A day schedule's slot among the annual schedule's ten, and its hours.
    {"IndiceDeHorarioDiarioDiez", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD", "TYPE = FRACTION",
     "TYPE = FRACTION\n   INDEX = 10", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 10"},
    {"IndiceDeHorarioDiarioNegativo", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD", "TYPE = FRACTION",
     "TYPE = FRACTION\n   INDEX = -1", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = -1"},
    {"ValorDeHorarioDiarioNoNumerico", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD", "VALUES = ( 1 )",
     "VALUES = ( 1x )", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: VALUES = ( 1x )"},
    // Lists read as written.
    {"CoeficienteMasAllaDeLaPrecisionSimple", "\"Ventana-Estar\" = WINDOW",
     "COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)", "COEFF = ( 1, 4e38, 1, 1)",
     "\"Ventana-Estar\" = WINDOW: COEFF = ( 1, 4e38, 1, 1)"},
    {"EspesorMasAllaDeLaPrecisionSimple", "\"Fachada-LP-PUR\" = LAYERS",
     "THICKNESS = ( 0.015, 0.115, 0.05, 0.05, 0.07, 0.015)",
     "THICKNESS = ( 0.015, 1e39, 0.05, 0.05, 0.07, 0.015)",
     "\"Fachada-LP-PUR\" = LAYERS: THICKNESS = ( 0.015, 1e39, 0.05, 0.05, 0.07, 0.015)"},
    {"CoeficientesSinParentesis", "\"Ventana-Estar\" = WINDOW",
     "COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)", "COEFF = 0.5, 0.5, 0.5, 0.5",
     "\"Ventana-Estar\" = WINDOW: COEFF = 0.5, 0.5, 0.5, 0.5"},
    // Before VIGENCIA's list, which is never taken for it.
    {"EspesoresSinParentesis", "\"Fachada-LP-PUR\" = LAYERS",
     "THICKNESS = ( 0.015, 0.115, 0.05, 0.05, 0.07, 0.015)",
     "THICKNESS = 0.015, 0.115, 0.05, 0.05, 0.07, 0.015",
     "\"Fachada-LP-PUR\" = LAYERS: THICKNESS = 0.015, 0.115, 0.05, 0.05, 0.07, 0.015"},
    {"SieteEspesoresParaSeisMateriales", "\"Fachada-LP-PUR\" = LAYERS",
     "THICKNESS = ( 0.015, 0.115, 0.05, 0.05, 0.07, 0.015)",
     "THICKNESS = ( 0.015, 0,115, 0.05, 0.05, 0.07, 0.015)",
     "\"Fachada-LP-PUR\" = LAYERS: THICKNESS = ( 0.015, 0,115, 0.05, 0.05, 0.07, 0.015)"},
    // An outline's vertex.
    // An outline within the map whose roof no drawing can hold ("Coordenadas erróneas").
    {"ContornoDeMasDe2000m", "\"Poligono-6x3\" = POLYGON", "V3   =( 6, 3 )", "V3   =( 6, 3000 )",
     "\"Bano\" = SPACE: POLYGON = \"Poligono-6x3\"",
     "Cubierta-Bano: coordenadas err\xF3neas (\"Bano\" = SPACE: POLYGON"},
    {"VerticeConComaDecimal", "\"Poligono-6x6\" = POLYGON", "V2   =( 6, 0 )", "V2   =( 6,5, 0 )",
     "\"Poligono-6x6\" = POLYGON: V2 = ( 6,5, 0 )"},
    // The reader would drop it: the kitchen would be a triangle of half its area.
    {"VerticeSinParentesis", "\"Poligono-6x6\" = POLYGON", "V2   =( 6, 0 )", "V2   = 6, 0",
     "\"Poligono-6x6\" = POLYGON: V2 = 6, 0",
     "\"Poligono-6x6\" = POLYGON: V2 = 6, 0 no est\xE1 entre par\xE9ntesis; el contorno no se "
     "usa."},
    // A key whose line lost its number: the reader would take "V 2" for a vertex.
    {"ClaveDeVerticeConBlanco", "\"Poligono-6x6\" = POLYGON", "V2   =( 6, 0 )", "V 2 =( 6, 0 )",
     "\"Poligono-6x6\" = POLYGON: V 2 = ( 6, 0 )",
     "\"Poligono-6x6\" = POLYGON: V 2 = ( 6, 0 ) no es la clave de ning\xFAn v\xE9rtice; el "
     "contorno no se usa."},
    // Numbers named for what is wrong with them.
    {"IndiceDeHorarioDiarioConDecimales", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD", "TYPE = FRACTION",
     "TYPE = FRACTION\n   INDEX = 9.5", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 9.5",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 9.5 no es un n\xFAmero entero"},
    {"IndiceDeHorarioDiarioFueraDeLosEnteros", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD",
     "TYPE = FRACTION", "TYPE = FRACTION\n   INDEX =\t4294967299",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 4294967299",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 4294967299 est\xE1 fuera del intervalo de los "
     "n\xFAmeros enteros"},
    // A key written twice with two values, in every kind of block: both values named.
    {"ConductividadEscritaDosVeces", "\"Mortero de cemento\" = MATERIAL",
     "CONDUCTIVITY  =           0.55", "CONDUCTIVITY  =           0.55\n    CONDUCTIVITY = abc",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY = abc",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY se escribe dos veces con valores "
     "distintos, 0.55 en la l\xEDnea 88 y abc en la l\xEDnea 89"},
    {"IndiceEscritoDosVeces", "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD", "TYPE = FRACTION",
     "TYPE = FRACTION\n   INDEX = 3\n   INDEX = 10",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX = 10",
     "\"D_GARAJE_INF\" = DAY-SCHEDULE-PD: INDEX se escribe dos veces con valores distintos, 3 "},
    {"ConductanciaDeMarcoEscritaDosVeces", "\"Ventana-Estar\" = WINDOW",
     "FRAME-CONDUCT =            2.2", "FRAME-CONDUCT =            2.2\n   FRAME-CONDUCT = 2,2",
     "\"Ventana-Estar\" = WINDOW: FRAME-CONDUCT = 2,2",
     "\"Ventana-Estar\" = WINDOW: FRAME-CONDUCT se escribe dos veces con valores distintos"},
    {"FactorDeSistemaEscritoDosVeces", "\"Residencial\" = SYSTEM-CONDITIONS",
     "HEATING-PONDERATION = 1", "HEATING-PONDERATION = 1\n   HEATING-PONDERATION = uno",
     "\"Residencial\" = SYSTEM-CONDITIONS: HEATING-PONDERATION = uno",
     "\"Residencial\" = SYSTEM-CONDITIONS: HEATING-PONDERATION se escribe dos veces"},
    // A later block of a held name whose header has tabs around its "=".
    {"SegundoMaterialConTabuladores", "\"Mortero de cemento\" = MATERIAL",
     "\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\"\t=\tMATERIAL\n    CONDUCTIVITY = 0.55\n    CONDUCTIVITY = abc\n"
     "    ..\n\"Enlucido de yeso\" = MATERIAL",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY = abc",
     "\"Mortero de cemento\" = MATERIAL: CONDUCTIVITY se escribe dos veces"},
};

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const CasoValor& valor : kValores) {
        casos.push_back({valor, false});
        casos.push_back({valor, true});
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Muestra, SinCambio,
                         ::testing::Values(Caso{kValores[0], false}, Caso{kValores[0], true}),
                         [](const auto& info) {
                             return std::string(info.param.enSitio ? "EnSitio" : "EnElOrigen");
                         });

INSTANTIATE_TEST_SUITE_P(Muestra, DatosGeneralesQueFaltan,
                         ::testing::Values(Caso{kValores[0], false}, Caso{kValores[0], true}),
                         [](const auto& info) {
                             return std::string(info.param.enSitio ? "EnSitio" : "EnElOrigen");
                         });

INSTANTIATE_TEST_SUITE_P(Tabla, ValoresNoTomados, ::testing::ValuesIn(Casos()),
                         [](const auto& info) {
                             return std::string(info.param.valor.nombre) +
                                    (info.param.enSitio ? "_EnSitio" : "_EnElOrigen");
                         });

class EnUtf16 : public ValoresNoTomados {};

// The host's building file in UTF-16, its floor named with an en dash as Windows-1252 projects
// name theirs: the value is named with the floor's name whole, as in its Windows-1252 twin.
TEST_P(EnUtf16, ElValorSeNombraConElNombreEntero) {
    std::string cp1252 = Edificio(&GetParam().valor);
    for (std::size_t i = cp1252.find("Planta-Primera"); i != std::string::npos;
         i = cp1252.find("Planta-Primera", i)) {
        cp1252[i + 6] = '\x96';
    }
    std::string utf16 = "\xFF\xFE";
    for (const char b : cp1252) {
        const char32_t c = plataforma::PuntoDeByte(static_cast<unsigned char>(b));
        utf16 += static_cast<char>(c & 0xFFU);
        utf16 += static_cast<char>(c >> 8U);
    }
    const std::string xml = Leer(Xml());
    ASSERT_EQ(Cargar(utf16), Preparacion::Rechazada);
    EXPECT_NE(
        Textos().back().find("\n\"Planta\xE2\x80\x93Primera\" = FLOOR: SPACE-HEIGHT = -2.6\n"),
        std::string::npos)
        << Textos().back();
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
}

const CasoValor& Valor(std::string_view nombre) {
    return *std::ranges::find_if(kValores, [&](const CasoValor& c) { return c.nombre == nombre; });
}

INSTANTIATE_TEST_SUITE_P(Tabla, EnUtf16,
                         ::testing::Values(Caso{Valor("AlturaDeEspaciosNegativa"), false},
                                           Caso{Valor("AlturaDeEspaciosNegativa"), true}),
                         [](const auto& info) {
                             return std::string(info.param.enSitio ? "EnSitio" : "EnElOrigen");
                         });

struct CasoContorno {
    const char* nombre;
    const char* vertices;  // the lines of "Poligono-6x3", the garage's and the bathroom's outline
    const char* causa;     // as the refusal names it, after the outline's name
};

class ContornosQueNoSeCalculan : public ValoresNoTomados {
  protected:
    static const CasoContorno& Contorno(std::string_view nombre);
};

const CasoContorno kContornos[] = {
    {"Alineado", "V1 = ( 3, 0 )\n V2 = ( 4, 0 )\n V3 = ( 5, 0 )\n V4 = ( 6, 0 )",
     "no encierra superficie: sus v\xC3\xA9rtices est\xC3\xA1n alineados"},
    {"Diminuto", "V1 = ( 0, 0 )\n V2 = ( 1e-7, 0 )\n V3 = ( 1e-7, 1e-7 )\n V4 = ( 0, 1e-7 )",
     "no encierra superficie"},
    {"Lazo", "V1 = ( 0, 0 )\n V2 = ( 6, 3 )\n V3 = ( 6, 0 )\n V4 = ( 0, 3 )",
     "se corta a s\xC3\xAD mismo"},
    // Named among the values not taken, and its spaces with it.
    {"VerticeConTresNumeros", "V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 7 )\n V4 = ( 0, 3 )",
     "tiene el v\xC3\xA9rtice V3 escrito ( 6, 3 7 ), que no son dos n\xC3\xBAmeros"},
    {"VerticeSinParentesis", "V1 = ( 0, 0 )\n V2 = 6, 0\n V3 = ( 6, 3 )\n V4 = ( 0, 3 )",
     "tiene el v\xC3\xA9rtice V2 escrito 6, 0, que no est\xC3\xA1 entre par\xC3\xA9ntesis"},
    {"VerticesEnUnaLineaUnoSinParentesis", "V1 = ( 0, 0 ) V2 = ( 6, 0 ) V3 = 6, 3 V4 = ( 0, 3 )",
     "tiene el v\xC3\xA9rtice V3 escrito 6, 3, que no est\xC3\xA1 entre par\xC3\xA9ntesis"},
    // Walked twice, or with a loop over half of it, its area and its walls would count twice.
    {"DosVeces",
     "V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n V4 = ( 0, 3 )\n"
     " V5 = ( 0, 0 )\n V6 = ( 6, 0 )\n V7 = ( 6, 3 )\n V8 = ( 0, 3 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    {"DosVecesAlReves",
     "V1 = ( 0, 3 )\n V2 = ( 6, 3 )\n V3 = ( 6, 0 )\n V4 = ( 0, 0 )\n"
     " V5 = ( 0, 3 )\n V6 = ( 6, 3 )\n V7 = ( 6, 0 )\n V8 = ( 0, 0 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    {"LazoDentro",
     "V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n V4 = ( 0, 3 )\n"
     " V5 = ( 0, 0 )\n V6 = ( 3, 0 )\n V7 = ( 3, 3 )\n V8 = ( 0, 3 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    {"LazoDentroAlReves",
     "V1 = ( 0, 3 )\n V2 = ( 3, 3 )\n V3 = ( 3, 0 )\n V4 = ( 0, 0 )\n"
     " V5 = ( 0, 3 )\n V6 = ( 6, 3 )\n V7 = ( 6, 0 )\n V8 = ( 0, 0 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    // A figure-eight through one of its vertices: its loops' areas cancel (8 m2 for 16).
    {"OchoPorUnVertice",
     "V1 = ( 0, 0 )\n V2 = ( 2, 2 )\n V3 = ( 6, 6 )\n V4 = ( 6, 0 )\n V5 = ( 2, 2 )\n"
     " V6 = ( 0, 4 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    // A notch down across the floor by 1.5 mm, and one half a millimetre short of it.
    {"MuescaQueCruzaMilimetroYMedio",
     "V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n V4 = ( 4, 3 )\n V5 = ( 3, -0.0015 )\n"
     " V6 = ( 2, 3 )\n V7 = ( 0, 3 )",
     "se corta a s\xC3\xAD mismo (lados 1 y 4)"},
    {"MuescaAMedioMilimetro",
     "V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n V4 = ( 4, 3 )\n V5 = ( 3, 0.0005 )\n"
     " V6 = ( 2, 3 )\n V7 = ( 0, 3 )",
     "tiene dos lados que pasan a menos de 2 mm uno de otro sin tocarse (lados 1 y 4)"},
};

const CasoContorno& ContornosQueNoSeCalculan::Contorno(std::string_view nombre) {
    for (const CasoContorno& c : kContornos) {
        if (nombre == c.nombre) {
            return c;
        }
    }
    return kContornos[0];
}

// An outline the load says encloses no surface, crosses itself or holds a vertex that is not two
// numbers: "Calcular" refuses its spaces,
// naming them and the cause, at azimuth 0 as with the building turned 23 degrees in site
// coordinates, where the area of a line is a rounding sliver.
TEST_P(ContornosQueNoSeCalculan, CalcularSeNiegaNombrandoSusEspacios) {
    const CasoContorno& c = Contorno(GetParam().valor.nombre);
    std::string edificio = Edificio(nullptr);
    const std::size_t bloque = edificio.find("\"Poligono-6x3\" = POLYGON");
    const std::size_t v1 = edificio.find("V1", bloque);
    const std::size_t cierre = edificio.find("..", v1);
    ASSERT_NE(cierre, std::string::npos);
    edificio.replace(v1, cierre - v1, std::string(c.vertices) + "\n ");
    const std::string xml = Leer(Xml());
    ASSERT_EQ(Cargar(edificio), Preparacion::Rechazada);
    const std::string rechazo = Textos().back();
    for (const char* espacio : {"Garaje", "Bano"}) {
        EXPECT_NE(
            rechazo.find("\n\"" + std::string(espacio) + "\": su contorno Poligono-6x3 " + c.causa),
            std::string::npos)
            << rechazo;
    }
    EXPECT_EQ(Leer(Xml()), xml);
    EXPECT_FALSE(fs::exists(Temporales() / "OZMIRA.log"));
}

std::vector<Caso> CasosDeContorno() {
    std::vector<Caso> casos;
    for (const CasoContorno& c : kContornos) {
        casos.push_back({{.nombre = c.nombre}, false});
        casos.push_back({{.nombre = c.nombre}, true});
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Tabla, ContornosQueNoSeCalculan, ::testing::ValuesIn(CasosDeContorno()),
                         [](const auto& info) {
                             return std::string(info.param.valor.nombre) +
                                    (info.param.enSitio ? "_EnSitio" : "_EnElOrigen");
                         });

}  // namespace
