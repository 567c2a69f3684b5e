#include "engine/checks/condensacion_intersticial.h"

#include <gtest/gtest.h>

#include <vector>

namespace motor {
namespace {

// Films 25 (exterior) and 7.69 (interior) W/m2K; interior 20 °C and 70 % all year.
constexpr float kHe = 25.0F;
constexpr float kHi = 7.69F;

ClimaMensual Clima() {
    ClimaMensual c;
    c.tExterior = {2, 2, 5, 10, 15, 20, 20, 20, 15, 10, 5, 2};
    c.hrExterior = {85, 85, 80, 75, 70, 65, 65, 65, 70, 75, 80, 85};
    c.tInterior.fill(20.0F);
    c.hrInterior.fill(0.7F);  // a fraction reads as 70 %
    return c;
}

// A 5 mm sheet (λ 0.17, μ 2000: 10 m of air) and 80 mm of insulation (λ 0.04, μ 1: 0.08 m),
// equivalent thicknesses already worked out. One sublayer each: interfaces 0, 1, 2.
CapaMuro Lamina() {
    return {0.005F, 0.17F, 900.0F, 1000.0F, 0.0F, 10.0F};
}
CapaMuro Aislante() {
    return {0.08F, 0.04F, 30.0F, 1000.0F, 0.0F, 0.08F};
}

TEST(CondensacionIntersticial, SubcapasPorResistencia) {
    struct Caso {
        CapaMuro capa;
        int subcapas;
    };
    const std::vector<Caso> casos = {
        {{0.08F, 0.04F, 0, 0, 0, 0}, 1},       // R 2
        {{0.0F, 0.0F, 0, 0, 25.0F, 0}, 1},     // R 25: ceil(1.0)
        {{0.0F, 0.0F, 0, 0, 26.0F, 0}, 2},     // R 26: ceil(1.04)
        {{0.0F, 0.0F, 0, 0, 0.0F, 0}, 0},      // no resistance, no sublayer
        {{0.0F, 0.0F, 0, 0, 1e10F, 0}, 1000},  // bounded
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(SubcapasDeCapa(c.capa), c.subcapas) << c.capa.resistencia;
    }
}

TEST(CondensacionIntersticial, LaminaFriaCondensaEnInvierno) {
    const std::vector<CapaMuro> capas = {Lamina(), Aislante()};
    const ResultadoCondensacion r = CalcularCondensacionIntersticial(capas, kHe, kHi, Clima());

    ASSERT_EQ(r.espesorAcumulado.size(), 3U);
    EXPECT_NEAR(r.espesorAcumulado[1], 10.0F, 1e-5F);
    EXPECT_NEAR(r.espesorAcumulado[2], 10.08F, 1e-5F);

    // January: Rt = 0.04 + 0.029412 + 2.0 + 0.130039 = 2.199451.
    // Interface 1: 2 + (0.04 + 0.029412) / Rt · 18 = 2.5681 °C, psat = 734.48 Pa.
    // Pv: 0.85 · psat(2) = 599.50 at 0; 0.7 · psat(20) = 1635.87 at 2; at 1:
    // 599.50 + 1036.37 · 10 / 10.08 = 1627.64 > 734.48: condenses.
    const PerfilMensual& enero = r.meses[0];
    EXPECT_NEAR(enero.temperatura[1], 2.5681F, 1e-3F);
    EXPECT_NEAR(enero.presionVapor[1], 1627.64F, 1.0F);
    EXPECT_TRUE(enero.condensa[1]);
    EXPECT_NEAR(enero.presionEfectiva[1], 734.48F, 0.5F);
    // g = (1635.87 − 734.48) / 0.08 − (734.48 − 599.50) / 10 = 11253.4 Pa/m;
    // amount = g · 31 · 2e-10 · 86400 = 6.028 kg/m2, counted by both layers (interface 1).
    EXPECT_NEAR(r.condensacionCapa[0][0], 6.028F, 0.03F);
    EXPECT_NEAR(r.condensacionCapa[1][0], 6.028F, 0.03F);
    // February has 28 days: 5.445 kg/m2.
    EXPECT_NEAR(r.condensacionCapa[0][1], 5.445F, 0.03F);
    // July: all at 20 °C, interface 1 no longer condenses but, flagged for the year, it sits at
    // saturation 2336.95: g = (1635.87 − 2336.95) / 0.08 − (2336.95 − 1519.02) / 10 = −8845.3;
    // amount −4.738 kg/m2 (evaporation).
    EXPECT_FALSE(r.meses[6].condensa[1]);
    EXPECT_NEAR(r.condensacionCapa[0][6], -4.738F, 0.03F);
    // Over the year 16.9 kg/m2 remain; both layers lie under 100 m of air: both fail.
    EXPECT_TRUE(r.condensaAnio[1]);
    EXPECT_TRUE(r.fallaCapa[0]);
    EXPECT_TRUE(r.fallaCapa[1]);
    EXPECT_FALSE(r.cumple);
}

TEST(CondensacionIntersticial, LaminaCalienteNoCondensa) {
    // The same layers the other way round: the sheet on the warm side holds the vapour back.
    // January, interface 1: 2 + (0.04 + 2.0) / Rt · 18 = 18.695 °C, psat 2154.7 Pa;
    // Pv = 599.50 + 1036.37 · 0.08 / 10.08 = 607.72 Pa: far below.
    const std::vector<CapaMuro> capas = {Aislante(), Lamina()};
    const ResultadoCondensacion r = CalcularCondensacionIntersticial(capas, kHe, kHi, Clima());
    EXPECT_NEAR(r.meses[0].temperatura[1], 18.695F, 1e-2F);
    EXPECT_NEAR(r.meses[0].presionVapor[1], 607.72F, 1.0F);
    for (const PerfilMensual& mes : r.meses) {
        for (bool c : mes.condensa) {
            EXPECT_FALSE(c);
        }
    }
    EXPECT_FALSE(r.fallaCapa[0]);
    EXPECT_FALSE(r.fallaCapa[1]);
    EXPECT_TRUE(r.cumple);
}

TEST(CondensacionIntersticial, UnaCapaSinInterfazInteriorNuncaFalla) {
    // Humid outside, cold: one layer has interfaces 0 and 1 only, nothing in between.
    ClimaMensual c = Clima();
    c.hrExterior.fill(100.0F);
    const std::vector<CapaMuro> capas = {Lamina()};
    const ResultadoCondensacion r = CalcularCondensacionIntersticial(capas, kHe, kHi, c);
    EXPECT_EQ(r.espesorAcumulado.size(), 2U);
    EXPECT_TRUE(r.cumple);
}

TEST(CondensacionIntersticial, CapasSinResistenciaNoEntranEnElPerfil) {
    // A layer of zero resistance adds neither an interface nor vapour thickness.
    const CapaMuro nula{0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 50.0F};
    const std::vector<CapaMuro> capas = {Lamina(), nula, Aislante()};
    const ResultadoCondensacion r = CalcularCondensacionIntersticial(capas, kHe, kHi, Clima());
    ASSERT_EQ(r.espesorAcumulado.size(), 3U);
    EXPECT_NEAR(r.espesorAcumulado[2], 10.08F, 1e-5F);
    EXPECT_FALSE(r.cumple);
}

TEST(CondensacionIntersticial, LaPrimeraCapaTomaSiempreLaInterfaz1) {
    // An outer layer of conductivity 0.05 and no thickness (R 0, no sublayer) before a sheet of
    // 150 m of air and the insulation: interfaces 0, 1 (sheet|insulation), 2.
    // January at interface 1: Pv = 599.50 + 1036.37 · 150 / 150.08 = 1635.3 > 734.48;
    // g = (1635.87 − 734.48) / 0.08 − (734.48 − 599.50) / 150 = 11266.5 Pa/m, amount 6.035 kg/m2.
    // The sheet (S[1] = 150) and the insulation (S[2] = 150.08) lie beyond 100 m of air; the
    // outer layer (S[0] = 0) gathers the water of interface 1 and fails.
    const CapaMuro exterior{0.0F, 0.05F, 0.0F, 0.0F, 0.0F, 0.0F};
    CapaMuro barrera = Lamina();
    barrera.resistenciaVapor = 150.0F;
    const std::vector<CapaMuro> capas = {exterior, barrera, Aislante()};
    const ResultadoCondensacion r = CalcularCondensacionIntersticial(capas, kHe, kHi, Clima());
    ASSERT_EQ(r.subcapas[0], 0);
    ASSERT_EQ(r.espesorAcumulado.size(), 3U);
    EXPECT_NEAR(r.condensacionCapa[0][0], 6.035F, 0.03F);
    EXPECT_NEAR(r.condensacionCapa[1][0], 6.035F, 0.03F);
    EXPECT_TRUE(r.fallaCapa[0]);
    EXPECT_FALSE(r.fallaCapa[1]);
    EXPECT_FALSE(r.fallaCapa[2]);
    EXPECT_FALSE(r.cumple);
}

}  // namespace
}  // namespace motor
