#pragma once
// The values of the building file that the load did not take as written: the engine reads that
// file itself, so it would calculate them as written while the window and the flows use the
// defaults. The calculation refuses while there is any.

#include <string>
#include <vector>

#include "common/valores_no_tomados.h"

// The message naming each value by its element, key and value as written, in the order given,
// each once; else empty. UTF-8.
std::string ComprobarValoresNoTomados(const std::vector<ValorNoTomado>& valores);
