#pragma once
// What the results form draws of the engine's demands: the monthly bars (heating negated, so its
// demand shows upwards; cooling as it is), the annual sums, and the one left-axis maximum the two
// monthly charts share.

#include <array>

#include "ventilation/resultados_motor.h"

struct SeriesResultados {
    // Monthly bars, January first: heating and cooling of the conventional case ("Convencional")
    // and of the ventilation case ("OZMIRA").
    std::array<float, 12> calefaccionConvencional{};
    std::array<float, 12> calefaccionOzmira{};
    std::array<float, 12> refrigeracionConvencional{};
    std::array<float, 12> refrigeracionOzmira{};
    // Annual bars of each case: heating first, cooling second.
    std::array<float, 2> anualConvencional{};
    std::array<float, 2> anualOzmira{};
    // The largest of the 48 monthly bars and of 0.
    float maximoMensual = 0.0F;
};

SeriesResultados CalcularSeries(const ResultadosDemanda& resultados);

// The range of the monthly charts' left axis: from the smallest bar (or 0) up to the shared
// maximum; when every bar is 0 the range is 0 to 1, so the axis still has a scale.
struct RangoEje {
    float minimo = 0.0F;
    float maximo = 1.0F;
};
RangoEje EjeMensual(const SeriesResultados& series);

// The monthly axis's ticks: at whole multiples of a round step (1, 2 or 5 times a power of ten),
// at most 8 steps across the range, so none falls between round values and none above the
// maximum; labelled with as many decimals as the step needs.
struct MarcasEje {
    double paso = 1.0;
    int decimales = 0;
};
MarcasEje MarcasMensuales(const RangoEje& eje);

inline constexpr std::array<const char*, 12> kMeses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
