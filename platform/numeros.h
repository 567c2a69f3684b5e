#pragma once
// Numbers in files are always written and read with the decimal point, whatever locale the
// process runs under (a GUI under a Spanish locale would otherwise write commas into BDL files).

#include <string>

namespace plataforma {

// printf with the C locale: FormatoC("%14.7g", x) gives exactly what the C library gives in "C".
[[gnu::format(printf, 1, 2)]] std::string FormatoC(const char* formato, ...);

// Like sscanf(texto, "%f") / "%lf" / "%d" in the C locale: leading white space (line ends
// included) is skipped and the longest number prefix is read. Answers false, leaving the value
// untouched, when no number starts there. `fin`, when given, receives the first unread character.
// Only plain decimal numbers count (sign, digits, one point, exponent): infinities, NaN,
// hexadecimal and values that do not fit the type are not numbers.
bool LeerRealC(const char* texto, float& valor, const char** fin = nullptr);
bool LeerDobleC(const char* texto, double& valor, const char** fin = nullptr);
bool LeerEnteroC(const char* texto, int& valor, const char** fin = nullptr);

}  // namespace plataforma
