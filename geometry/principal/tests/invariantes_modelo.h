#pragma once
// What every command of the geometry window must leave behind, checked against the recording
// scene: no drawing of an element that is gone, no polygon that lost its last user and stayed,
// an element tree rebuilt from the model as it now is, and every enclosure on its own space with
// no place covered twice.
//
//   const auto antes = invariantes::Captura(*estado_, escena_);
//   EliminarElemento(*estado_, registro);
//   EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enclosures/lugar_horizontal.h"

class EscenaRegistrada;
class ObjetoBase;
struct EstadoVentanaPrincipal;

namespace invariantes {

// What a command may leave as it found it: the polygons that no element used before it ran.
struct Captura {
    Captura(const EstadoVentanaPrincipal& estado, const EscenaRegistrada& escena);

    std::set<std::string> poligonosSinUso;
};

// Each drawing still in the scene is that of a floor, space, enclosure or window of the building
// (or a shading solid of a window), and leads back to that very element.
::testing::AssertionResult ComprobarEscena(const EstadoVentanaPrincipal& estado,
                                           const EscenaRegistrada& escena);

// Each polygon of the library is used by a floor, space or enclosure, or was unused before;
// the current floor's outline, when set, is still in the library.
::testing::AssertionResult ComprobarPoligonos(const Captura& antes,
                                              const EstadoVentanaPrincipal& estado);

// The tree holds the project, the building, and every floor and space of the model in child
// order, each node naming its live element; the selection is a node of the tree or none.
// Without general data the tree is empty.
::testing::AssertionResult ComprobarArbol(const EstadoVentanaPrincipal& estado);

// Where the enclosures lie, measured from their point lists in building coordinates:
// - every plan point of an enclosure lies on or inside its own space's outline, within 1 cm;
// - no two enclosures of one space cover one place: two upright ones on one line whose lengths
//   and heights overlap, or two flat ones at one level whose plans overlap;
// - no two flat ones of different spaces do either: a slab is one place whether reached from the
//   space below or the one above.
// Spaces and enclosures without a computed outline are passed over.
::testing::AssertionResult ComprobarLugares(const EstadoVentanaPrincipal& estado);

// Every face `cara` of the floor's spaces that the slab generation and "Crear Cubierta" work on
// is covered: no part of 0.1 m2 or more is left bare by the flat enclosures at its level, of
// whatever space. With ComprobarLugares: covered once.
::testing::AssertionResult ComprobarCubiertas(const EstadoVentanaPrincipal& estado,
                                              const ObjetoBase& planta, Cara cara);

// The four checks, every failure listed.
::testing::AssertionResult Comprobar(const Captura& antes, const EstadoVentanaPrincipal& estado,
                                     const EscenaRegistrada& escena);

}  // namespace invariantes
