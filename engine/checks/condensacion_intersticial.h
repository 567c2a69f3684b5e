#pragma once
// Interstitial condensation of a layer stack, month by month: a steady temperature profile and a
// vapour-pressure profile linear in the equivalent air-layer thickness, clipped to saturation where
// it crosses it; the amounts condensed at the interfaces give each layer's verdict.

#include <array>
#include <span>
#include <vector>

#include "engine/checks/capas_muro.h"

namespace motor {

// Monthly tables, January first: temperatures in °C, relative humidities in % (a value below 1 is
// taken as a fraction).
struct ClimaMensual {
    std::array<float, 12> tExterior{};
    std::array<float, 12> tInterior{};
    std::array<float, 12> hrExterior{};
    std::array<float, 12> hrInterior{};
};

// Profile of one month at the interfaces 0 (exterior surface) ... N (interior surface).
struct PerfilMensual {
    std::vector<float> temperatura;   // of each interface, °C
    std::vector<float> presionVapor;  // linear profile, Pa
    std::vector<float> presionSaturacion;
    std::vector<bool> condensa;          // vapour above saturation this month
    std::vector<float> presionEfectiva;  // what the amounts use, Pa
};

struct ResultadoCondensacion {
    std::vector<int> subcapas;            // per layer
    std::vector<float> espesorAcumulado;  // S at each interface, m (S[0] = 0)
    std::array<PerfilMensual, 12> meses;
    std::vector<bool> condensaAnio;  // per interface, after the clean-up
    // Per layer and month, kg/m2 (negative: evaporation).
    std::vector<std::array<float, 12>> condensacionCapa;
    std::vector<bool> fallaCapa;
    bool cumple = true;
};

// Sublayers of one layer: ceil(0.04 × R), R = e/λ when λ is not 0, else its resistance.
// No sublayer for R <= 0; at most 1000, so that a near-infinite resistance cannot exhaust memory.
int SubcapasDeCapa(const CapaMuro& capa);

// One month's profile. anioCondensa holds the interfaces flagged in earlier months (they take the
// saturation pressure even when they do not condense this month). hExterior, hInterior: total
// film coefficients of the two surfaces, W/m2K.
PerfilMensual CalcularPerfilMensual(std::span<const CapaMuro> capas, std::span<const int> subcapas,
                                    float hExterior, float hInterior, float tExterior,
                                    float tInterior, float hrExterior, float hrInterior,
                                    const std::vector<bool>& anioCondensa);

// The whole year. Capas carry their equivalent air-layer thickness in resistenciaVapor.
ResultadoCondensacion CalcularCondensacionIntersticial(std::span<const CapaMuro> capas,
                                                       float hExterior, float hInterior,
                                                       const ClimaMensual& clima);

}  // namespace motor
