#pragma once
// Keys written twice in one block with two values ("CONDUCTIVITY = 0.55", then "CONDUCTIVITY =
// abc"). Both readers take a key's first line and never read the second, so a block holds a
// value nobody reads while the user may have meant it: whichever was meant, the file says two
// things. Every block is judged as the engine finds it by its name: a quoted name, "=" and a
// keyword, blanks or tabs around the "=" (and each "SET-DEFAULT FOR" block), up to its "..".
// The blocks whose header has tabs, which no walk over the headers finds, are listed too, for
// the libraries to judge their values.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ClaveConDosValores {
    std::string elemento;  // the block's header, one blank around "=" (`"P1" = FLOOR`)
    std::string clave;     // as written
    std::string primero;   // each value as written, trimmed; a line end in it is one blank
    std::string segundo;
    std::size_t posicionPrimero;  // of each key in the text
    std::size_t posicionSegundo;
};

// Each key of each block whose second line gives it another value than its first, once (a key
// written a third time with yet another value is still the same finding); in text order.
std::vector<ClaveConDosValores> BuscarClavesConDosValores(std::string_view texto);

// A block whose header has a tab between the name's closing quote and the keyword
// (`"Mortero"<TAB>=<TAB>MATERIAL`): the engine finds it by its name, a walk over the headers
// never does. Its text as the walk would cut it, the header written with one blank around "=";
// in text order.
struct BloqueConTabuladores {
    std::string nombre;  // without its quotes
    std::string texto;   // from the header to its "..", excluded
};
std::vector<BloqueConTabuladores> BuscarBloquesConTabuladores(std::string_view texto,
                                                              std::string_view palabra);
