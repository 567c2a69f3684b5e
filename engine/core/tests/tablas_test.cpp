/*
 * Checks how the limit values of a climate zone are read from a tables file, and what is reported
 * when an object is missing. Most tests write a small file, build a Tablas from it and compare its
 * fields; the constructor does the reading, so errors surface there. A flag selects one of two key
 * sets: inside the band the four orientation objects of the zone are required as well, outside it
 * they are not consulted. The flag is either passed in or taken from a globally published services
 * object, which must be cleared after use.
 */
#include "engine/core/tablas.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace {

using motor::Tablas;

const std::filesystem::path kTablasCte = std::filesystem::path(AT_DATA_DIR) / "tablas.lim";

// Publishes a services object for one test and clears the access points afterwards.
struct GlobalDePrueba {
    // Only the address is handed over, so the Global2 must outlive this guard. Declaring the guard
    // after the object ensures that, since locals are destroyed in reverse order.
    explicit GlobalDePrueba(Global2& global) { PonerGlobal2Motor(&global); }
    ~GlobalDePrueba() { ReiniciarContextoMotor(); }
};

// Turns a fatal error into text that can be compared. The message is copied into the returned
// string before the exception is destroyed, and the marker for no error makes an unexpected
// success show up as a plain mismatch. Other exception types pass through and fail the test.
std::string MensajeFatal(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const ErrorFatal& error) {
        return error.what();
    }
    return "<sin error fatal>";
}

// A limit-tables file written for one test, removed afterwards.
class FicheroTablas {
  public:
    // The path is built from the suite name, the test name and the process id, so parallel test
    // processes do not collide. Two instances alive at once in one test would share a path and
    // overwrite each other; the loops below build one per iteration, so the previous file is gone
    // first.
    explicit FicheroTablas(const std::string& texto) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ruta_ = std::filesystem::temp_directory_path() /
                (std::string("tablas_") + info->test_suite_name() + "_" + info->name() + "_" +
                 std::to_string(::getpid()) + ".lim");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before any test reads it. Binary mode keeps the line ends exactly as written.
        std::ofstream(ruta_, std::ios::binary) << texto;
    }
    ~FicheroTablas() { std::filesystem::remove(ruta_); }
    const std::filesystem::path& Ruta() const { return ruta_; }

  private:
    std::filesystem::path ruta_;
};

std::string Orientaciones(const std::string& zona) {
    // Builds the four orientation objects a zone needs inside the band, each with an empty body,
    // so a test can satisfy the lookup while leaving every value at its default. For C1 the first
    // is named NORTE-C1.
    return "\"NORTE-" + zona + "\" = ORIENTACION\n   ..\n\"ESTE/OESTE-" + zona +
           "\" = ORIENTACION\n   ..\n\"SURESTE/SUROESTE-" + zona +
           "\" = ORIENTACION\n   ..\n\"SUR-" + zona + "\" = ORIENTACION\n   ..\n";
}

void EsperarLista(const Tablas::Lista6& lista, const std::vector<float>& esperado,
                  const std::string& que) {
    // The loop below indexes both sequences, so their sizes must agree first. A failed ASSERT
    // returns from this helper only; the calling test goes on to its next check.
    ASSERT_EQ(esperado.size(), lista.size()) << que;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        EXPECT_FLOAT_EQ(lista[i], esperado[i]) << que << " [" << i << "]";
    }
}

