#pragma once
// The programs' command lines. Both take their arguments joined with single blanks. The desktop
// program holds that text for the whole process as the path of the host's XML file: its main sets
// it once, before anything reads it, and the folder service derives the project folders from it.

#include <string>
#include <string_view>

namespace plataforma {

// The arguments after the program name, joined with single blanks.
std::string UnirArgumentos(int argc, const char* const* argv);

// Holds the text with one pair of surrounding double quotes removed (a host that quotes the path
// would otherwise leave the opening quote in every folder derived from it).
void FijarLineaComandos(std::string_view texto);
void FijarLineaComandos(int argc, const char* const* argv);

// The text held; empty until it is set.
const std::string& LineaComandos();

}  // namespace plataforma
