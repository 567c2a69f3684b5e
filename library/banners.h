#pragma once
// The rule lines of the library sections' banners.

#include <string_view>

namespace banners {

inline constexpr std::string_view kTreinta = "++++++++++++++++++++++++++++++";
inline constexpr std::string_view kDolarYTreinta = "$++++++++++++++++++++++++++++++";
inline constexpr std::string_view kDolarYTreintaYTres = "$+++++++++++++++++++++++++++++++++";
inline constexpr std::string_view kDolarYTreintaYNueve = "$+++++++++++++++++++++++++++++++++++++++";

}  // namespace banners
