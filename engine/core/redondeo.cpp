/*
 * Clamps floats and rounds them; Redondear scales its value and leaves the rounding to
 * RedondearEntero, whose int limits it inherits.
 */
#include "engine/core/redondeo.h"

#include <cmath>
#include <limits>

namespace motor {

void Acotar(float& v, float minimo, float maximo) {
    if (v < minimo) {
        v = minimo;
    }
    if (v > maximo) {
        v = maximo;
    }
}

int RedondearEntero(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    // 2^31 is exactly representable; anything at or beyond it does not fit.
    constexpr float kLimite = 2147483648.0F;
    if (x >= kLimite) {
        return std::numeric_limits<int>::max();
    }
    // -2^31 itself fits an int, so only values below it saturate. The cast further down is
    // undefined out of range.
    if (x < -kLimite) {
        return std::numeric_limits<int>::min();
    }
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    if (f > 0.5F && i < std::numeric_limits<int>::max()) {
        return i + 1;
    }
    if (f < -0.5F && i > std::numeric_limits<int>::min()) {
        return i - 1;
    }
    return i;
}

float Redondear(float x, int decimales) {
    const auto escala = static_cast<float>(std::pow(10.0, decimales));
    // The scaled value can saturate: 3e7 with 2 decimals gives about 21474836.
    return static_cast<float>(RedondearEntero(x * escala)) / escala;
}

}  // namespace motor
