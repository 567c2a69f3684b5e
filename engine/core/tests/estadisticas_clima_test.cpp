#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/meteo.h"

namespace motor {
namespace {

// A year at 20 °C and 60 %, sun down every hour, at latitude 40°.
Meteo AnnoNeutro() {
    Meteo m;
    m.latitud = 40.0f;
    for (int i = 0; i < 8760; ++i) {
        m.temperaturaSeca[i] = 20.0f;
        m.humedadRelativa[i] = 60.0f;
        m.cenit[i] = 90.0f;
    }
    return m;
}

constexpr int kInicioMes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

TEST(EstadisticasClima, HoraAMesDia) {
    struct Caso {
        int hora, mes, dia;
    };
    const Caso casos[] = {{0, 0, 0},    {743, 0, 30},  {744, 1, 0},   {1415, 1, 27},
                          {1416, 2, 0}, {4000, 5, 15}, {8016, 11, 0}, {8759, 11, 30}};
    for (const Caso& c : casos) {
        int mes = -1, dia = -1;
        Meteo::HoraAMesDia(c.hora, mes, dia);
        EXPECT_EQ(mes, c.mes) << c.hora;
        EXPECT_EQ(dia, c.dia) << c.hora;
    }
    for (int fuera : {-1, 8760}) {
        int mes = 77, dia = 88;
        Meteo::HoraAMesDia(fuera, mes, dia);
        EXPECT_EQ(mes, 77);
        EXPECT_EQ(dia, 88);
    }
}

TEST(EstadisticasClima, GradosDiaYMedias) {
    Meteo m = AnnoNeutro();
    for (int i = 0; i < 744; ++i) {
        m.temperaturaSeca[i] = 10.0f;  // January at 10 °C
        m.humedadRelativa[i] = i < 372 ? 80.0f : 90.0f;
    }
    for (int i = kInicioMes[6] * 24; i < kInicioMes[7] * 24; ++i) {
        m.temperaturaSeca[i] = i % 2 == 0 ? 26.0f : 30.0f;  // July: mean 28
    }
    SalidasMensuales s;
    m.CalcularMensuales(s);
    EXPECT_NEAR(s.calefaccion[0], 310.0f, 0.01f);    // 744 h · 10 K / 24
    EXPECT_NEAR(s.refrigeracion[6], 248.0f, 0.01f);  // 744 h · 8 K / 24
    for (int mes = 1; mes < 12; ++mes) {
        EXPECT_EQ(s.calefaccion[mes], 0.0f) << mes;  // 20 °C adds to neither
    }
    EXPECT_EQ(s.refrigeracion[0], 0.0f);
    EXPECT_NEAR(m.temperaturaMensual[0], 10.0f, 1e-4f);
    EXPECT_NEAR(m.temperaturaMensual[6], 28.0f, 1e-4f);
    EXPECT_NEAR(m.temperaturaMensual[11], 20.0f, 1e-4f);
    EXPECT_NEAR(m.humedadMensual[0], 85.0f, 1e-4f);
    EXPECT_NEAR(m.humedadMensual[1], 60.0f, 1e-4f);
    EXPECT_NEAR(m.temperaturaEnero, 10.0f, 1e-4f);
    EXPECT_NEAR(m.humedadEnero, 85.0f, 1e-4f);
    // (744·10 + 744·28 + 7272·20) / 8760
    EXPECT_NEAR(m.temperaturaAnual, (7440.0f + 20832.0f + 145440.0f) / 8760.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.latitudGrados, 40.0f);
    EXPECT_NEAR(m.latitud, 0.6981317f, 1e-6f);  // 40° in radians
}

// Beam radiation on a vertical plane from the horizontal value: I_h · tan z · cos(bearing of the
// sun - bearing of the plane), zero when the sun is behind the plane.
TEST(EstadisticasClima, RadiacionSobreVerticales) {
    Meteo m = AnnoNeutro();
    const int i = kInicioMes[3] * 24 + 11;  // an hour of April
    m.cenit[i] = 45.0f;
    m.azimut[i] = 0.0f;  // due south
    m.radiacionDirecta[i] = 240.0f;
    m.radiacionDifusa[i] = 48.0f;
    const int j = kInicioMes[3] * 24 + 12;
    m.cenit[j] = 60.0f;
    m.azimut[j] = 90.0f;  // due west
    m.radiacionDirecta[j] = 24.0f;
    m.radiacionDifusa[j] = 24.0f;
    const int noche = kInicioMes[3] * 24 + 2;
    m.cenit[noche] = 90.0f;
    m.radiacionDirecta[noche] = 500.0f;  // below the horizon: no vertical gain
    SalidasMensuales s;
    m.CalcularMensuales(s);
    const float tan60 = std::sqrt(3.0f);
    EXPECT_NEAR(s.directaHorizontal[3], (240.0f + 24.0f + 500.0f) / 24.0f, 1e-3f);
    EXPECT_NEAR(s.difusaHorizontal[3], 72.0f / 24.0f, 1e-4f);
    EXPECT_NEAR(s.verticales[4][3], 10.0f, 1e-3f);                    // south
    EXPECT_NEAR(s.verticales[3][3], 10.0f * std::sqrt(0.5f), 1e-3f);  // south-east
    EXPECT_NEAR(s.verticales[5][3], 10.0f * std::sqrt(0.5f) + tan60 * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(s.verticales[6][3], tan60, 1e-3f);                    // west
    EXPECT_NEAR(s.verticales[7][3], tan60 * std::sqrt(0.5f), 1e-3f);  // north-west
    EXPECT_NEAR(s.verticales[0][3], 0.0f, 1e-4f);                     // north
    EXPECT_NEAR(s.verticales[2][3], 0.0f, 1e-4f);                     // east
    EXPECT_EQ(s.verticales[4][2], 0.0f);
}

// Clear sky of January at the zenith: A / exp(B) = 1058.07 / exp(0.142) = 917.90 W/m².
TEST(EstadisticasClima, InsolacionRelativa) {
    Meteo m = AnnoNeutro();
    m.cenit[10] = 0.0f;
    m.radiacionDifusa[10] = 50.0f;
    m.radiacionDirecta[10] = 917.90f / 2.0f;  // half the clear-sky value
    m.cenit[34] = 0.0f;
    m.radiacionDifusa[34] = 50.0f;
    m.radiacionDirecta[34] = 2000.0f;  // above the clear sky: counts 1
    m.cenit[58] = 0.0f;
    m.radiacionDirecta[58] = 900.0f;  // no diffuse: not a daylight hour
    m.cenit[82] = 89.9f;
    m.radiacionDifusa[82] = 5.0f;  // daylight, but the sun too low for the clear-sky model
    SalidasMensuales s;
    m.CalcularMensuales(s);
    EXPECT_EQ(s.horasDia[0], 3.0f);
    EXPECT_NEAR(s.sumaSol[0], 1.5f, 1e-4f);
    EXPECT_EQ(s.horasDia[1], 0.0f);
}

// Winter: -1.1111146 r + 0.00239515 GD + 1.88547e-6 GD² + 0.7025703 r² + 0.05708794;
// GD = 300, r = 0.5 gives 0.565410. Summer: 1.0227436 r + 0.010901764 GD - 1.63829e-5 GD²
// - 0.59771353 r² - 0.33700135; GD = 100, r = 0.6 gives 0.987815.
TEST(EstadisticasClima, Severidades) {
    TablaMensual grados{}, sol{}, horas{};
    for (int mes : {11, 0, 1}) {
        grados[mes] = 300.0f;
        sol[mes] = 100.0f;
        horas[mes] = 200.0f;
    }
    grados[5] = 999.0f;  // other months do not count
    EXPECT_NEAR(Meteo::SeveridadInvierno(grados, sol, horas), 0.565410f, 1e-5f);

    TablaMensual refrigeracion{}, solV{}, horasV{};
    const float gd[4] = {40.0f, 150.0f, 160.0f, 50.0f};  // mean 100
    for (int k = 0; k < 4; ++k) {
        refrigeracion[5 + k] = gd[k];
        solV[5 + k] = 120.0f;
        horasV[5 + k] = 200.0f;
    }
    EXPECT_NEAR(Meteo::SeveridadVerano(refrigeracion, solV, horasV), 0.987815f, 1e-5f);

    const TablaMensual ceros{};
    EXPECT_EQ(Meteo::SeveridadInvierno(grados, sol, ceros), 1.0f);
    EXPECT_EQ(Meteo::SeveridadVerano(refrigeracion, solV, ceros), 1.0f);
}

}  // namespace
}  // namespace motor
