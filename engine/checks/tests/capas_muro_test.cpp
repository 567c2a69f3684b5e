#include "engine/checks/capas_muro.h"

#include <gtest/gtest.h>

#include <vector>

namespace motor {
namespace {

// Render 15 mm (λ 1.0, 2000 kg/m3, μ 10), brick 240 mm (λ 0.6, 1200 kg/m3, μ 10), plaster 15 mm
// (λ 0.5, 1000 kg/m3, μ 6), exterior first.
std::vector<CapaMuro> MuroTresCapas() {
    return {{0.015F, 1.0F, 2000.0F, 1000.0F, 0.0F, 10.0F},
            {0.24F, 0.6F, 1200.0F, 1000.0F, 0.0F, 10.0F},
            {0.015F, 0.5F, 1000.0F, 1000.0F, 0.0F, 6.0F}};
}

TEST(CapasMuro, TransmitanciaMasaYEspesoresVapor) {
    std::vector<CapaMuro> capas = MuroTresCapas();
    // R = 0.015 + 0.4 + 0.03 = 0.445 m2K/W; U = 1 / 0.445 = 2.2472 W/m2K.
    EXPECT_NEAR(ResistenciaCapas(capas), 0.445F, 1e-6F);
    EXPECT_NEAR(1.0F / ResistenciaCapas(capas), 2.24719F, 1e-4F);
    // 2000·0.015 + 1200·0.24 + 1000·0.015 = 30 + 288 + 15 = 333 kg/m2.
    EXPECT_NEAR(MasaSuperficialCapas(capas), 333.0F, 1e-3F);
    // Equivalent thicknesses μ·e: 0.15, 2.4, 0.09 m.
    CalcularEspesoresVapor(capas);
    EXPECT_NEAR(capas[0].resistenciaVapor, 0.15F, 1e-6F);
    EXPECT_NEAR(capas[1].resistenciaVapor, 2.4F, 1e-5F);
    EXPECT_NEAR(capas[2].resistenciaVapor, 0.09F, 1e-6F);
}

TEST(CapasMuro, CapasSinConductividadUsanSuResistenciaYSuVaporLeido) {
    // A resistance-only layer (R 0.18) keeps its vapour value as read; a vapour-tight
    // layer (20 mm, μ 1e6: 20000 m) is capped at 10000 m.
    std::vector<CapaMuro> capas = {{0.0F, 0.0F, 0.0F, 0.0F, 0.18F, 3.5F},
                                   {0.02F, 0.2F, 900.0F, 1000.0F, 0.0F, 1000000.0F}};
    EXPECT_NEAR(ResistenciaCapas(capas), 0.18F + 0.1F, 1e-6F);  // 0.18 + 0.02 / 0.2
    CalcularEspesoresVapor(capas);
    EXPECT_FLOAT_EQ(capas[0].resistenciaVapor, 3.5F);
    EXPECT_FLOAT_EQ(capas[1].resistenciaVapor, 10000.0F);
}

TEST(CapasMuro, UConPeliculasYFactorDeTemperatura) {
    // U = 2.0 with films 25 and 7.69: 1 / (0.5 + 0.04 + 0.130039) = 1.4925; fRsi = 0.6269.
    const float u = TransmitanciaConPeliculas(2.0F, 25.0F, 7.69F);
    EXPECT_NEAR(u, 1.49245F, 1e-4F);
    EXPECT_NEAR(FactorTemperaturaSuperficial(u), 0.62689F, 1e-4F);
    // The three-layer wall: 1 / (0.445 + 0.04 + 0.130039) = 1.62591; fRsi = 0.59352.
    const float u3 = TransmitanciaConPeliculas(1.0F / 0.445F, 25.0F, 7.69F);
    EXPECT_NEAR(u3, 1.62591F, 1e-4F);
    EXPECT_NEAR(FactorTemperaturaSuperficial(u3), 0.59352F, 1e-4F);
}

TEST(CapasMuro, MensajeDeCondensacionSuperficial) {
    EXPECT_EQ(MensajeCondensacionSuperficial("\"M1\"", 0.59352F, 0.64F),
              "\"M1\": fRsi = 0.59 fRsi_minimo = 0.64");
}

}  // namespace
}  // namespace motor
