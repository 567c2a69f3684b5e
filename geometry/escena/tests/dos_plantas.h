#pragma once
// Drawing ids and colours of the two-floor scene the display tests build: P1 with a space, a wall
// and a window; P2 with a space.

#include "geometry/escena/tests/prueba_escena.h"

namespace dos_plantas {

inline constexpr int kPlanta1 = 1;
inline constexpr int kEspacio1 = 2;
inline constexpr int kPared1 = 3;
inline constexpr int kVentana1 = 4;
inline constexpr int kPlanta2 = 5;
inline constexpr int kEspacio2 = 6;

inline const Vector kRojo = {1, 0, 0};
inline const Vector kGris = {0.5, 0.5, 0.5};
inline const Vector kAzulVentana = {0.05, 0.674, 1.0};

}  // namespace dos_plantas
