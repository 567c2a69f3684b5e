// Monthly condensation of a weather year and the climatic severities of winter and summer.

#include <cmath>
#include <initializer_list>

#include "engine/core/meteo.h"

namespace motor {
namespace {

constexpr float kPi = 3.14159f;
// Day count at which each month ends, exclusive, with days counted from 0: day 31 fails 31 < 31
// and falls in month 1.
constexpr int kFinMes[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Clear sky: direct normal radiation A / exp(B / cos z), W/m².
constexpr float kA[12] = {1058.07f, 1044.5f, 1020.08f, 976.68f,  949.55f,  935.98f,
                          933.27f,  952.53f, 990.24f,  1025.51f, 1049.93f, 1060.78f};
constexpr float kB[12] = {0.142f, 0.144f, 0.156f, 0.180f, 0.196f, 0.205f,
                          0.207f, 0.201f, 0.177f, 0.160f, 0.149f, 0.142f};

struct GradosYSol {
    float gradosDia = 0.0f;
    float sol = 0.0f;
    float horas = 0.0f;
};

GradosYSol Sumar(const TablaMensual& grados, const TablaMensual& sol, const TablaMensual& horas,
                 std::initializer_list<int> meses) {
    GradosYSol s;
    for (int m : meses) {
        s.gradosDia += grados[m];
        s.sol += sol[m];
        s.horas += horas[m];
    }
    return s;
}

}  // namespace

// Month and day both count from 0: hour 1416 is day 59, hence month 2, day 0. An hour outside the
// 8760 of the year leaves both outputs untouched, so the caller must give them values first.
void Meteo::HoraAMesDia(int hora, int& mesOut, int& diaOut) {
    if (hora < 0 || hora >= 24 * 365) {
        return;
    }
    const int d = hora / 24;
    if (d < kFinMes[0]) {
        mesOut = 0;
        diaOut = d;
        return;
    }
    for (int m = 1; m < 12; ++m) {
        if (kFinMes[m - 1] <= d && d < kFinMes[m]) {
            mesOut = m;
            diaOut = d - kFinMes[m - 1];
            return;
        }
    }
}

void Meteo::CalcularMensuales(SalidasMensuales& s) {
    s = SalidasMensuales{};
    temperaturaMensual.fill(0.0f);
    humedadMensual.fill(0.0f);
    temperaturaEnero = temperaturaAnual = humedadEnero = 0.0f;
    s.latitudGrados = latitud;
    // Converted in place: latitud enters in degrees and leaves in radians, so this method expects
    // a freshly loaded value. The degrees survive in latitudGrados.
    latitud = latitud * kPi / 180.0f;

    for (int i = 0; i < 8760; ++i) {
        const float t = temperaturaSeca[i];
        int m = 0;
        int d = 0;
        HoraAMesDia(i, m, d);
        const float z = cenit[i] * kPi / 180.0f;
        const float directa = radiacionDirecta[i];
        const float difusa = radiacionDifusa[i];

        if (t < 20.0f) {
            // Hourly differences from 20 °C, divided by 24 after the loop to make degree-days: a
            // whole day at 15 °C adds 120, which becomes 5.
            s.calefaccion[m] += 20.0f - t;
        } else if (t > 20.0f) {
            s.refrigeracion[m] += t - 20.0f;
        }
        s.directaHorizontal[m] += directa;
        // Horizontal beam times tan z is the beam's component along the ground, which vertical
        // faces receive. At or below the horizon it is set to 0, because the tangent changes sign
        // there.
        const float tanZ = z < kPi / 2.0f ? std::tan(z) : 0.0f;
        for (int k = 0; k < 8; ++k) {
            // Cosine between the sun's azimuth and face k, in steps of 45°; with azimut 0, face 4
            // gets the full beam. A face turned away has c <= 0 and gets nothing.
            const float c = std::cos((180.0f + azimut[i] - 45.0f * k) * kPi / 180.0f);
            if (c > 0.0f) {
                s.verticales[k][m] += directa * tanZ * c;
            }
        }
        s.difusaHorizontal[m] += difusa;
        if (difusa > 0.0f) {
            s.horasDia[m] += 1.0f;
            const float cosZ = std::cos(z);
            // The guard keeps kB / cosZ bounded near the horizon. Such an hour still counts in
            // horasDia but adds no sun.
            const float ih = cosZ > 0.01f ? cosZ * kA[m] / std::exp(kB[m] / cosZ) : 0.0f;
            if (ih > 0.0f) {
                // Fraction of the clear-sky beam, capped at 1: 300 against 600 adds 0.5.
                s.sumaSol[m] += directa < ih ? directa / ih : 1.0f;
            }
        }
        temperaturaMensual[m] += t;
        humedadMensual[m] += humedadRelativa[i];
        temperaturaAnual += t;
        if (m == 0) {
            temperaturaEnero += t;
            humedadEnero += humedadRelativa[i];
        }
    }

    const float sobre24 = 1.0f / 24.0f;
    for (int m = 0; m < 12; ++m) {
        // sumaSol and horasDia are left out of this scaling, since the severities use only their
        // ratio.
        s.calefaccion[m] *= sobre24;
        s.refrigeracion[m] *= sobre24;
        s.directaHorizontal[m] *= sobre24;
        for (auto& vertical : s.verticales) {
            vertical[m] *= sobre24;
        }
        s.difusaHorizontal[m] *= sobre24;
        temperaturaMensual[m] /= static_cast<float>(24 * kDiasMes[m]);
        humedadMensual[m] /= static_cast<float>(24 * kDiasMes[m]);
    }
    temperaturaAnual /= 8760.0f;
    temperaturaEnero /= 744.0f;
    humedadEnero /= 744.0f;
}

float Meteo::SeveridadInvierno(const TablaMensual& calefaccion, const TablaMensual& sumaSol,
                               const TablaMensual& horasDia) {
    const GradosYSol s = Sumar(calefaccion, sumaSol, horasDia, {11, 0, 1});
    const float gd = s.gradosDia / 3.0f;
    // Without daylight hours the ratio below would divide by zero; written as a negation, the test
    // also catches NaN.
    if (!(s.horas > 0.0f)) {
        return 1.0f;
    }
    const float r = s.sol / s.horas;
    // With gd = 300 and r = 0.5 this gives about 0.565.
    return -1.1111146f * r + 0.00239515f * gd + 1.88547e-6f * gd * gd + 0.7025703f * r * r +
           0.05708794f;
}

float Meteo::SeveridadVerano(const TablaMensual& refrigeracion, const TablaMensual& sumaSol,
                             const TablaMensual& horasDia) {
    const GradosYSol s = Sumar(refrigeracion, sumaSol, horasDia, {5, 6, 7, 8});
    // Mean of the four months summed, June to September; the winter formula averages three.
    const float gd = s.gradosDia * 0.25f;
    if (!(s.horas > 0.0f)) {
        return 1.0f;
    }
    const float r = s.sol / s.horas;
    return 1.0227436f * r + 0.010901764f * gd - 1.63829e-5f * gd * gd - 0.59771353f * r * r -
           0.33700135f;
}

}  // namespace motor
