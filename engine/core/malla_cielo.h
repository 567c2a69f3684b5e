#pragma once
// Sky-direction grids of the engine's surfaces. A Mattrix holds, for one surface and in that
// surface's own frame, the fraction of its sample points from which each direction of the half
// space in front of it is free of the other surfaces. It is read back over absolute sky
// directions (azimuth 0 along −y, 90° along −x) and integrated into a sky factor.

#include <array>
#include <span>
#include <vector>

#include "engine/core/poliarea.h"

namespace motor {

using ListaSuperficies = std::span<PoliArea* const>;

// The grid shape used throughout: 7 altitudes (0° to 90°) by 11 azimuths (0° to 360°).
inline constexpr int kFilasCielo = 7;
inline constexpr int kColumnasCielo = 11;
inline constexpr int kCeldasCielo = kFilasCielo * kColumnasCielo;

// An absolute sky grid, azimuth-major: cell (m, k) at m · kFilasCielo + k.
using RejillaAbsoluta = std::array<float, kCeldasCielo>;

// The nearest surface that a ray meets, tried in list order (on equal distances the earlier one
// stays). Empty entries are skipped.
bool BuscarImpacto(ListaSuperficies superficies, const Rayo& rayo, Point3& impacto, int& indice);

// Sky factor of an absolute grid g (g[m · filas + k]) of a surface with normal n: trapezoidal
// sum over the altitudes, directions grazing the surface (|d · n| ≤ 0.06) counted half, the
// 360° column left out.
double IntegrarFactorCielo(std::span<const float> g, int columnas, int filas, const Vector3& n);

// Sky factor of a 7 × 11 absolute grid without the half weight of grazing directions and
// without the 0° altitude row.
double FactorCieloSinRasantes(const RejillaAbsoluta& g);

class Mattrix {
  public:
    void PonerSuperficies(ListaSuperficies superficies) { superficies_ = superficies; }
    // Sizes the grid for surface s and fills it. A surface that is not in the list gives an
    // empty grid, read back as zeros.
    void Dimensionar(int filas, int columnas, int s);

    // Global direction of cell (r, c): elevation above the surface's plane r · Δθ (0.01 · Δθ
    // for r = 0), angle from U toward V c · Δφ.
    void DameDireccion(Vector3& direccion, int r, int c, int s) const;
    // Visibility of an absolute direction (degrees), read from the grid by bilinear
    // interpolation; 0 behind the surface.
    double DameVisibilidad(double azimut, double altitud, int s) const;
    // out[m · filas + k] = visibility at azimuth m · 360/(columnas − 1), altitude
    // k · 90/(filas − 1).
    void RellenarRejilla(std::span<float> out, int columnas, int filas, int s) const;
    // The same grid weighted by |N_x|, |N_y| and |N_z| of the surface.
    void RellenarRejillasEjes(std::array<std::span<float>, 3> out, int columnas, int filas,
                              int s) const;

    int Filas() const { return filas_; }
    int Columnas() const { return columnas_; }
    // Cell (r, c) at r · Columnas() + c.
    const std::vector<float>& Datos() const { return datos_; }

  private:
    PoliArea* Superficie(int s) const;
    void Rellenar(int s);

    std::vector<float> datos_;
    int filas_ = 0;
    int columnas_ = 0;
    ListaSuperficies superficies_;
    std::vector<Point3> muestras_;  // alive only while the grid is filled
};

// View factors between the surfaces, from their centres, normals and areas.
class FactoresForma {
  public:
    explicit FactoresForma(ListaSuperficies superficies) : superficies_(superficies) {}
    void Calcular();
    // n × n, row by row: F[i · n + j] is the fraction of what leaves i that reaches j.
    std::vector<float> DameMatriz() { return std::move(matriz_); }

  private:
    ListaSuperficies superficies_;
    std::vector<float> matriz_;
};

}  // namespace motor
