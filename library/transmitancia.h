#pragma once
// The thermal computations on the layers of a construction: its transmittance U, and the
// insulation thickness that brings U down to a limit. Resistances are m2K/W, thicknesses metres,
// conductivities W/mK, transmittances W/m2K.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// One layer as these computations see it.
struct CapaTermica {
    enum class Clase {
        Propiedades,  // thickness over conductivity
        Resistencia,  // a resistance of its own, whatever the thickness
        SinMaterial,  // its material is not found: it counts as one of conductivity 1
    };
    Clase clase = Clase::SinMaterial;
    double espesor = 0.0;
    double conductividad = 0.0;
    double resistencia = 0.0;
};

// Interior plus exterior surface resistance of the group: 0.26 for interior partitions and party
// walls, 0.17 for every other group.
double ResistenciaSuperficial(std::string_view grupo);

// The layer's resistance. A conductivity of 0 adds nothing.
double ResistenciaCapa(const CapaTermica& capa);

// 1 / (the layers' resistances + rs).
double Transmitancia(const std::vector<CapaTermica>& capas, double rs);

// The largest transmittance a user may state for a construction of the group: 5.88 for facades
// and roofs, 3.84 for floors, partitions, ground enclosures and party walls, 0 for any other.
float TransmitanciaMaximaDeclarada(std::string_view grupo);

// The conductivity an insulation layer is sized with when the construction has none.
inline constexpr double kConductividadAislantePorDefecto = 0.03;

// The insulation thickness with which the layers reach the limit: (1 / limite - rs - R of the other
// layers) times the insulation's conductivity, negative when the other layers alone reach it. 0
// for a limit not above 0, and for an insulation layer given by a resistance, which no thickness
// changes. An insulation layer whose material is not found, like none at all, is sized with
// kConductividadAislantePorDefecto.
double EspesorAislanteParaLimite(const std::vector<CapaTermica>& capas,
                                 std::optional<std::size_t> aislante, double limite, double rs);
