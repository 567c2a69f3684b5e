/*
 * Checks the conversion between dates and days of the year, the stripping of generated names, and
 * the grouping of day slots into week patterns and periods. The first two run mostly from tables
 * of cases. The week tests build a whole year of slots and pass the result of CalcularPatrones on
 * to CalcularPeriodos, so a wrong pattern number can also show up as a wrong period.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "schedules/calendario_horario.h"
#include "schedules/nombres_generados.h"
#include "schedules/semanas_horario.h"

namespace {

struct CasoFecha {
    std::string nombre;
    int mes;
    int dia;
    int diaDelAnio;
};

class Calendario : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(Calendario, DiaDelAnioYVuelta) {
    const CasoFecha& caso = GetParam();
    EXPECT_EQ(caso.diaDelAnio, DiaDelAnio(caso.mes, caso.dia));
    // Both start at 0, which no case expects, so an output that MesYDia left unset would fail.
    int mes = 0;
    int dia = 0;
    MesYDia(caso.diaDelAnio, mes, dia);
    EXPECT_EQ(caso.mes, mes);
    EXPECT_EQ(caso.dia, dia);
}

// The cases sit on the edges of months in a year without 29 February: 28 February is day 59 and 1
// March is day 60.
INSTANTIATE_TEST_SUITE_P(
    Fechas, Calendario,
    ::testing::Values(CasoFecha{"UnoDeEnero", 1, 1, 1}, CasoFecha{"FinDeFebrero", 2, 28, 59},
                      CasoFecha{"UnoDeMarzo", 3, 1, 60}, CasoFecha{"UnoDeAbril", 4, 1, 91},
                      CasoFecha{"FinDeOctubre", 10, 31, 304}, CasoFecha{"FinDeAnio", 12, 31, 365}),
    [](const auto& info) { return info.param.nombre; });

// Month 0 adds no days before it and a month past 12 adds the full 365, so month 13, day 5 gives
// 370. Month 100 adds no more than month 13 does.
TEST(Calendario, MesesFueraDelAnioNoLeenFueraDelCalendario) {
    EXPECT_EQ(5, DiaDelAnio(0, 5));
    EXPECT_EQ(370, DiaDelAnio(13, 5));
    EXPECT_EQ(365 + 365, DiaDelAnio(100, 365));
}

struct CasoNombre {
    std::string nombre;
    std::string generado;
    int tipoLibreria;
    std::string esperado;
};

class NombresGenerados : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombresGenerados, SinDecoracion) {
    const CasoNombre& caso = GetParam();
    EXPECT_EQ(caso.esperado, NombreSinDecoracion(caso.generado, caso.tipoLibreria));
}

// "HA3_PP_LAB" is here twice: kind 3 owns the "_PP_" marker and gets "LAB", while kind 0 looks for
// "_SS_" and leaves "PP_LAB".
INSTANTIATE_TEST_SUITE_P(Nombres, NombresGenerados,
                         ::testing::Values(CasoNombre{"Estandar", "HA3_SS_LAB", 0, "LAB"},
                                           CasoNombre{"DosCifras", "HA12_SS_NOCHE", 0, "NOCHE"},
                                           CasoNombre{"MarcaDeOtroTipo", "HA3_PP_LAB", 0, "PP_LAB"},
                                           CasoNombre{"MarcaDelProyecto", "HA3_PP_LAB", 3, "LAB"},
                                           CasoNombre{"MarcasSieteYCinco", "HA1_VV_X", 7, "X"},
                                           CasoNombre{"SinHANoCambia", "SS_LAB", 0, "SS_LAB"},
                                           CasoNombre{"SinGuion", "HABITUAL", 0, "HABITUAL"},
                                           CasoNombre{"GuionAntesDeEq", "HA1_X_Y_eq", 0, "Y_eq"},
                                           CasoNombre{"GuionDeEqNoCuenta", "HA1_X_eq", 0, "X_eq"}),
                         [](const auto& info) { return info.param.nombre; });

// Fills a year by repeating semana, and otra from day desde on, counted from 0. Each list in use
// needs seven slots, since k % 7 indexes it unchecked. The index runs on from day 0, so desde has
// to be a multiple of 7 for otra to begin with its first slot.
std::array<int, kDiasAnio> Dias(const std::vector<int>& semana, int desde = 0,
                                const std::vector<int>& otra = {}) {
    std::array<int, kDiasAnio> dias{};
    for (int k = 0; k < kDiasAnio; ++k) {
        const std::vector<int>& s = k >= desde && !otra.empty() ? otra : semana;
        dias[k] = s[k % 7];
    }
    return dias;
}

// The change on day 91 falls on a week boundary, 13 * 7, so weeks 0 to 12 have pattern 0 and week
// 13 is the first with pattern 1. Day 364 has slot 2, which starts pattern 1, and so joins the
// second period.
TEST(SemanasHorario, PatronesEnOrdenDeAparicion) {
    const PatronesSemana p =
        CalcularPatrones(Dias({0, 0, 0, 0, 0, 1, 1}, 91, {2, 2, 2, 2, 2, 2, 2}));
    ASSERT_EQ(2U, p.patrones.size());
    EXPECT_EQ((PatronSemana{0, 0, 0, 0, 0, 1, 1}), p.patrones[0]);
    EXPECT_EQ(0, p.deSemana[12]);
    EXPECT_EQ(1, p.deSemana[13]);
    EXPECT_EQ(1, p.deUltimoDia);

    const std::vector<Periodo> periodos = CalcularPeriodos(p);
    ASSERT_EQ(2U, periodos.size());
    EXPECT_EQ(91, periodos[0].ultimoDia);
    EXPECT_EQ(365, periodos[1].ultimoDia);
}

// Week 0 starts with slot 3 and the other 51 weeks with slot 5, which gives patterns 0 and 1. Only
// day 364 changes between the steps, to reach each way of choosing its pattern.
TEST(SemanasHorario, ElUltimoDia) {
    // The highest pattern starts with its slot.
    std::array<int, kDiasAnio> dias = Dias({3, 1, 1, 1, 1, 1, 1}, 7, {5, 1, 1, 1, 1, 1, 1});
    dias[364] = 5;
    EXPECT_EQ(1, CalcularPatrones(dias).deUltimoDia);
    // Else the lowest that does.
    dias[364] = 3;
    EXPECT_EQ(0, CalcularPatrones(dias).deUltimoDia);
    // Else a pattern of its own, and a period of its own.
    dias[364] = 9;
    const PatronesSemana p = CalcularPatrones(dias);
    ASSERT_EQ(3U, p.patrones.size());
    EXPECT_EQ((PatronSemana{9, 9, 9, 9, 9, 9, 9}), p.patrones[2]);
    const std::vector<Periodo> periodos = CalcularPeriodos(p);
    ASSERT_EQ(3U, periodos.size());
    EXPECT_EQ(7, periodos[0].ultimoDia);
    EXPECT_EQ(364, periodos[1].ultimoDia);
    EXPECT_EQ(365, periodos[2].ultimoDia);
    EXPECT_EQ(2, periodos[2].patron);
}

// The 52 weeks alternate between patterns 0 and 1, so each is a period. Day 364 has slot 0 because
// 364 / 7 is even, while week 51 has pattern 1, so it adds the 53rd period.
TEST(SemanasHorario, PatronesQueAlternanDanUnPeriodoPorCambio) {
    std::array<int, kDiasAnio> dias{};
    for (int k = 0; k < kDiasAnio; ++k) {
        dias[k] = (k / 7) % 2;
    }
    const std::vector<Periodo> periodos = CalcularPeriodos(CalcularPatrones(dias));
    ASSERT_EQ(53U, periodos.size());
    EXPECT_EQ(365, periodos.back().ultimoDia);
}

}  // namespace
