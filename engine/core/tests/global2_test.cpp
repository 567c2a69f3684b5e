/*
 * Checks Global2, which holds a run's parameters, its log and its results file, from creation to
 * outcome or fatal error. Reading the general parameters sets the period and the monthly tables
 * and, for the OBJETO type, opens both files; detail lines then go to the log and failure messages
 * are gathered by category. EscribirResultadoFinal writes the outcome and closes both files. A
 * fatal error instead leaves its message in an open log and throws ErrorFatal with exit code 3.
 * The fixture registers its Global2 with the engine context, which the free function Fatal goes
 * through.
 */
#include "engine/core/global2.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "platform/mensajes.h"

namespace {

// Closes the log of a run that reaches its outcome; like the rest of the log it is Latin-1 with
// CRLF line ends.
const std::string kLineaTiempo = "0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n";

// Gives each test its own folder and a Global2 in DEMANDA mode, with message boxes recorded
// instead of shown. No file is open until a test calls Leer.
class Global2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name holds a '/'.
        std::string prueba = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Left in, the slash would nest a folder inside another, and TearDown would remove the
        // inner one and leave its parent behind.
        std::replace(prueba.begin(), prueba.end(), '/', '_');
        // The process id keeps test programs running at once apart; the test name does the same
        // for tests within one process.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("ha_global2_" + std::to_string(::getpid()) + "_" + prueba);
        // An earlier process with the same id may have left files that would upset the checks on
        // missing or untouched files.
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        rutaLog_ = carpeta_ / "Error.log";
        rutaResultados_ = carpeta_ / "resultados.txt";
        g_ = std::make_unique<Global2>(rutaLog_);
        g_->PonerServicioMensajes(&mensajes_);
        g_->PonerModo("DEMANDA");
        // The context gets a raw pointer; g_ remains the owner.
        PonerGlobal2Motor(g_.get());
    }
    void TearDown() override {
        // The context is reset while the Global2 it was given still exists; the folder goes last,
        // once the destructor has closed the files.
        ReiniciarContextoMotor();
        g_.reset();
        std::filesystem::remove_all(carpeta_);
    }

    // The input as a file holds it: a key at the very start of the text reads as absent, so a
    // comment line comes first.
    void Leer(std::string_view entrada) {
        const auto lector =
            LeerBDL::CrearDeTexto("$ entrada\n" + std::string(entrada), OpcionesLectorMotor());
        // The path is taken at the time of the call, so a test can change rutaResultados_
        // beforehand to provoke a failure to open or to write.
        g_->LeerParametrosGenerales(*lector, rutaResultados_);
    }
    // The message of the ErrorFatal that the call throws (exit code 3 checked).
    template <typename F>
    std::string MensajeFatal(F&& llamada) {
        // Only ErrorFatal is caught: another exception type escapes and fails the test by itself.
        try {
            llamada();
        } catch (const ErrorFatal& e) {
            EXPECT_EQ(3, e.codigoSalida);
            return e.what();
        }
        // FAIL() returns void and would not compile in a function that returns a string.
        ADD_FAILURE() << "se esperaba ErrorFatal";
        return {};
    }
    static std::string Bytes(const std::filesystem::path& ruta) {
        // Binary mode keeps CRLF and Latin-1 bytes as they are. A missing file also reads as "",
        // so tests that care whether it exists ask the filesystem.
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path carpeta_;
    std::filesystem::path rutaLog_;
    std::filesystem::path rutaResultados_;
    // Declared before g_, which is given its address, so that it is destroyed after it.
    plataforma::MensajesRegistrados mensajes_;
    std::unique_ptr<Global2> g_;
};

// ---- Creation ----------------------------------------------------------------------------------

TEST_F(Global2Test, ValoresDeCreacion) {
    EXPECT_EQ("OBJETO", g_->tipoEdificio);
    EXPECT_FLOAT_EQ(0.01F, g_->toleranciaGeometrica);
    EXPECT_FLOAT_EQ(5.67e-8F, g_->constanteStefanBoltzmann);
    EXPECT_EQ(-1.0e10F, g_->higrometriaHR);
    EXPECT_EQ(-1.0e10F, g_->higrometriaG);
    EXPECT_EQ(-1.0e10F, g_->higrometriaN);
    EXPECT_EQ(-1.0e10F, g_->claseHigrometria);
    EXPECT_FALSE(g_->HayFallos());
    for (int c = 0; c < kNumCategoriasCumplimiento; ++c) {
        EXPECT_EQ(0, g_->NumMensajes(c));
    }
    EXPECT_EQ(0, g_->NumFunciones());
    // Creating the object with a log path does not open the log; Leer does that.
    EXPECT_FALSE(g_->LogAbierto());
    EXPECT_EQ("DEMANDA", g_->Modo());
}

