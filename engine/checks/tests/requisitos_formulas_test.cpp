#include "engine/checks/requisitos_formulas.h"

#include <gtest/gtest.h>

namespace motor {
namespace {

// pv = 2337·0.65 = 1519.05 Pa, p = 1.25·pv = 1898.81 Pa, the dew point of p is 16.69 °C,
// fRsi = (16.69 − 5) / (20 − 5) = 0.779.
TEST(FRsiMinimo, ZonaConHumedadRelativaDada) {
    EXPECT_NEAR(CalcularFRsiMinimo(5.0F, 65.0F), 0.779F, 0.001F);
}

// HR 97 gives phi 102: p = 1.25·2337·1.02 = 2979.7 Pa, dew point 24.0 °C, nothing capped.
TEST(FRsiMinimo, NadaSeLimitaPorEncimaDeSaturacion) {
    EXPECT_NEAR(CalcularFRsiMinimo(5.0F, 102.0F), 1.27F, 0.005F);
}

// V = 250 m3, G = 0.5 kg/h, n = 1: dv = 0.002 kg/m3, dp = 0.002·462·(20 + 5 + 546.3)·0.5 =
// 263.9 Pa; pe = 0.8·871.9 = 697.5 Pa; phi = (697.5 + 263.9) / 2339 = 41.1 %; fRsi = 0.31.
TEST(FRsiMinimo, ZonaConProduccionDeHumedad) {
    float fRsi = 0.0F;
    float phi = 0.0F;
    CalcularHumedadInterior(20.0F, 5.0F, 80.0F, 250.0F, 0.5F, 1.0F, fRsi, phi);
    EXPECT_NEAR(phi, 41.1F, 0.1F);
    EXPECT_NEAR(fRsi, 0.31F, 0.01F);
}

// A non-habitable zone of 20 m2 with 1.5 per unit of area, exterior UA 30 W/K and one element of
// UA 10 W/K towards a habitable zone, seen from both sides: H_iu = 20·0.5 = 10,
// H_ue = 30 + 0.34·1.5·20 = 40.2, b = 40.2 / 50.2.
TEST(FactorReduccion, InfiltracionPorArea) {
    ConductanciasNoHabitable c;
    c.hIu = 20.0F;
    c.hUe = ConVentilacion(30.0F, 1.5F, false, 20.0F, 2.8F, 0.3F);
    EXPECT_NEAR(c.hUe, 40.2F, 1e-4F);
    EXPECT_NEAR(FactorReduccion(c), 0.801F, 0.001F);
}

// In air changes with h = 2.8 m and a slab of 0.3 m: H_ue = 30 + 0.34·1.5·20·2.5 + 10.2 = 65.7.
TEST(FactorReduccion, InfiltracionEnRenovaciones) {
    ConductanciasNoHabitable c;
    c.hIu = 20.0F;
    c.hUe = ConVentilacion(30.0F, 1.5F, true, 20.0F, 2.8F, 0.3F);
    EXPECT_NEAR(c.hUe, 65.7F, 1e-4F);
    EXPECT_NEAR(FactorReduccion(c), 0.868F, 0.001F);
}

// The two ventilation terms are added to H_ue one at a time: at 2^24, where floats are 2 apart,
// terms of 0.49 and 0.99 are each lost, though their sum of 1.48 would round up to the next float.
TEST(FactorReduccion, VentilacionSumadaTerminoATermino) {
    EXPECT_EQ(ConVentilacion(16777216.0F, 1.0F, true, 2.9F, 1.0F, 0.5F), 16777216.0F);
}

TEST(FactorReduccion, SinConductanciasNoReduce) {
    EXPECT_EQ(FactorReduccion({}), 1.0F);
}

TEST(Inclinacion, Bandas) {
    EXPECT_EQ(ClasificarInclinacion(0.0F), Inclinacion::Techo);
    EXPECT_EQ(ClasificarInclinacion(59.9F), Inclinacion::Techo);
    EXPECT_EQ(ClasificarInclinacion(60.0F), Inclinacion::Vertical);
    EXPECT_EQ(ClasificarInclinacion(150.0F), Inclinacion::Vertical);
    EXPECT_EQ(ClasificarInclinacion(180.0F), Inclinacion::Suelo);
}

TEST(MensajesU, Formas) {
    EXPECT_EQ(MensajeULimite("\"M1\"", 0.8F, 0.74F), "\"M1\": U = 0.80W/m2K Ulimite = 0.74W/m2K");
    EXPECT_EQ(MensajeUMuros("\"M1\"", 0.8F, 0.6F),
              "\"M1\": U = 0.80W/m2K U m\xE1ximo permitido muros = 0.60W/m2K");
    EXPECT_EQ(MensajeUTechumbres("\"C\"", 0.3F, 0.25F),
              "\"C\": U = 0.30W/m2K U m\xE1ximo permitido techumbres = 0.25W/m2K");
    EXPECT_EQ(MensajeUInclinacion("\"S\"", 0.5F, 0.32F, Inclinacion::Suelo),
              "\"S\": U = 0.50W/m2K U m\xE1ximo permitido pisos ventilados = 0.32W/m2K");
}

}  // namespace
}  // namespace motor
