/*
 * Places the sun by a chain of calls. CalcularPosicion turns into angles the cosines from
 * CalcularCosenosDirectores, which first gets the day's limits from CalcularOrtoOcaso. That
 * innermost call also stores the declination the cosines read, so it must run before them.
 */
#include "engine/core/posicion_solar.h"

#include <cmath>

namespace motor {
namespace {
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int DiaDelAnno(int mes, int dia) {
    int n = dia;
    // Adds the whole months before this one: 1 March is 1 + 31 + 28 = 60.
    for (int m = 1; m < mes && m <= 12; ++m) {
        n += kDiasMes[m - 1];
    }
    return n;
}

void PosicionSolar::CalcularOrtoOcaso(float latitud, int mes, int dia, float& orto, float& ocaso) {
    const int n = DiaDelAnno(mes, dia);
    declinacion = static_cast<float>(23.45 * std::sin(2.0 * pi * (n + 284) / 365.0));
    const double x = -std::tan(latitud * gradosARadianes) * std::tan(declinacion * gradosARadianes);
    // x is the cosine of the sunset hour angle, which has no solution beyond 1 or -1. The limits
    // -1 and 25 keep hours 1 to 24 in daylight.
    if (x <= -1.0) {
        orto = -1.0f;
        ocaso = 25.0f;
        return;
    }
    if (x >= 1.0) {
        orto = -1.0f;
        ocaso = -1.0f;
        return;
    }
    double ws = std::acos(x);
    if (ws < 0.0) {
        ws += pi;
    }
    orto = static_cast<float>(12.0 - ws * 12.0 / pi);
    ocaso = 24.0f - orto;
}

void PosicionSolar::CalcularCosenosDirectores(float latitud, int mes, int dia, float hora,
                                              float& c1, float& c2, float& c3) {
    float orto = 0.0f;
    float ocaso = 0.0f;
    CalcularOrtoOcaso(latitud, mes, dia, orto, ocaso);
    // Limits as floats, so that an hour equal to either limit counts as night.
    const float desde = orto * 1.0001f;
    const float hasta = ocaso * 0.99999f;
    if (!(desde < hora && hora < hasta)) {
        solSobreHorizonte = 0;
        c1 = c2 = c3 = 0.0f;
        return;
    }
    solSobreHorizonte = 1;
    const double phi = latitud * gradosARadianes;
    const double delta = declinacion * gradosARadianes;
    const double omega = (hora - 12.0) * 15.0 * gradosARadianes;
    const double s1 =
        std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    const double s2 = std::cos(delta) * std::sin(omega);
    const double s = s2 * s2 + s1 * s1;
    // Rounding can push s past 1, where the root would be NaN. The root gives only the size; the
    // sign is settled next.
    double s3 = std::fabs(s) <= 1.0 ? std::sqrt(1.0 - s) : 0.0;
    // At the equator the quotient is infinite (or undefined): IEEE comparison decides.
    if (std::cos(omega) < std::tan(delta) / std::tan(phi)) {
        s3 = -s3;
    }
    // Until here s3 is positive toward the equator; the flip makes it positive toward the south in
    // both hemispheres, as the azimuth needs.
    if (latitud < 0.0f) {
        s3 = -s3;
    }
    c1 = static_cast<float>(s1);
    c2 = static_cast<float>(s2);
    c3 = static_cast<float>(s3);
}

void PosicionSolar::CalcularPosicion(float latitud, int mes, int dia, float hora, float& azimut,
                                     float& altura, float& cenit) {
    float c1 = 0.0f;
    float c2 = 0.0f;
    float c3 = 0.0f;
    CalcularCosenosDirectores(latitud, mes, dia, hora, c1, c2, c3);
    // The cap keeps the divisor above zero with the sun overhead, so the altitude stops near 89.2
    // degrees.
    double seno = c1 > 0.9999f ? 0.9999 : c1;
    const double alfa = std::atan(seno / std::sqrt(1.0 - seno * seno));
    const double s = c2 / std::cos(alfa);
    double az;
    if (std::fabs(std::fabs(s) - 1.0) < 0.001) {
        az = hora < 12.0f ? -pi / 2.0 : pi / 2.0;
    } else {
        az = std::atan(s / std::sqrt(1.0 - s * s));
    }
    // The arctangent covers only -90 to 90, so a sun to the north is mirrored: 30 becomes 150, -30
    // becomes -150.
    if (c3 < 0.0f) {
        az = az < 0.0 ? -pi - az : pi - az;
    }
    azimut = static_cast<float>(az / gradosARadianes);
    altura = static_cast<float>(alfa / gradosARadianes);
    cenit = 90.0f - altura;
}

}  // namespace motor
