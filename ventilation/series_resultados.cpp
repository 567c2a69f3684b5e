#include "ventilation/series_resultados.h"

#include <algorithm>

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
    if (eje.maximo <= eje.minimo) {
        eje.maximo = eje.minimo + 1.0F;
    }
    return eje;
}
