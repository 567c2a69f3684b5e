/*
 * Sets the decimal separator and checks that text is rewritten in place to use it. The separator
 * is state that outlives a single test, so the fixture restores it after each one; otherwise the
 * default-value test would depend on what ran before it.
 */
#include "engine/core/separador_decimal.h"

#include <gtest/gtest.h>

namespace {

class SeparadorDecimalTest : public ::testing::Test {
  protected:
    void TearDown() override { RestablecerSeparadorDecimal(); }
};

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

TEST_F(SeparadorDecimalTest, ElUltimoCaracterTambien) {
    PonerSeparadorDecimal('.');
    std::string t = "12,";
    AjustarSeparadorDecimal(t);
    EXPECT_EQ("12.", t);
}

// Replacement goes character by character, with no notion of thousands: with a comma set, 1.234,5
// becomes 1,234,5.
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

TEST_F(SeparadorDecimalTest, TextoVacio) {
    std::string t;
    EXPECT_TRUE(AjustarSeparadorDecimal(t));
    EXPECT_EQ("", t);
}

}  // namespace
