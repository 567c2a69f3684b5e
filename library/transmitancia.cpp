/*
 * Computes the transmittance of a set of layers and, the other way round, the insulation thickness
 * that meets a limit. Both add up layers through ResistenciaCapa, so a layer counts the same in
 * each. No state is kept.
 */
#include "library/transmitancia.h"

#include "library/grupos_construccion.h"

double ResistenciaSuperficial(std::string_view grupo) {
    const bool interior = grupo == grupos::kParticionHorizontal ||
                          grupo == grupos::kParticionVertical || grupo == grupos::kMedianeras;
    return interior ? 0.26 : 0.17;
}

double ResistenciaCapa(const CapaTermica& capa) {
    switch (capa.clase) {
        case CapaTermica::Clase::Propiedades:
            // Without the test, a conductivity of 0 would give an infinite resistance and a
            // transmittance of 0.
            return capa.conductividad != 0.0 ? capa.espesor / capa.conductividad : 0.0;
        case CapaTermica::Clase::Resistencia:
            return capa.resistencia;
        case CapaTermica::Clase::SinMaterial:
            return capa.espesor;
    }
    return 0.0;
}

double Transmitancia(const std::vector<CapaTermica>& capas, double rs) {
    double r = 0.0;
    for (const CapaTermica& capa : capas) {
        r += ResistenciaCapa(capa);
    }
    // With no layers r is 0, so rs must be above 0 for a finite result.
    return 1.0 / (r + rs);
}

float TransmitanciaMaximaDeclarada(std::string_view grupo) {
    if (grupo == grupos::kFachadas || grupo == grupos::kCubiertas) {
        return 5.88F;
    }
    if (grupo == grupos::kSuelos || grupo == grupos::kParticionHorizontal ||
        grupo == grupos::kParticionVertical || grupo == grupos::kTerreno ||
        grupo == grupos::kMedianeras) {
        return 3.84F;
    }
    return 0.0F;
}

double EspesorAislanteParaLimite(const std::vector<CapaTermica>& capas,
                                 std::optional<std::size_t> aislante, double limite, double rs) {
    if (limite <= 0.0) {
        return 0.0;
    }
    double conductividad = kConductividadAislantePorDefecto;
    double resto = 0.0;
    for (std::size_t i = 0; i < capas.size(); ++i) {
        // An empty optional equals no index, so without an insulation layer every layer is added
        // to resto and the default conductivity stands.
        if (i != aislante) {
            resto += ResistenciaCapa(capas[i]);
            continue;
        }
        if (capas[i].clase == CapaTermica::Clase::Resistencia) {
            return 0.0;
        }
        if (capas[i].clase == CapaTermica::Clase::Propiedades) {
            conductividad = capas[i].conductividad;
        }
    }
    // With limit 0.5, rs 0.17, resto 0.5 and conductivity 0.04: 1.33 * 0.04 = 0.0532 m.
    return (1.0 / limite - rs - resto) * conductividad;
}
