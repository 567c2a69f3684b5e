#include "engine/core/corriente_aire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// Saturation vapour pressure of water (over ice below 0 °C), ASHRAE Handbook—Fundamentals (SI),
// chapter 1 "Psychrometrics", table 3. The engine uses the Magnus-Tetens relation, which stays
// within 0.6 % of those values from -20 to 50 °C.
TEST(CorrienteAire, PresionSaturacionComoLaTablaAshrae) {
    struct Caso {
        float t;
        double kPa;
    };
    const Caso casos[] = {{-20.0f, 0.10326}, {-10.0f, 0.25990}, {0.0f, 0.61121},
                          {10.0f, 1.2282},   {20.0f, 2.3392},   {25.0f, 3.1699},
                          {30.0f, 4.2467},   {40.0f, 7.3851},   {50.0f, 12.352}};
    for (const Caso& c : casos) {
        EXPECT_NEAR(CorrienteAire::damePsat(c.t), c.kPa * 1000.0, c.kPa * 1000.0 * 0.006)
            << c.t << " °C";
    }
}

// The same table read backwards: the temperature of a saturation pressure.
TEST(CorrienteAire, TemperaturaSaturacionComoLaTablaAshrae) {
    EXPECT_NEAR(CorrienteAire::dameTsat(1228.2f), 10.0f, 0.1f);
    EXPECT_NEAR(CorrienteAire::dameTsat(2339.2f), 20.0f, 0.1f);
    EXPECT_NEAR(CorrienteAire::dameTsat(4246.7f), 30.0f, 0.1f);
    EXPECT_NEAR(CorrienteAire::dameTsat(259.90f), -10.0f, 0.15f);
    // Both relations meet at 0 °C.
    EXPECT_FLOAT_EQ(CorrienteAire::dameTsat(610.5f), 0.0f);
    EXPECT_FLOAT_EQ(CorrienteAire::damePsat(0.0f), 610.5f);
    EXPECT_LT(CorrienteAire::damePsat(-0.001f), 610.5f);
}

// Saturation humidity ratio at 101.325 kPa, ASHRAE Handbook—Fundamentals (SI), chapter 1,
// table 2 (moist air at standard pressure). Within 1 % (the table includes the enhancement
// factor, the engine does not).
TEST(CorrienteAire, HumedadSaturacionComoLaTablaAshrae) {
    struct Caso {
        float t;
        double ws;
    };
    const Caso casos[] = {{0.0f, 0.003789},
                          {10.0f, 0.007661},
                          {20.0f, 0.014758},
                          {25.0f, 0.020170},
                          {30.0f, 0.027329}};
    for (const Caso& c : casos) {
        CorrienteAire aire;
        aire.ponThr(c.t, 100.0f, 101325.0f);
        EXPECT_NEAR(aire.dame("w"), c.ws, c.ws * 0.01) << c.t << " °C";
        EXPECT_NEAR(HumedadSaturacion(c.t, 101325.0), c.ws, c.ws * 0.01) << c.t << " °C";
    }
}

// 25 °C and 50 % at sea level: wet bulb 17.9 °C and dew point 13.9 °C on the ASHRAE
// psychrometric chart no. 1.
TEST(CorrienteAire, EstadoPorDefectoComoElDiagramaPsicrometrico) {
    CorrienteAire aire;
    EXPECT_FLOAT_EQ(aire.dame("m"), 15.0f);
    EXPECT_FLOAT_EQ(aire.dame("t"), 25.0f);
    EXPECT_FLOAT_EQ(aire.dame("p"), 101325.0f);
    // psat(25) = 610.5 exp(17.269·25/262.3) = 3165.9 Pa; w = 0.62198·1582.9/(101325-1582.9).
    EXPECT_NEAR(aire.dame("psat"), 3165.9f, 0.1f);
    EXPECT_NEAR(aire.dame("w"), 0.009871f, 0.000001f);
    EXPECT_NEAR(aire.dame("hr"), 50.0f, 0.001f);
    EXPECT_NEAR(aire.dame("pv"), 1582.9f, 0.2f);
    EXPECT_NEAR(aire.dame("th"), 17.9f, 0.05f);
    EXPECT_NEAR(aire.dame("tr"), 13.9f, 0.05f);
}