// The window and solar-factor lists as the engine presets them.
void EsperarListasIniciales(const Tablas& t) {
    // Samples the preset lists rather than covering them all. It holds only where the orientation
    // objects read give no list of their own, or where none is read, so a failure can also mean
    // that the file under test overrides a preset.
    EsperarLista(t.transmitanciaHuecos[Tablas::kNorte][0], {5.7, 4.7, 4.1, 3.8, 3.5, 3.4}, "U N0");
    EsperarLista(t.transmitanciaHuecos[Tablas::kNorte][3], {5.7, 5.7, 5.3, 4.8, 4.5, 4.2}, "U N3");
    EsperarLista(t.transmitanciaHuecos[Tablas::kEsteOeste][0], {5.7, 5.7, 5.5, 5.2, 5.0, 4.8},
                 "U EO0");
    EsperarLista(t.transmitanciaHuecos[Tablas::kEsteOeste][1], {5.7, 5.7, 5.7, 5.7, 5.7, 5.7},
                 "U EO1");
    EsperarLista(t.transmitanciaHuecos[Tablas::kSuresteSuroeste][0], {5.7, 5.7, 5.7, 5.7, 5.7, 5.7},
                 "U SE0");
    EsperarLista(t.factorSolarHuecos[Tablas::kNorte][Tablas::kAlto],
                 {0.61, 0.61, 0.61, 0.61, 0.61, 0.61}, "F N alto");
    EsperarLista(t.factorSolarHuecos[Tablas::kEsteOeste][Tablas::kAlto],
                 {0.61, 0.61, 0.6, 0.48, 0.41, 0.36}, "F EO alto");
    EsperarLista(t.factorSolarHuecos[Tablas::kSuresteSuroeste][Tablas::kMedio],
                 {0.61, 0.61, 0.61, 0.59, 0.51, 0.45}, "F SE medio");
    EsperarLista(t.factorSolarHuecos[Tablas::kSur][Tablas::kBajo],
                 {0.61, 0.61, 0.61, 0.61, 0.61, 0.61}, "F S bajo");
    EsperarLista(t.factorSolarHuecos[Tablas::kSur][Tablas::kAlto],
                 {0.61, 0.61, 0.61, 0.61, 0.57, 0.51}, "F S alto");
}

// Published limits by winter letter (CTE DB-HE 2006: HE 1 table 2.1, section 2.3, appendix D;
// DA DB-HE/2 table 1).
struct LimitesInvierno {
    // Matched against the first character of a zone code; the digit after it plays no part in
    // these limits.
    char letra;
    float muros, suelos, cubiertas, huecos, medianeras, permeabilidad;
    // Compared in this order with fRsiMinimo[0], [1] and [2].
    float fRsi3, fRsi4, fRsi5;
    float mediaMuros, mediaSuelos, mediaCubierta;
};

const std::vector<LimitesInvierno> kLimites = {
    {'A', 1.22, 0.69, 0.65, 5.70, 1.22, 50, 0.50, 0.66, 0.80, 0.94, 0.53, 0.50},
    {'B', 1.07, 0.68, 0.59, 5.70, 1.07, 50, 0.52, 0.66, 0.80, 0.82, 0.52, 0.45},
    {'C', 0.95, 0.65, 0.53, 4.40, 1.00, 27, 0.56, 0.69, 0.80, 0.73, 0.50, 0.41},
    {'D', 0.86, 0.64, 0.49, 3.50, 1.00, 27, 0.61, 0.75, 0.90, 0.66, 0.49, 0.38},
    {'E', 0.74, 0.62, 0.46, 3.10, 1.00, 27, 0.64, 0.78, 0.90, 0.57, 0.48, 0.35},
};

// The twelve codes share five rows: C1 and C4 both expect the C row, with 0.95 for walls. A zone
// whose summer digit changed a winter limit would fail here, and the trace names the code.
TEST(Tablas, ZonasDelCodigoDanLosLimitesPublicados) {
    for (const char* zona :
         {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"}) {
        SCOPED_TRACE(zona);
        const LimitesInvierno* e = nullptr;
        for (const auto& limites : kLimites) {
            if (limites.letra == zona[0]) {
                e = &limites;
            }
        }
        // Stops before the row is dereferenced if a code is added whose letter has no row.
        ASSERT_NE(e, nullptr);
        Tablas t(zona, kTablasCte, true);
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, e->muros);
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, e->suelos);
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, e->cubiertas);
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, e->huecos);
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, e->medianeras);
        EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, e->permeabilidad);
        EXPECT_FLOAT_EQ(t.fRsiMinimo[0], e->fRsi3);
        EXPECT_FLOAT_EQ(t.fRsiMinimo[1], e->fRsi4);
        EXPECT_FLOAT_EQ(t.fRsiMinimo[2], e->fRsi5);
        EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, e->mediaMuros);
        EXPECT_FLOAT_EQ(t.transmitanciaMediaSuelos, e->mediaSuelos);
        EXPECT_FLOAT_EQ(t.transmitanciaMediaCubierta, e->mediaCubierta);
        // Not given by the published tables: the engine's defaults and presets.
        EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, e->mediaCubierta);
        EXPECT_FLOAT_EQ(t.factorSolarLucernarios, 0.32F);
        EXPECT_EQ(t.porcentajeHuecosMaximo, 100);
        EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 100);
        EXPECT_FLOAT_EQ(t.valorFijo, 0.67F);
        EXPECT_FLOAT_EQ(t.primeraTransmitanciaHuecoNorte, 5.7F);
        EsperarListasIniciales(t);
    }
}

