/*
 * Supplies the angular optics that the glazing kinds share: linear lookup in a ten-point table,
 * and a two-parameter curve. AjustarCurvaAngular runs first, on values relative to normal
 * incidence; its a and b later go to EvaluarCurvaAngular, and the caller multiplies that result by
 * the normal value. The constructor sizes the per-layer vectors that hold such data.
 */
#include "engine/checks/vidrio.h"

#include <algorithm>

namespace motor {

Vidrio::Vidrio(int numCapas)
    : curvaAbsortanciaB(static_cast<std::size_t>(std::max(numCapas, 0)), 0.0F),
      curvaAbsortanciaA(curvaAbsortanciaB),
      absortanciaHemisferica(curvaAbsortanciaB),
      absortanciaNormal(curvaAbsortanciaB) {}

float Vidrio::InterpolarTablaAngular(float c, int cual) const {
    const std::array<float, 10>& y =
        cual == kTablaAbsortancia ? tablaAbsortancia : tablaTransmitancia;
    c = std::clamp(c, 0.0F, 1.0F);
    int i = 1;
    // The cosines fall from 1 to 0, so the search stops at the first node not above c; 0.9 stops
    // at i = 3, between 0.939693 and 0.866025. The limit of 9 keeps both nodes inside the table.
    while (i < 9 && tablaCosenos[i] > c) {
        ++i;
    }
    return y[i - 1] +
           (c - tablaCosenos[i - 1]) * (y[i] - y[i - 1]) / (tablaCosenos[i] - tablaCosenos[i - 1]);
}

void Vidrio::AjustarCurvaAngular(std::span<const float> cosenos, std::span<const float> valores,
                                 float& a, float& b) {
    float s1 = 0.0F;
    float s2 = 0.0F;
    float s3 = 0.0F;
    float s4 = 0.0F;
    float s5 = 0.0F;
    const std::size_t n = std::min(cosenos.size(), valores.size());
    for (std::size_t k = 0; k < n; ++k) {
        const float c = cosenos[k];
        const float f1 = (2.0F - c) * c;
        const float f2 = (1.0F - c) * (1.0F - c) * c;
        const float f3 = c + 2.0F;
        // With the fixed part f1 removed, the rest is linear, r = a·f2 + b·f2·f3, and the sums
        // form its 2×2 normal equations. Points at c = 0 or c = 1 have f2 = 0 and carry no weight.
        const float r = valores[k] - f1;
        s1 += r * f2;
        s2 += f2 * f2;
        s3 += f2 * f2 * f3;
        s4 += r * f2 * f3;
        s5 += f2 * f2 * f3 * f3;
    }
    const float det = s2 * s5 - s3 * s3;
    // Fewer than two distinct interior points leave the curve undetermined: keep the plain one.
    if (det == 0.0F) {
        a = 0.0F;
        b = 0.0F;
        return;
    }
    a = (s1 * s5 - s3 * s4) / det;
    b = (s1 * s3 - s2 * s4) / (s3 * s3 - s2 * s5);
}

float Vidrio::EvaluarCurvaAngular(float c, float a, float b) {
    const float y = c * ((2.0F - c) + (a + b * (c + 2.0F)) * (1.0F - c) * (1.0F - c));
    return std::min(y, 1.0F);
}

void Vidrio::PonerMultiplicadores(float solarInvierno, float solarVerano, float resistenciaInvierno,
                                  float resistenciaVerano) {
    multiplicadorSolarInvierno = solarInvierno;
    multiplicadorSolarVerano = solarVerano;
    multiplicadorResistenciaInvierno = resistenciaInvierno;
    multiplicadorResistenciaVerano = resistenciaVerano;
}

}  // namespace motor
