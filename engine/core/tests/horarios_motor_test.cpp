/*
 * Checks how ListaSchedule turns daily, weekly and annual schedules written as BDL text into a
 * flat list of hourly values for each annual schedule. Small helpers write the text blocks, a
 * LeerBDL reads them, and the ListaSchedule constructor links and checks them for a run given as
 * first hour and number of hours. The tests then look results up by name, quotes included, or
 * compare the text of the ErrorFatal thrown. The run period is normally passed in directly; one
 * test takes it from a shared Global2, which a guard publishes and clears.
 */
#include "engine/core/horarios_motor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace {

using motor::ListaSchedule;

// The caller owns the reader, and each test declares it before the ListaSchedule that takes it by
// reference, so it is destroyed after the list.
std::unique_ptr<LeerBDL> Lector(const std::string& texto) {
    return LeerBDL::CrearDeTexto(texto, OpcionesLectorMotor());
}

// Publishes a services object for one test and clears the access points afterwards.
struct GlobalDePrueba {
    // The object is handed over by address, so it must outlive this guard: declare it first.
    explicit GlobalDePrueba(Global2& global) { PonerGlobal2Motor(&global); }
    // Running in the destructor, the reset also happens when a failed ASSERT leaves the test
    // early, so the next test doesn't meet a pointer to a dead local.
    ~GlobalDePrueba() { ReiniciarContextoMotor(); }
};

// Returns the text of the ErrorFatal thrown by the action, or a fixed marker if nothing was
// thrown. Other exception types pass through and fail the test, so they can't be mistaken for the
// expected error.
std::string MensajeFatal(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const ErrorFatal& error) {
        return error.what();
    }
    return "<sin error fatal>";
}

// Quotes are added around the name but the values go in untouched, which lets tests pass short
// lists and repeat marks such as "5, &D, 7".
std::string Diario(const std::string& nombre, const std::string& valores) {
    return "\"" + nombre + "\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   VALUES = ( " + valores +
           " )\n   ..\n";
}

// The daily names must arrive already quoted and separated by commas, since only the schedule's
// own name is quoted here.
std::string Semanal(const std::string& nombre, const std::string& dias) {
    return "\"" + nombre + "\" = WEEK-SCHEDULE-PD\n   TYPE = FRACTION\n   DAY-SCHEDULES = ( " +
           dias + " )\n   ..\n";
}

// The three lists run in parallel: period k uses week k and ends on day k of month k, both counted
// from 1. Weeks "S1, S2" with months "3, 12" and days "31, 31" mean S1 until 31 March, then S2
// until 31 December.
std::string Anual(const std::string& nombre, const std::string& semanas, const std::string& meses,
                  const std::string& dias) {
    return "\"" + nombre + "\" = SCHEDULE-PD\n   TYPE = FRACTION\n   WEEK-SCHEDULES = ( " +
           semanas + " )\n   MONTH = ( " + meses + " )\n   DAY = ( " + dias + " )\n   ..\n";
}

// Values 1, 2, ... 24: every hour of a day tells which hour it is.
std::string HorasDelDia() {
    std::string texto;
    for (int h = 1; h <= 24; ++h) {
        texto += (h > 1 ? ", " : "") + std::to_string(h);
    }
    return texto;
}

// Value of the schedule on day d at hour h of the run when the run is the whole year.
float Valor(const std::vector<float>& horas, int dia, int hora) {
    // With at(), a list shorter than expected throws instead of reading past its end.
    return horas.at(static_cast<std::size_t>(24 * dia + hora));
}

