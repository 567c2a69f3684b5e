#pragma once
// The string lists behind the program's list boxes and combo boxes: plain vectors of texts. Their
// look-up, as the toolkit's lists did it, ignores letter case.

#include <string>
#include <string_view>
#include <vector>

using ListaTextos = std::vector<std::string>;

// Index of the first entry equal to the text when letter case is ignored (ASCII letters and the
// accented letters of Windows-1252); -1 when there is none.
int IndiceSinMayusculas(const ListaTextos& lista, std::string_view texto);

// The text in lower case as the look-up above compares it, to key maps that ignore letter case.
std::string ClaveSinMayusculas(std::string_view texto);
