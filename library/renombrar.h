#pragma once
// Renaming a catalogue item from the property "Nombre".

#include <string_view>

#include "common/objeto_base.h"

// Whether the item takes the text as its name; the item then renames itself through its one
// setter, so that the library finds it by the new name. A text with a character that names may
// not hold is not taken and turns the colour red. Otherwise the colour turns black and the text is
// taken, unless the library that holds the item bears that very name.
bool AceptaNombre(const ObjetoBase& item, PropiedadColor& color, std::string_view texto);