TEST(HorariosMotor, FinDePeriodoYDiaSemana) {
    struct Caso {
        int mes, dia, esperado;
    };
    // Month and day count from 0 and the result is a day of the year from 0, with February at 28
    // days. {8, 29} is 30 September: 243 days before September plus 29 gives 272.
    for (const Caso& c : std::vector<Caso>{
             {0, 0, 0}, {1, 27, 58}, {2, 0, 59}, {2, 30, 89}, {8, 29, 272}, {11, 30, 364}}) {
        EXPECT_EQ(ListaSchedule::FinDePeriodo(c.mes, c.dia), c.esperado) << c.mes << "/" << c.dia;
    }
    // The weekday position is the remainder of the day by 7, so day 0 has position 0 whatever the
    // calendar year.
    EXPECT_EQ(ListaSchedule::DiaSemana(0), 0);
    EXPECT_EQ(ListaSchedule::DiaSemana(7), 0);
    EXPECT_EQ(ListaSchedule::DiaSemana(13), 6);
    EXPECT_EQ(ListaSchedule::DiaSemana(364), 0);
}

TEST(HorariosMotor, UnPeriodoUsaSuSemanaTodoElAnio) {
    auto lector = Lector(Diario("D1", HorasDelDia()) + Semanal("W1", "\"D1\"") +
                         Anual("A1", "\"W1\"", "12", "31"));
    ListaSchedule lista(*lector, 0, 8760);
    ASSERT_EQ(lista.Anuales().size(), 1U);
    EXPECT_EQ(lista.Anuales()[0].nombre, "\"A1\"");
    EXPECT_EQ(lista.Semanales()[0].nombre, "\"W1\"");
    EXPECT_EQ(lista.Diarios()[0].nombre, "\"D1\"");
    const std::vector<float>& horas = lista.BuscarPorNombre("\"A1\"");
    ASSERT_EQ(horas.size(), 8760U);
    // Samples both ends of the year and of the day, where an offset of one would show first. Hour
    // 0 must give 1 and hour 23 must give 24.
    for (int dia : {0, 1, 6, 100, 364}) {
        for (int hora : {0, 11, 23}) {
            EXPECT_EQ(Valor(horas, dia, hora), static_cast<float>(hora + 1)) << dia << " " << hora;
        }
    }
}

TEST(HorariosMotor, PeriodosHastaMarzoYDiciembre) {
    auto lector =
        Lector(Diario("UNO", "1") + Diario("DOS", "2") + Semanal("S1", "\"UNO\"") +
               Semanal("S2", "\"DOS\"") + Anual("A", "\"S1\", \"S2\"", "3, 12", "31, 31") +
               Anual("B", "\"S1\", \"S2\"", "3, 9", "31, 30"));
    ListaSchedule lista(*lector, 0, 8760);

    // The second argument is the position of the annual schedule in the list, 0 for A and 1 for B.
    // Day 89 is 31 March and still belongs to the first period, so the end date is inclusive.
    EXPECT_EQ(lista.PeriodoDelDia(0, 0), 0);
    EXPECT_EQ(lista.PeriodoDelDia(89, 0), 0);
    EXPECT_EQ(lista.PeriodoDelDia(90, 0), 1);
    EXPECT_EQ(lista.PeriodoDelDia(364, 0), 1);
    const std::vector<float>& a = lista.BuscarPorNombre("\"A\"");
    EXPECT_EQ(Valor(a, 0, 0), 1.0F);
    EXPECT_EQ(Valor(a, 89, 23), 1.0F);
    EXPECT_EQ(Valor(a, 90, 0), 2.0F);
    EXPECT_EQ(Valor(a, 364, 23), 2.0F);

    // Past the end of the last period (30 September = day 272) the last period goes on.
    EXPECT_EQ(lista.PeriodoDelDia(272, 1), 1);
    EXPECT_EQ(lista.PeriodoDelDia(300, 1), 1);
    const std::vector<float>& b = lista.BuscarPorNombre("\"B\"");
    EXPECT_EQ(Valor(b, 300, 12), 2.0F);
    EXPECT_EQ(Valor(b, 364, 23), 2.0F);
}