TEST_F(Global2Test, Contadores) {
    // Each call returns the current number and then advances it. Walls start at 0 and windows at
    // 1.
    EXPECT_EQ(0, g_->SiguienteNumeroMuro());
    EXPECT_EQ(1, g_->SiguienteNumeroMuro());
    EXPECT_EQ(1, g_->SiguienteNumeroVentana());
    EXPECT_EQ(2, g_->SiguienteNumeroVentana());
}

// ---- Run parameters ----------------------------------------------------------------------------

TEST_F(Global2Test, ParametrosPorDefecto) {
    Leer("$ sin parametros\n");
    EXPECT_EQ("OBJETO", g_->tipoEdificio);
    EXPECT_TRUE(g_->LogAbierto());
    EXPECT_TRUE(g_->ResultadosAbiertos());
    EXPECT_FLOAT_EQ(15.0F, g_->longitudReferencia);
    EXPECT_TRUE(g_->longitudReferenciaEnRango);
    EXPECT_EQ(8760, g_->numHoras);
    EXPECT_EQ(0, g_->primeraHora);
    EXPECT_EQ(8759, g_->ultimaHora);
    // Index 0 is January: heating in January, February and December by default, cooling from June
    // to September.
    EXPECT_EQ((std::array<int, 12>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), g_->mesesCalefaccion);
    EXPECT_EQ((std::array<int, 12>{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}), g_->mesesRefrigeracion);
    // One entry per hour of the run. January and February have 59 days, so March starts at hour 59
    // · 24 = 1416.
    ASSERT_EQ(8760U, g_->horasCalefaccion.size());
    EXPECT_EQ(1.0F, g_->horasCalefaccion[0]);
    EXPECT_EQ(1.0F, g_->horasCalefaccion[1415]);  // 28 February 23:00
    EXPECT_EQ(0.0F, g_->horasCalefaccion[1416]);  // 1 March
    EXPECT_EQ(1.0F, g_->horasCalefaccion[8759]);
    EXPECT_FALSE(g_->altitudDada);
}

TEST_F(Global2Test, NumHorasDeLaEntradaSinPeriodo) {
    Leer("NUM-HORAS = 48\n");
    EXPECT_EQ(48, g_->numHoras);
    EXPECT_EQ(0, g_->primeraHora);
    // Both ends of the hour range are included: 0 to 47 makes 48 hours.
    EXPECT_EQ(47, g_->ultimaHora);
    EXPECT_EQ(48U, g_->horasCalefaccion.size());
}

TEST_F(Global2Test, PeriodoDesdeElUnoDeMarzo) {
    Leer("\"P\" = RUN-PERIOD-PD\n  START-MONTH = 3\n  START-DAY = 1\n  ..\nNUM-HORAS = 5\n");
    // The period wins over NUM-HORAS = 5. With no end date it runs to 31 December: 365 - 59 = 306
    // days, or 7344 hours.
    EXPECT_EQ(306 * 24, g_->numHoras);
    EXPECT_EQ(59 * 24, g_->primeraHora);
    EXPECT_EQ(8759, g_->ultimaHora);
    EXPECT_EQ(3, g_->mesInicio);
    EXPECT_EQ(31, g_->diaFin);
    EXPECT_EQ(12, g_->mesFin);
    // Hour 0 of the run is 1 March: not a heating month; its last day is.
    EXPECT_FALSE(g_->EsMesDeCalefaccion(0));
    // The month queries and the hourly table count from the start of the run, while primeraHora
    // and ultimaHora count from 1 January. Run hour 7343 is therefore year hour 1416 + 7343 =
    // 8759, in December.
    EXPECT_TRUE(g_->EsMesDeCalefaccion(g_->numHoras - 1));
    EXPECT_EQ(0.0F, g_->horasCalefaccion[0]);
}

TEST_F(Global2Test, PeriodoDeUnDia) {
    Leer("START-MONTH = 2\nSTART-DAY = 10\nEND-MONTH = 2\nEND-DAY = 10\n");
    EXPECT_EQ(24, g_->numHoras);
    // 31 days of January and 9 of February come before the 10th: hour 960. The end day is
    // included, so a period that starts and ends on one date lasts 24 hours and ends at hour 983.
    EXPECT_EQ(24 * 40, g_->primeraHora);
    EXPECT_EQ(24 * 41 - 1, g_->ultimaHora);
}

