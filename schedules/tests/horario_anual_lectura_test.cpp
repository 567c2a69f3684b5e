/*
 * Reads annual schedules from text and checks the three things they keep: the names of the ten
 * slots, the values of each slot, and a table that gives a slot to each of the 365 days. Day and
 * week schedules have to be in their libraries first, because the annual block only names weeks
 * and these only name days. Periods are then laid out from the end dates, with rules for dates
 * that are missing, repeated or badly written. Findings go to the message window or to the error
 * list, and the fixture chosen for a case decides which of them it can inspect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"
#include "schedules/horario_anual.h"
#include "schedules/tests/prueba_horarios.h"

namespace {

using namespace prueba_horarios;

// Reads whose findings go to the error list (annual schedules carry no prefix there).
using LecturaConLista = PruebaListaErroresSobre<PruebaHorarios>;

// Day L and day F, week SL of days L only and week SF of days F only.
const std::string kLyF = Dia("L", "FRACTION", "0.5") + Dia("F", "FRACTION", "0.25") +
                         Semana("SL", "\"L\"") + Semana("SF", "\"F\"");

// Days [desde, hasta] hold the slot of F, every other day the slot of L.
std::vector<int> DiasConF(const HorarioAnual& h, std::vector<std::pair<int, int>> tramos) {
    // Slots are given out in the order in which the weeks use the days, so L is not always slot 0:
    // with "SF" first, F takes it. Looking them up keeps the expected tables valid for both
    // orders.
    const int l = IndiceSinMayusculas(h.NombresDiarios(), "L");
    const int f = IndiceSinMayusculas(h.NombresDiarios(), "F");
    std::vector<int> dias(kDiasAnio, l);
    // Both ends are included and count from 0. The pair {90, 303} runs from 1 April, after 31 + 28
    // + 31 days, to 31 October, the 304th day.
    for (const auto& [desde, hasta] : tramos) {
        for (int k = desde; k <= hasta; ++k) {
            dias[k] = f;
        }
    }
    return dias;
}

// One row: keys of the annual block, stretches of days that should follow F, and the end months as
// the property shows them, with two decimals.
struct CasoPeriodos {
    std::string nombre;
    std::string claves;
    std::vector<std::pair<int, int>> diasConF;
    ListaTextos meses;
};

// Makes the test library print the case name instead of the bytes of the structure.
void PrintTo(const CasoPeriodos& caso, std::ostream* os) {
    *os << caso.nombre;
}

class Periodos : public PruebaHorariosCon<CasoPeriodos> {};

// Checks the table of days and the stored end months separately, because they can differ: a last
// period dated September still fills the table up to December and keeps its month as 9.
TEST_P(Periodos, SemanaDeCadaDia) {
    const CasoPeriodos& caso = GetParam();
    const auto h = LeerAnual(kLyF + Anual("A", caso.claves));
    EXPECT_EQ(DiasConF(*h, caso.diasConF),
              std::vector<int>(h->PerfilPorDia().begin(), h->PerfilPorDia().end()));
    ListaTextos meses;
    h->ObtenerLista("Mes", meses);
    EXPECT_EQ(caso.meses, meses);
}

// February has 28 days, so a period after it starts at day 59. With a single week, the extra dates
// are dropped: one month stays and the week fills days 0 to 364. Without dates, both periods end
// on 31 December; the first week takes days 0 to 363 and the last day goes to the last week. The
// same happens when both dates are written as 31 December.
INSTANTIATE_TEST_SUITE_P(
    Bloques, Periodos,
    ::testing::Values(CasoPeriodos{"HastaMarzoHastaOctubreHastaDiciembre",
                                   "   WEEK-SCHEDULES = ( \"SL\", \"SF\", \"SL\" )\n"
                                   "   MONTH = ( 3, 10, 12 )\n   DAY = ( 31, 31, 31 )\n",
                                   {{90, 303}},
                                   {"3.00", "10.00", "12.00"}},
                      CasoPeriodos{"FebreroDeVeintiochoDias",
                                   "   WEEK-SCHEDULES = ( \"SL\", \"SF\", \"SL\" )\n"
                                   "   MONTH = ( 2, 10, 12 )\n   DAY = ( 28, 31, 31 )\n",
                                   {{59, 303}},
                                   {"2.00", "10.00", "12.00"}},
                      // The last period reaches the end of the year, whatever its own end says.
                      CasoPeriodos{"UltimoPeriodoAntesDeFinDeAnio",
                                   "   WEEK-SCHEDULES = ( \"SL\", \"SF\" )\n"
                                   "   MONTH = ( 3, 9 )\n   DAY = ( 31, 30 )\n",
                                   {{90, 364}},
                                   {"3.00", "9.00"}},
                      CasoPeriodos{"ListasMasLargasQueLasSemanas",
                                   "   WEEK-SCHEDULES = ( \"SF\" )\n"
                                   "   MONTH = ( 3, 10, 12 )\n   DAY = ( 31, 31, 31 )\n",
                                   {{0, 364}},
                                   {"3.00"}},
                      CasoPeriodos{"SinMesesNiDiasTerminaEnDiciembre",
                                   "   WEEK-SCHEDULES = ( \"SF\", \"SL\" )\n",
                                   {{0, 363}},
                                   {"12.00", "12.00"}},
                      CasoPeriodos{"ElUltimoDiaTomaLaUltimaSemana",
                                   "   WEEK-SCHEDULES = ( \"SL\", \"SF\" )\n"
                                   "   MONTH = ( 12, 12 )\n   DAY = ( 31, 31 )\n",
                                   {{364, 364}},
                                   {"12.00", "12.00"}}),
    [](const auto& info) { return info.param.nombre; });

// A repetition mark has nothing to repeat in first place. The message is raised and the first
// period ends on 31 December, month included, although its MONTH said 3. The second week is left
// with the last day only.
TEST_F(PruebaHorarios, DiasConRepeticionEnPrimerLugarTerminanElPrimerPeriodoEnDiciembre) {
    const auto h = LeerAnual(kLyF + Anual("A",
                                          "   WEEK-SCHEDULES = ( \"SF\", \"SL\" )\n"
                                          "   MONTH = ( 3, 12 )\n   DAY = ( &D, 31 )\n"));
    // This text carries the accent as two bytes, while the messages of the error list below use a
    // single byte. The comparison is by bytes, so the two forms cannot be exchanged.
    EXPECT_EQ(std::vector<std::string>{"El schedule est\xC3\xA1 mal definido"}, Textos());
    EXPECT_EQ(12, h->MesFin()[0]);
    EXPECT_EQ(31, h->DiaFin()[0]);
    EXPECT_EQ(DiasConF(*h, {{0, 363}}),
              std::vector<int>(h->PerfilPorDia().begin(), h->PerfilPorDia().end()));
}

// Without weeks the table is filled with slot 0 and not with the mark for days that have no slot.
TEST_F(PruebaHorarios, SinSemanasNoHayPeriodosYTodosLosDiasTomanLaRanuraCero) {
    const auto h = LeerAnual(kLyF + Anual("A", "   TYPE = FRACTION\n"));
    EXPECT_TRUE(h->MesFin().empty());
    EXPECT_EQ(std::vector<int>(kDiasAnio, 0),
              std::vector<int>(h->PerfilPorDia().begin(), h->PerfilPorDia().end()));
}

TEST_F(PruebaHorarios, LaborablesYFestivosEnDosRanuras) {
    const auto h = LeerAnual(kLyF + Semana("S", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"") +
                             Anual("A",
                                   "   WEEK-SCHEDULES = ( \"S\" )\n"
                                   "   MONTH = ( 12 )\n   DAY = ( 31 )\n"));
    // The table of names has a fixed length, and slots that nobody has taken hold a single space.
    // Slot 0 is the exception: it starts as "Diario" until a day takes it.
    ListaTextos esperados(HorarioAnual::kRanuras, " ");
    esperados[0] = "L";
    esperados[1] = "F";
    EXPECT_EQ(esperados, h->NombresDiarios());
    const std::vector<int> semana = {0, 0, 0, 0, 0, 1, 1};
    // Two weeks are enough to see the pattern repeat. Day 364 below falls on the first place
    // again, since 52 weeks are 364 days.
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(semana[k % 7], h->PerfilPorDia()[k]) << k;
    }
    EXPECT_EQ(0, h->PerfilPorDia()[364]);
    // Fractions are held as percentages, so 0.5 becomes 50.
    EXPECT_EQ(50.0F, h->Perfil(0)[23]);
    EXPECT_EQ(25.0F, h->Perfil(1)[0]);
}

// A valid INDEX fixes the slot even when lower ones are free. Slot 0 keeps its initial name, and
// the days point to 4.
TEST_F(LecturaConLista, UnDiarioConIndiceOcupaSuRanura) {
    const auto h = LeerAnual(Dia("L", "FRACTION", "0.5", "   INDEX = 4\n") + Semana("S", "\"L\"") +
                             Anual("A", "   WEEK-SCHEDULES = ( \"S\" )\n"));
    EXPECT_EQ("L", h->NombresDiarios()[4]);
    EXPECT_EQ("Diario", h->NombresDiarios()[0]);
    EXPECT_EQ(4, h->PerfilPorDia()[0]);
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

// An INDEX that is no slot is named in the day's own block, as written, and not read: the day
// takes a free slot. The annual schedule says nothing more of it.
TEST_F(LecturaConLista, UnIndiceFueraDeLasDiezRanurasSeNombraEnSuBloqueYNoSeToma) {
    // Tries a number above the range, one below it, and one written with decimals, whose text has
    // to come back in the message exactly as it was.
    for (const char* indice : {"12", "-1", "10.0"}) {
        SCOPED_TRACE(indice);
        // Created before the read, because it collects the values rejected while it exists. A new
        // one on each pass lets the count be exactly one.
        const RegistroValoresNoTomados registro;
        const auto h =
            LeerAnual(Dia("L", "FRACTION", "0.5", "   INDEX = " + std::string(indice) + "\n") +
                      Semana("S", "\"L\"") + Anual("A", "   WEEK-SCHEDULES = ( \"S\" )\n"));
        EXPECT_EQ("L", h->NombresDiarios()[0]);
        EXPECT_EQ(0, h->PerfilPorDia()[0]);
        EXPECT_THAT(MensajesDeLaLista(),
                    ::testing::Contains("\"L\" = DAY-SCHEDULE-PD: INDEX = " + std::string(indice) +
                                        " est\xE1 fuera de [0, 9]; se toma el valor por defecto."));
        ASSERT_EQ(registro.Valores().size(), 1U);
        EXPECT_EQ(registro.Valores()[0].elemento, "\"L\" = DAY-SCHEDULE-PD");
        EXPECT_EQ(registro.Valores()[0].clave, "INDEX");
        EXPECT_EQ(registro.Valores()[0].valor, indice);
    }
}

// The end dates are read as written: whole numbers, one for each week. A list that is not is
// named as written, with the week list's length when that is what differs.
TEST_F(LecturaConLista, FechasQueNoSonUnaPorSemanaSeNombran) {
    struct Caso {
        const char* claves;
        const char* mensaje;
    };
    // Each row spoils a single key and leaves the other correct, which is why one rejected value
    // is expected. The rows cover a list that is too short, one too long, one with a number that
    // is not whole, and one without parentheses.
    const Caso casos[] = {
        {"   MONTH = ( 3, 10 )\n   DAY = ( 31, 31, 31 )\n",
         "\"A\" = SCHEDULE-PD: MONTH = ( 3, 10 ) tiene 2 valores y WEEK-SCHEDULES tiene 3."},
        {"   MONTH = ( 3, 10, 12, 12 )\n   DAY = ( 31, 31, 31 )\n",
         "\"A\" = SCHEDULE-PD: MONTH = ( 3, 10, 12, 12 ) tiene 4 valores y WEEK-SCHEDULES "
         "tiene 3."},
        {"   MONTH = ( 3, 10, 12 )\n   DAY = ( 31, 31.5, 31 )\n",
         "\"A\" = SCHEDULE-PD: DAY = ( 31, 31.5, 31 ) tiene valores que no son n\xFAmeros "
         "enteros; no se toma como est\xE1 escrita."},
        {"   MONTH = 3, 10, 12\n   DAY = ( 31, 31, 31 )\n",
         "\"A\" = SCHEDULE-PD: MONTH = 3, 10, 12 no est\xE1 entre par\xE9ntesis; no se toma "
         "como lista."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        const RegistroValoresNoTomados registro;
        // The schedule itself is discarded, as only the messages and the rejected values matter
        // here.
        LeerAnual(kLyF + Anual("A", "   WEEK-SCHEDULES = ( \"SL\", \"SF\", \"SL\" )\n" +
                                        std::string(c.claves)));
        EXPECT_THAT(MensajesDeLaLista(), ::testing::Contains(c.mensaje));
        EXPECT_EQ(registro.Valores().size(), 1U);
    }
}

TEST_F(LecturaConLista, UnUndecimoDiarioNoTieneRanuraYSeAnota) {
    std::string texto;
    std::string dias;
    // Eleven days, each in a week of its own, so that the slots fill in the order D0 to D10.
    // Temperatures are kept without scaling, so the value in slot s is s itself.
    for (int d = 0; d < 11; ++d) {
        const std::string nombre = "D" + std::to_string(d);
        texto += Dia(nombre, "TEMPERATURE", std::to_string(d));
        texto += Semana("S" + std::to_string(d), "\"" + nombre + "\"");
        dias += (d == 0 ? "\"S" : ", \"S") + std::to_string(d) + "\"";
    }
    const auto h = LeerAnual(texto + Anual("A", "   WEEK-SCHEDULES = ( " + dias +
                                                    " )\n   MONTH = ( 1, 2, 3, 4, 5, 6, 7, 8, "
                                                    "9, 10, 12 )\n   DAY = ( 31, 28, 31, 30, "
                                                    "31, 30, 31, 31, 30, 31, 31 )\n"));
    for (int s = 0; s < HorarioAnual::kRanuras; ++s) {
        EXPECT_EQ("D" + std::to_string(s), h->NombresDiarios()[s]);
        EXPECT_EQ(static_cast<float>(s), h->Perfil(s)[0]);
    }
    // The tenth week ends on 31 October, day 303, so day 300 still has slot 9. Day 340 is in
    // December and belongs to D10, which found no slot and must not borrow another day's.
    EXPECT_EQ(9, h->PerfilPorDia()[300]);
    EXPECT_EQ(HorarioAnual::kSinPerfil, h->PerfilPorDia()[340]);
    // The whole list is compared: one message for the day schedule, however many days of the year
    // it covers.
    EXPECT_EQ(std::vector<std::string>{"El horario A no tiene sitio para el horario diario D10: "
                                       "admite diez horarios diarios."},
              MensajesDeLaLista());
}

// Tells two absences apart. In January the week exists but its day does not, so there is no slot;
// in February the week itself is missing and its days take slot 0. From March on the week and its
// day exist, but F was given no slot.
TEST_F(PruebaHorarios, SemanasYDiariosQueFaltan) {
    const auto h = LeerAnual(kLyF + Semana("SX", "\"X\"") +
                             Anual("A",
                                   "   WEEK-SCHEDULES = ( \"SX\", \"NADA\", \"SF\" )\n"
                                   "   MONTH = ( 1, 2, 12 )\n   DAY = ( 31, 28, 31 )\n"));
    // The search for slots ends at the missing week: F is never taken.
    EXPECT_EQ("Diario", h->NombresDiarios()[0]);
    EXPECT_EQ(HorarioAnual::kSinPerfil, h->PerfilPorDia()[0]);
    EXPECT_EQ(0, h->PerfilPorDia()[31]);
    EXPECT_EQ(HorarioAnual::kSinPerfil, h->PerfilPorDia()[59]);
    EXPECT_EQ(HorarioAnual::kSinPerfil, h->PerfilPorDia()[364]);
}

// The values are divided by the flow: 0.5 is held as 50 and becomes 50 / 4 = 12.5. A reader of
// these profiles needs the flow to recover the percentages.
TEST_F(PruebaHorarios, VentilacionDeEspacioGuardaLosValoresPorUnidadDeCaudal) {
    const auto h = LeerAnual(kLyF + Anual("A",
                                          "   TYPE = FRACTION\n"
                                          "   GROUP = \"Ventilaci\xF3n-Espacio\"\n"
                                          "   CAUDAL = 4\n   WEEK-SCHEDULES = ( \"SL\" )\n"));
    EXPECT_EQ(12.5F, h->Perfil(0)[0]);
    std::string caudal;
    h->ObtenerTexto("Caudal", caudal);
    EXPECT_EQ("4.00", caudal);
    // Starts with the opposite colour, so the check passes only if the call writes it. A flow
    // given in the text shows blue; the next case covers the default in green.
    PropiedadColor color = kColorVerde;
    h->ObtenerColor("Caudal", color);
    EXPECT_EQ(kColorAzul, color);
}

// A missing flow counts as 1, which leaves the percentages as they are.
TEST_F(PruebaHorarios, SinCaudalQuedaUnoEnVerde) {
    const auto h = LeerAnual(kLyF + Anual("A", "   WEEK-SCHEDULES = ( \"SL\" )\n"));
    std::string caudal;
    h->ObtenerTexto("Caudal", caudal);
    EXPECT_EQ("1.00", caudal);
    PropiedadColor color = kColorAzul;
    h->ObtenerColor("Caudal", color);
    EXPECT_EQ(kColorVerde, color);
    EXPECT_EQ(50.0F, h->Perfil(0)[0]);
}

// The same object is read twice. L keeps slot 0 from the first read because the new week still
// uses it, and F takes the next free one.
TEST_F(PruebaHorarios, LeerOtraVezConservaLasRanurasQueSigueUsando) {
    CargarDiasYSemanas(kLyF + Semana("SLF", "\"L\", \"F\""));
    HorarioAnual h("A");
    h.LeerBDLHorario(*Bloque(Anual("A", "   WEEK-SCHEDULES = ( \"SL\" )\n"), "SCHEDULE-PD ", "A"),
                     0);
    h.LeerBDLHorario(*Bloque(Anual("A", "   WEEK-SCHEDULES = ( \"SLF\" )\n"), "SCHEDULE-PD ", "A"),
                     0);
    EXPECT_EQ("L", h.NombresDiarios()[0]);
    EXPECT_EQ("F", h.NombresDiarios()[1]);
    EXPECT_EQ(50.0F, h.Perfil(0)[0]);
    EXPECT_EQ(0, h.PerfilPorDia()[0]);
    EXPECT_EQ(1, h.PerfilPorDia()[1]);
}

// The days and weeks are loaded under type 0 only, so a read under another type must not find
// them. The name of slot 0 stays untouched, and the days point to it as they do when a week is
// missing.
TEST_F(PruebaHorarios, SoloLasLibreriasDelTipoDado) {
    CargarDiasYSemanas(kLyF, 0);
    for (const int tipo : {3, 7}) {
        HorarioAnual h("A");
        h.LeerBDLHorario(
            *Bloque(Anual("A", "   WEEK-SCHEDULES = ( \"SL\" )\n"), "SCHEDULE-PD ", "A"), tipo);
        EXPECT_EQ("Diario", h.NombresDiarios()[0]) << tipo;
        EXPECT_EQ(0, h.PerfilPorDia()[0]) << tipo;
    }
}

// The prefix with its number and the mark "SS" are removed from the slot's name, while the mark
// "PP" stays. The days of the week still use the decorated names, and day 1 must find its slot all
// the same.
TEST_F(PruebaHorarios, NombresGeneradosSinDecorar) {
    const auto h =
        LeerAnual(Dia("HA3_SS_LAB", "FRACTION", "1") + Dia("HA3_PP_FES", "FRACTION", "1") +
                  Semana("S", "\"HA3_SS_LAB\", \"HA3_PP_FES\"") +
                  Anual("A", "   WEEK-SCHEDULES = ( \"S\" )\n"));
    EXPECT_EQ("LAB", h->NombresDiarios()[0]);
    EXPECT_EQ("PP_FES", h->NombresDiarios()[1]);
    EXPECT_EQ(1, h->PerfilPorDia()[1]);
}

}  // namespace
