// The transmittance of a set of layers and the insulation thickness for a limit, worked by hand.

#include "library/transmitancia.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/grupos_construccion.h"
#include "library/tests/ayudas_prueba.h"

namespace {

using Clase = CapaTermica::Clase;

// The braces fill CapaTermica in declaration order: class, thickness, conductivity, resistance.
// The resistance stays 0 because ResistenciaCapa does not read it for this class.
CapaTermica Propiedades(double espesor, double conductividad) {
    return {Clase::Propiedades, espesor, conductividad, 0.0};
}
// The arguments run the other way round from the fields: resistance first, then a thickness that
// may be left out, since ResistenciaCapa ignores it for this class.
CapaTermica Resistencia(double resistencia, double espesor = 0.0) {
    return {Clase::Resistencia, espesor, 0.0, resistencia};
}
// The conductivity of 0 is not read for this class, so it does not cancel the layer: 0.1 m counts
// as 0.1 m2K/W.
CapaTermica SinMaterial(double espesor) {
    return {Clase::SinMaterial, espesor, 0.0, 0.0};
}

// One row of the transmittance table. The group picks the surface resistance added to the layers,
// and u is the expected result rounded to four decimals.
struct CasoU {
    const char* nombre;
    std::vector<CapaTermica> capas;
    std::string_view grupo;
    double u;
};

class TransmitanciaDeCapas : public ::testing::TestWithParam<CasoU> {};

TEST_P(TransmitanciaDeCapas, UnoEntreLaSumaDeResistencias) {
    const CasoU& caso = GetParam();
    // The tolerance has to cover the rounding of the table: 1 / 0.17 is 5.88235..., written there
    // as 5.8824.
    EXPECT_NEAR(Transmitancia(caso.capas, ResistenciaSuperficial(caso.grupo)), caso.u, 5e-4);
}

// The rows without layers leave the surface resistance alone in the divisor, so they show which
// one the group gets: 1 / 0.17 = 5.8824 or 1 / 0.26 = 3.8462.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TransmitanciaDeCapas,
    ::testing::Values(
        // 1 / (0.2 / 1.0 + 0.17)
        CasoU{"FachadaDeUnaCapa", {Propiedades(0.2, 1.0)}, grupos::kFachadas, 2.7027},
        // 1 / (0.2 + 0.26)
        CasoU{"MedianeraDeUnaCapa", {Propiedades(0.2, 1.0)}, grupos::kMedianeras, 2.1739},
        CasoU{"FachadaSinCapas", {}, grupos::kFachadas, 5.8824},
        CasoU{"ParticionSinCapas", {}, grupos::kParticionVertical, 3.8462},
        CasoU{"ForjadoSinCapas", {}, grupos::kParticionHorizontal, 3.8462},
        CasoU{"TerrenoSinCapas", {}, grupos::kTerreno, 5.8824},
        CasoU{"OtroGrupoSinCapas", {}, grupos::kOtro, 5.8824},
        // Mortar 0.015/1.3, perforated brick 0.115/0.667, mineral wool 0.06/0.035, an air gap of
        // 0.17 whatever its thickness, hollow brick 0.07/0.432, gypsum 0.015/0.57:
        // R = 0.011538 + 0.172414 + 1.714286 + 0.17 + 0.162037 + 0.026316 = 2.256591;
        // U = 1 / (2.256591 + 0.17) = 0.41210.
        CasoU{"FachadaDeSeisCapas",
              {Propiedades(0.015, 1.3), Propiedades(0.115, 0.667), Propiedades(0.06, 0.035),
               Resistencia(0.17, 0.05), Propiedades(0.07, 0.432), Propiedades(0.015, 0.57)},
              grupos::kFachadas,
              0.41210},
        // A material that is not found counts as one of conductivity 1: 1 / (0.1 + 0.17).
        CasoU{"MaterialQueFalta", {SinMaterial(0.1)}, grupos::kFachadas, 3.7037},
        // A conductivity of 0 adds nothing: 1 / (0.1 / 0.5 + 0.17).
        CasoU{"ConductividadCero",
              {Propiedades(0.1, 0.5), Propiedades(0.3, 0.0)},
              grupos::kCubiertas,
              2.7027}),
    kPorNombre);

