#pragma once
// What the load of the building file did not take as it stands: the values it did not take as
// written (its defaults taken instead) and the spaces it did not read or could not place. The
// engine reads that file itself, so it would calculate them as written while the window and the
// flows use something else. The calculation refuses while there is any.

#include <string>
#include <vector>

#include "common/valores_no_tomados.h"

class Edificio;

// The message naming each value by its element, key and value as written, in the order given,
// each once; else empty. UTF-8.
std::string ComprobarValoresNoTomados(const std::vector<ValorNoTomado>& valores);

// The building's values not taken and spaces not read or placed, in one message that names them
// all; else empty. UTF-8.
std::string ComprobarCargaDelEdificio(const Edificio& edificio);
