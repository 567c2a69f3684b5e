#include "engine/core/posicion_solar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace motor {
namespace {

// Duffie & Beckman, "Solar Engineering of Thermal Processes" (4th ed.), section 1.6, use the
// same conventions as this engine: Cooper's declination 23.45 sin(360 (284 + n) / 365), hour
// angle 15° per hour from solar noon (afternoon positive), azimuth from south, west positive.
// Their solar time t is handed in as the hour value t (the sun stands at the clock value given).

// Example 1.6.1 (a): latitude 43°, 13 February, 9:30 solar time: zenith 66.5°, azimuth -40.0°.
// Example 1.6.1 (b): 1 July, 18:30: zenith 79.6°, azimuth 112.0°.
TEST(PosicionSolar, Ejemplo161DuffieBeckman) {
    PosicionSolar sol;
    float az, alt, zen;
    sol.CalcularPosicion(43.0f, 2, 13, 9.5f, az, alt, zen);
    EXPECT_NEAR(sol.declinacion, -14.0f, 0.1f);
    EXPECT_NEAR(zen, 66.5f, 0.1f);
    EXPECT_NEAR(az, -40.0f, 0.15f);  // the book rounds the declination to -14°
    EXPECT_NEAR(alt, 90.0f - zen, 1e-4f);
    EXPECT_EQ(sol.solSobreHorizonte, 1);

    sol.CalcularPosicion(43.0f, 7, 1, 18.5f, az, alt, zen);
    EXPECT_NEAR(sol.declinacion, 23.1f, 0.1f);
    EXPECT_NEAR(zen, 79.6f, 0.1f);
    EXPECT_NEAR(az, 112.0f, 0.1f);  // north of the east-west line in a summer evening
}

// Section 1.6 worked example for 16 March at latitude 43°, 16:00 solar time: declination -2.4°,
// sunset hour angle 87.8° (sunrise 5.85 h), zenith 70.3°, altitude 19.7°, azimuth 66.8°.
TEST(PosicionSolar, Ejemplo16MarzoDuffieBeckman) {
    PosicionSolar sol;
    float orto, ocaso;
    sol.CalcularOrtoOcaso(43.0f, 3, 16, orto, ocaso);
    EXPECT_NEAR(sol.declinacion, -2.4f, 0.05f);
    EXPECT_NEAR(orto, 12.0f - 87.8f / 15.0f, 0.02f);
    EXPECT_NEAR(ocaso, 12.0f + 87.8f / 15.0f, 0.02f);
    float az, alt, zen;
    sol.CalcularPosicion(43.0f, 3, 16, 16.0f, az, alt, zen);
    EXPECT_NEAR(zen, 70.3f, 0.1f);
    EXPECT_NEAR(alt, 19.7f, 0.1f);
    EXPECT_NEAR(az, 66.8f, 0.1f);
}

// 21 June at 40°: δ = 23.45 sin(2π·456/365); noon zenith 40 - 23.45; sunset hour angle
// acos(-tan 40 tan 23.45) = 111.35° gives sunrise 4.58 h.
TEST(PosicionSolar, SolsticioDeVerano) {
    PosicionSolar sol;
    float orto, ocaso;
    sol.CalcularOrtoOcaso(40.0f, 6, 21, orto, ocaso);
    EXPECT_NEAR(sol.declinacion, 23.45f, 0.01f);
    EXPECT_NEAR(orto, 4.58f, 0.02f);
    EXPECT_NEAR(ocaso, 24.0f - orto, 1e-5f);
    float az, alt, zen;
    sol.CalcularPosicion(40.0f, 6, 21, 12.0f, az, alt, zen);
    EXPECT_FLOAT_EQ(az, 0.0f);
    EXPECT_NEAR(zen, 16.55f, 0.01f);
    // Morning east, afternoon west, symmetric about noon.
    float az9, az15, z9, z15;
    sol.CalcularPosicion(40.0f, 6, 21, 9.0f, az9, alt, z9);
    sol.CalcularPosicion(40.0f, 6, 21, 15.0f, az15, alt, z15);
    EXPECT_LT(az9, 0.0f);
    EXPECT_NEAR(az9, -az15, 1e-3f);
    EXPECT_NEAR(z9, z15, 1e-3f);
}

TEST(PosicionSolar, NocheYLimitesDelDia) {
    PosicionSolar sol;
    float orto, ocaso;
    sol.CalcularOrtoOcaso(40.0f, 6, 21, orto, ocaso);
    float az, alt, zen;
    sol.CalcularPosicion(40.0f, 6, 21, 2.0f, az, alt, zen);
    EXPECT_EQ(sol.solSobreHorizonte, 0);
    EXPECT_EQ(az, 0.0f);
    EXPECT_EQ(alt, 0.0f);
    EXPECT_EQ(zen, 90.0f);
    // An hour exactly at either limit is still night.
    sol.CalcularPosicion(40.0f, 6, 21, orto * 1.0001f, az, alt, zen);
    EXPECT_EQ(zen, 90.0f);
    sol.CalcularPosicion(40.0f, 6, 21, ocaso * 0.99999f, az, alt, zen);
    EXPECT_EQ(zen, 90.0f);
    sol.CalcularPosicion(40.0f, 6, 21, 5.0f, az, alt, zen);
    EXPECT_LT(zen, 90.0f);
    float c1, c2, c3;
    sol.CalcularCosenosDirectores(40.0f, 6, 21, 23.0f, c1, c2, c3);
    EXPECT_EQ(c1, 0.0f);
    EXPECT_EQ(c2, 0.0f);
    EXPECT_EQ(c3, 0.0f);
}

TEST(PosicionSolar, DiaYNochePolares) {
    PosicionSolar sol;
    float orto, ocaso;
    sol.CalcularOrtoOcaso(80.0f, 6, 21, orto, ocaso);
    EXPECT_EQ(orto, -1.0f);
    EXPECT_EQ(ocaso, 25.0f);
    float az, alt, zen;
    for (float h = 1.0f; h <= 24.0f; h += 1.0f) {
        sol.CalcularPosicion(80.0f, 6, 21, h, az, alt, zen);
        EXPECT_EQ(sol.solSobreHorizonte, 1) << h;
    }
    // At midnight the sun stands due north, just above the horizon: 90 - 80 - 23.45 + 180...
    sol.CalcularPosicion(80.0f, 6, 21, 24.0f, az, alt, zen);
    EXPECT_NEAR(std::fabs(az), 180.0f, 0.1f);
    EXPECT_NEAR(alt, 23.45f - 10.0f, 0.05f);

    sol.CalcularOrtoOcaso(80.0f, 12, 21, orto, ocaso);
    EXPECT_EQ(orto, -1.0f);
    EXPECT_EQ(ocaso, -1.0f);
    sol.CalcularPosicion(80.0f, 12, 21, 12.0f, az, alt, zen);
    EXPECT_EQ(sol.solSobreHorizonte, 0);
}

// At 35°S the noon sun stands to the north all year (azimuth ±180); at 10°S in December it
// stands to the south (azimuth 0).
TEST(PosicionSolar, HemisferioSur) {
    PosicionSolar sol;
    float az, alt, zen;
    for (int mes : {1, 7}) {
        sol.CalcularPosicion(-35.0f, mes, 15, 12.0f, az, alt, zen);
        EXPECT_NEAR(zen, 35.0f + sol.declinacion, 0.01f) << mes;
        EXPECT_NEAR(std::fabs(az), 180.0f, 1e-3f) << mes;
    }
    sol.CalcularPosicion(-10.0f, 12, 21, 12.0f, az, alt, zen);
    EXPECT_NEAR(zen, -10.0f - sol.declinacion, 0.01f);
    EXPECT_FLOAT_EQ(az, 0.0f);
}

TEST(PosicionSolar, DiaDelAnno) {
    EXPECT_EQ(DiaDelAnno(1, 1), 1);
    EXPECT_EQ(DiaDelAnno(2, 13), 44);
    EXPECT_EQ(DiaDelAnno(6, 21), 172);
    EXPECT_EQ(DiaDelAnno(12, 31), 365);
}

}  // namespace
}  // namespace motor
