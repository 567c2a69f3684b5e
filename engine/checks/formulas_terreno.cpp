/*
 * Turns the plain U of a layer table into ground-corrected values for slabs, buried floors and
 * buried walls. UTerrenoCorregida strips the ground layer and the insulation from 1/U to get the
 * construction's own resistance, then chooses one formula by kind and depth.
 * UAislamientoPerimetral uses the slab formula on a strip 1 m wide. Depths come in as zero or
 * negative and are negated before the logarithms.
 */
#include "engine/checks/formulas_terreno.h"

#include <algorithm>
#include <cmath>

namespace motor {

// With u = 0.5, groundL = 1, groundK = 2 and ra = 0.5 this gives 2 - 0.5 - 0.5 = 1.0. The clamp
// keeps the logarithms below on positive terms.
float ResistenciaPropiaTerreno(float u, float groundL, float groundK, float ra) {
    const float rf = 1.0F / u - groundL / groundK - ra;
    return std::max(rf, 0.0F);
}

float ResistenciaAnadidaPerimetral(float d, float ra) {
    if (d >= 1.5F) {
        return ra;
    }
    // The ramp meets the full value at d = 1.5, since 2/3 × 1.5 = 1.
    if (d > 0.0F) {
        return 2.0F / 3.0F * d * ra;
    }
    return 0.0F;
}

// The strip of width d is taken out with resistance rf and put back with ra; when ra equals rf the
// two terms cancel.
float USoleraConAislamiento(float bPrima, float rf, float d, float ra) {
    const double b = bPrima;
    const double total = std::log((1.5708 * b + 0.295 + rf) / (rf + 0.295));
    const double banda = std::log((1.5708 * d + 0.295 + rf) / (rf + 0.295));
    const double aislada = std::log((1.5708 * d + 0.295 + ra) / (ra + 0.295));
    return static_cast<float>(2.0 / b * 0.6366 * (total - banda + aislada));
}

float USueloEnterrado(float bPrima, float rf, float ra, float profundidad) {
    const double b = bPrima;
    const double rx = static_cast<double>(rf) + ra - 0.17;
    const double z = -static_cast<double>(profundidad);
    return static_cast<float>(
        2.0 / b * 0.6366 *
        std::log((1.5708 * b + 0.295 + rx + 0.7854 * z) / (0.295 + rx + 0.7854 * z)));
}

float UMuroEnterrado(float u, float rf, float ra, float profundidad) {
    const double r = static_cast<double>(rf) + ra;
    // Either case would divide by zero below, so U comes back uncorrected.
    if (profundidad == 0.0F || r <= 0.0) {
        return u;
    }
    const double z = -static_cast<double>(profundidad);
    return static_cast<float>(1.0 / z * 1.2738853503184713 * std::log((r + 0.785 * z) / r));
}

float UTerrenoCorregida(const DatosUTerreno& datos, float bPrima, float d, float ra) {
    const auto rf = [&](float r) {
        return ResistenciaPropiaTerreno(datos.u, datos.groundL, datos.groundK, r);
    };
    if (datos.clase == ClaseTerreno::Muro) {
        return UMuroEnterrado(datos.u, rf(ra), ra, datos.profundidad);
    }
    if (datos.profundidad < 0.0F) {
        return USueloEnterrado(bPrima, rf(ra), ra, datos.profundidad);
    }
    if (d <= 0.0F || ra <= 0.0F) {
        d = 1.5F;
        ra = 1e-6F;
    }
    return USoleraConAislamiento(bPrima, rf(ra), d, ra);
}

float UAislamientoPerimetral(float u, float groundL, float groundK, float d, float ra) {
    // Without insulation the construction's own resistance stands in for it. A construction with
    // no resistance of its own besides the ground would substitute 0 for ever: it is taken bare.
    const float propia = ResistenciaPropiaTerreno(u, groundL, groundK, 0.0F);
    while (true) {
        const float rf = ResistenciaPropiaTerreno(u, groundL, groundK, ra);
        d = std::min(d, 1.0F);
        if (d > 0.0F && ra > 0.0F) {
            return USoleraConAislamiento(1.0F, rf, d, ra);
        }
        if (ra <= 0.0F && propia <= 0.0F) {
            return USoleraConAislamiento(1.0F, 0.0F, 1.0F, 0.0F);
        }
        // The next pass works with the construction's own resistance as insulation. With ra = 0
        // that pass finds rf = 0 and returns, so nothing is counted twice.
        d = 1.0F;
        ra = rf;
    }
}

}  // namespace motor
