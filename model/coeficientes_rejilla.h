#pragma once
// Flow coefficients of a grille type. The four built-in types ("Convencional", "Autorregulable",
// "Autorregulable con antirretorno", "Higrorregulable") have fixed ones; a type the user adds
// carries them in its name: name + " [C=" + C + ";n=" + n + "]", typed with either separator.

#include <string_view>

// False when the name is neither a built-in type nor holds two numbers in that form; then C (and,
// when C was read, n) keep the values they had.
bool ObtenerCoeficientesTecnologia(std::string_view rejilla, float& c, float& n);
