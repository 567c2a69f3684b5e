#pragma once
// Making sure a library holds an element that something refers to by name: an opening type its
// glazing and frame, a default construction its materials.

#include <string_view>

#include "common/objeto_base.h"

// When the library lacks an element of the name, the factory makes one of the kind there, copied
// from the source's element of that name when the source holds one; otherwise it keeps the values
// of a new element. No library, or no name, asks for nothing.
void AsegurarElemento(ObjetoBase* libreria, ObjetoBase* fuente, std::string_view nombre, int tipo);
