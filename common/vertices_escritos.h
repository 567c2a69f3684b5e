#pragma once
// How a POLYGON block writes its vertices. Each is "( x, y )": two decimal numbers, a comma
// between them, blanks around them and nothing else. The reader takes x after "(" and y after
// the next ",", so "( 6,5, 0 )", "( 6, 0x6 )", "( 6, 6abc )" or "( 6, 6 7 )" would give another
// outline than the one written, with no word.

#include <optional>
#include <string>
#include <string_view>

struct VerticeMalEscrito {
    int numero;         // from 1, in the order the reader takes them
    std::string texto;  // from "(" to ")" as written (or to the line's end without one)
};

// The first vertex of the block's text, from "V1" on, that is not written as two numbers.
std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque);
