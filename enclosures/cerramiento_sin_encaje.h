#pragma once
// What the generation keeps at a slab's place although its kind does not fit there: a roof, an
// exterior or a ground-contact enclosure with a space beyond it (above the top, below the floor),
// or a standard interior one (neither adiabatic nor a party wall) with no space beyond and a
// neighbour that is no space of the building. Such an enclosure stays, and no second one is put
// over it; the error list says so, one line each.

#include "enclosures/lugar_horizontal.h"

class Espacio;
class IndiceHorizontal;

// The form with the index looks only at the spaces beyond whose box meets the enclosures'.
void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara);
void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara,
                                   const IndiceHorizontal& indice);