// Outside the longitude band the second key set of a zone without keys gives its defaults.
TEST(Tablas, ZonaSinClavesFueraDeBanda) {
    // The file deliberately holds no orientation object. Building the tables without a fatal error
    // therefore also shows that none is looked up outside the band.
    FicheroTablas fichero("\"C1\" = ZONA\n   ..\n");
    Tablas t("C1", fichero.Ruta(), false);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.6F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.25F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.32F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, 1.0F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, 3.1F);
    EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 27.0F);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[0], 0.64F);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[1], 0.78F);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.9F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], 12.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[1], 28.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[2], 37.0F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaPonderada, 0.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoPonderadoVentanas, 16.8F);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaCubierta, 0.5F);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaSuelos, 0.53F);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, 0.5F);
    EXPECT_FLOAT_EQ(t.factorSolarLucernarios, 0.32F);
    EXPECT_EQ(t.porcentajeHuecosMaximo, 100);
    // No orientation is read outside the band.
    EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 0);
    // This mean is an orientation value: ListasDeOrientacion reads 0.57 for it from NORTE-E1. Here
    // nothing supplies it, so it keeps the same 0.94 it has when the orientation objects are
    // present but empty.
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.94F);
    EXPECT_FLOAT_EQ(t.primeraTransmitanciaHuecoNorte, 5.7F);
    EXPECT_FLOAT_EQ(t.valorFijo, 0.67F);
    EsperarListasIniciales(t);
}

TEST(Tablas, ZonaSinClavesDentroDeBanda) {
    // The same empty zone as in the previous test, now with its orientation objects. The different
    // results, 0.74 instead of 0.6 for walls, come from the defaults of the other key set and not
    // from the file.
    FicheroTablas fichero("\"C1\" = ZONA\n   ..\n" + Orientaciones("C1"));
    Tablas t("C1", fichero.Ruta(), true);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.74F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.62F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.46F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, 1.0F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, 3.1F);
    EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 27.0F);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.9F);
    // The envelope-only values are not read.
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], 0.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoPonderadoVentanas, 0.0F);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.94F);
    EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 100);
    EsperarListasIniciales(t);
}

// The run's services object chooses the key set.
TEST(Tablas, BandaDeLongitudDelServicioDelMotor) {
    FicheroTablas fichero("\"C1\" = ZONA\n   ..\n");
    // Declared before the guard so that it is still alive when the guard clears the published
    // pointer.
    Global2 global;
    const GlobalDePrueba publicado(global);
    // Changed after publishing on purpose: the guard passed a pointer, so the constructor sees the
    // current value of the flag each time a Tablas is built.
    global.longitudReferenciaEnRango = false;
    {
        Tablas t("C1", fichero.Ruta());
        EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.6F);
    }
    global.longitudReferenciaEnRango = true;
    // The file has the zone but no orientations, so failing on NORTE-C1 is the proof that the flag
    // switched to the in-band key set.
    EXPECT_EQ(MensajeFatal([&] { Tablas t("C1", fichero.Ruta()); }), "No se encuentra: NORTE-C1");
}

