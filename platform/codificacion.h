#pragma once
// Windows-1252 is the code page of every BDL, library and engine output file; in memory, texts
// meant for people are UTF-8.

#include <string>
#include <string_view>

namespace plataforma {

std::string Utf8DesdeCp1252(std::string_view cp1252);
// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Cp1252DesdeUtf8(std::string_view utf8);

}  // namespace plataforma
