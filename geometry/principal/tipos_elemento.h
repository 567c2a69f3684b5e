#pragma once
// The kind codes by which the window's commands tell the drawn elements apart (the factory's
// codes of the model's classes, and the scene's code of a window's shading solid).

namespace tipo_elemento {

inline constexpr int kPlanta = 1;
inline constexpr int kEspacio = 2;
inline constexpr int kParedExterior = 3;
inline constexpr int kVentana = 4;
inline constexpr int kParedInterior = 5;
inline constexpr int kParedContactoTerreno = 6;
inline constexpr int kMuroCubierta = 8;
inline constexpr int kSombreamiento = 54;

}  // namespace tipo_elemento
