// The building's operating condition by housing type.

#include "geometry/principal/condicion_por_vivienda.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks the operating condition derived from a housing type. Each row pairs a type with its
// expected result, and its name becomes the test's suffix, so names must be unique and
// alphanumeric.
struct CasoVivienda {
    const char* nombre;
    const char* tipo;
    std::optional<std::string> condicion;
};

class CondicionVivienda : public ::testing::TestWithParam<CasoVivienda> {};

TEST_P(CondicionVivienda, ByHousingType) {
    EXPECT_EQ(CondicionPorTipoVivienda(GetParam().tipo), GetParam().condicion);
}

// Matching is exact: "bloque" falls to the same condition as "Terciario" and the empty text, while
// "Gran" expects nullopt, not a text.
const CasoVivienda kCasos[] = {
    {"Unifamiliar", "Unifamiliar", "Residencial"},
    {"Bloque", "Bloque", "Residencial"},
    {"GranKeeps", "Gran", std::nullopt},
    {"Terciario", "Terciario", "Intensidad Alta - 12h"},
    {"Empty", "", "Intensidad Alta - 12h"},
    {"CaseCounts", "bloque", "Intensidad Alta - 12h"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, CondicionVivienda, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
