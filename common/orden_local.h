#pragma once
// The order in which the program's sorted string lists keep Windows-1252 texts, as the Spanish
// locale sorted them: letter case ignored; accented letters next to their base letter and after
// it; "ñ" after "n"; blanks and signs before digits, digits before letters. Two texts that
// differ only in letter case are equal.

#include <string_view>

#include "common/lista_textos.h"

// Negative, 0 or positive as a sorts before, with or after b.
int CompararTextoLocal(std::string_view a, std::string_view b);
// The list in that order, as the toolkit's sorted lists and boxes keep it; texts that compare
// equal keep their order.
void OrdenarTextoLocal(ListaTextos& lista);
