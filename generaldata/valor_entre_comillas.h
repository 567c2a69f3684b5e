#pragma once
// User texts written between double quotes in files that other programs read (the GENERAL-DATA
// block, the keys file): a quote or a line break inside would end the value or the line early.

#include <string>
#include <string_view>

// The text with every double quote turned into an apostrophe and every line break (CR LF, CR or
// LF) into one blank.
std::string ValorEntreComillas(std::string_view texto);
