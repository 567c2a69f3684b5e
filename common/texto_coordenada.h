#pragma once
// A coordinate as the files write it: seven significant digits, the form every file has; a value
// that seven digits cannot hold to the millimetre (site coordinates, northings near 4.5e6 m) gets
// the digits it needs.

#include <string>

// Right-aligned in `ancho` characters (0: no padding).
std::string TextoCoordenada(double valor, int ancho = 0);
