/*
 * Reads annual schedules from text, writes them out again and checks the result, either against
 * expected fragments or by reading it back. The writer does not repeat the week schedules it was
 * given: it rebuilds days, weeks and periods from the slots and the table of days, under names
 * generated from the position passed in. Blocks come out in the order days, weeks, annual, so that
 * a name is defined before it is used. The round trips release the singletons between writing and
 * reading, so that the second read depends on the written text alone.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "schedules/horario_anual.h"
#include "schedules/tests/prueba_horarios.h"

namespace {

using namespace prueba_horarios;

// Builds the line of 24 equal values: one before the loop and 23 within it. The spacing has to
// match the writer's exactly, since the texts are compared character by character.
std::string LineaValores(const std::string& valor) {
    std::string linea = "    VALUES  = ( " + valor;
    for (int h = 1; h < 24; ++h) {
        linea += ", " + valor;
    }
    return linea + ")\n";
}

// The position becomes the number in the generated names: with 2, day L is written as "HA2_SS_L".
std::string Escrito(HorarioAnual& h, int posicion) {
    std::ostringstream salida;
    h.EscribirBDLCompleto(salida, posicion);
    return salida.str();
}

// Five days of L and two of F, so a schedule built on week S uses two slots and has a pattern that
// shows any shift of the days.
const std::string kLaborable = Dia("L", "FRACTION", "0.5") + Dia("F", "FRACTION", "0.25") +
                               Semana("S", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"");

// The one case that compares a whole output. Slot 0 is L and slot 1 is F, which gives the INDEX
// values, and the first week takes the number 0 in "HA2_HS0_SS_". A fraction of 0.5 is held as 50
// and goes out as 0.50.
TEST_F(PruebaHorarios, UnaSemanaTodoElAnio) {
    const auto h = LeerAnual(kLaborable + Anual("A",
                                                "   TYPE = FRACTION\n"
                                                "   WEEK-SCHEDULES = ( \"S\" )\n"
                                                "   MONTH = ( 12 )\n   DAY = ( 31 )\n"));
    // The padding lines up the following names under the first one, which shares its line with the
    // keyword.
    const std::string dia = "                      \"HA2_SS_";
    EXPECT_EQ(
        "\"HA2_SS_L\" = DAY-SCHEDULE-PD\n"
        "    TYPE  = \"FRACTION\"\n"
        "    GROUP = \"Internas\"\n"
        "    INDEX = 0\n" +
            LineaValores("0.50") +
            "    ..\n"
            "\"HA2_SS_F\" = DAY-SCHEDULE-PD\n"
            "    TYPE  = \"FRACTION\"\n"
            "    GROUP = \"Internas\"\n"
            "    INDEX = 1\n" +
            LineaValores("0.25") +
            "    ..\n"
            "  \"HA2_HS0_SS_\" = WEEK-SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    DAY-SCHEDULES = ( \"HA2_SS_L\",\n" +
            dia + "L\",\n" + dia + "L\",\n" + dia + "L\",\n" + dia + "L\",\n" + dia + "F\",\n" +
            dia +
            "F\")\n"
            "    ..\n"
            "\"A\" = SCHEDULE-PD\n"
            "    TYPE   = \"FRACTION\"\n"
            "    GROUP  = \"Internas\"\n"
            "    MONTH = ( 12)\n"
            "    DAY   = ( 31)\n"
            "    WEEK-SCHEDULES = ( \"HA2_HS0_SS_\")\n"
            "    ..\n",
        Escrito(*h, 2));
}

// Week T names a single day, which serves for its whole week. Its pattern differs from that of S,
// so the writer closes one period on 1 April and opens another, with week numbers 0 and 1.
TEST_F(PruebaHorarios, DosPatronesDanDosPeriodos) {
    const auto h = LeerAnual(kLaborable + Semana("T", "\"F\"") +
                             Anual("A",
                                   "   WEEK-SCHEDULES = ( \"S\", \"T\" )\n"
                                   "   MONTH = ( 4, 12 )\n   DAY = ( 1, 31 )\n"));
    const std::string texto = Escrito(*h, 0);
    EXPECT_NE(std::string::npos, texto.find("    MONTH = ( 4, 12)\n    DAY   = ( 1, 31)\n"
                                            "    WEEK-SCHEDULES = ( \"HA0_HS0_SS_\",\n"
                                            "                       \"HA0_HS1_SS_\")\n"))
        << texto;
    EXPECT_EQ((std::vector<int>{4, 12}), h->MesFin());
    EXPECT_EQ((std::vector<int>{1, 31}), h->DiaFin());
}

// The written dates come from the table of days, not from the dates read. Both weeks claim to end
// on 31 December, but the last day takes the last week. Day 364 would hold L under S, as 364 is a
// multiple of 7, and holds F under T; the first period is therefore written as ending on the 30th.
TEST_F(PruebaHorarios, ElUltimoDiaConOtroPatronEsUnPeriodoPropio) {
    const auto h = LeerAnual(kLaborable + Semana("T", "\"F\"") +
                             Anual("A",
                                   "   WEEK-SCHEDULES = ( \"S\", \"T\" )\n"
                                   "   MONTH = ( 12, 12 )\n   DAY = ( 31, 31 )\n"));
    const std::string texto = Escrito(*h, 0);
    EXPECT_NE(std::string::npos, texto.find("    MONTH = ( 12, 12)\n    DAY   = ( 30, 31)\n"))
        << texto;
    EXPECT_NE(std::string::npos, texto.find("\"HA0_HS1_SS_\" = WEEK-SCHEDULE-PD\n"
                                            "    TYPE  = FRACTION\n"
                                            "    DAY-SCHEDULES = ( \"HA0_SS_F\",\n"))
        << texto;
}

// One row of the table: keys for the annual block, the day schedule it uses, and a fragment that
// the output must contain. The day has to be called "D", because the test builds its week with
// that name.
struct CasoPalabras {
    std::string nombre;
    std::string claves;
    std::string dia;
    std::string esperado;  // text the output holds
    bool conCaudal = false;
};

// The test library finds this overload through the argument's type and shows the case name in its
// messages instead of the raw bytes of the structure.
void PrintTo(const CasoPalabras& caso, std::ostream* os) {
    *os << caso.nombre;
}

class Palabras : public PruebaHorariosCon<CasoPalabras> {};

// The week and the annual schedule are the same for all rows, so a row varies only the keys and
// the day. The flow is checked in both directions: a row that does not expect it fails if it
// appears.
TEST_P(Palabras, TipoGrupoYValores) {
    const CasoPalabras& caso = GetParam();
    const auto h = LeerAnual(caso.dia + Semana("S", "\"D\"") +
                             Anual("A", caso.claves + "   WEEK-SCHEDULES = ( \"S\" )\n"));
    const std::string texto = Escrito(*h, 0);
    EXPECT_NE(std::string::npos, texto.find(caso.esperado)) << texto;
    // Only the group "Ventilación-Espacio" writes its flow.
    EXPECT_EQ(caso.conCaudal, texto.find("CAUDAL") != std::string::npos) << texto;
}

// The type decides the format: fractions are divided by 100 and take two decimals, temperatures
// one and on/off none. It also decides the group unless a fraction asks for one of the two
// ventilation groups: "Equipos" under FRACTION becomes "Internas", and "Temperaturas" under ON/OFF
// becomes "Equipos". With a flow of 4, a value of 0.5 is held as 12.5 and multiplied back to 0.50.
// Accented letters are single-byte escapes; the letter after one must not be a hexadecimal digit,
// or it would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Escritura, Palabras,
    ::testing::Values(
        CasoPalabras{"FraccionEnTantoPorUno", "   TYPE = FRACTION\n", Dia("D", "FRACTION", "0.5"),
                     "    TYPE  = \"FRACTION\"\n    GROUP = \"Internas\"\n    INDEX = 0\n" +
                         LineaValores("0.50")},
        CasoPalabras{"FraccionDelTextoQueSeMuestra", "   TYPE = \"FRACCI\xD3N\"\n",
                     Dia("D", "FRACTION", "1"), "    TYPE   = \"FRACTION\"\n"},
        CasoPalabras{"VentilacionDeEspacioPorSuCaudal",
                     "   TYPE = FRACTION\n   GROUP = \"Ventilaci\xF3n-Espacio\"\n   CAUDAL = 4\n",
                     Dia("D", "FRACTION", "0.5"),
                     LineaValores("0.50") +
                         "    ..\n  \"HA0_HS0_SS_\" = WEEK-SCHEDULE-PD\n    TYPE  = FRACTION\n",
                     true},
        CasoPalabras{"CaudalConSieteCifras",
                     "   TYPE = FRACTION\n   GROUP = \"Ventilaci\xF3n-Espacio\"\n"
                     "   CAUDAL = 12.5\n",
                     Dia("D", "FRACTION", "0.5"),
                     "    GROUP  = \"Ventilaci\xF3n-Espacio\"\n    CAUDAL =           12.5\n",
                     true},
        CasoPalabras{"Ventilacion", "   TYPE = FRACTION\n   GROUP = \"Ventilaci\xF3n\"\n",
                     Dia("D", "FRACTION", "0.5"), "    GROUP  = \"Ventilaci\xF3n\"\n"},
        CasoPalabras{"OtroGrupoEsInternas", "   TYPE = FRACTION\n   GROUP = Equipos\n",
                     Dia("D", "FRACTION", "0.5"), "    GROUP  = \"Internas\"\n"},
        CasoPalabras{"Temperatura", "   TYPE = TEMPERATURE\n", Dia("D", "TEMPERATURE", "21"),
                     "    TYPE  = \"TEMPERATURE\"\n    GROUP = \"Temperaturas\"\n"
                     "    INDEX = 0\n" +
                         LineaValores("21.0")},
        CasoPalabras{"OnOff", "   TYPE = ON/OFF\n   GROUP = Temperaturas\n",
                     Dia("D", "ON/OFF", "1"),
                     "    TYPE  = \"ON/OFF\"\n    GROUP = \"Equipos\"\n    INDEX = 0\n" +
                         LineaValores("1")}),
    [](const auto& info) { return info.param.nombre; });

// Three periods with two patterns, the third repeating the first, so the writer must bring back
// week S after T.
TEST_F(PruebaHorarios, LeerLoEscritoDevuelveRanurasYTabla) {
    const auto h = LeerAnual(kLaborable + Semana("T", "\"F\", \"L\"") +
                             Anual("A",
                                   "   TYPE = FRACTION\n"
                                   "   WEEK-SCHEDULES = ( \"S\", \"T\", \"S\" )\n"
                                   "   MONTH = ( 2, 7, 12 )\n   DAY = ( 28, 31, 31 )\n"));
    const std::string texto = Escrito(*h, 2);
    // Empties the libraries so that the second read cannot find the original days and weeks. The
    // types are registered again before reading. The first schedule is still compared afterwards,
    // as it holds its own names, profiles and table.
    singletons::LiberarTodos();
    RegistrarTiposHorarios();
    const auto leido = LeerAnual(texto);

    // The days were written as "HA2_SS_L" and "HA2_SS_F". The names are equal again only because
    // reading removes the generated prefix.
    EXPECT_EQ(h->NombresDiarios(), leido->NombresDiarios());
    EXPECT_EQ(h->PerfilPorDia(), leido->PerfilPorDia());
    // Two slots are compared because the schedule uses only days L and F.
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(h->Perfil(s), leido->Perfil(s)) << s;
    }
    EXPECT_EQ(h->MesFin(), leido->MesFin());
    EXPECT_EQ(h->DiaFin(), leido->DiaFin());
}

// With a flow of 12.5, the value 0.5 is held as 50 / 12.5 = 4 and 0.25 as 2. Writing multiplies by
// the flow and reading divides by it again, so leaving out either step would change the profiles.
TEST_F(PruebaHorarios, LeerLoEscritoConCaudal) {
    const auto h = LeerAnual(kLaborable + Anual("A",
                                                "   TYPE = FRACTION\n"
                                                "   GROUP = \"Ventilaci\xF3n-Espacio\"\n"
                                                "   CAUDAL = 12.5\n"
                                                "   WEEK-SCHEDULES = ( \"S\" )\n"));
    const std::string texto = Escrito(*h, 0);
    singletons::LiberarTodos();
    RegistrarTiposHorarios();
    const auto leido = LeerAnual(texto);
    EXPECT_EQ(12.5F, leido->Caudal());
    EXPECT_EQ(h->Perfil(0), leido->Perfil(0));
    EXPECT_EQ(h->Perfil(1), leido->Perfil(1));
}

// A flow of zero can serve neither as divisor nor as factor without losing the values, so the
// profiles must come through the round trip unchanged.
TEST_F(PruebaHorarios, UnCaudalCeroConservaLosValores) {
    const auto h = LeerAnual(kLaborable + Anual("A",
                                                "   TYPE = FRACTION\n"
                                                "   GROUP = \"Ventilaci\xF3n-Espacio\"\n"
                                                "   CAUDAL = 0\n"
                                                "   WEEK-SCHEDULES = ( \"S\" )\n"));
    // Compares with a profile of zeros first: if the values had already been lost on reading, the
    // later comparisons would pass without proving anything.
    ASSERT_NE(h->Perfil(0), (std::array<float, HorarioAnual::kHoras>{}));
    const std::string texto = Escrito(*h, 0);
    singletons::LiberarTodos();
    RegistrarTiposHorarios();
    const auto leido = LeerAnual(texto);
    EXPECT_EQ(0.0F, leido->Caudal());
    EXPECT_EQ(h->Perfil(0), leido->Perfil(0));
    EXPECT_EQ(h->Perfil(1), leido->Perfil(1));
}

TEST_F(PruebaHorarios, LosDiasSinDiarioConservanSuPosicion) {
    // X is no day schedule: its days hold no slot, and keep their place in the week.
    const auto h = LeerAnual(kLaborable + Semana("T", "\"L\", \"X\", \"F\", \"X\"") +
                             Anual("A", "   WEEK-SCHEDULES = ( \"T\" )\n"));
    // Makes sure that the second day really lacks a slot, which is the situation that the written
    // text has to keep.
    ASSERT_EQ(HorarioAnual::kSinPerfil, h->PerfilPorDia()[1]);
    // The name "SIN-DIARIO" fills the place of a day without a slot. If it were left out, F would
    // move from the third day to the second. On reading back no day schedule has that name, so the
    // day is again without a slot.
    const std::string texto = Escrito(*h, 0);
    EXPECT_NE(std::string::npos, texto.find("    DAY-SCHEDULES = ( \"HA0_SS_L\",\n"
                                            "                      \"HA0_SS_SIN-DIARIO\",\n"
                                            "                      \"HA0_SS_F\",\n"))
        << texto;
    singletons::LiberarTodos();
    RegistrarTiposHorarios();
    const auto leido = LeerAnual(texto);
    EXPECT_EQ(h->PerfilPorDia(), leido->PerfilPorDia());
    EXPECT_EQ(h->Perfil(0), leido->Perfil(0));
    EXPECT_EQ(h->Perfil(1), leido->Perfil(1));
}

// When none of the days has a slot, the week block keeps its heading and type and omits the whole
// DAY-SCHEDULES entry, with no placeholders.
TEST_F(PruebaHorarios, UnaSemanaSinNingunDiarioNoEscribeSuLista) {
    const auto h = LeerAnual(Semana("T", "\"X\"") + Anual("A", "   WEEK-SCHEDULES = ( \"T\" )\n"));
    const std::string texto = Escrito(*h, 0);
    EXPECT_NE(std::string::npos, texto.find("  \"HA0_HS0_SS_\" = WEEK-SCHEDULE-PD\n"
                                            "    TYPE  = FRACTION\n    ..\n"))
        << texto;
}

// The first variant drops the quotes from type and group but keeps them on the schedule's name,
// and goes from the group straight to the months without a flow line. The second also drops the
// group and index of the days, and the type and group of the annual block.
TEST_F(PruebaHorarios, SinComillasYReducido) {
    const auto h = LeerAnual(kLaborable + Anual("A",
                                                "   TYPE = FRACTION\n"
                                                "   GROUP = \"Ventilaci\xF3n-Espacio\"\n"
                                                "   WEEK-SCHEDULES = ( \"S\" )\n"));
    std::ostringstream sin;
    h->EscribirBDLSinComillas(sin, 1);
    EXPECT_NE(std::string::npos, sin.str().find("\"A\" = SCHEDULE-PD\n"
                                                "    TYPE   = FRACTION\n"
                                                "    GROUP  = Ventilaci\xF3n-Espacio\n"
                                                "    MONTH = ( 12)\n"))
        << sin.str();

    std::ostringstream reducido;
    h->EscribirBDLReducido(reducido, 1);
    EXPECT_NE(std::string::npos, reducido.str().find("\"HA1_SS_L\" = DAY-SCHEDULE-PD\n"
                                                     "    TYPE  = \"FRACTION\"\n" +
                                                     LineaValores("0.50")))
        << reducido.str();
    EXPECT_NE(std::string::npos, reducido.str().find("\"A\" = SCHEDULE-PD\n"
                                                     "    MONTH = ( 12)\n"))
        << reducido.str();
}

// The third argument selects the mark inside the generated names: 3 gives "PP" where the other
// cases have "SS". The position, 4 here, keeps its place before it.
TEST_F(PruebaHorarios, VariantesNombranConSuMarca) {
    const auto h = LeerAnual(kLaborable + Anual("A", "   WEEK-SCHEDULES = ( \"S\" )\n"));
    std::ostringstream salida;
    h->EscribirBDLCompleto(salida, 4, 3);
    EXPECT_NE(std::string::npos, salida.str().find("\"HA4_PP_L\" = DAY-SCHEDULE-PD\n"));
    EXPECT_NE(std::string::npos, salida.str().find("  \"HA4_HS0_PP_\" = WEEK-SCHEDULE-PD\n"));
}

}  // namespace