TEST(Tablas, ObjetosQueFaltanSonFatales) {
    struct Caso {
        std::string texto;
        std::string zona;
        bool enBanda;
        std::string mensaje;
    };
    const std::string sinOrientaciones = "\"C1\" = ZONA\n   ..\n";
    // Three of the four orientations are present, so the error must name the one that is missing
    // and not simply the first one looked up.
    const std::string sinSur = sinOrientaciones + "\"NORTE-C1\" = ORIENTACION\n   ..\n" +
                               "\"ESTE/OESTE-C1\" = ORIENTACION\n   ..\n" +
                               "\"SURESTE/SUROESTE-C1\" = ORIENTACION\n   ..\n";
    const std::vector<Caso> casos = {
        {sinOrientaciones, "C1", true, "No se encuentra: NORTE-C1"},
        {sinSur, "C1", true, "No se encuentra: SUR-C1"},
        {sinOrientaciones + Orientaciones("C1"), "X9", true, "No se encuentra: X9"},
        {sinOrientaciones, "C2", false, "No se encuentra: C2"},
        // The zone P1 is not the zone P10.
        {"\"C10\" = ZONA\n   ..\n", "C1", false, "No se encuentra: C1"},
    };
    // The third case supplies orientations for C1 but asks for X9, and the message names the zone
    // itself, not NORTE-X9. The last case checks that names match whole: C10 must not answer for
    // C1.
    for (const Caso& caso : casos) {
        FicheroTablas fichero(caso.texto);
        EXPECT_EQ(MensajeFatal([&] { Tablas t(caso.zona, fichero.Ruta(), caso.enBanda); }),
                  caso.mensaje);
    }
}

TEST(Tablas, BloqueDeDefectosDeZona) {
    // The three sources of a value are set apart here. Walls are given only in the defaults block
    // (0.81), windows in both the block (4.2) and the zone (5.1), and floors in neither.
    FicheroTablas fichero(
        "SET-DEFAULT FOR ZONA\n   Transmitancia-maxima-muros = 0.81\n"
        "   Transmitancia-maxima-huecos = 4.2\n   fRsi-minimo = ( 0.5, 0.6, 0.7 )\n   ..\n"
        "\"B4\" = ZONA\n   Transmitancia-maxima-huecos = 5.1\n   ..\n" +
        Orientaciones("B4"));
    Tablas t("B4", fichero.Ruta(), true);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.81F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, 5.1F);  // the zone's own key wins
    EXPECT_FLOAT_EQ(t.fRsiMinimo[0], 0.5F);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.7F);
    // Neither the zone nor the block gives this key, so it falls to the engine's in-band default,
    // the 0.62 also seen for a zone without keys.
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.62F);
}

TEST(Tablas, LucernariosTomanLaCubiertaLeida) {
    // D1 gives a mean for roofs but none for skylights, so skylights must follow the 0.41 just
    // read and not the 0.5 of a zone without keys. D2 gives both, and its own 2.2 must survive.
    // Reading the roof key after the skylight one would break the first case.
    FicheroTablas fichero(
        "\"D1\" = ZONA\n   Transmitancia-media-cubierta = 0.41\n   ..\n"
        "\"D2\" = ZONA\n   Transmitancia-media-cubierta = 0.41\n"
        "   Transmitancia-media-de-lucernarios = 2.2\n"
        "   Factor-solar-modificado-de-lucernarios = 0.28\n   ..\n");
    Tablas d1("D1", fichero.Ruta(), false);
    EXPECT_FLOAT_EQ(d1.transmitanciaMediaLucernarios, 0.41F);
    Tablas d2("D2", fichero.Ruta(), false);
    EXPECT_FLOAT_EQ(d2.transmitanciaMediaLucernarios, 2.2F);
    EXPECT_FLOAT_EQ(d2.factorSolarLucernarios, 0.28F);
}