TEST_F(Global2Test, PeriodoQueTerminaAntesDeEmpezarEsFatal) {
    const std::string m = MensajeFatal(
        [&] { Leer("START-MONTH = 5\nSTART-DAY = 1\nEND-MONTH = 4\nEND-DAY = 30\n"); });
    // The exception carries UTF-8 (C3 A1 for á), while the log below holds the same text converted
    // to Latin-1 (E1).
    EXPECT_EQ("El periodo de c\xC3\xA1lculo termina antes de empezar: del 1/5 al 30/4", m);
    // The files were open: the message is the last thing in the log, without a line end.
    EXPECT_EQ("El periodo de c\xE1lculo termina antes de empezar: del 1/5 al 30/4",
              Bytes(rutaLog_));
    // The dates are checked after the results file is opened, so it exists but is empty.
    EXPECT_EQ("", Bytes(rutaResultados_));
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ(kTituloErrorFatal, mensajes_.Llamadas()[0].titulo);
}

TEST_F(Global2Test, MesDelPeriodoFueraDeRangoEsFatal) {
    EXPECT_EQ("Mes fuera de rango en START-MONTH: 13",
              MensajeFatal([&] { Leer("START-MONTH = 13\n"); }));
}

// A day past the end of its month counts on into the next month, as the day-of-year sum gives.
TEST_F(Global2Test, DiaMasAllaDelFinDeMesSigueEnElMesSiguiente) {
    Leer("START-MONTH = 4\nSTART-DAY = 31\nEND-MONTH = 4\nEND-DAY = 31\n");
    EXPECT_EQ(24 * 120, g_->primeraHora);  // 1 May, day 121
    EXPECT_EQ(24, g_->numHoras);
}

TEST_F(Global2Test, FechaFueraDelAnioEsFatal) {
    // The limit is the year, not the month: day 0 of January is day 0 of the year, and 32 December
    // is 334 + 32 = 366.
    EXPECT_EQ("Día fuera de rango en START-DAY: 0",
              MensajeFatal([&] { Leer("START-MONTH = 1\nSTART-DAY = 0\n"); }));
    EXPECT_EQ("Día fuera de rango en END-DAY: 32",
              MensajeFatal([&] { Leer("END-MONTH = 12\nEND-DAY = 32\n"); }));
}

TEST_F(Global2Test, NumHorasNoPositivoEsFatal) {
    EXPECT_EQ("NUM-HORAS debe ser mayor que cero: 0",
              MensajeFatal([&] { Leer("NUM-HORAS = 0\n"); }));
}

TEST_F(Global2Test, PeriodosDeCalefaccionYRefrigeracion) {
    Leer("HEATING-PERIOD = ( 0 )\nCOOLING-PERIOD = ( 7, 8.6 )\n");
    // A list holding just 0 means no month at all, in place of the default months.
    EXPECT_EQ((std::array<int, 12>{}), g_->mesesCalefaccion);
    // Month numbers are truncated, not rounded: 8.6 selects August.
    EXPECT_EQ((std::array<int, 12>{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}), g_->mesesRefrigeracion);
    for (float v : g_->horasCalefaccion) {
        ASSERT_EQ(0.0F, v);
    }
    // January to June have 181 days, so 24 · 181 is the first hour of July and 24 · 180 falls on
    // 30 June.
    EXPECT_TRUE(g_->EsMesDeRefrigeracion(24 * 181));  // 1 July
    EXPECT_FALSE(g_->EsMesDeRefrigeracion(24 * 180));
    // Refrigeration hours are every hour that is not a heating hour.
    EXPECT_TRUE(g_->EsHoraDeRefrigeracion(0));
}

TEST_F(Global2Test, HoraDeCalefaccionSegunElModo) {
    Leer("HEATING-PERIOD = ( 1 )\n");
    // January ends at hour 31 · 24 - 1 = 743.
    EXPECT_TRUE(g_->EsHoraDeCalefaccion(743));
    EXPECT_FALSE(g_->EsHoraDeCalefaccion(744));
    EXPECT_FALSE(g_->EsHoraDeRefrigeracion(743));
    // In the table modes the table decides: change it and the answer follows.
    g_->horasCalefaccion[744] = 1.0F;
    EXPECT_TRUE(g_->EsHoraDeCalefaccion(744));
    // The mode is recognised whatever its case: the lower-case name still reads the table, where
    // hour 744 was set to 1 by hand.
    g_->PonerModo("pavex");
    EXPECT_TRUE(g_->EsHoraDeCalefaccion(744));
    // Any other mode uses the month.
    g_->PonerModo("OTRO");
    // The table still holds 1 for hour 744, but that hour is in February and only January was
    // given as a heating month.
    EXPECT_FALSE(g_->EsHoraDeCalefaccion(744));
}

TEST_F(Global2Test, DescomponerHora) {
    int hora = -1;
    int dia = -1;
    int mes = -1;
    // Hour, day and month all count from 0, so the last hour of the year is 23, 30, 11. No
    // parameters need to be read first.
    g_->DescomponerHora(8759, hora, dia, mes);
    EXPECT_EQ(23, hora);
    EXPECT_EQ(30, dia);
    EXPECT_EQ(11, mes);
}

