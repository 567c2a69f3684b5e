#pragma once
// What a ventilation value must be for the engine input to say what the project means. The load
// of the XML block, the dialogs and the ventilation preparation all apply these, so a value one
// of them takes the others take too. Texts are the model's Windows-1252 bytes.

#include <string>
#include <string_view>

#include "common/lista_textos.h"

// Why a text cannot be written between double quotes on one line: it holds a control character or
// a double quote. Empty when it can. The reason is UTF-8.
std::string MotivoTextoEntreComillas(std::string_view texto);

// Why a group, grille type, use or technology name cannot be kept: it holds a control character
// (a line break would carry lines of its own into the engine input), a double quote or one of
// the assignment's separators (">>>", "<<<"). Empty when it can. The reason is UTF-8.
std::string MotivoNombreVentilacion(std::string_view nombre);
inline bool NombreVentilacionValido(std::string_view nombre) {
    return MotivoNombreVentilacion(nombre).empty();
}

// Why an entry of the building's group list is no group that spaces can be summed under: the
// name rule, an empty or blank text, "Ninguno" (no group chosen), or blanks at its ends
// (" Dormitorios" would be a second group beside "Dormitorios"). Empty when it is one. UTF-8.
std::string MotivoGrupoDeLista(std::string_view grupo);
// Whether the group is an entry of the building's list, as written there. The flows are summed
// per group, so a space is calculated only in one of them.
bool GrupoDeLaLista(const ListaTextos& grupos, std::string_view grupo);

// Why a text cannot be written whole on one line of the engine input: the name rule above, or a
// ".." (the engine's reader ends a block at the first ".." of a line). Empty when it can.
std::string MotivoTextoEnUnaLinea(std::string_view texto);

// One of "Simple nivel", "Doble nivel", "Triple nivel", "Cuádruple nivel".
bool TecnologiaConocida(std::string_view tecnologia);
// One of the five uses the flow tables know.
bool UsoConocido(std::string_view uso);

// Flow coefficients the engine can be given: physical ones (C finite and above 0, n finite with
// 0 < n <= 1), each still above 0 as the engine input writes it ("%f", six decimals).
bool CoeficienteCValido(float c);
bool ExponenteNValido(float n);
inline bool CoeficientesRejillaValidos(float c, float n) {
    return CoeficienteCValido(c) && ExponenteNValido(n);
}

// Why the name typed for a new grille type cannot be taken: the name rule, or a "[" or "]" (the
// one bracket that ends a grille type's name holds its coefficients). Empty when it can. UTF-8.
std::string MotivoNombreRejilla(std::string_view nombre);

// A grille type the ventilation run can use: one of the four built-in ones, or a name that keeps
// the name rule and ends in its one bracket of valid coefficients.
bool RejillaUtilizable(std::string_view rejilla);

// The text with every control character shown as an escape ("\n", "\t", "\r", "\xHH"), so a
// message that names it stays on its lines.
std::string TextoVisible(std::string_view texto);
