/*
 * Turns a space's measures and occupancy into the list of flows its block carries.
 * CaudalesVentilacion first rejects unknown codes and uses, then works out the candidate flows
 * once and picks them by use and technology. Position in the list carries meaning, so zeros hold
 * places and must not be dropped.
 */
#include "ventilation/caudales.h"

#include "model/vocabulario_ventilacion.h"

namespace {

// Air changes per hour of the extraction and of the minimum flow.
constexpr float kRenovacionesExtraccion = 4.0F;
constexpr double kRenovacionesMinimas = 0.1;

// Cubic metres per hour become litres per second: 4 changes of 9 m3 are 36 m3/h, that is 10 l/s.
long double Flujo(long double k, float volumen) {
    return k * volumen * 1000.0L * (1.0L / 3600.0L);
}

}  // namespace

float CaudalRenovaciones(long double k, float volumen) {
    return static_cast<float>(Flujo(k, volumen));
}

bool UsoConTerminosGrupo(std::string_view uso) {
    return uso == kDormitorio || uso == kSalon;
}

std::vector<float> CaudalesVentilacion(std::string_view codigo, std::string_view uso,
                                       const DatosCaudal& d) {
    const bool sn = codigo == "SN";
    const bool dn = codigo == "DN";
    const bool tn = codigo == "TN";
    const bool cn = codigo == "CN";
    // The branches below rely on this check: CN and the bathroom are what remains once the other
    // cases are ruled out.
    if (!(sn || dn || tn || cn) || TipoEspacioMotor(uso).empty()) {
        return {};
    }
    // A group term is added, in extended precision, to the value already rounded.
    const auto mas = [&](float valor, long double termino) {
        return d.terminosGrupo ? static_cast<float>(valor + termino) : valor;
    };
    // With 36 m3 of its own and 9 m3 of group bathrooms, the space that takes the terms extracts
    // 40 + 10 = 50 l/s.
    const float extraccion = mas(CaudalRenovaciones(kRenovacionesExtraccion, d.volumen),
                                 Flujo(kRenovacionesExtraccion, d.volumenAseosGrupo));
    const float f4 = CaudalRenovaciones(kRenovacionesExtraccion, d.volumen);
    const float f01 = CaudalRenovaciones(kRenovacionesMinimas, d.volumen);
    const float f01Grupo = mas(f01, Flujo(kRenovacionesMinimas, d.volumenAseosGrupo));
    // Stays 0 without the group's terms; only the living room's lists use it.
    const float ocupantesGrupo = mas(0.0F, 3.0L * d.ocupacionGrupo);
    const float porOcupante = 5.0F * d.ocupacion;

    // Tested before the technology, so the kitchen's list has the same three values under any
    // code.
    if (uso == kCocina) {
        return {2.0F * d.area, 100.0F, f4};
    }
    if (uso == kDormitorio) {
        if (sn) {
            return {porOcupante, extraccion};
        }
        if (dn) {
            return {porOcupante, porOcupante, extraccion};
        }
        if (tn) {
            return {porOcupante, f01, f01Grupo, extraccion};
        }
        return {porOcupante, f01, f01Grupo, 0.0F, extraccion};
    }
    if (uso == kSalon) {
        if (sn) {
            return {ocupantesGrupo, extraccion};
        }
        if (dn) {
            return {ocupantesGrupo, ocupantesGrupo, extraccion};
        }
        if (tn) {
            return {ocupantesGrupo, f01, f01Grupo, extraccion};
        }
        return {0.0F, f01, f01Grupo, ocupantesGrupo, extraccion};
    }
    if (uso == kPasillo) {
        if (sn) {
            return {0.0F, f4};
        }
        if (dn) {
            return {0.0F, 0.0F, f4};
        }
        if (tn) {
            return {0.0F, 0.0F, f01, f4};
        }
        return {0.0F, 0.0F, f01, 0.0F, f4};
    }
    // Aseo
    if (sn) {
        return {15.0F, f4};
    }
    if (dn) {
        return {f01, 15.0F, f4};
    }
    if (tn) {
        return {f01, 15.0F, f01, f4};
    }
    return {f01, 15.0F, f01, f01, f4};
}
