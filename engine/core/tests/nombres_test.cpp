#include "engine/core/nombres.h"

#include <gtest/gtest.h>

namespace motor {
namespace {

// Windows-1252 bytes: á 0xE1, é 0xE9, í 0xED, ó 0xF3, ú 0xFA, ñ 0xF1, Ñ 0xD1, Á 0xC1, ç 0xE7.

TEST(Nombres, QuitarAcentos) {
    std::string t = "\xE1\xE0\xE2\xE4\xE3 \xC9\xCD\xD3\xDA\xDC \xF1\xD1\xE7\xC7 x";
    QuitarAcentos(t);
    // ã is not in the table and stays.
    EXPECT_EQ("aaaa\xE3 EIOUU nNcC x", t);
}

TEST(Nombres, PasarAMayusculasSoloAsciiMinusculas) {
    std::string t = "abz AZ 09 \xE1";
    PasarAMayusculas(t);
    EXPECT_EQ("ABZ AZ 09 \xE1", t);
}

TEST(Nombres, QuitarSeparadoresGuardaRetornoDeCarro) {
    std::string t = "a b\nc\td-e_f\\g/h\ri";
    QuitarSeparadores(t);
    EXPECT_EQ("abcdefgh\ri", t);
}

TEST(Nombres, IgualesQueSoloDifierenEnMayusculasBlancosGuionesYAcentos) {
    EXPECT_EQ(0, CompararNombres("Muro Exterior-1", "MUROEXTERIOR 1"));
    EXPECT_EQ(0, CompararNombres("Cubierta ligera", "CUBIERTA_LIGERA"));
    EXPECT_EQ(
        0, CompararNombres("Condensaci\xF3n en el cerramiento", "CONDENSACION EN EL CERRAMIENTO"));
    EXPECT_EQ(0, CompararNombres("", ""));
}

TEST(Nombres, UnaLetraMasNoEsIgual) {
    EXPECT_NE(0, CompararNombres("Muro", "Muros"));
    EXPECT_EQ(-1, CompararNombres("Muro", "Muros"));
    EXPECT_EQ(1, CompararNombres("Muros", "Muro"));
}

TEST(Nombres, OrdenComoBytesSinSigno) {
    // 0xF1 (not an accent of the table after upper-casing: it becomes N) vs a byte above 0x7F.
    EXPECT_EQ(-1, CompararNombres("A", "\xFE"));
    EXPECT_EQ(1, CompararNombres("\xFE", "A"));
}

TEST(Nombres, ComillasCuentanEnElMotor) {
    EXPECT_NE(0, CompararNombres("\"P1\"", "P1"));
    EXPECT_EQ(0, CompararNombres("\"P1\"", "P1", true));
    EXPECT_EQ(0, CompararNombres("\"p-1\"", "P1", true));
}

// The key stands for the comparison: equal keys exactly where the names compare equal.
TEST(Nombres, LaClaveIgualaLoQueLaComparacionIguala) {
    struct Caso {
        const char* a;
        const char* b;
        bool comillas;
    };
    const Caso casos[] = {
        {"Muro Exterior-1", "MUROEXTERIOR 1", false},
        {"Condensaci\xF3n en Sal\xF3n", "CONDENSACION EN  SALON", false},
        {"Muro", "Muros", false},
        {"\"P1\"", "P1", false},
        {"\"p-1\"", "P1", true},
        {"a\rb", "ab", false},
        {"\xE3", "a", false},
        {"", "", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CompararNombres(c.a, c.b, c.comillas) == 0,
                  ClaveNombre(c.a, c.comillas) == ClaveNombre(c.b, c.comillas))
            << c.a << " / " << c.b;
    }
}

}  // namespace
}  // namespace motor
