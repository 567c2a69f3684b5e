#pragma once
// Small dense matrices of the engine. A matrix is given by its rows: either an array of row
// pointers (as the callers that keep their own row storage hold them) or a vector of row vectors.
// Sums are accumulated in the precision the operation names, in order, so results match the
// reference engine bit for bit.

#include <vector>

namespace motor {

using MatrizReal = std::vector<std::vector<float>>;
using MatrizDoble = std::vector<std::vector<double>>;

// out[r] = sum over c of m[r][c] * v[c], kept in the 32-bit out[r] (set to 0 first).
void MultiplicarMatrizVector(const float* const* m, const float* v, float* out, int filas,
                             int columnas);
void MultiplicarMatrizVector(const MatrizReal& m, const std::vector<float>& v,
                             std::vector<float>& out);

// The same with 64-bit inputs: each row is summed in a 64-bit variable and stored at its end.
void MultiplicarMatrizVectorDoble(const double* const* m, const double* v, float* out, int filas,
                                  int columnas);
void MultiplicarMatrizVectorDoble(const MatrizDoble& m, const std::vector<double>& v,
                                  std::vector<float>& out);

// c[i][j] = sum over l of a[i][l] * b[l][j] for an n x m a and an m x k b, accumulated in the
// 32-bit c[i][j] (set to 0 first). c must not be a or b.
void MultiplicarMatrices(const float* const* a, const float* const* b, float* const* c, int n,
                         int m, int k);
void MultiplicarMatrices(const MatrizReal& a, const MatrizReal& b, MatrizReal& c);

// Inverts an n x n matrix in place (Gauss-Jordan with partial pivoting: the first row holding the
// strictly largest magnitude of the column is swapped up). A singular matrix (a zero pivot) is a
// fatal error.
void InvertirMatriz(float* const* a, int n);
void InvertirMatriz(MatrizReal& a);
void InvertirMatrizDoble(double* const* a, int n);
void InvertirMatrizDoble(MatrizDoble& a);

}  // namespace motor
