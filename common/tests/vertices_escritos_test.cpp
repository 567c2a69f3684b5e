#include "common/vertices_escritos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoVertice {
    const char* nombre;
    const char* tercero;  // the third vertex as written
    bool bien;
};

class VerticeEscrito : public ::testing::TestWithParam<CasoVertice> {};

// Only two decimal numbers with the point, a comma between them, is a vertex; the reader would
// take anything else for another point, with no word.
TEST_P(VerticeEscrito, SoloDosNumerosDecimales) {
    const CasoVertice& c = GetParam();
    const std::string bloque =
        "\"Pol\" = POLYGON\n   V1 = ( 440000.37, 4474000.5 )\n"
        "   V2 = ( -4, 1e-3 )\n   V3 = " +
        std::string(c.tercero) + "\n   V4 = ( 0, 3 )\n   ..\n";
    const auto malo = BuscarVerticeMalEscrito(bloque);
    if (c.bien) {
        EXPECT_FALSE(malo) << malo->texto;
        return;
    }
    ASSERT_TRUE(malo);
    EXPECT_EQ(malo->numero, 3);
    EXPECT_EQ(malo->texto, c.tercero);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, VerticeEscrito,
    ::testing::Values(
        CasoVertice{"Entero", "( 6, 0 )", true}, CasoVertice{"Decimales", "(6.25,-0.5)", true},
        CasoVertice{"Exponente", "( 6E+2, .5 )", true},
        CasoVertice{"EnSitio", "( 440006.37, 4474000.50 )", true},
        CasoVertice{"ComaDecimal", "( 6,5, 0 )", false},
        CasoVertice{"Hexadecimal", "( 6, 0x6 )", false},
        CasoVertice{"Letras", "( 6, 6abc )", false},
        CasoVertice{"TresNumeros", "( 6, 6 7 )", false}, CasoVertice{"UnNumero", "( 6 )", false},
        CasoVertice{"Vacio", "( , 6 )", false}, CasoVertice{"SinCerrar", "( 6, 6", false},
        CasoVertice{"SoloPunto", "( ., 6 )", false}, CasoVertice{"Infinito", "( inf, 6 )", false},
        CasoVertice{"Desbordado", "( 6, 1e400 )", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
