#pragma once
// Pairing of a space's generated interior walls with the other spaces of its floor.
//
// An interior wall the generation placed (tilt never set, no outline of its own, on a side, not
// at floor level) is paired with each listed space, in list order, along one of whose outline
// sides the midpoint of the wall's base lies; both are compared in building coordinates, and a
// listed space without an outline there is passed over. The neighbour's own interior wall on that
// side is deleted; the wall gets the neighbour as "Vecino" ("ESTANDAR"), or, towards a multiplied
// neighbour, its own space ("ADIABATICO"). A wall that pairs with nobody and is not "ADIABATICO"
// faces the outside: it is replaced as CerrarFachada does on its side. A wall with fewer than
// three points ends the pass.

#include "common/lista_textos.h"

class Espacio;

void ActualizarMuros(Espacio& espacio, const ListaTextos& otros);
