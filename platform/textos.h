#pragma once
// Small text helpers shared by the platform layers and both programs.

#include <string_view>

namespace plataforma {

// True when the texts are equal ignoring the case of ASCII letters (other bytes compare exactly),
// as file names and registry keys compare on the host's systems.
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

}  // namespace plataforma
