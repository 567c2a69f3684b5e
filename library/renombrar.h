#pragma once
// Renaming a catalogue item from the property "Nombre".

#include <string>
#include <string_view>

#include "common/objeto_base.h"

// A text with a character that names may not hold leaves the name and turns its colour red.
// Otherwise the colour turns black and the name takes the text, unless the library that holds the
// item bears that very name.
void Renombrar(const ObjetoBase& item, std::string& nombre, PropiedadColor& color,
               std::string_view texto);
