#include "envelope/ancho_marco.h"

#include <algorithm>
#include <cmath>

float AnchoMarcoUniforme(float anchura, float altura, float porcentaje) {
    if (anchura == 0.0F && altura == 0.0F) {
        return 0.0F;
    }
    const double w = anchura;
    const double h = altura;
    const double p = std::clamp(static_cast<double>(porcentaje), 0.0, 100.0);
    const double suma = w + h;
    // At 100 % the discriminant is (2(W - H))^2; rounding must not take it below zero.
    const double discriminante = std::max(0.0, 4.0 * suma * suma - 16.0 * p * h * w / 100.0);
    return static_cast<float>((2.0 * suma - std::sqrt(discriminante)) / 8.0);
}