// Dry air at 20 °C and 101325 Pa weighs 1.2041 kg/m³ (101325 / (287.055 · 293.15)).
TEST(CorrienteAire, DensidadVolumenYEntalpia) {
    CorrienteAire aire;
    aire.ponTw(20.0f, 0.0f, 101325.0f);
    EXPECT_NEAR(aire.dame("ro"), 1.2041f, 0.0001f);
    EXPECT_NEAR(aire.dame("ve"), 1.0f / 1.2041f, 0.0001f);
    EXPECT_NEAR(aire.dame("h"), 20120.0f, 0.01f);  // 1006 · 20
    // With water: (1805·20 + 2501000)·0.01 + 1006·20 = 45491 J/kg.
    aire.ponTw(20.0f, 0.01f, 101325.0f);
    EXPECT_NEAR(aire.dame("h"), 45491.0f, 0.1f);
    EXPECT_NEAR(aire.dame("ro") * aire.dame("ve"), 1.0f, 1e-6f);
}

TEST(CorrienteAire, AcotaLasEntradas) {
    CorrienteAire aire;
    aire.ponThr(20.0f, 120.0f, 101325.0f);
    EXPECT_NEAR(aire.dame("hr"), 100.0f, 0.01f);
    aire.ponThr(150.0f, 50.0f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("t"), 99.0f);
    aire.ponThr(20.0f, 50.0f, 0.0f);
    EXPECT_FLOAT_EQ(aire.dame("p"), 0.0014f);
    EXPECT_FLOAT_EQ(aire.dame("w"), 0.0f);  // no saturation humidity at that pressure

    aire.ponTw(20.0f, 0.5f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("w"), static_cast<float>(HumedadSaturacion(20.0, 101325.0)));
    aire.ponTw(20.0f, -0.01f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("w"), 0.0f);
    // The other setters keep at least 0.0001.
    aire.ponThr(20.0f, 0.0f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("w"), 0.0001f);
}

TEST(CorrienteAire, BulboHumedoPorEncimaDelSecoEsAireSaturado) {
    CorrienteAire aire;
    aire.ponTth(20.0f, 25.0f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("w"), static_cast<float>(HumedadSaturacion(20.0, 101325.0)));
    EXPECT_NEAR(aire.dame("hr"), 100.0f, 0.01f);
    EXPECT_NEAR(aire.dame("th"), 20.0f, 0.01f);
    EXPECT_GE(aire.dame("th"), aire.dame("tr"));
}

// The psychrometer relation and the wet-bulb search are inverses of each other.
TEST(CorrienteAire, BulboHumedoIdaYVuelta) {
    struct Caso {
        float t, th, p;
    };
    const Caso casos[] = {{40.0f, 20.0f, 101325.0f},
                          {30.0f, 25.0f, 101325.0f},
                          {15.0f, 10.0f, 90000.0f},
                          {5.0f, 2.0f, 101325.0f}};
    for (const Caso& c : casos) {
        CorrienteAire aire;
        aire.ponTth(c.t, c.th, c.p);
        EXPECT_NEAR(aire.dame("th"), c.th, 0.02f) << c.t << "/" << c.th;
    }
}

TEST(CorrienteAire, CodigoDesconocidoEsFatal) {
    CorrienteAire aire;
    try {
        aire.dame("T");
        FAIL() << "no fatal";
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "** cod no valido: float CorrienteAire::dame(char* cod)");
        EXPECT_EQ(e.codigoSalida, 3);
    }
    EXPECT_THROW(aire.dame(""), ErrorFatal);
}

TEST(CorrienteAire, PuntoDeRocioDeAireSecoEsUnNumero) {
    CorrienteAire aire;
    aire.ponTw(20.0f, 0.0f, 101325.0f);
    EXPECT_FLOAT_EQ(aire.dame("tr"), -265.5f);
    EXPECT_FALSE(std::isnan(aire.dame("th")));
}

// A secant search on x² = 2 reaches √2.
TEST(PasoRaiz, EncuentraUnaRaiz) {
    EstadoRaiz estado;
    double x = 1.0;
    bool hecho = false;
    int k = 0;
    for (; k < 30 && !hecho; ++k) {
        x = PasoRaiz(estado, x, x * x - 2.0, k, hecho);
    }
    EXPECT_TRUE(hecho);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-4);
    // A residual of 0 stops at once and leaves the state alone.
    EstadoRaiz otro;
    EXPECT_FLOAT_EQ(PasoRaiz(otro, 3.0, 0.0, 0, hecho), 3.0f);
    EXPECT_TRUE(hecho);
    EXPECT_EQ(otro.x1, 0.0);
}

}  // namespace
}  // namespace motor
