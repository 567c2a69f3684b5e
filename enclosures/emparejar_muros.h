#pragma once
// Pairing of a space's generated interior walls with the other spaces of its floor.
//
// An interior wall the generation placed (tilt never set, no outline of its own, on a side, not
// at floor level) is paired with each listed space, in list order, along one of whose outline
// sides the midpoint of the wall's base lies; both are compared in building coordinates, and a
// listed space without an outline there is passed over. A space is never its own neighbour: a
// listed name it shares stands for the floor's next space of that name. The neighbour's own
// interior wall on that side is deleted; the wall gets the neighbour as "Vecino" ("ESTANDAR"),
// or, towards a multiplied neighbour, its own space ("ADIABATICO"). A wall that pairs with nobody
// and is not "ADIABATICO" faces the outside: it is replaced as CerrarFachada does on its side. A
// wall with fewer than three points ends the pass.

#include "common/lista_textos.h"

class Espacio;
class ObjetoBase;

void ActualizarMuros(Espacio& espacio, const ListaTextos& otros);

// The pairing of a whole floor once its walls are generated: each space of the list that is not
// multiplied, in list order, with the names after it and then the multiplied spaces before it
// (names compared without regard to letter case), as ActualizarMuros would pair it with that
// list. The floor's spaces are indexed by place once, so a wall looks only at the spaces around
// its midpoint.
void EmparejarPlanta(ObjetoBase& planta, const ListaTextos& nombres);
