/*
 * Holds the formulas behind the condensation and transmittance checks, and the texts that report a
 * U value against its limit. The functions keep no state and depend only on their arguments. The
 * humidity calculation ends in the minimum fRsi, and the messages share one builder, so their
 * opening is the same.
 */
#include "engine/checks/requisitos_formulas.h"

#include "engine/core/corriente_aire.h"
#include "engine/core/error_fatal.h"

namespace motor {

// phi is a percentage: 50 gives pv = 1168.5 and p = 1460.6, whose saturation temperature is the
// lowest surface temperature admitted. The quotient places it between te and 20, so te must not be
// 20.
float CalcularFRsiMinimo(float te, float phi) {
    const float pv = 2337.0F * phi * 0.01F;
    const float p = 1.25F * pv;
    const float tsiMin = CorrienteAire::dameTsat(p);
    return (tsiMin - te) / (20.0F - te);
}

void CalcularHumedadInterior(float ti, float te, float phiE, float v, float g, float n,
                             float& fRsiMinimo, float& phi) {
    const float dv = g / n / v;
    // The last factors give the mean of both temperatures in kelvin: with ti = 20 and te = 0,
    // 566.3 * 0.5 = 283.15. g / n / v needs n and v other than zero.
    const float dp = dv * 462.0F * (ti + te + 546.3F) * 0.5F;
    const float pe = phiE * CorrienteAire::damePsat(te) * 0.01F;
    phi = (pe + dp) / CorrienteAire::damePsat(ti) * 100.0F;
    fRsiMinimo = CalcularFRsiMinimo(te, phi);
}

float ConVentilacion(float hUe, float infiltracion, bool porRenovaciones, float area, float altura,
                     float alturaForjado) {
    float h = hUe;
    if (porRenovaciones && altura > alturaForjado) {
        h += 0.34F * infiltracion * area * (altura - alturaForjado);
    }
    h += 0.34F * infiltracion * area;
    return h;
}

float FactorReduccion(const ConductanciasNoHabitable& c) {
    // Half of hIu enters the balance: hIu = 10 and hUe = 5 give 5 / (5 + 5) = 0.5.
    const float hIu = c.hIu * 0.5F;
    const float total = hIu + c.hUe;
    // A zone with no conductance at all shields nothing: its elements keep their U.
    return total > 0.0F ? c.hUe / total : 1.0F;
}

Inclinacion ClasificarInclinacion(float inclinacion) {
    // Both limits belong to Vertical: exactly 60 and exactly 150 degrees are neither roof nor
    // floor.
    if (inclinacion < 60.0F) {
        return Inclinacion::Techo;
    }
    if (inclinacion > 150.0F) {
        return Inclinacion::Suelo;
    }
    return Inclinacion::Vertical;
}

namespace {

std::string MensajeU(std::string_view nombre, float u, const std::string& resto) {
    return std::string(nombre) +
           FormatoFinito(": U = %1.2f", static_cast<double>(u), std::string(nombre)) + resto;
}

}  // namespace

std::string MensajeULimite(std::string_view nombre, float u, float limite) {
    return MensajeU(nombre, u,
                    FormatoFinito("W/m2K Ulimite = %1.2fW/m2K", static_cast<double>(limite),
                                  std::string(nombre)));
}

std::string MensajeUMuros(std::string_view nombre, float u, float limite) {
    return MensajeUInclinacion(nombre, u, limite, Inclinacion::Vertical);
}

std::string MensajeUTechumbres(std::string_view nombre, float u, float limite) {
    return MensajeUInclinacion(nombre, u, limite, Inclinacion::Techo);
}

std::string MensajeUInclinacion(std::string_view nombre, float u, float limite, Inclinacion i) {
    // The accented letter is written as its single Windows-1252 byte, so the message is not UTF-8.
    const char* formato = i == Inclinacion::Techo ? "W/m2K U m\xE1ximo permitido techumbres = %1.2f"
                          : i == Inclinacion::Suelo
                              ? "W/m2K U m\xE1ximo permitido pisos ventilados = %1.2f"
                              : "W/m2K U m\xE1ximo permitido muros = %1.2f";
    return MensajeU(
        nombre, u,
        FormatoFinito(formato, static_cast<double>(limite), std::string(nombre)) + "W/m2K");
}

}  // namespace motor