TEST(HorariosMotor, SemanaDeTresDiariosRepiteElUltimo) {
    auto lector = Lector(Diario("A", "1") + Diario("B", "2") + Diario("C", "3") +
                         Semanal("W", "\"A\", \"B\", \"C\"") + Anual("Y", "\"W\"", "12", "31"));
    ListaSchedule lista(*lector, 0, 8760);
    const std::vector<float>& horas = lista.BuscarPorNombre("\"Y\"");
    // Positions 3 to 6 have no daily schedule of their own and take the third one. Day 7 starts a
    // new week and goes back to the first.
    const std::vector<float> esperado = {1, 2, 3, 3, 3, 3, 3, 1, 2, 3};
    for (int dia = 0; dia < static_cast<int>(esperado.size()); ++dia) {
        EXPECT_EQ(Valor(horas, dia, 7), esperado[static_cast<std::size_t>(dia)]) << dia;
    }
    // 31 December is weekday position 0 again (364 = 52 weeks).
    EXPECT_EQ(Valor(horas, 364, 0), 1.0F);
}

TEST(HorariosMotor, ListaDeValoresCortaYMarcasDeRepeticion) {
    auto lector = Lector(Diario("CORTO", "5, 6, 7") + Diario("REPITE", "5, &D, 7, &d, 9") +
                         Semanal("W", "\"CORTO\"") + Anual("Y", "\"W\"", "12", "31"));
    ListaSchedule lista(*lector, 0, 8760);
    ASSERT_EQ(lista.Diarios().size(), 2U);
    // Hours past the end of a short list keep its last value: 5, 6, 7 leaves hours 2 to 23 at 7.
    const auto& corto = lista.Diarios()[0].valores;
    EXPECT_EQ(corto[0], 5.0F);
    EXPECT_EQ(corto[1], 6.0F);
    for (int h = 2; h < 24; ++h) {
        EXPECT_EQ(corto[static_cast<std::size_t>(h)], 7.0F) << h;
    }
    const auto& repite = lista.Diarios()[1].valores;
    // A mark in either case copies the value before it, so 5, &D, 7, &d, 9 gives 5, 5, 7, 7, 9,
    // and the final 9 fills the rest of the day.
    const std::vector<float> esperado = {5, 5, 7, 7, 9, 9};
    for (std::size_t h = 0; h < esperado.size(); ++h) {
        EXPECT_EQ(repite[h], esperado[h]) << h;
    }
    EXPECT_EQ(repite[23], 9.0F);
}

// The run period moves to the front: entry k is hour (first hour + k) of the year.
TEST(HorariosMotor, DesplazamientoAlPeriodoDeCalculo) {
    const std::string texto = Diario("CERO", "0") + Diario("HORAS", HorasDelDia()) +
                              Semanal("INV", "\"CERO\"") + Semanal("RESTO", "\"HORAS\"") +
                              Anual("Y", "\"INV\", \"RESTO\"", "2, 12", "28, 31");
    {
        // 1 March to 31 December.
        auto lector = Lector(texto);
        // Day 59 is 1 March, and 59 + 306 = 365, so this run ends exactly with the year. The zeros
        // of the first period must not appear at the front.
        ListaSchedule lista(*lector, 59 * 24, 306 * 24);
        const std::vector<float>& horas = lista.BuscarPorNombre("\"Y\"");
        EXPECT_EQ(horas[0], 1.0F);
        EXPECT_EQ(horas[5], 6.0F);
        EXPECT_EQ(horas[24 + 23], 24.0F);
        EXPECT_EQ(horas[306 * 24 - 1], 24.0F);
    }
    {
        // A run that starts inside a day: 10 hours from 05:00 on 28 February.
        auto lector = Lector(texto);
        // Day 58 is 28 February, the last day of the first period. The run has 34 entries, so the
        // last index is 33.
        ListaSchedule lista(*lector, 58 * 24 + 5, 24 + 10);
        const std::vector<float>& horas = lista.BuscarPorNombre("\"Y\"");
        EXPECT_EQ(horas[0], 0.0F);   // 28 February still in the first period
        EXPECT_EQ(horas[18], 0.0F);  // 23:00 on 28 February
        EXPECT_EQ(horas[19], 1.0F);  // 00:00 on 1 March
        // 5 + 33 = 38 hours after midnight on 28 February, which is 14:00 on 1 March and therefore
        // value 15.
        EXPECT_EQ(horas[33], 15.0F);
    }
}

