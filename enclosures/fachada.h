#pragma once
// The enclosures of a side of a space's outline that faces the outside, chosen by how the
// space's base (floor level + space level) lies against ground level 0:
// - at or above it: an exterior wall, group "Fachadas";
// - wholly below (base + height at most 0.01): a ground-contact wall, group "Cerramientos en
//   contacto con el terreno";
// - across it: both, the exterior wall raised to ground level and the ground-contact wall up to
//   it, their "Altura" and "Z" written with two decimals.
// Existing enclosures of those kinds on the side are reused. The space's current side is left at
// `lado`. Answers the exterior wall, null for a side wholly below ground.

class Espacio;
class Muro;

Muro* CerrarFachada(Espacio& espacio, int lado);

// True when the space's sides lie wholly below ground, where a facade is a ground-contact wall
// only.
bool BajoElTerreno(const Espacio& espacio);
