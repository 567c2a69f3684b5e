/*
 * Checks that numbers are written and read as the C formats do in the "C" locale, whatever locale
 * the process is in. The readers skip leading white space, take the longest number they can and
 * report where it ended through an optional pointer. On a refusal they return false and leave both
 * the value and that pointer alone, so the tests fill them beforehand with values that no
 * successful read would leave. The real readers are stricter than the C library: they refuse
 * infinities, NaN, hexadecimal and values out of range.
 */
#include "platform/numeros.h"

#include "platform/tests/locale_coma.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace plataforma {
namespace {

TEST(FormatoC, ReproducesTheCFormats) {
    EXPECT_EQ(FormatoC("%d", -1234), "-1234");
    EXPECT_EQ(FormatoC("%d", 0), "0");
    EXPECT_EQ(FormatoC("%f", 2.5), "2.500000");
    EXPECT_EQ(FormatoC("%f", -0.1), "-0.100000");
    EXPECT_EQ(FormatoC("%.3f", 1234.5678), "1234.568");
    EXPECT_EQ(FormatoC("%.3f", 0.0), "0.000");
    EXPECT_EQ(FormatoC("%14.7g", 3.14159265358979), "      3.141593");
    EXPECT_EQ(FormatoC("%14.7g", 0.25), "          0.25");
    // %g turns to exponent form when the decimal exponent reaches the precision: 123456789 has
    // exponent 8, not below 7, while 1234567 has 6 and stays plain. Below -4 it does so too, hence
    // 1e-05.
    EXPECT_EQ(FormatoC("%14.7g", 123456789.0), "  1.234568e+08");
    EXPECT_EQ(FormatoC("%14.7g", 1e-5), "         1e-05");
    EXPECT_EQ(FormatoC("%14.7g", -2.0), "            -2");
    EXPECT_EQ(FormatoC("%14.7g", 1234567.0), "       1234567");
    // A float argument is promoted; 7 significant digits hide its binary error.
    EXPECT_EQ(FormatoC("%14.7g", static_cast<double>(0.1F)), "           0.1");
    EXPECT_EQ(FormatoC("\"%s\" = %s", "E1", "SPACE"), "\"E1\" = SPACE");
}

TEST(FormatoC, EmptyAndLongOutputs) {
    EXPECT_EQ(FormatoC("%s", ""), "");
    // Long enough to outgrow a small fixed buffer; the argument after it shows that the tail is
    // not cut.
    const std::string largo(5000, 'x');
    EXPECT_EQ(FormatoC("%s|%d", largo.c_str(), 7), largo + "|7");
}

TEST(FormatoC, KeepsThePointUnderADecimalCommaLocale) {
    // Changes the locale of the whole process until this object is destroyed, which also happens
    // when the test is skipped.
    LocaleComa locale;
    if (!locale.Activa()) {
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    // The process really is under a comma locale: plain printf writes a comma.
    char directo[32];
    std::snprintf(directo, sizeof directo, "%.3f", 2.5);
    ASSERT_STREQ(directo, "2,500");

    EXPECT_EQ(FormatoC("%.3f", 2.5), "2.500");
    EXPECT_EQ(FormatoC("%f", -0.1), "-0.100000");
    EXPECT_EQ(FormatoC("%14.7g", 3.14159265358979), "      3.141593");
    EXPECT_EQ(FormatoC("%d", 1234567), "1234567");

    float real = 0.0F;
    EXPECT_TRUE(LeerRealC("2.5", real));
    EXPECT_EQ(real, 2.5F);
    double doble = 0.0;
    EXPECT_TRUE(LeerDobleC(" 0.125)", doble));
    EXPECT_EQ(doble, 0.125);
    // A comma is not a decimal separator in a file: the number stops before it.
    const char* fin = nullptr;
    EXPECT_TRUE(LeerRealC("3,75", real, &fin));
    EXPECT_EQ(real, 3.0F);
    // The end pointer points into the text passed in, so a caller can go on reading from the
    // comma.
    EXPECT_STREQ(fin, ",75");
}

struct CasoReal {
    const char* nombre;
    const char* texto;
    float valor;
    int leidos;  // characters consumed, blanks included
};

class LeerRealCCasos : public ::testing::TestWithParam<CasoReal> {};

TEST_P(LeerRealCCasos, ReadsTheLongestNumberPrefixLikeSscanf) {
    float valor = -999.0F;
    const char* fin = nullptr;
    ASSERT_TRUE(LeerRealC(GetParam().texto, valor, &fin));
    EXPECT_EQ(valor, GetParam().valor);
    // Leading blanks count and trailing ones do not: " 3.0 " gives 1 + 3 = 4.
    EXPECT_EQ(fin - GetParam().texto, GetParam().leidos);

    double doble = -999.0;
    ASSERT_TRUE(LeerDobleC(GetParam().texto, doble, &fin));
    // Narrowed before comparing, since 0.1 read as a double is not equal to 0.1F. It also lets
    // "1e-50" match: a double holds it, but as a float it becomes zero.
    EXPECT_EQ(static_cast<float>(doble), GetParam().valor);
    EXPECT_EQ(fin - GetParam().texto, GetParam().leidos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerRealCCasos,
    ::testing::Values(
        CasoReal{"Plain", "3.0", 3.0F, 3}, CasoReal{"SurroundingBlanks", " 3.0 ", 3.0F, 4},
        CasoReal{"LeadingWhiteSpace", " \r\n \t 2.5 \r\n", 2.5F, 9},
        CasoReal{"NoIntegerPart", "-.5,", -0.5F, 3}, CasoReal{"ExplicitPlus", "+7)", 7.0F, 2},
        CasoReal{"Exponent", "1e3 x", 1000.0F, 3}, CasoReal{"NegativeExponent", "2.5E-1", 0.25F, 6},
        CasoReal{"TrailingLetters", "12abc", 12.0F, 2}, CasoReal{"SecondPoint", "0.1.2", 0.1F, 3},
        CasoReal{"StopsAtABlank", "4 5", 4.0F, 1}, CasoReal{"TrailingPoint", "5.", 5.0F, 2},
        CasoReal{"PointBeforeExponent", "1.e2", 100.0F, 4},
        // An exponent without digits is not part of it.
        CasoReal{"ExponentWithoutDigits", "1e", 1.0F, 1},
        CasoReal{"SignedExponentWithoutDigits", "1e+)", 1.0F, 1},
        // Too small for a float reads as zero.
        CasoReal{"UnderflowIsZero", "1e-50", 0.0F, 5},
        CasoReal{"InfinityIsNotRead", "2INF", 2.0F, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Both readers refuse the text and leave the value and the end position as they were.
void ExpectNoEsNumero(const char* texto) {
    float real = 42.0F;
    double doble = 42.0;
    // Starts at the text itself, so even skipping the leading blanks of a refused text would show
    // as a change.
    const char* fin = texto;
    EXPECT_FALSE(LeerRealC(texto, real, &fin)) << texto;
    EXPECT_EQ(real, 42.0F) << texto;
    EXPECT_EQ(fin, texto) << texto;
    EXPECT_FALSE(LeerDobleC(texto, doble, &fin)) << texto;
    EXPECT_EQ(doble, 42.0) << texto;
    EXPECT_EQ(fin, texto) << texto;
}

// Texts the C conversion would take as a number but a file may not hold as one.
TEST(LeerRealC, InfinityNanAndHexadecimalAreNotNumbers) {
    // "INFERIOR" is here because strtod would read its first three letters as infinity. "0x10" is
    // refused whole, not read as 0 up to the x as the integer reader does.
    for (const char* texto : {"inf", "INF", " -inf", "+Infinity", "INFERIOR", "nan", "NaN",
                              "-nan(1)", "0x10", " 0X1p3", "-0x.8", "+0xA"}) {
        ExpectNoEsNumero(texto);
    }
}

TEST(LeerRealC, AValueThatDoesNotFitIsNotANumber) {
    const std::string cuatrocientasCifras = "1" + std::string(400, '0');
    // The largest float is about 3.403e38, so 3.5e38 is just too big and the -3.4e38 below still
    // fits. The last two texts exceed a double as well, whose limit is about 1.8e308.
    for (const char* texto : {"1e39", "-1e39", "3.5e38", "1e400", cuatrocientasCifras.c_str()}) {
        float real = 42.0F;
        EXPECT_FALSE(LeerRealC(texto, real)) << texto;
        EXPECT_EQ(real, 42.0F) << texto;
    }
    float real = 42.0F;
    EXPECT_TRUE(LeerRealC("-3.4e38", real));
    EXPECT_EQ(real, -3.4e38F);

    double doble = 42.0;
    EXPECT_TRUE(LeerDobleC("1e39", doble));
    EXPECT_EQ(doble, 1e39);
    doble = 42.0;
    EXPECT_FALSE(LeerDobleC("1e309", doble));
    EXPECT_FALSE(LeerDobleC(cuatrocientasCifras.c_str(), doble));
    // Covers both refusals above, as neither may write the value.
    EXPECT_EQ(doble, 42.0);
}

TEST(LeerRealC, NoNumberLeavesTheValueUntouched) {
    // A point needs a digit right beside it and a sign needs a number after it, so ". 5" and "-"
    // are refused.
    for (const char* texto : {"", "   ", "abc", "\"3.0\"", "&D", ", 4", ". 5", "-", " \r\n "}) {
        ExpectNoEsNumero(texto);
    }
    float real = 1.0F;
    EXPECT_FALSE(LeerRealC(nullptr, real));
    EXPECT_EQ(real, 1.0F);
}

TEST(LeerDobleC, KeepsDoublePrecision) {
    double doble = 0.0;
    ASSERT_TRUE(LeerDobleC("0.1", doble));
    // Fails if the value passes through a float on its way, because 0.1F widened to double is not
    // 0.1.
    EXPECT_EQ(doble, 0.1);
    float real = 0.0F;
    ASSERT_TRUE(LeerRealC("0.1", real));
    EXPECT_EQ(real, 0.1F);
}

struct CasoEntero {
    const char* nombre;
    const char* texto;
    int valor;
    int leidos;
};

class LeerEnteroCCasos : public ::testing::TestWithParam<CasoEntero> {};

TEST_P(LeerEnteroCCasos, ReadsLikeSscanfD) {
    int valor = -999;
    const char* fin = nullptr;
    ASSERT_TRUE(LeerEnteroC(GetParam().texto, valor, &fin));
    EXPECT_EQ(valor, GetParam().valor);
    EXPECT_EQ(fin - GetParam().texto, GetParam().leidos);
}

// The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
// Reading "0x1A" succeeds with 0 and stops at the x, so a caller that needs the whole text must
// check the end pointer.
INSTANTIATE_TEST_SUITE_P(Casos, LeerEnteroCCasos,
                         ::testing::Values(CasoEntero{"Plain", "42", 42, 2},
                                           CasoEntero{"TrailingLetters", " 42abc", 42, 3},
                                           CasoEntero{"LeadingWhiteSpace", " \r\n -7,", -7, 6},
                                           CasoEntero{"ExplicitPlus", "+3)", 3, 2},
                                           CasoEntero{"StopsAtThePoint", "3.9", 3, 1},
                                           CasoEntero{"LeadingZeros", "007", 7, 3},
                                           CasoEntero{"HexadecimalIsNotRead", "0x1A", 0, 1},
                                           CasoEntero{"Largest", "2147483647", 2147483647, 10},
                                           CasoEntero{"Smallest", "-2147483648", -2147483647 - 1,
                                                      11}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(LeerEnteroC, OutOfRangeIsNotANumber) {
    // The first two are one past each end of int. The eleven-digit ones fit in 64 bits, so the int
    // range itself has to be checked; the last overflows even 64 bits.
    for (const char* texto :
         {"2147483648", "-2147483649", "99999999999", "-99999999999", "99999999999999999999999"}) {
        int valor = 42;
        const char* fin = texto;
        EXPECT_FALSE(LeerEnteroC(texto, valor, &fin)) << texto;
        EXPECT_EQ(valor, 42) << texto;
        EXPECT_EQ(fin, texto) << texto;
    }
}

TEST(LeerEnteroC, NoNumberLeavesTheValueUntouched) {
    // ".5" is a number for the real readers but has no integer digit here, and in "+ 1" the blank
    // parts the sign from its digit.
    for (const char* texto : {"", " ", "x1", "&d", ".5", "-", "+ 1"}) {
        int valor = 42;
        EXPECT_FALSE(LeerEnteroC(texto, valor)) << texto;
        EXPECT_EQ(valor, 42) << texto;
    }
    int valor = 5;
    // A null text is refused like an empty one, without being read.
    EXPECT_FALSE(LeerEnteroC(nullptr, valor));
    EXPECT_EQ(valor, 5);
}

}  // namespace
}  // namespace plataforma
