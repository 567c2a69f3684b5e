/*
 * Multiplies and inverts small dense matrices held as separate rows. The vector overloads check
 * sizes, build temporary tables of row pointers with Filas and pass them to the pointer overloads,
 * which do the arithmetic and trust the dimensions they are given. Inversion in both precisions
 * runs through the one template Invertir, which overwrites its input. The tables point into the
 * caller's own rows, so results land there with no copy back.
 */
#include "engine/core/matrices.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// The pointers refer to the rows' own storage, so writes through them change m, and they hold only
// while no row of m is resized.
template <typename T>
std::vector<T*> Filas(std::vector<std::vector<T>>& m) {
    std::vector<T*> filas;
    filas.reserve(m.size());
    for (auto& fila : m) {
        filas.push_back(fila.data());
    }
    return filas;
}

template <typename T>
std::vector<const T*> Filas(const std::vector<std::vector<T>>& m) {
    std::vector<const T*> filas;
    filas.reserve(m.size());
    for (const auto& fila : m) {
        filas.push_back(fila.data());
    }
    return filas;
}

// Compares each row with the row count, so a ragged matrix is caught as well. An empty matrix
// passes, and the inversion then does nothing.
template <typename T>
void ComprobarCuadrada(const std::vector<std::vector<T>>& a) {
    for (const auto& fila : a) {
        ComprobarFatal(fila.size() == a.size(),
                       "La matriz a invertir no es cuadrada: " + std::to_string(a.size()) +
                           " filas y una fila de " + std::to_string(fila.size()) + " columnas");
    }
}

// Reduces a to the identity while b takes the same row operations and so becomes the inverse. For
// rows (0, 2) and (4, 0), the swap brings 4 up, dividing by the pivots 4 and 2 follows, and b ends
// as (0, 0.25) and (0.5, 0).
template <typename T>
void Invertir(T* const* a, int n) {
    // b starts as the identity and receives every row operation done on a.
    std::vector<std::vector<T>> b(static_cast<std::size_t>(n),
                                  std::vector<T>(static_cast<std::size_t>(n), T(0)));
    for (int i = 0; i < n; ++i) {
        b[i][i] = T(1);
    }
    for (int i = 0; i < n; ++i) {
        int filaPivote = i;
        T pivote = a[i][i];
        for (int r = i + 1; r < n; ++r) {
            // A NaN candidate fails this comparison and is passed over; a NaN already in pivote
            // stays there and is caught by the check after the loop.
            if (std::fabs(a[r][i]) > std::fabs(pivote)) {
                filaPivote = r;
                pivote = a[r][i];
            }
        }
        if (pivote == T(0) || !std::isfinite(pivote)) {
            Fatal("Matriz singular: no se puede invertir la matriz de orden " + std::to_string(n) +
                  " (pivote nulo en la columna " + std::to_string(i + 1) + ")");
        }
        // The row pointers in a cannot be reassigned, so its values are exchanged one by one; the
        // rows of b are vectors and swap whole.
        if (filaPivote != i) {
            for (int c = 0; c < n; ++c) {
                std::swap(a[i][c], a[filaPivote][c]);
            }
            std::swap(b[i], b[filaPivote]);
        }
        for (int c = 0; c < n; ++c) {
            // The divisor is the saved copy: a[i][i] itself becomes 1 when c reaches i, which
            // would spoil the columns after it.
            a[i][c] /= pivote;
            b[i][c] /= pivote;
        }
        for (int r = i + 1; r < n; ++r) {
            // Saved first because the loop overwrites a[r][i] when c equals i.
            const T f = a[r][i];
            for (int c = 0; c < n; ++c) {
                a[r][c] -= f * a[i][c];
                b[r][c] -= f * b[i][c];
            }
        }
    }
    // Working from the last column back, row k already has zeros to the right of its 1, so
    // subtracting it disturbs no column cleared earlier.
    for (int k = n - 1; k >= 1; --k) {
        for (int r = k - 1; r >= 0; --r) {
            const T f = a[r][k];
            for (int c = 0; c < n; ++c) {
                a[r][c] -= f * a[k][c];
                b[r][c] -= f * b[k][c];
            }
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            a[r][c] = b[r][c];
        }
    }
}

}  // namespace

