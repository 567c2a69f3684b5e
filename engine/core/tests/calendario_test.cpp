/*
 * Checks the calendar helpers on a 365-day year whose hours run from 0 to 8759. Splitting an hour
 * gives hour, day and month counted from 0, while DiaDelAnio takes and returns values counted from
 * 1. Period lists become twelve month flags, which are then queried by hour.
 */
#include "engine/core/calendario.h"

#include <gtest/gtest.h>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// kFinMes holds running totals: 31, 59 and so on up to 365.
TEST(Calendario, DiasYFinesDeMes) {
    int suma = 0;
    for (int m = 0; m < 12; ++m) {
        suma += DiasDelMes(m);
        EXPECT_EQ(kFinMes[static_cast<std::size_t>(m)], suma);
    }
    EXPECT_EQ(365, suma);
    EXPECT_EQ(28, DiasDelMes(1));
}

TEST(Calendario, PrimeraYUltimaHoraDelAnio) {
    HoraDescompuesta d = DescomponerHora(0);
    EXPECT_EQ(0, d.hora);
    EXPECT_EQ(0, d.dia);
    EXPECT_EQ(0, d.mes);
    // 365 · 24 - 1 = 8759, the last hour of 31 December.
    d = DescomponerHora(8759);
    EXPECT_EQ(23, d.hora);
    EXPECT_EQ(30, d.dia);
    EXPECT_EQ(11, d.mes);
}

TEST(Calendario, HorasFueraDelAnioDanLaVuelta) {
    HoraDescompuesta d = DescomponerHora(8760);
    EXPECT_EQ(0, d.hora);
    EXPECT_EQ(0, d.dia);
    EXPECT_EQ(0, d.mes);
    d = DescomponerHora(-1);
    EXPECT_EQ(23, d.hora);
    EXPECT_EQ(30, d.dia);
    EXPECT_EQ(11, d.mes);
    // Far outside the year the wrap still gives a month.
    EXPECT_EQ(0, MesDeHora(17520));
    // -8761 + 2 · 8760 = 8759, so December. C++ % alone would leave a negative remainder.
    EXPECT_EQ(11, MesDeHora(-8761));
}

TEST(Calendario, CambioDeMesEnero) {
    // January has 31 · 24 = 744 hours, so 743 is its last.
    HoraDescompuesta d = DescomponerHora(743);
    EXPECT_EQ(0, d.mes);
    EXPECT_EQ(30, d.dia);
    EXPECT_EQ(23, d.hora);
    d = DescomponerHora(744);
    EXPECT_EQ(1, d.mes);
    EXPECT_EQ(0, d.dia);
    EXPECT_EQ(0, d.hora);
}

TEST(Calendario, DiaDelAnio) {
    EXPECT_EQ(1, DiaDelAnio(1, 1));
    // 31 + 28 + 1 = 60.
    EXPECT_EQ(60, DiaDelAnio(1, 3));
    EXPECT_EQ(365, DiaDelAnio(31, 12));
}

TEST(Calendario, MesesDePeriodo) {
    // 12.9 counts as month 12; rounding would give 13, which is out of range.
    const std::array<int, 12> invierno = MesesDePeriodo({1.0F, 2.0F, 12.9F}, "HEATING-PERIOD");
    EXPECT_EQ((std::array<int, 12>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), invierno);
    // A 0 sets no month and is not an error.
    EXPECT_EQ((std::array<int, 12>{}), MesesDePeriodo({0.0F}, "HEATING-PERIOD"));
    EXPECT_TRUE(EsMesDePeriodo(invierno, 8759));
    // Hour 59 · 24 = 1416 is the first of March.
    EXPECT_FALSE(EsMesDePeriodo(invierno, 59 * 24));
}

TEST(Calendario, MesFueraDeRangoEsFatal) {
    // Caught by hand because the message and exit code are checked too.
    try {
        MesesDePeriodo({1.0F, 13.0F}, "COOLING-PERIOD");
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ("Mes fuera de rango en COOLING-PERIOD: 13", e.what());
        EXPECT_EQ(3, e.codigoSalida);
    }
    // The repeat mark of a number list reads as -1.
    EXPECT_THROW(MesesDePeriodo({-1.0F}, "HEATING-PERIOD"), ErrorFatal);
}

}  // namespace
}  // namespace motor
