#pragma once
// The corner-matching radius of the point lists is the project defaults' "RadioSeleccion". The
// defaults live above this folder: they install a reader of their value when they are created.
// Without one, the radius is the value that fresh defaults hold.

#include <functional>

inline constexpr float kRadioSeleccionInicial = 0.5F;

// Asked at every search; an empty function removes the reader. Released with the singletons.
void PonerLectorRadioSeleccion(std::function<float()> lector);

float RadioSeleccion();
