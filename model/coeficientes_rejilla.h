#pragma once
// Flow coefficients of a grille type. The four built-in types ("Convencional", "Autorregulable",
// "Autorregulable con antirretorno", "Higrorregulable") have fixed ones; a type the user adds
// carries them in its name: name + " [C=" + C + ";n=" + n + "]", typed with either separator,
// the one bracket of the name and its end.

#include <string_view>

// False when the name is neither a built-in type nor ends in two numbers in that form; then C (and,
// when C was read, n) keep the values they had.
bool ObtenerCoeficientesTecnologia(std::string_view rejilla, float& c, float& n);

// Coefficients that describe a grille's flow: C a finite number above 0, n a finite number with
// 0 < n <= 1 (the range of a flow exponent). Others would reach the ventilation run as nonsense.
bool CoeficienteCFisico(float c);
bool ExponenteNFisico(float n);
