#pragma once
// The command line of termadex: one comma-separated text
//   input, weather, climate zone, results, limit tables[, defaults name]
// The program's arguments are joined with single blanks (plataforma::UnirArgumentos) and the text
// is split at every ",".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

inline constexpr const char* kNombreDefectos = "defectos.inp";
inline constexpr const char* kRegistroLineaComandos = "parametrosTermadex.log";
inline constexpr int kNumCamposLineaComandos = 6;

// The six run parameters of a command-line text. Blanks at the start of a field are skipped,
// later ones kept; a field that is one path in a pair of double quotes loses them; a missing
// field is empty; the sixth is "defectos.inp" unless the text has at least six fields; fields
// after the sixth are ignored. No quote protects a ",".
std::vector<std::string> DividirLineaComandos(std::string_view linea);

// Writes the text and one line end to "parametrosTermadex.log" in the folder (Windows-1252,
// CR LF), replacing the file. Fatal when the file cannot be written.
void RegistrarLineaComandos(std::string_view linea,
                            const std::filesystem::path& carpeta = std::filesystem::path("."));

}  // namespace motor
