/*
 * Checks how numbers are read and written in the user's notation, where one decimal separator,
 * kept between calls, governs adjusting, parsing and formatting. A test that needs a given
 * separator sets it first, and the fixtures restore the default afterwards, so the order of the
 * tests does not matter. The readers must return false and leave the output alone on bad text,
 * while the formatters are held to exact strings. Tables of named cases drive the normalising,
 * real-reading and formatting checks.
 */
#include "platform/numeros_usuario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/tests/locale_coma.h"

namespace plataforma {
namespace {

class SeparadorDecimalTest : public ::testing::Test {
  protected:
    // The separator outlives the test that set it; without this reset the tests of the default
    // would see the last one chosen.
    void TearDown() override { RestablecerSeparadorDecimal(); }
};

// Holds because a C++ program starts in the "C" locale until something calls setlocale.
TEST_F(SeparadorDecimalTest, PorDefectoElPuntoDelLocaleC) {
    EXPECT_EQ('.', SeparadorDecimal());
}

TEST_F(SeparadorDecimalTest, ConPuntoLaComaPasaAPunto) {
    PonerSeparadorDecimal('.');
    std::string t = "3,5";
    EXPECT_TRUE(AjustarSeparadorDecimal(t));
    EXPECT_EQ("3.5", t);
}

TEST_F(SeparadorDecimalTest, ConComaElPuntoPasaAComa) {
    PonerSeparadorDecimal(',');
    std::string t = "3.5";
    EXPECT_TRUE(AjustarSeparadorDecimal(t));
    EXPECT_EQ("3,5", t);
}

// The mark sits at the very end, where a scan stopping one character early would leave "12,"
// unchanged.
TEST_F(SeparadorDecimalTest, ElUltimoCaracterTambien) {
    PonerSeparadorDecimal('.');
    std::string t = "12,";
    AjustarSeparadorDecimal(t);
    EXPECT_EQ("12.", t);
}

// Every mark of the other kind is replaced, with no notion of thousands grouping: under a comma
// the point of "1.234,5" turns into a second comma, and under a point the result has two points.
TEST_F(SeparadorDecimalTest, SoloUnaClaseDeCaracter) {
    PonerSeparadorDecimal(',');
    std::string t = "1.234,5";
    AjustarSeparadorDecimal(t);
    EXPECT_EQ("1,234,5", t);
    PonerSeparadorDecimal('.');
    t = "1.234,5";
    AjustarSeparadorDecimal(t);
    EXPECT_EQ("1.234.5", t);
}

// Having nothing to replace still counts as success.
TEST_F(SeparadorDecimalTest, TextoVacio) {
    std::string t;
    EXPECT_TRUE(AjustarSeparadorDecimal(t));
    EXPECT_EQ("", t);
}

struct CasoNormalizar {
    // Becomes part of the test's name, so it must be unique within its table and use only
    // characters GoogleTest accepts there.
    const char* nombre;
    char separador;
    const char* texto;
    const char* normalizado;
};

class NormalizarDecimalTabla : public ::testing::TestWithParam<CasoNormalizar> {
  protected:
    void TearDown() override { RestablecerSeparadorDecimal(); }
};

// Unlike AjustarSeparadorDecimal, only the first opposite mark changes: under a comma "1.2.3"
// gives "1,2.3", keeping the second point.
TEST_P(NormalizarDecimalTabla, SoloLaPrimeraMarcaCambia) {
    PonerSeparadorDecimal(GetParam().separador);
    EXPECT_EQ(NormalizarDecimal(GetParam().texto), GetParam().normalizado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizarDecimalTabla,
    ::testing::Values(CasoNormalizar{"ComaPuntoAComa", ',', "1.5", "1,5"},
                      CasoNormalizar{"ComaSoloElPrimerPunto", ',', "1.2.3", "1,2.3"},
                      CasoNormalizar{"ComaSinPunto", ',', "12", "12"},
                      CasoNormalizar{"ComaYaConComa", ',', "0,50", "0,50"},
                      CasoNormalizar{"PuntoComaAPunto", '.', "1,5", "1.5"},
                      CasoNormalizar{"PuntoSoloLaPrimeraComa", '.', "1,2,3", "1.2,3"},
                      CasoNormalizar{"PuntoVacio", '.', "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// With no separator set, the one of the locale in force is used; one set explicitly then wins over
// the locale, even while the comma locale is still active.
TEST_F(SeparadorDecimalTest, PorDefectoElDelLocaleEnVigor) {
    LocaleComa coma;
    if (!coma.Activa()) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_EQ(',', SeparadorDecimal());
    PonerSeparadorDecimal('.');
    EXPECT_EQ('.', SeparadorDecimal());
}

// A typed text under a separator: the number it reads as, or none.
struct CasoLectura {
    const char* nombre;
    char separador;
    const char* texto;
    bool esNumero;
    // Ignored when esNumero is false, since the test then expects its starting value instead.
    double valor;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of its raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoLectura& c) {
    return os << c.nombre;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring, so the separator reset is inherited from the fixture.
class LecturaReal : public SeparadorDecimalTest,
                    public ::testing::WithParamInterface<CasoLectura> {};

TEST_P(LecturaReal, LeeSoloNumerosEnteros) {
    const CasoLectura& c = GetParam();
    PonerSeparadorDecimal(c.separador);
    // A value that no row expects: after a failed read it must still be here, which proves that
    // the output is written only on success.
    double valor = -7.0;
    EXPECT_EQ(c.esNumero, LeerRealUsuario(c.texto, valor));
    EXPECT_DOUBLE_EQ(c.esNumero ? c.valor : -7.0, valor);
}

// The wrong mark is rejected, not converted: "2.5" under a comma is no number. Blanks around the
// text are accepted, but the rest must be consumed whole, so "150x" and "1e" fail. "inf" and
// "0x10" are refused although strtod would take them, and "1e999" because it exceeds the range of
// double.
INSTANTIATE_TEST_SUITE_P(Casos, LecturaReal,
                         ::testing::Values(CasoLectura{"PuntoConPunto", '.', "2.5", true, 2.5},
                                           CasoLectura{"ComaConComa", ',', "2,5", true, 2.5},
                                           CasoLectura{"PuntoConComa", ',', "2.5", false, 0},
                                           CasoLectura{"ComaConPunto", '.', "2,5", false, 0},
                                           CasoLectura{"SignoYExponente", ',', "-1,5e2", true,
                                                       -150.0},
                                           CasoLectura{"BlancosAlrededor", '.', "  7  ", true, 7.0},
                                           CasoLectura{"SinParteEntera", ',', ",5", true, 0.5},
                                           CasoLectura{"Vacio", '.', "", false, 0},
                                           CasoLectura{"SoloBlancos", '.', "   ", false, 0},
                                           CasoLectura{"Letras", '.', "abc", false, 0},
                                           CasoLectura{"ColaDeLetras", '.', "150x", false, 0},
                                           CasoLectura{"ExponenteIncompleto", '.', "1e", false, 0},
                                           CasoLectura{"Infinito", '.', "inf", false, 0},
                                           CasoLectura{"Hexadecimal", '.', "0x10", false, 0},
                                           CasoLectura{"NoCabe", '.', "1e999", false, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Blanks and a sign are accepted, but a lone "+", either decimal mark or a value too large for a
// 32-bit int is refused. The final check shows that none of the failures disturbed the -12 read
// before them.
TEST_F(SeparadorDecimalTest, EnterosSoloDigitos) {
    int valor = -7;
    EXPECT_TRUE(LeerEnteroUsuario(" -12 ", valor));
    EXPECT_EQ(-12, valor);
    for (const char* texto : {"", "x", "2.5", "2,5", "12a", "+", "99999999999"}) {
        EXPECT_FALSE(LeerEnteroUsuario(texto, valor)) << texto;
    }
    EXPECT_EQ(-12, valor);
}

// A value under a picture (or the general form when the picture is empty) and a separator.
struct CasoFormato {
    const char* nombre;
    double valor;
    const char* patron;
    char separador;
    const char* texto;
};

std::ostream& operator<<(std::ostream& os, const CasoFormato& c) {
    return os << c.nombre;
}

class Formato : public SeparadorDecimalTest, public ::testing::WithParamInterface<CasoFormato> {};

// An empty picture selects RealGeneral; anything else goes to FormatoNumero as the picture.
TEST_P(Formato, ComoLoLeeElUsuario) {
    const CasoFormato& c = GetParam();
    PonerSeparadorDecimal(c.separador);
    const std::string texto =
        *c.patron == '\0' ? RealGeneral(c.valor) : FormatoNumero(c.valor, c.patron);
    EXPECT_EQ(c.texto, texto);
}

// Ties round away from zero, judged on the stored binary value: 0.125 is exact and gives 0.13,
// while 2.675 is stored slightly below the tie and gives 2.67. A negative that rounds to zero
// loses its sign. The general form keeps up to 15 significant digits, so 2.35F widened to double
// shows its float error and 0.9999999999999999 becomes 1. Small values stay positional down to
// 1e-5 and take an exponent at 1e-6.
INSTANTIATE_TEST_SUITE_P(
    Casos, Formato,
    ::testing::Values(CasoFormato{"DosDecimalesComa", 2.5, "0.00", ',', "2,50"},
                      CasoFormato{"DosDecimalesPunto", 2.5, "0.00", '.', "2.50"},
                      CasoFormato{"EmpateLejosDeCero", 0.125, "0.00", '.', "0.13"},
                      CasoFormato{"EmpateNegativo", -0.125, "0.00", '.', "-0.13"},
                      CasoFormato{"BajoElEmpate", 2.675, "0.00", '.', "2.67"},
                      CasoFormato{"AcarreoAlEntero", 9.996, "0.00", '.', "10.00"},
                      CasoFormato{"UnDecimal", 0.25, "0.0", ',', "0,3"},
                      CasoFormato{"SinDecimales", 2.5, "0", '.', "3"},
                      CasoFormato{"SinDecimalesNegativo", -2.5, "0", '.', "-3"},
                      CasoFormato{"CeroNegativoSinSigno", -0.001, "0.00", '.', "0.00"},
                      CasoFormato{"GeneralSinCeros", 2.5, "", ',', "2,5"},
                      CasoFormato{"GeneralEntero", 100.0, "", '.', "100"},
                      CasoFormato{"GeneralFlotanteAmpliado", static_cast<double>(2.35F), "", '.',
                                  "2.34999990463257"},
                      CasoFormato{"GeneralQuinceCifras", 123456789012345.0, "", '.',
                                  "123456789012345"},
                      CasoFormato{"GeneralCientificoGrande", 1.5e20, "", ',', "1,5E20"},
                      CasoFormato{"GeneralCientificoPequeno", 1e-6, "", '.', "1E-6"},
                      CasoFormato{"GeneralLimitePequeno", 1e-5, "", '.', "0.00001"},
                      CasoFormato{"GeneralRedondeoArriba", 0.9999999999999999, "", '.', "1"},
                      CasoFormato{"GeneralNegativo", -0.1, "", '.', "-0.1"},
                      CasoFormato{"GeneralCero", 0.0, "", '.', "0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Non-finite values come out as words, even when a picture asks for decimals.
TEST_F(SeparadorDecimalTest, ValoresNoFinitos) {
    EXPECT_EQ("NAN", RealGeneral(std::nan("")));
    EXPECT_EQ("-INF", FormatoNumero(-std::numeric_limits<double>::infinity(), "0.00"));
}

}  // namespace
}  // namespace plataforma
