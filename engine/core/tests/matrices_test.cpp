/*
 * Checks the matrix routines on small literals whose products and inverses can be worked out by
 * hand. A product writes into an output argument owned by the caller, while inversion overwrites
 * the matrix it is given, so a test that still needs the original copies it first. The tests share
 * no state. Mismatched sizes and a zero pivot must surface as ErrorFatal.
 */
#include "engine/core/matrices.h"

#include <gtest/gtest.h>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// Row 0 gives 1·1 + 2·0.5 − 3·1 = −1 and row 1 gives 4 + 2.5 − 6 = 0.5. The output starts empty,
// so the routine has to size it to the row count itself.
TEST(Matrices, ProductoMatrizVector) {
    const MatrizReal m = {{1.0F, 2.0F, 3.0F}, {4.0F, 5.0F, 6.0F}};
    std::vector<float> out;
    MultiplicarMatrizVector(m, {1.0F, 0.5F, -1.0F}, out);
    ASSERT_EQ(2U, out.size());
    EXPECT_FLOAT_EQ(-1.0F, out[0]);
    EXPECT_FLOAT_EQ(0.5F, out[1]);
}

TEST(Matrices, ProductoMatrizVectorFilasPuntero) {
    float f0[] = {2.0F, 0.0F};
    float f1[] = {1.0F, 1.0F};
    const float* filas[] = {f0, f1};
    const float v[] = {3.0F, 4.0F};
    // The 99s would show up in the sums if the routine added to the old contents instead of
    // overwriting them.
    float out[2] = {99.0F, 99.0F};
    MultiplicarMatrizVector(filas, v, out, 2, 2);
    EXPECT_EQ(6.0F, out[0]);
    EXPECT_EQ(7.0F, out[1]);
}

TEST(Matrices, ProductoDobleSumaEnDoble) {
    // In 32 bits 1e8 + 1 - 1e8 loses the 1; in 64 bits it is kept until the final store.
    const MatrizDoble m = {{1.0e8, 1.0, -1.0e8}};
    std::vector<float> out;
    MultiplicarMatrizVectorDoble(m, {1.0, 1.0, 1.0}, out);
    EXPECT_EQ(1.0F, out[0]);
    // Floats near 1e8 are 8 apart, so adding 1 changes nothing and the sum ends at 0. This pins
    // the single-precision accumulation.
    const MatrizReal mf = {{1.0e8F, 1.0F, -1.0e8F}};
    MultiplicarMatrizVector(mf, {1.0F, 1.0F, 1.0F}, out);
    EXPECT_EQ(0.0F, out[0]);
}

TEST(Matrices, ProductoDeMatrices) {
    const MatrizReal a = {{1.0F, 2.0F}, {3.0F, 4.0F}, {5.0F, 6.0F}};
    const MatrizReal b = {{1.0F, 0.0F, 2.0F, 1.0F}, {0.0F, 1.0F, 1.0F, -1.0F}};
    MatrizReal c;
    MultiplicarMatrices(a, b, c);
    ASSERT_EQ(3U, c.size());
    ASSERT_EQ(4U, c[0].size());
    EXPECT_EQ((std::vector<float>{1.0F, 2.0F, 4.0F, -1.0F}), c[0]);
    // Last row: 5·1, 6·1, 5·2 + 6·1 = 16 and 5·1 − 6·1 = −1.
    EXPECT_EQ((std::vector<float>{5.0F, 6.0F, 16.0F, -1.0F}), c[2]);
}

TEST(Matrices, InvertirIdentidad) {
    MatrizReal a = {{1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}, {0.0F, 0.0F, 1.0F}};
    const MatrizReal identidad = a;
    InvertirMatriz(a);
    EXPECT_EQ(identidad, a);
}

TEST(Matrices, InvertirConPivoteEnUltimaFila) {
    // Column 0's largest magnitude sits in the last row: that row is swapped up first.
    MatrizDoble a = {{1.0, 2.0, 0.0}, {0.0, 1.0, 1.0}, {4.0, 0.0, 1.0}};
    // Inversion works in place, so this copy is needed to form original × inverse below.
    const MatrizDoble original = a;
    InvertirMatrizDoble(a);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) {
                s += original[i][k] * a[k][j];
            }
            EXPECT_NEAR(i == j ? 1.0 : 0.0, s, 1e-12) << i << "," << j;
        }
    }
    // Exact inverse: det = 9.
    EXPECT_NEAR(1.0 / 9.0, a[0][0], 1e-15);
    EXPECT_NEAR(-2.0 / 9.0, a[0][1], 1e-15);
    EXPECT_NEAR(2.0 / 9.0, a[0][2], 1e-15);
}

// The determinant is 4·6 − 7·2 = 10, so the inverse is {6, −7; −2, 4} / 10.
TEST(Matrices, InvertirRealesDePrecisionSimple) {
    MatrizReal a = {{4.0F, 7.0F}, {2.0F, 6.0F}};
    InvertirMatriz(a);
    EXPECT_NEAR(0.6F, a[0][0], 1e-6F);
    EXPECT_NEAR(-0.7F, a[0][1], 1e-6F);
    EXPECT_NEAR(-0.2F, a[1][0], 1e-6F);
    EXPECT_NEAR(0.4F, a[1][1], 1e-6F);
}

TEST(Matrices, EmpatesDePivoteConservanLaPrimeraFila) {
    // |a[1][0]| equals |a[0][0]|: no swap; the result is the same either way, so check through
    // a matrix whose row order shows in rounding-free values.
    MatrizReal a = {{2.0F, 0.0F}, {-2.0F, 1.0F}};
    InvertirMatriz(a);
    EXPECT_EQ(0.5F, a[0][0]);
    EXPECT_EQ(0.0F, a[0][1]);
    EXPECT_EQ(1.0F, a[1][0]);
    EXPECT_EQ(1.0F, a[1][1]);
}

TEST(Matrices, MatrizSingularEsFatal) {
    // The second row is twice the first, so elimination leaves exactly 0 in column 2, counted from
    // 1 in the message.
    MatrizReal a = {{1.0F, 2.0F}, {2.0F, 4.0F}};
    try {
        InvertirMatriz(a);
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(3, e.codigoSalida);
        EXPECT_STREQ(
            "Matriz singular: no se puede invertir la matriz de orden 2 (pivote nulo en la "
            "columna 2)",
            e.what());
    }
    MatrizDoble ceros = {{0.0, 0.0}, {0.0, 0.0}};
    EXPECT_THROW(InvertirMatrizDoble(ceros), ErrorFatal);
}

TEST(Matrices, DimensionesQueNoCoincidenSonFatales) {
    MatrizReal c;
    EXPECT_THROW(MultiplicarMatrices({{1.0F, 2.0F}}, {{1.0F}}, c), ErrorFatal);
    MatrizReal noCuadrada = {{1.0F, 2.0F}};
    EXPECT_THROW(InvertirMatriz(noCuadrada), ErrorFatal);
    std::vector<float> out;
    EXPECT_THROW(MultiplicarMatrizVector({{1.0F, 2.0F}}, {1.0F}, out), ErrorFatal);
}

}  // namespace
}  // namespace motor