TEST(Tablas, SegundoJuegoDeClavesFueraDeBanda) {
    // Floors and roofs each appear under two keys with different values, to show which one counts
    // outside the band: pisos-ventilados (0.35) is used instead of suelos (0.7), and techumbres
    // (0.3) instead of cubiertas (0.4). Walls have a single key here.
    FicheroTablas fichero(
        "\"Z\" = ZONA\n   Transmitancia-maxima-muros = 0.5\n"
        "   Transmitancia-maxima-suelos = 0.7\n   Transmitancia-maxima-cubiertas = 0.4\n"
        "   Transmitancia-maxima-techumbres = 0.3\n"
        "   Transmitancia-maxima-pisos-ventilados = 0.35\n"
        "   Porcentaje-maximo-ventanas-1 = 15\n   Porcentaje-maximo-ventanas-2 = 25\n"
        "   Porcentaje-maximo-ventanas-3 = 35\n   Transmitancia-maxima-ponderada = 2.5\n"
        "   Porcentaje-maximo-ponderado-ventanas-1 = 20\n   ..\n");
    Tablas t("Z", fichero.Ruta(), false);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.5F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.35F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.3F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], 15.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[1], 25.0F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[2], 35.0F);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaPonderada, 2.5F);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoPonderadoVentanas, 20.0F);
}

