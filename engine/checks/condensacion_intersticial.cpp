/*
 * Splits each layer of a wall into sublayers and, for each month, builds temperature and
 * vapour-pressure profiles over the resulting interfaces. The months run in order because the
 * interfaces flagged so far feed the next month's profile. Once the year is complete, the flags
 * and effective pressures give the water gained or lost at each flagged interface, and those
 * amounts are summed per layer for the verdict. Sublayer counts and accumulated thicknesses must
 * come from the same layer list, since they fix the interface numbering used throughout.
 */
#include "engine/checks/condensacion_intersticial.h"

#include <cmath>

#include "engine/core/corriente_aire.h"

namespace motor {

namespace {

constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMaximoSubcapas = 1000;
constexpr float kPresionAtmosferica = 101325.0F;

float ResistenciaParaPerfil(const CapaMuro& capa) {
    return capa.conductividad != 0.0F ? capa.espesor / capa.conductividad : capa.resistencia;
}

// The scale is chosen by value: 0.5 becomes 50 %, while exactly 1 stays 1 %.
float PresionParcial(float t, float hr) {
    if (hr < 1.0F) {
        hr *= 100.0F;
    }
    CorrienteAire aire;
    aire.ponThr(t, hr, kPresionAtmosferica);
    return aire.dame("pv");
}

// A zero thickness between two interfaces leaves the flux term undefined; it adds nothing.
float Flujo(float pA, float pB, float sA, float sB) {
    const float ds = sB - sA;
    return ds != 0.0F ? (pB - pA) / ds : 0.0F;
}

// The list starts with a 0 for the exterior surface, so N sublayers give N + 1 entries. A layer
// without sublayers adds no entry, and its vapour resistance is left out of the total.
std::vector<float> EspesoresAcumulados(std::span<const CapaMuro> capas,
                                       std::span<const int> subcapas) {
    std::vector<float> s(1, 0.0F);
    for (std::size_t i = 0; i < capas.size(); ++i) {
        for (int k = 0; k < subcapas[i]; ++k) {
            s.push_back(s.back() + capas[i].resistenciaVapor / static_cast<float>(subcapas[i]));
        }
    }
    return s;
}

// Amounts of every interior interface flagged for the year, kg/m2 per month.
std::vector<std::array<float, 12>> Cantidades(const ResultadoCondensacion& r) {
    const int n = static_cast<int>(r.espesorAcumulado.size()) - 1;
    const std::vector<float>& s = r.espesorAcumulado;
    std::vector<std::array<float, 12>> cantidad(n + 1, std::array<float, 12>{});
    for (int m = 0; m < 12; ++m) {
        const PerfilMensual& mes = r.meses[m];
        // Adding 11 modulo 12 steps back one month and wraps, so January looks at December.
        const PerfilMensual& anterior = r.meses[(m + 11) % 12];
        const auto marcada = [&](int j) { return mes.condensa[j] || anterior.condensa[j]; };
        const std::vector<float>& p = mes.presionEfectiva;
        for (int k = 1; k < n; ++k) {
            if (!r.condensaAnio[k]) {
                continue;
            }
            // The neighbours are the nearest interfaces flagged this month or the month before. If
            // there is none on a side, the search stops at the surface, 0 or n, because vapour
            // pressure is taken as a straight line between condensation planes.
            int kp = k - 1;
            while (kp > 0 && !marcada(kp)) {
                --kp;
            }
            int kn = k + 1;
            while (kn < n && !marcada(kn)) {
                ++kn;
            }
            // Flux arriving from the interior side minus flux leaving to the exterior side. With
            // pressures 600, 800 and 1400 Pa at S = 0, 1 and 2 m, g = 600 - 200 = 400, which over
            // the 31 days of January gives about 0.214 kg/m2. A negative g is drying.
            const float g = Flujo(p[k], p[kn], s[k], s[kn]) - Flujo(p[kp], p[k], s[kp], s[k]);
            cantidad[k][m] = g * static_cast<float>(kDiasMes[m]) * 0.0000000002F * 24.0F * 3600.0F;
        }
    }
    return cantidad;
}

}  // namespace

int SubcapasDeCapa(const CapaMuro& capa) {
    const float r = ResistenciaParaPerfil(capa);
    // Written as a negation so that a NaN resistance also ends here.
    if (!(r > 0.0F)) {
        return 0;
    }
    // Rounding up gives any positive resistance at least one sublayer: R = 0.8 gives 0.032, hence
    // 1, and R = 30 gives 1.2, hence 2. The limit is tested while n is still a float, because
    // converting an infinite or huge value to int is undefined.
    const float n = std::ceil(0.04F * r);
    return n >= static_cast<float>(kMaximoSubcapas) ? kMaximoSubcapas : static_cast<int>(n);
}

PerfilMensual CalcularPerfilMensual(std::span<const CapaMuro> capas, std::span<const int> subcapas,
                                    float hExterior, float hInterior, float tExterior,
                                    float tInterior, float hrExterior, float hrInterior,
                                    const std::vector<bool>& anioCondensa) {
    // Resistances in order: exterior surface, every sublayer, interior surface.
    std::vector<float> resistencias;
    resistencias.push_back(1.0F / hExterior);
    for (std::size_t i = 0; i < capas.size(); ++i) {
        // With zero sublayers this quotient is meaningless, but the loop below then never stores
        // it.
        const float r = ResistenciaParaPerfil(capas[i]) / static_cast<float>(subcapas[i]);
        for (int k = 0; k < subcapas[i]; ++k) {
            resistencias.push_back(r);
        }
    }
    resistencias.push_back(1.0F / hInterior);
    float rt = 0.0F;
    for (float r : resistencias) {
        rt += r;
    }

    // The two surface films are not sublayers, so N sublayers leave interfaces 0 to N.
    const int n = static_cast<int>(resistencias.size()) - 2;
    PerfilMensual perfil;
    // Node 0 is the exterior air; interface j is node j + 1.
    float t = tExterior;
    for (int j = 0; j <= n; ++j) {
        // Each resistance takes its share of the total temperature difference. With 0 °C outside,
        // 20 °C inside and resistances 0.1, 0.8 and 0.1, interface 0 is at 2 °C and interface 1 at
        // 18 °C. The interior film counts in rt but is not stepped over, so the last interface
        // stays below the room temperature.
        t += resistencias[j] / rt * (tInterior - tExterior);
        perfil.temperatura.push_back(t);
    }

    const std::vector<float> s = EspesoresAcumulados(capas, subcapas);
    const float p0 = PresionParcial(tExterior, hrExterior);
    const float pn = PresionParcial(tInterior, hrInterior);
    perfil.presionVapor.assign(n + 1, p0);
    perfil.presionVapor[n] = pn;
    // With no vapour resistance at all there is nothing to interpolate over: the inner interfaces
    // keep the exterior pressure and the division by zero is avoided.
    if (s[n] != 0.0F) {
        for (int j = 1; j < n; ++j) {
            perfil.presionVapor[j] = p0 + (pn - p0) * s[j] / s[n];
        }
    }

    perfil.presionSaturacion.resize(n + 1);
    perfil.condensa.assign(n + 1, false);
    perfil.presionEfectiva.resize(n + 1);
    for (int j = 0; j <= n; ++j) {
        const float psat = CorrienteAire::damePsat(perfil.temperatura[j]);
        perfil.presionSaturacion[j] = psat;
        if (perfil.presionVapor[j] > psat) {
            perfil.condensa[j] = true;
            perfil.presionEfectiva[j] = psat;
        } else {
            perfil.presionEfectiva[j] = anioCondensa[j] ? psat : perfil.presionVapor[j];
        }
    }
    return perfil;
}

ResultadoCondensacion CalcularCondensacionIntersticial(std::span<const CapaMuro> capas,
                                                       float hExterior, float hInterior,
                                                       const ClimaMensual& clima) {
    ResultadoCondensacion r;
    for (const CapaMuro& capa : capas) {
        r.subcapas.push_back(SubcapasDeCapa(capa));
    }
    r.espesorAcumulado = EspesoresAcumulados(capas, r.subcapas);
    const int n = static_cast<int>(r.espesorAcumulado.size()) - 1;

    r.condensaAnio.assign(n + 1, false);
    for (int m = 0; m < 12; ++m) {
        // condensaAnio is passed while it is still being filled, so a month sees only the flags of
        // the months before it; its own flags are merged in afterwards.
        r.meses[m] = CalcularPerfilMensual(
            capas, r.subcapas, hExterior, hInterior, clima.tExterior[m], clima.tInterior[m],
            clima.hrExterior[m], clima.hrInterior[m], r.condensaAnio);
        for (int j = 0; j <= n; ++j) {
            if (r.meses[m].condensa[j]) {
                r.condensaAnio[j] = true;
            }
        }
    }

    std::vector<std::array<float, 12>> cantidad = Cantidades(r);
    // Interfaces that never gather water are not condensation planes.
    bool limpiada = false;
    // Every interface is judged on the same first set of amounts, so clearing one does not affect
    // the verdict on the next.
    for (int k = 1; k < n; ++k) {
        if (!r.condensaAnio[k]) {
            continue;
        }
        bool positiva = false;
        for (int m = 0; m < 12; ++m) {
            positiva = positiva || cantidad[k][m] > 0.0F;
        }
        if (!positiva) {
            r.condensaAnio[k] = false;
            // The monthly flags must go too, since the neighbour search reads them and would
            // otherwise still stop at this interface.
            for (PerfilMensual& mes : r.meses) {
                mes.condensa[k] = false;
            }
            limpiada = true;
        }
    }
    if (limpiada) {
        cantidad = Cantidades(r);
    }

    r.condensacionCapa.assign(capas.size(), std::array<float, 12>{});
    r.fallaCapa.assign(capas.size(), false);
    int inicio = 0;
    for (std::size_t i = 0; i < capas.size(); ++i) {
        const int fin = inicio + r.subcapas[i];
        // The first layer takes interface 1 even when it has no sublayer of its own.
        const int hasta = i == 0 && fin < 1 ? 1 : fin;
        // Both end interfaces belong to the layer, so one between two layers counts in each. With
        // 2 and 1 sublayers, the first layer takes interfaces 1 and 2 and the second takes 2
        // again; the surfaces 0 and n are excluded.
        for (int k = inicio < 1 ? 1 : inicio; k <= hasta && k < n; ++k) {
            if (!r.condensaAnio[k]) {
                continue;
            }
            for (int m = 0; m < 12; ++m) {
                r.condensacionCapa[i][m] += cantidad[k][m];
            }
        }
        inicio = fin;

        float anual = 0.0F;
        bool algunMes = false;
        for (float c : r.condensacionCapa[i]) {
            anual += c;
            algunMes = algunMes || c > 0.0F;
        }
        // The thickness is read at the interface numbered like the layer; beyond the last
        // interface the last one stands.
        const float sCapa = r.espesorAcumulado[i <= static_cast<std::size_t>(n) ? i : n];
        const float lambda = capas[i].conductividad;
        // A net yearly gain fails a layer of any conductivity; a single wet month is enough when λ
        // lies between 0 and 0.1. With +0.2 in one month and -0.3 in another, λ = 0.04 fails and λ
        // = 0.5 does not.
        r.fallaCapa[i] =
            sCapa < 100.0F && (anual > 0.0F || (algunMes && lambda > 0.0F && lambda < 0.1F));
        if (r.fallaCapa[i]) {
            r.cumple = false;
        }
    }
    return r;
}

}  // namespace motor
