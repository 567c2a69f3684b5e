/*
 * Prepares the engine's demands for the charts. CalcularSeries fills the bars, sums and maximum;
 * EjeMensual needs that maximum already set, and MarcasMensuales works from the range EjeMensual
 * gives.
 */
#include "ventilation/series_resultados.h"

#include <algorithm>
#include <cmath>

SeriesResultados CalcularSeries(const ResultadosDemanda& r) {
    SeriesResultados s;
    for (std::size_t m = 0; m < 12; ++m) {
        s.calefaccionConvencional[m] = -r.calefaccionObjeto[m];
        s.calefaccionOzmira[m] = -r.calefaccionVentilacion[m];
        s.refrigeracionConvencional[m] = r.refrigeracionObjeto[m];
        s.refrigeracionOzmira[m] = r.refrigeracionVentilacion[m];
        s.maximoMensual =
            std::max({s.maximoMensual, s.calefaccionConvencional[m], s.calefaccionOzmira[m],
                      s.refrigeracionConvencional[m], s.refrigeracionOzmira[m]});
        s.anualConvencional[0] += s.calefaccionConvencional[m];
        s.anualOzmira[0] += s.calefaccionOzmira[m];
        s.anualConvencional[1] += s.refrigeracionConvencional[m];
        s.anualOzmira[1] += s.refrigeracionOzmira[m];
    }
    return s;
}

RangoEje EjeMensual(const SeriesResultados& s) {
    RangoEje eje{0.0F, s.maximoMensual};
    for (const auto* serie : {&s.calefaccionConvencional, &s.calefaccionOzmira,
                              &s.refrigeracionConvencional, &s.refrigeracionOzmira}) {
        eje.minimo = std::min(eje.minimo, *std::min_element(serie->begin(), serie->end()));
    }
    // With series from CalcularSeries, minimo is at most 0 and maximo at least 0, so they meet
    // only when both are 0.
    if (eje.maximo <= eje.minimo) {
        eje.maximo = eje.minimo + 1.0F;
    }
    return eje;
}

MarcasEje MarcasMensuales(const RangoEje& eje) {
    constexpr int kPasosMaximos = 8;
    const double ancho = static_cast<double>(eje.maximo) - static_cast<double>(eje.minimo);
    // Written as a negation so that a NaN width also returns the default marks.
    if (!(ancho > 0.0) || !std::isfinite(ancho)) {
        return {};
    }
    int potencia = static_cast<int>(std::floor(std::log10(ancho / kPasosMaximos)));
    for (;; ++potencia) {
        for (int cifra : {1, 2, 5}) {
            const double paso = cifra * std::pow(10.0, potencia);
            // A width of 37 starts at power 0: steps 1 and 2 give 37 and 18.5, step 5 gives 7.4
            // and is taken. The small margin keeps rounding from rejecting exactly 8 steps.
            if (ancho / paso <= kPasosMaximos + 1e-9) {
                return {paso, std::max(0, -potencia)};
            }
        }
    }
}
