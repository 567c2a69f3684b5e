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

inline constexpr std::array<const char*, 12> kMeses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
