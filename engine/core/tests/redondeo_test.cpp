/*
 * Checks the rounding and clamping helpers on values where implementations tend to differ: exact
 * halves, magnitudes no int can hold, NaN, and a lower bound above the upper one. Inputs such as
 * 2.5 and 0.125 are exact in binary, so the halves are real ties.
 */
#include "engine/core/redondeo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace motor {
namespace {

TEST(Redondeo, MedioRedondeaHaciaCero) {
    EXPECT_EQ(2, RedondearEntero(2.5F));
    EXPECT_EQ(-2, RedondearEntero(-2.5F));
    EXPECT_EQ(3, RedondearEntero(2.51F));
    EXPECT_EQ(-3, RedondearEntero(-2.51F));
    EXPECT_EQ(2, RedondearEntero(2.49F));
    EXPECT_EQ(0, RedondearEntero(0.5F));
    EXPECT_EQ(0, RedondearEntero(-0.5F));
    EXPECT_EQ(0, RedondearEntero(0.0F));
}

// 3.0e9 is beyond the largest 32-bit int, 2147483647, where a plain cast would be undefined
// behaviour; the expected result saturates by sign, and NaN gives 0.
TEST(Redondeo, FueraDelRangoEntero) {
    EXPECT_EQ(std::numeric_limits<int>::max(), RedondearEntero(3.0e9F));
    EXPECT_EQ(std::numeric_limits<int>::min(), RedondearEntero(-3.0e9F));
    EXPECT_EQ(0, RedondearEntero(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(std::numeric_limits<int>::max(),
              RedondearEntero(std::numeric_limits<float>::infinity()));
}

TEST(Redondeo, RedondearADecimales) {
    EXPECT_FLOAT_EQ(0.12F, Redondear(0.125F, 2));
    EXPECT_FLOAT_EQ(0.13F, Redondear(0.126F, 2));
    EXPECT_FLOAT_EQ(-0.12F, Redondear(-0.125F, 2));
    EXPECT_FLOAT_EQ(3.0F, Redondear(3.4F, 0));
    // Negative decimals round to tens: 123 is 12.3 tens, which rounds to 12, hence 120.
    EXPECT_FLOAT_EQ(120.0F, Redondear(123.0F, -1));
    // Bit-exact: the quotient of two floats.
    EXPECT_EQ(static_cast<float>(13) / 100.0F, Redondear(0.126F, 2));
}

TEST(Redondeo, Acotar) {
    float v = -1.0F;
    Acotar(v, 0.0F, 1.0F);
    EXPECT_EQ(0.0F, v);
    v = 2.0F;
    Acotar(v, 0.0F, 1.0F);
    EXPECT_EQ(1.0F, v);
    v = 0.5F;
    Acotar(v, 0.0F, 1.0F);
    EXPECT_EQ(0.5F, v);
    // min above max: max wins.
    v = 0.0F;
    Acotar(v, 5.0F, 3.0F);
    EXPECT_EQ(3.0F, v);
}

}  // namespace
}  // namespace motor
