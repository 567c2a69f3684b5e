#pragma once
// How each kind of drawing looks in the building scene: the colour of its surface and of its
// edges, and the small lift that keeps coplanar drawings from hiding one another.

#include <array>
#include <optional>

class vtkActor;

using ColorRGB = std::array<double, 3>;  // red, green, blue, each 0 to 1

// Kind codes of the drawings, as the model's elements give them; 54 marks a window's shading
// solid, which is no element of the model.
inline constexpr int kDibujoPlanta = 1;
inline constexpr int kDibujoEspacio = 2;
inline constexpr int kDibujoParedExterior = 3;
inline constexpr int kDibujoVentana = 4;
inline constexpr int kDibujoParedInterior = 5;
inline constexpr int kDibujoParedTerreno = 6;
inline constexpr int kDibujoCubierta = 8;
inline constexpr int kDibujoSombreamiento = 54;

inline constexpr ColorRGB kColorResaltado = {1.0, 0.0, 0.0};

void PonerColor(vtkActor* actor, const ColorRGB& color);

// The surface colour of a kind; none for a kind the scene gives no colour of its own.
std::optional<ColorRGB> ColorSuperficie(int tipo);
// The edge colour of a kind: red but for roofs and shading solids.
ColorRGB ColorContorno(int tipo);
// The fixed lift of floors (down) and spaces (up); none for the other kinds.
std::optional<std::array<double, 3>> DesplazamientoFijo(int tipo);
// Whether a kind is placed by its level against its floor (walls of every kind but roofs).
bool SeColocaPorNivel(int tipo);

// Where an element lies against its floor's level, as the level test answers it.
enum class PosicionPlanta {
    Apoyado = 0,       // some points on the level: a wall standing on the floor
    EnElNivel = 1,     // every point on the level: an element lying in the floor's plane
    FueraDelNivel = 2  // no point on the level: an element wholly above or below it
};

// The lift of an element by its level: up 0.006 in the floor's plane, down 0.006 off it, up
// 0.001 standing on it.
std::array<double, 3> DesplazamientoPorNivel(PosicionPlanta posicion);
