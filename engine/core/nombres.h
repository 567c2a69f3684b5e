#pragma once
// Tolerant comparison of names and its normalisers. Texts are 8-bit Windows-1252, as the input
// file holds them.

#include <string>
#include <string_view>

namespace motor {

// Accented Windows-1252 letters become their plain letter (á -> a, Ñ -> N, ç -> c ...).
void QuitarAcentos(std::string& texto);
// "a" to "z" become "A" to "Z"; no other byte changes.
void PasarAMayusculas(std::string& texto);
// Removes blanks, line feeds, tabs, "-", "_", "\" and "/" (a carriage return stays).
void QuitarSeparadores(std::string& texto);

// 0 when the names are equal byte for byte, or equal once both are normalised (accents,
// upper case, separators); otherwise -1 when a sorts first (as unsigned bytes), else 1.
// Quotes take part in the comparison unless quitarComillas is set, which first drops the
// surrounding double quotes of each name (as the desktop program's build does).
int CompararNombres(std::string_view a, std::string_view b, bool quitarComillas = false);
// The name as CompararNombres sees it: two names compare equal exactly when their keys are equal,
// so a set of keys finds a name among many at once.
std::string ClaveNombre(std::string_view nombre, bool quitarComillas = false);

}  // namespace motor
