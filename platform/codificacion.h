#pragma once
// Windows-1252 is the code page of every BDL, library and engine output file; in memory, texts
// meant for people are UTF-8.

#include <string>
#include <string_view>

namespace plataforma {

std::string Utf8DesdeCp1252(std::string_view cp1252);
// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Cp1252DesdeUtf8(std::string_view utf8);

// One character: the code point of a Windows-1252 byte, and the byte of a code point ('?' when
// the code page has none).
char32_t PuntoDeByte(unsigned char b);
char ByteDePunto(char32_t c);

// Appends the UTF-8 bytes of a code point (up to U+10FFFF).
void AnadirUtf8(std::string& salida, char32_t c);

}  // namespace plataforma