void MultiplicarMatrizVector(const float* const* m, const float* v, float* out, int filas,
                             int columnas) {
    for (int r = 0; r < filas; ++r) {
        // The sum grows inside out[r], so out must not overlap v or the rows of m.
        out[r] = 0.0F;
        for (int c = 0; c < columnas; ++c) {
            out[r] += m[r][c] * v[c];
        }
    }
}

void MultiplicarMatrizVector(const MatrizReal& m, const std::vector<float>& v,
                             std::vector<float>& out) {
    // Only the first row sets the column count, so the other rows must be at least as long. A
    // longer v is accepted and its extra values are ignored.
    const int columnas = m.empty() ? 0 : static_cast<int>(m.front().size());
    ComprobarFatal(static_cast<int>(v.size()) >= columnas,
                   "El vector es más corto que las columnas de la matriz");
    out.assign(m.size(), 0.0F);
    MultiplicarMatrizVector(Filas(m).data(), v.data(), out.data(), static_cast<int>(m.size()),
                            columnas);
}

void MultiplicarMatrizVectorDoble(const double* const* m, const double* v, float* out, int filas,
                                  int columnas) {
    for (int r = 0; r < filas; ++r) {
        double suma = 0.0;
        for (int c = 0; c < columnas; ++c) {
            suma += m[r][c] * v[c];
        }
        // Rounding happens once per row: 1e8 + 1 - 1e8 gives 1 here, where a 32-bit running sum
        // gives 0.
        out[r] = static_cast<float>(suma);
    }
}

void MultiplicarMatrizVectorDoble(const MatrizDoble& m, const std::vector<double>& v,
                                  std::vector<float>& out) {
    const int columnas = m.empty() ? 0 : static_cast<int>(m.front().size());
    ComprobarFatal(static_cast<int>(v.size()) >= columnas,
                   "El vector es más corto que las columnas de la matriz");
    out.assign(m.size(), 0.0F);
    MultiplicarMatrizVectorDoble(Filas(m).data(), v.data(), out.data(), static_cast<int>(m.size()),
                                 columnas);
}

void MultiplicarMatrices(const float* const* a, const float* const* b, float* const* c, int n,
                         int m, int k) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < k; ++j) {
            c[i][j] = 0.0F;
            for (int l = 0; l < m; ++l) {
                c[i][j] += a[i][l] * b[l][j];
            }
        }
    }
}

void MultiplicarMatrices(const MatrizReal& a, const MatrizReal& b, MatrizReal& c) {
    const int n = static_cast<int>(a.size());
    const int m = n == 0 ? 0 : static_cast<int>(a.front().size());
    const int k = b.empty() ? 0 : static_cast<int>(b.front().size());
    // An empty a makes m zero, so it only goes with an empty b.
    ComprobarFatal(static_cast<int>(b.size()) == m,
                   "Las dimensiones de las matrices a multiplicar no coinciden");
    // Sizing c comes before Filas(c), since assigning may move the rows the pointers refer to.
    c.assign(static_cast<std::size_t>(n), std::vector<float>(static_cast<std::size_t>(k), 0.0F));
    MultiplicarMatrices(Filas(a).data(), Filas(b).data(), Filas(c).data(), n, m, k);
}

void InvertirMatriz(float* const* a, int n) {
    Invertir(a, n);
}

void InvertirMatriz(MatrizReal& a) {
    ComprobarCuadrada(a);
    Invertir(Filas(a).data(), static_cast<int>(a.size()));
}

void InvertirMatrizDoble(double* const* a, int n) {
    Invertir(a, n);
}

void InvertirMatrizDoble(MatrizDoble& a) {
    ComprobarCuadrada(a);
    Invertir(Filas(a).data(), static_cast<int>(a.size()));
}

}  // namespace motor
