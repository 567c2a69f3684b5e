/*
 * Reduces a wall's layers to resistance and mass, and adds surface films to a transmittance,
 * working from the arguments alone. The vapour step is the exception: it rewrites the layers in
 * place and is meant to run once per stack.
 */
#include "engine/checks/capas_muro.h"

#include "engine/core/error_fatal.h"

namespace motor {

float ResistenciaCapa(const CapaMuro& capa) {
    // Testing the conductivity first keeps zero out of the division.
    if (capa.conductividad > 0.0F) {
        return capa.espesor / capa.conductividad;
    }
    return capa.resistencia;
}

float ResistenciaCapas(std::span<const CapaMuro> capas) {
    float r = 0.0F;
    for (const CapaMuro& capa : capas) {
        r += ResistenciaCapa(capa);
    }
    return r;
}

float MasaSuperficialCapas(std::span<const CapaMuro> capas) {
    float masa = 0.0F;
    for (const CapaMuro& capa : capas) {
        masa += capa.densidad * capa.espesor;
    }
    return masa;
}

void CalcularEspesoresVapor(std::span<CapaMuro> capas) {
    for (CapaMuro& capa : capas) {
        if (capa.espesor > 0.0F) {
            // Input and result share the field: 0.1 m with factor 50 becomes 5 m, and a second
            // call would turn that into 0.5 m.
            capa.resistenciaVapor = capa.espesor * capa.resistenciaVapor;
            if (capa.resistenciaVapor > 10000.0F) {
                capa.resistenciaVapor = 10000.0F;
            }
        }
    }
}

float TransmitanciaConPeliculas(float transmitancia, float h1, float h2) {
    // With U = 1, h1 = 25 and h2 = 10 this is 1 / (1 + 0.1 + 0.04), about 0.88.
    return 1.0F / (1.0F / transmitancia + 1.0F / h2 + 1.0F / h1);
}

float FactorTemperaturaSuperficial(float transmitanciaConPeliculas) {
    // A U of 0.4 gives 0.9; the better the insulation, the closer to 1.
    return 1.0F - 0.25F * transmitanciaConPeliculas;
}

std::string MensajeCondensacionSuperficial(const std::string& nombre, float fRsi,
                                           float fRsiMinimo) {
    return nombre + ": fRsi = " + FormatoFinito("%1.2f", static_cast<double>(fRsi), nombre) +
           " fRsi_minimo = " + FormatoFinito("%1.2f", static_cast<double>(fRsiMinimo), nombre);
}

}  // namespace motor
