/*
 * Converts metric hourly values to the rounded imperial ones of the packed format, undoing the
 * conversions of Meteo::LeerBinario. Month, day and hour keep their defaults, since the packer
 * places hours by their position.
 */
#include "engine/core/meteo_a_doe2.h"

#include <cmath>

#include "engine/core/corriente_aire.h"

namespace motor {

float PresionAtmosferica(float altitud) {
    return static_cast<float>(101325.0 * std::pow(1.0 - 2.25577e-5 * altitud, 5.2559));
}

std::vector<HoraDOE2> HorasDOE2DesdeMeteo(const Meteo& meteo, float presion) {
    constexpr double kGrados = 3.14159265358979 / 180.0;
    // About 3.1546 W/m² for each Btu/(h·ft²).
    const double wm2PorBtu = kJuliosPorBtu * kInversoHoraPieCuadrado;
    std::vector<HoraDOE2> horas(kHorasAnno);
    CorrienteAire aire;
    for (int i = 0; i < kHorasAnno; ++i) {
        HoraDOE2& h = horas[i];
        const float t = meteo.temperaturaSeca[i];
        aire.ponThr(t, meteo.humedadRelativa[i], presion);
        h.temperaturaSeca = std::round(t * 9.0f / 5.0f + 32.0f);
        h.temperaturaHumeda = std::round(aire.dame("th") * 9.0f / 5.0f + 32.0f);
        h.presion = std::round(presion / kPascalesPorPulgadaHg * 10.0) / 10.0f;
        h.humedadAbsoluta = std::round(aire.dame("w") * 10000.0f) / 10000.0f;

        const double cosZ = std::cos(meteo.cenit[i] * kGrados);
        const double directa = meteo.radiacionDirecta[i];
        // The cosine exceeds sin 1° only for a zenith below 89°, which keeps the divisor away from
        // zero.
        const double normal = cosZ > std::sin(1.0 * kGrados) ? directa / cosZ : 0.0;
        h.radiacionDirecta = static_cast<float>(std::round(normal / wm2PorBtu));
        h.radiacionTotal =
            static_cast<float>(std::round((directa + meteo.radiacionDifusa[i]) / wm2PorBtu));
        h.velocidadViento = static_cast<float>(std::round(meteo.velocidadViento[i] / kMsPorNudo));
        // The remainder wraps north round: 350° is 15.6 steps, rounds to 16 and becomes 0.
        const double rumbo =
            std::fmod(std::round(meteo.direccionViento[i] / kGradosPorRumbo), 16.0);
        // fmod keeps the sign, so -90° gives -4 and then 12.
        h.direccionViento = static_cast<float>(rumbo < 0.0 ? rumbo + 16.0 : rumbo);
    }
    return horas;
}

}  // namespace motor