TEST(HorariosMotor, PeriodoDelServicioDelMotor) {
    auto lector = Lector(Diario("HORAS", HorasDelDia()) + Semanal("W", "\"HORAS\"") +
                         Anual("Y", "\"W\"", "12", "31"));
    Global2 global;
    // Day 10 at 03:00, so entry 0 holds value 4 and midnight falls at entry 21.
    global.primeraHora = 24 * 10 + 3;
    global.numHoras = 48;
    const GlobalDePrueba publicado(global);
    // Without explicit hours the constructor takes the period from the published Global2, so the
    // guard has to exist before this line.
    ListaSchedule lista(*lector);
    const std::vector<float>& horas = lista.BuscarPorNombre("\"Y\"");
    EXPECT_EQ(horas[0], 4.0F);
    EXPECT_EQ(horas[20], 24.0F);
    EXPECT_EQ(horas[21], 1.0F);
    EXPECT_EQ(horas[47], 3.0F);
}

TEST(HorariosMotor, NombresSeComparanConComillasYMayusculas) {
    auto lector =
        Lector(Diario("d", "4") + Diario("D", "8") + Semanal("w", "\"d\"") + Semanal("W", "\"D\"") +
               Anual("y", "\"w\"", "12", "31") + Anual("Y", "\"W\"", "12", "31"));
    ListaSchedule lista(*lector, 0, 8760);
    EXPECT_EQ(lista.BuscarPorNombre("\"y\"")[0], 4.0F);
    EXPECT_EQ(lista.BuscarPorNombre("\"Y\"")[0], 8.0F);
    // The quotes are part of the stored name, so a bare Y isn't found even though "Y" exists.
    EXPECT_EQ(MensajeFatal([&] { lista.BuscarPorNombre("Y"); }),
              "No se encuentra el schedule anual Y");
    EXPECT_EQ(MensajeFatal([&] { lista.BuscarPorNombre("\"Z\""); }),
              "No se encuentra el schedule anual \"Z\"");
}

// Day, week and annual schedules may share a name: each is cut from its own keyword.
TEST(HorariosMotor, MismoNombreEnLosTresTipos) {
    // The annual schedule comes before the week and day it refers to, so references must resolve
    // whatever the order in the text.
    auto lector =
        Lector(Anual("H", "\"H\"", "12", "31") + Semanal("H", "\"H\"") + Diario("H", "3") +
               "\"DEFECTO\" = DAY-SCHEDULE-PD\n   VALUES = ( 9 )\n   ..\n");
    ListaSchedule lista(*lector, 0, 8760);
    ASSERT_EQ(lista.Diarios().size(), 2U);
    // A week stores positions in the daily list, not names. "H" is daily schedule 0, and it fills
    // all seven places up to index 6.
    EXPECT_EQ(lista.Semanales()[0].dias[6], 0);
    EXPECT_EQ(lista.BuscarPorNombre("\"H\"")[8759], 3.0F);
}

TEST(HorariosMotor, SinHorarios) {
    // A text with other objects but no schedules gives empty lists, not an error.
    auto lector = Lector("\"P1\" = FLOOR\n   Z = 0\n   ..\n");
    ListaSchedule lista(*lector, 0, 8760);
    EXPECT_TRUE(lista.Anuales().empty());
    EXPECT_TRUE(lista.Semanales().empty());
    EXPECT_TRUE(lista.Diarios().empty());
}

