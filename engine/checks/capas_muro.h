#pragma once
// Layer stack of a one-dimensional wall and the plain computations on it: thermal resistance
// and transmittance, mass per unit area, vapour equivalent thicknesses, and the surface film
// arithmetic of the condensation checks. The stack runs from the exterior face inwards.

#include <span>
#include <string>

namespace motor {

struct CapaMuro {
    float espesor = 0.0F;          // m
    float conductividad = 0.0F;    // W/mK; 0 for resistance-only layers
    float densidad = 0.0F;         // kg/m3
    float calorEspecifico = 0.0F;  // J/kgK
    float resistencia = 0.0F;      // m2K/W, used when the conductivity is not positive
    // Vapour diffusivity factor (or VAPOUR-RESISTANCE) as read; after
    // CalcularEspesoresVapor the equivalent air-layer thickness in m.
    float resistenciaVapor = 0.0F;
};

// espesor / conductividad when the conductivity is positive, else resistencia.
float ResistenciaCapa(const CapaMuro& capa);
// Sum of the layer resistances, no surface films.
float ResistenciaCapas(std::span<const CapaMuro> capas);
// Sum of densidad × espesor, kg/m2.
float MasaSuperficialCapas(std::span<const CapaMuro> capas);
// Layers with a positive thickness: factor × thickness, capped at 10000 m. Others keep the value
// as read (it already is an equivalent thickness).
void CalcularEspesoresVapor(std::span<CapaMuro> capas);

// U with both surface films: 1 / (1/U + 1/h2 + 1/h1); h are total film coefficients, W/m2K.
float TransmitanciaConPeliculas(float transmitancia, float h1, float h2);
// Temperature factor of the interior surface for a U that includes its films.
float FactorTemperaturaSuperficial(float transmitanciaConPeliculas);
// "<name>: fRsi = <fRsi> fRsi_minimo = <minimum>", numbers as "%1.2f".
std::string MensajeCondensacionSuperficial(const std::string& nombre, float fRsi, float fRsiMinimo);

}  // namespace motor
