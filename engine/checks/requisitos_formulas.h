#pragma once
// Formulas of the minimum-requirements check: the zone's minimum surface temperature factor and
// interior humidity, the reduction factor towards a non-habitable zone, and the message texts.
// Messages are Windows-1252, as the outcome files hold them.

#include <string>
#include <string_view>

namespace motor {

// fRsi,min for a January mean exterior temperature te (°C) and an interior humidity phi (%).
// The 20 is the fixed interior temperature of the rule, not the run's.
float CalcularFRsiMinimo(float te, float phi);

// Interior humidity from a moisture production: ti, te (°C), phiE (%), volume v (m3), g (kg/h),
// n (1/h). Writes phi (%) and its fRsi,min.
void CalcularHumedadInterior(float ti, float te, float phiE, float v, float g, float n,
                             float& fRsiMinimo, float& phi);

// Conductances of a non-habitable zone: towards the habitable zones (hIu, as summed from both
// sides) and towards outside and ground (hUe, without ventilation).
struct ConductanciasNoHabitable {
    float hIu = 0.0F;
    float hUe = 0.0F;
};

// hUe with the zone's ventilation added, W/K: 0.34·v·A·(h − hf) when the infiltration is in air
// changes and h > hf, then 0.34·v·A in every case; one float sum per term, so the rounding of
// the reference is kept.
float ConVentilacion(float hUe, float infiltracion, bool porRenovaciones, float area, float altura,
                     float alturaForjado);

// b = H_ue / (H_iu/2 + H_ue), with the ventilation already in hUe.
float FactorReduccion(const ConductanciasNoHabitable& c);

// Tilt classes of an element's first outline: below 60° roof-like, above 150° floor-like.
enum class Inclinacion { Techo, Suelo, Vertical };
Inclinacion ClasificarInclinacion(float inclinacion);

// "<name>: U = 0.80W/m2K Ulimite = 0.74W/m2K" and the other forms of the U messages.
std::string MensajeULimite(std::string_view nombre, float u, float limite);
std::string MensajeUMuros(std::string_view nombre, float u, float limite);
std::string MensajeUTechumbres(std::string_view nombre, float u, float limite);
std::string MensajeUInclinacion(std::string_view nombre, float u, float limite, Inclinacion i);

}  // namespace motor
