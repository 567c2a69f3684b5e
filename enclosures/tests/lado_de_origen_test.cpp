/*
 * Exercises a function that turns an origin label and an outline's number of sides into a
 * zero-based side index, or into no value when the label names no side of that outline. A table of
 * cases feeds one parameterised test.
 */
#include "enclosures/lado_de_origen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct CasoLado {
    const char* nombre;
    const char* origen;
    int lados;
    // Labels count sides from one and the result counts from zero: with 4 sides, "ESPCO-V4"
    // expects 3 and "ESPCO-V5" expects no value.
    std::optional<int> lado;
};

class LadoDeOrigen : public ::testing::TestWithParam<CasoLado> {};

TEST_P(LadoDeOrigen, SoloUnLadoDelContornoEsUnLado) {
    const CasoLado& caso = GetParam();
    EXPECT_EQ(LadoDeOrigenCerramiento(caso.origen, caso.lados), caso.lado);
}

// The last argument names each instance after its nombre, which must be unique and free of spaces
// or hyphens for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LadoDeOrigen,
    ::testing::Values(CasoLado{"Primero", "ESPCO-V1", 4, 0}, CasoLado{"Ultimo", "ESPCO-V4", 4, 3},
                      CasoLado{"DosCifras", "ESPCO-V12", 12, 11},
                      CasoLado{"DeFichero", "SPACE-V3", 4, 2},
                      CasoLado{"Cero", "ESPCO-V0", 4, std::nullopt},
                      CasoLado{"MasAllaDelContorno", "ESPCO-V5", 4, std::nullopt},
                      CasoLado{"Negativo", "ESPCO-V-1", 4, std::nullopt},
                      CasoLado{"Letras", "ESPCO-Vx", 4, std::nullopt},
                      CasoLado{"CifrasYLetras", "ESPCO-V3a", 4, std::nullopt},
                      CasoLado{"SinCifras", "ESPCO-V", 4, std::nullopt},
                      CasoLado{"SinV", "TECHO", 4, std::nullopt},
                      CasoLado{"ContornoVacio", "ESPCO-V1", 0, std::nullopt}),
    [](const ::testing::TestParamInfo<CasoLado>& info) { return std::string(info.param.nombre); });

}  // namespace