TEST(HorariosMotor, ErroresFatalesDeLosDatos) {
    const std::string d = Diario("D", "1");
    const std::string w = Semanal("W", "\"D\"");
    struct Caso {
        const char* que;
        std::string texto;
        std::string mensaje;
    };
    // Each text breaks one thing, and the exact message shows which check stopped it. The two
    // count cases fit a number of periods taken from DAY: with two days, a single week or a single
    // month is rejected.
    const std::vector<Caso> casos = {
        {"diario inexistente",
         d + Semanal("W", "\"D\", \"NOPE\"") + Anual("A", "\"W\"", "12", "31"),
         "No se encuentra el schedule diario \"NOPE\""},
        {"semanal inexistente", d + w + Anual("A", "\"W\", \"OTRA\"", "6, 12", "30, 31"),
         "No se encuentra el schedule semanal \"OTRA\""},
        {"diario sin VALUES", "\"D\" = DAY-SCHEDULE-PD\n   TYPE = FRACTION\n   ..\n" + w,
         "Error leyendo schedule diario \"D\""},
        {"semanal sin DAY-SCHEDULES", d + "\"W\" = WEEK-SCHEDULE-PD\n   TYPE = FRACTION\n   ..\n",
         "Error leyendo schedule semanal \"W\""},
        {"anual sin WEEK-SCHEDULES",
         d + w + "\"A\" = SCHEDULE-PD\n   MONTH = ( 12 )\n   DAY = ( 31 )\n   ..\n",
         "Error leyendo schedule anual \"A\""},
        {"anual sin MONTH",
         d + w + "\"A\" = SCHEDULE-PD\n   WEEK-SCHEDULES = ( \"W\" )\n   DAY = ( 31 )\n   ..\n",
         "Error leyendo meses en schedule anual \"A\""},
        {"anual sin DAY",
         d + w + "\"A\" = SCHEDULE-PD\n   WEEK-SCHEDULES = ( \"W\" )\n   MONTH = ( 12 )\n   ..\n",
         "Error leyendo dias en schedule anual \"A\""},
        {"menos semanas que periodos", d + w + Anual("A", "\"W\"", "6, 12", "30, 31"),
         "El numero de schedules semanales no coincide con el de periodos en schedule anual "
         "\"A\""},
        {"menos meses que periodos", d + w + Anual("A", "\"W\", \"W\"", "12", "30, 31"),
         "El numero de meses no coincide con el de periodos en schedule anual \"A\""},
        {"mes fuera de rango", d + w + Anual("A", "\"W\"", "13", "31"),
         "Mes fuera de rango en schedule anual \"A\""},
    };
    for (const Caso& caso : casos) {
        auto lector = Lector(caso.texto);
        // Building the list is enough to raise the error; no lookup is needed.
        EXPECT_EQ(MensajeFatal([&] { ListaSchedule lista(*lector, 0, 8760); }), caso.mensaje)
            << caso.que;
    }
}

TEST(HorariosMotor, MarcaDeRepeticionEnPrimerLugarEsFatal) {
    // A leading mark has no earlier value to copy. Neither a week nor a year is needed, as the
    // daily schedule fails by itself.
    auto lector = Lector(Diario("D", "&D, 1"));
    const std::string mensaje = MensajeFatal([&] { ListaSchedule lista(*lector, 0, 8760); });
    EXPECT_EQ(mensaje, "El schedule VALUES esta mal definido");
}

TEST(HorariosMotor, PeriodoDeCalculoFueraDelAnioEsFatal) {
    const std::string texto =
        Diario("D", "1") + Semanal("W", "\"D\"") + Anual("A", "\"W\"", "12", "31");
    struct Caso {
        int primera, horas;
        bool fatal;
    };
    // The run must start at 0 or later and end by hour 8760. 8759 + 1 just fits, 8000 + 761 = 8761
    // goes one over, and -24 fails although its end, 24, is inside the year.
    for (const Caso& c : std::vector<Caso>{{0, 8760, false},
                                           {8759, 1, false},
                                           {8000, 761, true},
                                           {1, 8760, true},
                                           {-24, 48, true}}) {
        auto lector = Lector(texto);
        const std::string mensaje =
            MensajeFatal([&] { ListaSchedule lista(*lector, c.primera, c.horas); });
        if (c.fatal) {
            // Only the part naming the schedule is compared, so the rest of the message may change
            // freely.
            EXPECT_NE(mensaje.find("schedule anual \"A\""), std::string::npos)
                << c.primera << " " << c.horas << ": " << mensaje;
        } else {
            EXPECT_EQ(mensaje, "<sin error fatal>") << c.primera << " " << c.horas;
        }
    }
}

}  // namespace