// The band -30 to 30 includes its ends; outside it the log starts with "$".
struct CasoBanda {
    // Becomes the suffix of the test name, so it must be unique within the suite and valid in a
    // test name.
    const char* nombre;
    // Kept as text because it is pasted into the input as written.
    const char* longitud;
    bool enBanda;
};

class Global2Banda : public Global2Test, public ::testing::WithParamInterface<CasoBanda> {};

TEST_P(Global2Banda, LongitudDeReferencia) {
    Leer(std::string("LONGITUD-DE-REFERENCIA = ") + GetParam().longitud + "\n");
    EXPECT_EQ(GetParam().enBanda, g_->longitudReferenciaEnRango);
    g_->EscribirResultadoFinal();
    // The "$" is written while the parameters are read, ahead of the outcome. A longitude outside
    // the band does not make the building fail: the log still says CUMPLE.
    EXPECT_EQ((GetParam().enBanda ? "" : "$\r\n") + std::string("CUMPLE\r\n") + kLineaTiempo,
              Bytes(rutaLog_));
}

INSTANTIATE_TEST_SUITE_P(Casos, Global2Banda,
                         ::testing::Values(CasoBanda{"Treinta", "30", true},
                                           CasoBanda{"MenosTreinta", "-30", true},
                                           CasoBanda{"Cero", "0", true},
                                           CasoBanda{"TreintaYMedio", "30.5", false},
                                           CasoBanda{"MenosTreintaYMedio", "-30.5", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// 89874.6 Pa: the standard atmosphere at 1000 m, as its tables give it.
TEST_F(Global2Test, AltitudYPresionAtmosferica) {
    Leer("\"Edificio\" = BUILD-PARAMETERS\n  LATITUDE = 40.4\n  ALTITUDE = 1000\n  ..\n");
    EXPECT_TRUE(g_->altitudDada);
    // The altitude from the input takes precedence over the argument, which would give 101325 Pa
    // at 0 m. The result is also stored in presionAtmosferica.
    const float p = g_->CalcularPresionAtmosferica(0.0F);
    EXPECT_NEAR(89874.6F, p, 1.0F);
    EXPECT_EQ(p, g_->presionAtmosferica);
}

TEST_F(Global2Test, PresionAtmosfericaConAltitudDeReserva) {
    Leer("\"Edificio\" = BUILD-PARAMETERS\n  LATITUDE = 40.4\n  ..\n");
    EXPECT_FALSE(g_->altitudDada);
    // Without ALTITUDE in the input the argument is the altitude used, so each call can give a
    // different pressure.
    EXPECT_FLOAT_EQ(101325.0F, g_->CalcularPresionAtmosferica(0.0F));
    EXPECT_NEAR(95461.0F, g_->CalcularPresionAtmosferica(500.0F), 1.0F);
    // An altitude out of range ends the run through the fatal path instead of returning a
    // meaningless pressure.
    EXPECT_EQ("Altitud fuera de rango: 50000.000000 m",
              MensajeFatal([&] { g_->CalcularPresionAtmosferica(50000.0F); }));
}

// ---- Building type -----------------------------------------------------------------------------

// OBJETO however quoted or cased opens both files and writes the run's lines and its outcome;
// any other type writes nothing, not even the "$" of a longitude outside the band, and leaves
// an earlier log as it was.
struct CasoTipo {
    const char* nombre;
    const char* tipo;  // BUILDING-TYPE as written; empty: absent
    // Whether this type opens its files; the test takes its expectations from it.
    bool objeto;
};

class Global2Tipo : public Global2Test, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(Global2Tipo, SoloElObjetoEscribeSusFicheros) {
    const std::string tipo = GetParam().tipo;
    // Shows the difference between a log that was opened, which loses this text, and one that was
    // left alone.
    std::ofstream(rutaLog_, std::ios::binary) << "anterior";
    Leer((tipo.empty() ? "" : "BUILDING-TYPE = " + tipo + "\n") + "LONGITUD-DE-REFERENCIA = 40\n");
    // The type is stored with its quotes and case as written, so callers should ask EsTipoObjeto
    // rather than compare the text with "OBJETO".
    EXPECT_EQ(tipo.empty() ? "OBJETO" : tipo, g_->tipoEdificio);
    EXPECT_EQ(GetParam().objeto, g_->EsTipoObjeto());
    EXPECT_EQ(GetParam().objeto, g_->LogAbierto());
    EXPECT_EQ(GetParam().objeto, g_->ResultadosAbiertos());
    g_->EscribirResultado(false, "UMUROS = 1.20");
    g_->AgregarAviso(false, "Muro M1", kRequerimientosMinimos);
    g_->EscribirResultadoFinal();
    if (GetParam().objeto) {
        // The warning goes to the results file with its category title, and the detail line goes
        // to the log. NO CUMPLE has no line end in the results file but has one in the log.
        EXPECT_EQ("Muro M1, \"REQUERIMIENTOS M\xCDNIMOS\"\r\nNO CUMPLE", Bytes(rutaResultados_));
        EXPECT_EQ("$\r\nUMUROS = 1.20\r\nNO CUMPLE\r\n" + kLineaTiempo, Bytes(rutaLog_));
    } else {
        // For other types the results file is not even created.
        EXPECT_FALSE(std::filesystem::exists(rutaResultados_));
        EXPECT_EQ("anterior", Bytes(rutaLog_));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Global2Tipo,
    ::testing::Values(CasoTipo{"Ausente", "", true}, CasoTipo{"Objeto", "OBJETO", true},
                      CasoTipo{"EnMinusculas", "objeto", true},
                      CasoTipo{"EntreComillas", "\"OBJETO\"", true},
                      CasoTipo{"Referencia", "REFERENCIA", false},
                      CasoTipo{"ReferenciaEntreComillas", "\"REFERENCIA\"", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Global2Test, OtroTipoNoRegistraLosErroresFatales) {
    std::ofstream(rutaLog_, std::ios::binary) << "anterior";
    Leer("BUILDING-TYPE = REFERENCIA\n");
    // The exit code is the same.
    EXPECT_EQ("mal", MensajeFatal([&] { g_->ComprobarCondicion(false, "mal"); }));
    EXPECT_EQ("anterior", Bytes(rutaLog_));
}

// ---- Outcome -----------------------------------------------------------------------------------

TEST_F(Global2Test, ResultadoQueCumple) {
    Leer("");
    // False is what makes the line appear in the log. It does not mark the building as failing:
    // the outcome below is still CUMPLE, since only AgregarAviso with false changes it.
    g_->EscribirResultado(false, "UMUROS = 0.50");
    g_->EscribirResultado(true, "no se escribe");
    // Text sent straight to the log stream gets its "\n" turned into "\r\n", as the expected bytes
    // show.
    g_->Log() << "Aviso del modelo: sin TILT\n";
    g_->AgregarAviso(true, "cumple, no se anota", 0);
    g_->EscribirResultadoFinal();
    EXPECT_EQ("CUMPLE", Bytes(rutaResultados_));
    EXPECT_EQ("UMUROS = 0.50\r\nAviso del modelo: sin TILT\r\nCUMPLE\r\n" + kLineaTiempo,
              Bytes(rutaLog_));
    // Writing the outcome also closes both files.
    EXPECT_FALSE(g_->LogAbierto());
    EXPECT_FALSE(g_->ResultadosAbiertos());
}

// /dev/full opens but takes no byte: the outcome is lost, and the run must not end as complete.
TEST_F(Global2Test, ResultadoQueNoSePuedeEscribirEsFatal) {
    // The device does not exist on every system.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "sin /dev/full";
    }
    rutaResultados_ = "/dev/full";
    // Opening succeeds, so nothing is thrown here. A buffered stream meets the error only when it
    // is flushed, so a check made before the flush would miss it.
    Leer("");
    EXPECT_EQ("No se puede escribir el fichero /dev/full",
              MensajeFatal([&] { g_->EscribirResultadoFinal(); }));
}

TEST_F(Global2Test, ResultadoQueNoCumple) {
    Leer("");
    g_->AgregarAviso(false, "Muro M1: U = 1.20 > 0.74", kRequerimientosMinimos);
    // The literal mixes UTF-8 and Latin-1 bytes; the results file must come out as Latin-1
    // throughout.
    g_->AgregarAviso(false, "Condensación en Sal\xF3n", kCondensacionesSuperficiales);
    // Differs only in accents, case and blanks: the same message.
    g_->AgregarAviso(false, "CONDENSACION EN  SALON", kCondensacionesSuperficiales);
    g_->AgregarAviso(false, "Puente P1", kCondensacionesPuentesTermicos);
    g_->AgregarAviso(false, "Hueco H1", kPermeabilidad);
    // Duplicates are looked for within one category only, so the same text is kept here a second
    // time under another title.
    g_->AgregarAviso(false, "Muro M1: U = 1.20 > 0.74", kCondensacionesIntersticiales);
    EXPECT_TRUE(g_->HayFallos());
    EXPECT_EQ(1, g_->NumMensajes(kCondensacionesSuperficiales));
    g_->EscribirResultado(false, "UMUROS = 1.20");
    g_->EscribirResultadoFinal();
    // Messages are grouped by category number, not by order of arrival: the thermal bridge was
    // added before the permeability warning but comes last.
    EXPECT_EQ(
        "Muro M1: U = 1.20 > 0.74, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
        "Condensaci\xF3n en Sal\xF3n, \"CONDENSACIONES SUPERFICIALES\"\r\n"
        "Muro M1: U = 1.20 > 0.74, \"CONDENSACIONES INTERSTICIALES\"\r\n"
        "Hueco H1, \"PERMEABILIDAD\"\r\n"
        "Puente P1, \"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"\r\n"
        "NO CUMPLE",
        Bytes(rutaResultados_));
    EXPECT_EQ("UMUROS = 1.20\r\nNO CUMPLE\r\n" + kLineaTiempo, Bytes(rutaLog_));
}

TEST_F(Global2Test, MensajesEnOrdenYRepetidoSoloMarcaFallo) {
    g_->AgregarAviso(false, "b", 0);
    g_->AgregarAviso(false, "a", 0);
    g_->AgregarAviso(false, "B", 0);
    // Order of arrival is kept, not alphabetical order, and of two equal messages the first
    // spelling stays. Messages can be gathered with no file open.
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), g_->Mensajes(0));
}

TEST_F(Global2Test, CategoriaFueraDeRangoEsFatal) {
    // Valid categories are 0 to 4.
    EXPECT_EQ("Categoría de cumplimiento fuera de rango: 5",
              MensajeFatal([&] { g_->AgregarAviso(false, "x", 5); }));
    // The category is checked only when there is a failure to record, so 7 passes unnoticed here.
    g_->AgregarAviso(true, "x", 7);  // a met condition records nothing
}

TEST_F(Global2Test, ElResultadoSeEscribeUnaVez) {
    Leer("");
    g_->EscribirResultadoFinal();
    g_->EscribirResultadoFinal();
    // The second call finds the outcome already written; a repeated write could leave
    // "CUMPLECUMPLE".
    EXPECT_EQ("CUMPLE", Bytes(rutaResultados_));
}

TEST_F(Global2Test, ElDestructorNoEscribeElResultado) {
    Leer("");
    g_->AgregarAviso(false, "fallo", 0);
    g_->EscribirResultado(false, "linea");
    ReiniciarContextoMotor();
    g_.reset();
    EXPECT_EQ("", Bytes(rutaResultados_));
    // Destruction flushes and closes the log but adds no outcome, so an abandoned run does not
    // look like a finished one.
    EXPECT_EQ("linea\r\n", Bytes(rutaLog_));
}

// ---- Fatal path --------------------------------------------------------------------------------

TEST_F(Global2Test, FatalAntesDeAbrirLosFicherosNoTocaElLog) {
    std::ofstream(rutaLog_, std::ios::binary) << "de otra ejecucion";
    EXPECT_EQ("El fichero /x/entrada.cte no existe", MensajeFatal([&] {
                  g_->ComprobarCondicion(false, "El fichero /x/entrada.cte no existe");
              }));
    // The log path may still hold another run's log; until this run opens it, a fatal error must
    // not truncate it.
    EXPECT_EQ("de otra ejecucion", Bytes(rutaLog_));
    EXPECT_FALSE(std::filesystem::exists(rutaResultados_));
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ("El fichero /x/entrada.cte no existe", mensajes_.Llamadas()[0].texto);
    EXPECT_EQ("Se ha producido un error", mensajes_.Llamadas()[0].titulo);
    // Records that the user has already seen the error.
    EXPECT_TRUE(ErrorFatalMostrado());
}

TEST_F(Global2Test, FatalDespuesDeAbrirDejaElMensajeSinFinDeLinea) {
    Leer("");
    g_->EscribirResultado(false, "UMUROS = 0.50");
    g_->AgregarAviso(false, "fallo", 0);
    EXPECT_EQ("Error en definición de higrometría en la zona: \"Sal\xF3n\"", MensajeFatal([&] {
                  g_->ComprobarCondicion(
                      false, "Error en definición de higrometría en la zona: \"Sal\xF3n\"");
              }));
    // Nothing after the fatal error writes the outcome.
    g_->EscribirResultadoFinal();
    g_->EscribirResultado(false, "tarde");
    ReiniciarContextoMotor();
    g_.reset();
    // The literal is split after \xED because the "a" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(
        "UMUROS = 0.50\r\nError en definici\xF3n de higrometr\xED"
        "a en la zona: \"Sal\xF3n\"",
        Bytes(rutaLog_));
    EXPECT_EQ("", Bytes(rutaResultados_));
    // One error gives one message box, however many calls come after it.
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    // The message box shows valid UTF-8.
    EXPECT_EQ("Error en definición de higrometría en la zona: \"Salón\"",
              mensajes_.Llamadas()[0].texto);
}

TEST_F(Global2Test, MensajeVacio) {
    Leer("");
    // An empty message is still fatal: the exception is thrown and the box is shown, only with no
    // text.
    EXPECT_EQ("", MensajeFatal([&] { g_->ComprobarCondicion(false, ""); }));
    EXPECT_EQ("", Bytes(rutaLog_));
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ("", mensajes_.Llamadas()[0].texto);
}

TEST_F(Global2Test, ComprobarCondicionCierta) {
    Leer("");
    g_->ComprobarCondicion(true, "no");
    g_->ComprobarSinMensaje(true);
    // A condition that holds leaves no trace and throws nothing.
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(Global2Test, ComprobarSinMensaje) {
    Leer("");
    // With no text of its own, the failure uses "Error" in the exception, the log and the box.
    EXPECT_EQ("Error", MensajeFatal([&] { g_->ComprobarSinMensaje(false); }));
    EXPECT_EQ("Error", Bytes(rutaLog_));
    EXPECT_EQ("Error", mensajes_.Llamadas().at(0).texto);
}

TEST_F(Global2Test, FatalLibrePasaPorGlobal2DelMotor) {
    Leer("");
    // Fatal receives no Global2: it reaches the one registered in SetUp, and so writes to that
    // log.
    EXPECT_EQ("No se encuentra: ZONA X", MensajeFatal([] { Fatal("No se encuentra: ZONA X"); }));
    EXPECT_EQ("No se encuentra: ZONA X", Bytes(rutaLog_));
    EXPECT_EQ(1U, mensajes_.Llamadas().size());
}

TEST_F(Global2Test, LectorDelMotorTerminaPorLaRutaFatal) {
    Leer("");
    // "&D" is not a number, so the fixed list of reals below cannot be read.
    const auto lector = LeerBDL::CrearDeTexto("\"S\" = DAY-SCHEDULE-PD\n VALUES = ( &D, 1 )\n ..\n",
                                              OpcionesLectorMotor());
    std::vector<float> v;
    const std::string m = MensajeFatal([&] { lector->LeerListaRealesFija("VALUES", 24, v); });
    EXPECT_FALSE(m.empty());
    // The reader's wording is left open; what matters is that the same text reaches the log. The
    // direct comparison works while the message has no accents, since the log is converted to
    // Latin-1.
    EXPECT_EQ(m, Bytes(rutaLog_));
}

TEST_F(Global2Test, SinMemoria) {
    Leer("");
    g_->EscribirResultado(false, "antes");
    // A negative count is reported as lack of memory.
    EXPECT_EQ("Sin Memoria", MensajeFatal([&] { g_->ReservarReales(-1); }));
    EXPECT_EQ("antes\r\nSin Memoria", Bytes(rutaLog_));
    // Unlike other fatal errors this one shows no message box, although it is logged and thrown.
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(Global2Test, ReservarRealesACero) {
    const std::vector<float> v = g_->ReservarReales(5);
    EXPECT_EQ(std::vector<float>(5, 0.0F), v);
    // Zero is a valid count and gives an empty vector, not an error.
    EXPECT_TRUE(g_->ReservarReales(0).empty());
}

TEST_F(Global2Test, FicheroDeResultadosQueNoSePuedeAbrirEsFatal) {
    // The folder "no" does not exist, and opening a file does not create it.
    rutaResultados_ = carpeta_ / "no" / "resultados.txt";
    EXPECT_EQ("No se puede abrir el fichero " + rutaResultados_.string(),
              MensajeFatal([&] { Leer(""); }));
    // The log is opened before the results file, so this failure can still be logged.
    EXPECT_EQ("No se puede abrir el fichero " + rutaResultados_.string(), Bytes(rutaLog_));
}

TEST_F(Global2Test, LogQueNoSePuedeAbrirEsFatal) {
    // The assignment below destroys the Global2 registered in SetUp, so the context is reset
    // first.
    ReiniciarContextoMotor();
    g_ = std::make_unique<Global2>(carpeta_ / "no" / "Error.log");
    g_->PonerServicioMensajes(&mensajes_);
    EXPECT_EQ("No se puede abrir el fichero " + (carpeta_ / "no" / "Error.log").string(),
              MensajeFatal([&] { Leer(""); }));
    // With the log refused, the run stops before it creates a results file.
    EXPECT_FALSE(std::filesystem::exists(rutaResultados_));
}

TEST_F(Global2Test, ExcepcionInesperadaVaPorLaRutaFatal) {
    Leer("");
    EXPECT_EQ("vector::at", MensajeFatal([&] {
                  // A lambda that only throws would deduce void; the explicit int gives it the
                  // return type of a call that yields a value.
                  EjecutarConRutaFatal(*g_, []() -> int { throw std::out_of_range("vector::at"); });
              }));
    EXPECT_EQ("vector::at", Bytes(rutaLog_));
    // When nothing is thrown, the value of the call is passed through.
    EXPECT_EQ(7, EjecutarConRutaFatal(*g_, [] { return 7; }));
}

// ---- Formulas and names ------------------------------------------------------------------------

TEST_F(Global2Test, FuncionesGuardanSoloNombres) {
    // The arguments are the count, the names, the formulas, the number of arguments of each one
    // and their names.
    g_->EvaluarFunciones(2, {"\"F1\"", "F2"}, {"X1*2", "(X1)+X2"}, {1, 2}, {{"A"}, {"A", "B"}});
    EXPECT_EQ(2, g_->NumFunciones());
    EXPECT_EQ(0, g_->BuscarFuncion("\"F1\""));
    EXPECT_EQ(1, g_->BuscarFuncion("F2"));
    // The search is exact, quotes included: "F1" with quotes is found at index 0, but without them
    // it gives -1.
    EXPECT_EQ(-1, g_->BuscarFuncion("F1"));
    // The count must match the length of the lists: 3 is announced but each holds one entry.
    EXPECT_EQ("Las listas de las fórmulas (FUNCTION) no tienen 3 entradas",
              MensajeFatal([&] { g_->EvaluarFunciones(3, {"a"}, {"b"}, {0}, {{}}); }));
}

TEST_F(Global2Test, NombresEnElMotor) {
    std::string t = "\"P1\"";
    g_->QuitarComillas(t);
    // In an object built with a log path the quotes are part of the name: they are not removed
    // here, and they make the next comparison differ.
    EXPECT_EQ("\"P1\"", t);
    EXPECT_NE(0, g_->CompararNombres("\"P1\"", "P1"));
    // Accents, case, and a hyphen against a blank do not count.
    EXPECT_EQ(0, g_->CompararNombres("Sal\xF3n-1", "SALON 1"));
    Global2::PonerComillas(t);
    // The quotes are added without looking for existing ones, so a quoted name ends up with two
    // pairs.
    EXPECT_EQ("\"\"P1\"\"", t);
}

TEST_F(Global2Test, RedondeoYMatricesDelegan) {
    // 0.125 and 2.5 are exact in binary, so both are true ties. Rounding halves away from zero
    // would give 0.13 and 3.
    EXPECT_FLOAT_EQ(0.12F, Global2::Redondear(0.125F, 2));
    EXPECT_EQ(2, Global2::RedondearEntero(2.5F));
    float v = 3.0F;
    Global2::Acotar(v, 0.0F, 1.0F);
    EXPECT_EQ(1.0F, v);
    // The matrix is passed as an array of row pointers and inverted in place: the 1 × 1 matrix 2
    // becomes 0.5.
    float f0[] = {2.0F};
    float* filas[] = {f0};
    Global2::InvertirMatriz(filas, 1);
    EXPECT_EQ(0.5F, f0[0]);
}

// ---- The desktop program's build ---------------------------------------------------------------

TEST(Global2Programa, SinLogYQuitaComillas) {
    plataforma::MensajesRegistrados mensajes;
    // Built without a log path, the object handles names differently: quotes are removed and do
    // not count when names are compared.
    Global2 g;
    g.PonerServicioMensajes(&mensajes);
    std::string t = "\"P1\" resto";
    g.QuitarComillas(t);
    // Only the text between the quotes is kept; what follows them is dropped.
    EXPECT_EQ("P1", t);
    EXPECT_EQ(0, g.CompararNombres("\"p-1\"", "P1"));
    // MensajeFatal belongs to the fixture, which this test does not use, so the exception is
    // caught by hand.
    try {
        g.ComprobarCondicion(false, "No se puede leer el fichero de resultados");
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(3, e.codigoSalida);
    }
    ASSERT_EQ(1U, mensajes.Llamadas().size());
    EXPECT_EQ("Se ha producido un error", mensajes.Llamadas()[0].titulo);
    // With no log, the error goes only to the message box and the exception.
    EXPECT_FALSE(g.LogAbierto());
}

TEST(Global2Titulos, CincoCategorias) {
    // The title is UTF-8 here, whereas the results file holds it in Latin-1.
    EXPECT_STREQ("REQUERIMIENTOS MÍNIMOS", TituloCumplimiento(0));
    EXPECT_STREQ("CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS", TituloCumplimiento(4));
    // A bad index throws a standard exception directly, not the ErrorFatal that AgregarAviso gives
    // for the same number.
    EXPECT_THROW(TituloCumplimiento(5), std::out_of_range);
}

}  // namespace