TEST(Tablas, ListasDeOrientacion) {
    // Each orientation overrides a different list, and the lists have one, two, three or six
    // entries. The checks cover both the lists that were read and their neighbours, which must
    // keep their presets: giving the medium solar factor for north leaves the low one at 0.61.
    FicheroTablas fichero(
        "\"E1\" = ZONA\n   ..\n"
        "\"NORTE-E1\" = ORIENTACION\n   Transmitancia-media-muros = 0.57\n"
        "   Porcentaje-huecos-maximo = 40\n"
        "   Transmitancia-media-de-huecos = ( 4.0, 3.0, 2.0 )\n"
        "   Factor-solar-modificado-de-huecos-medio = ( 0.5 )\n   ..\n"
        "\"ESTE/OESTE-E1\" = ORIENTACION\n"
        "   Factor-solar-modificado-de-huecos-bajo = ( 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 )\n   ..\n"
        "\"SURESTE/SUROESTE-E1\" = ORIENTACION\n"
        "   Transmitancia-media-de-huecos = ( 3.3, 3.2, 3.1, 3.0, 2.9, 2.8 )\n   ..\n"
        "\"SUR-E1\" = ORIENTACION\n"
        "   Factor-solar-modificado-de-huecos-alto = ( 0.45, 0.44 )\n   ..\n");
    Tablas t("E1", fichero.Ruta(), true);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.57F);
    // The north object's 40 goes to the north field only; the general maximum checked next stays
    // at 100.
    EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 40);
    EXPECT_EQ(t.porcentajeHuecosMaximo, 100);
    // A short list repeats its last value; the first north value follows the list read.
    EsperarLista(t.transmitanciaHuecos[Tablas::kNorte][0], {4.0, 3.0, 2.0, 2.0, 2.0, 2.0}, "U N0");
    // Follows the first entry of the list read, 4.0, instead of the preset 5.7. Code that sets
    // this field must therefore run after the north list has been parsed.
    EXPECT_FLOAT_EQ(t.primeraTransmitanciaHuecoNorte, 4.0F);
    EsperarLista(t.factorSolarHuecos[Tablas::kNorte][Tablas::kMedio],
                 {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, "F N medio");
    EsperarLista(t.factorSolarHuecos[Tablas::kNorte][Tablas::kBajo],
                 {0.61, 0.61, 0.61, 0.61, 0.61, 0.61}, "F N bajo");
    EsperarLista(t.factorSolarHuecos[Tablas::kEsteOeste][Tablas::kBajo],
                 {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, "F EO bajo");
    EsperarLista(t.factorSolarHuecos[Tablas::kEsteOeste][Tablas::kMedio],
                 {0.61, 0.61, 0.61, 0.56, 0.48, 0.42}, "F EO medio");
    EsperarLista(t.transmitanciaHuecos[Tablas::kEsteOeste][0], {5.7, 5.7, 5.5, 5.2, 5.0, 4.8},
                 "U EO0");
    EsperarLista(t.transmitanciaHuecos[Tablas::kSuresteSuroeste][0], {3.3, 3.2, 3.1, 3.0, 2.9, 2.8},
                 "U SE0");
    EsperarLista(t.factorSolarHuecos[Tablas::kSur][Tablas::kAlto],
                 {0.45, 0.44, 0.44, 0.44, 0.44, 0.44}, "F S alto");
    EsperarLista(t.factorSolarHuecos[Tablas::kSur][Tablas::kMedio],
                 {0.61, 0.61, 0.61, 0.61, 0.61, 0.59}, "F S medio");
}

// What the run says before it writes anything about a zone the limits may not hold.
TEST(ZonaQueFalta, NamesTheFieldTheFileAndTheZonesItHolds) {
    // The zones the shipped file holds, in the order the message must give them; adding or
    // reordering zones there means changing this text.
    const std::string todas = "A3, A4, B3, B4, C1, C2, C3, C4, D1, D2, D3, E1";
    const auto mensaje = [](const std::string& zona, const std::filesystem::path& fichero,
                            const std::string& zonas) {
        // Accented letters are written as single Windows-1252 bytes, since the comparison is byte
        // for byte; UTF-8 text here would not match.
        return "No se encuentra: " + zona +
               " (la zona clim\xE1tica, campo 3 de la l\xEDnea de \xF3rdenes) en las tablas de "
               "l\xEDmites (campo 5) " +
               fichero.string() + zonas;
    };
    struct Caso {
        std::string zona;
        std::string zonas;  // "" when the zone is held
    };
    struct Fichero {
        std::string texto;  // "" for the shipped file
        std::vector<Caso> casos;
    };
    // Three kinds of file: the shipped one, one with a defaults block and orientations but no
    // zone, and one whose zone name has two consecutive blanks. In the last, the name is both
    // listed and found as "Sur Alto", with a single blank, and C10 again does not stand in for C1.
    const Fichero ficheros[] = {
        {"",
         {{"E1", ""},
          {"A3", ""},
          // Matched as written: a lower-case code is another code.
          {"e1", ", que tienen las zonas " + todas},
          {"Z9", ", que tienen las zonas " + todas},
          {"", ", que tienen las zonas " + todas},
          // An orientation object is no zone.
          {"NORTE-E1", ", que tienen las zonas " + todas}}},
        {"SET-DEFAULT FOR ZONA\n   Permeabilidad-maxima-huecos = 27\n   ..\n" + Orientaciones("C1"),
         {{"C1", ", que no tienen ninguna zona"}}},
        {"\"C10\" = ZONA\n   ..\n\"Sur  Alto\" = ZONA\n   ..\n",
         {{"C1", ", que tienen las zonas C10, Sur Alto"}, {"Sur Alto", ""}, {"C10", ""}}},
    };
    for (const Fichero& f : ficheros) {
        // Created even for the shipped-file case, where it is an empty file that goes unused. It
        // must stay in this scope, because its destructor removes the file that the inner loop
        // reads.
        const FicheroTablas propio(f.texto);
        const std::filesystem::path ruta = f.texto.empty() ? kTablasCte : propio.Ruta();
        for (const Caso& c : f.casos) {
            SCOPED_TRACE("[" + c.zona + "] " + ruta.string());
            const std::optional<std::string> falta = motor::ZonaQueFalta(c.zona, ruta);
            if (c.zonas.empty()) {
                // A held zone yields an empty optional. Substituting the marker, instead of only
                // testing for a value, makes a failure print the unwanted message.
                EXPECT_EQ("<hallada>", falta.value_or("<hallada>"));
            } else {
                EXPECT_EQ(mensaje(c.zona, ruta, c.zonas), falta.value_or("<hallada>"));
            }
            // The run reads the limits of every zone the question lets by, and of no other.
            const std::string fatal = MensajeFatal([&] { Tablas t(c.zona, ruta, false); });
            // The constructor's message is the short one, without the file or the list of zones,
            // so it is compared separately from the text checked above.
            EXPECT_EQ(c.zonas.empty() ? "<sin error fatal>" : "No se encuentra: " + c.zona, fatal);
        }
    }
}

}  // namespace