TEST(ResistenciaSuperficial, ParticionesYMedianerasFrenteAlExterior) {
    // Exact comparison holds here because the function returns these same literals with no
    // arithmetic on them.
    EXPECT_EQ(ResistenciaSuperficial(grupos::kParticionHorizontal), 0.26);
    EXPECT_EQ(ResistenciaSuperficial(grupos::kParticionVertical), 0.26);
    EXPECT_EQ(ResistenciaSuperficial(grupos::kMedianeras), 0.26);
    for (const std::string_view g : {grupos::kFachadas, grupos::kCubiertas, grupos::kSuelos,
                                     grupos::kTerreno, grupos::kOtro}) {
        // The loop shares one line among five groups, so the group is added to the message to tell
        // which one failed.
        EXPECT_EQ(ResistenciaSuperficial(g), 0.17) << g;
    }
}

TEST(TransmitanciaMaximaDeclarada, PorGrupo) {
    // The F suffix is needed: 5.88 as a double differs from the float returned, and the exact
    // comparison would fail.
    EXPECT_EQ(TransmitanciaMaximaDeclarada(grupos::kFachadas), 5.88F);
    EXPECT_EQ(TransmitanciaMaximaDeclarada(grupos::kCubiertas), 5.88F);
    for (const std::string_view g :
         {grupos::kSuelos, grupos::kParticionHorizontal, grupos::kParticionVertical,
          grupos::kTerreno, grupos::kMedianeras}) {
        EXPECT_EQ(TransmitanciaMaximaDeclarada(g), 3.84F) << g;
    }
    EXPECT_EQ(TransmitanciaMaximaDeclarada(grupos::kOtro), 0.0F);
}

// One row of the insulation table: the layers, which of them is the insulation, the limit for U
// and the thickness expected in metres.
struct CasoAislante {
    const char* nombre;
    std::vector<CapaTermica> capas;
    // Index into capas, counted from 0; empty when the construction has no insulation layer.
    std::optional<std::size_t> aislante;
    double limite;
    double espesor;
};

class EspesorDeAislante : public ::testing::TestWithParam<CasoAislante> {};

TEST_P(EspesorDeAislante, ParaElLimiteDeLaFachada) {
    const CasoAislante& caso = GetParam();
    // The expected thicknesses are exact decimals, not rounded ones, so the tolerance only absorbs
    // floating-point error. The surface resistance is fixed at that of a facade.
    EXPECT_NEAR(EspesorAislanteParaLimite(caso.capas, caso.aislante, caso.limite, 0.17),
                caso.espesor, 1e-9);
}

// The other layers add 0.5 m2K/W: 0.2 m of conductivity 0.4 and a resistance of 0.
const std::vector<CapaTermica> kOtras = {Propiedades(0.2, 0.4), Resistencia(0.0)};

// The insulation goes in the middle, which is why the rows that use this pass index 1. With a
// layer on each side, the sum must skip the insulation and still go on to the layer after it.
std::vector<CapaTermica> Con(CapaTermica aislante) {
    return {kOtras[0], aislante, kOtras[1]};
}

// In the last row the layer without material adds its 0.5 m as 0.5 m2K/W and the one of
// conductivity 0 adds nothing, so the result equals that of the first row.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EspesorDeAislante,
    ::testing::Values(
        // (1 / 0.5 - 0.17 - 0.5) * 0.04
        CasoAislante{"ConCapaAislante", Con(Propiedades(0.1, 0.04)), 1, 0.5, 0.0532},
        // the same with the default conductivity 0.03
        CasoAislante{"SinCapaAislante", kOtras, std::nullopt, 0.5, 0.0399},
        CasoAislante{"AislanteSinMaterial", Con(SinMaterial(0.1)), 1, 0.5, 0.0399},
        CasoAislante{"LimiteCero", Con(Propiedades(0.1, 0.04)), 1, 0.0, 0.0},
        // A resistance is not a conductivity: no thickness changes it.
        CasoAislante{"AislanteDeResistencia", Con(Resistencia(1.5)), 1, 0.5, 0.0},
        CasoAislante{"AislanteSinConductividad", Con(Propiedades(0.1, 0.0)), 1, 0.5, 0.0},
        // (1 / 2 - 0.17 - 0.5) * 0.04 < 0: the other layers already reach the limit.
        CasoAislante{"YaCumple", Con(Propiedades(0.1, 0.04)), 1, 2.0, -0.0068},
        // Other layers that are not found or have no conductivity count as in U.
        CasoAislante{"OtrasSinMaterialOSinConductividad",
                     {SinMaterial(0.5), Propiedades(0.1, 0.04), Propiedades(0.3, 0.0)},
                     1,
                     0.5,
                     0.0532}),
    kPorNombre);

}  // namespace
