#pragma once
// How a POLYGON block writes its vertices. Each is a key "Vn" whose value is "( x, y )": two
// decimal numbers, a comma between them, blanks around them and nothing else. The reader counts
// every "(" from the V1 key on, "$" comment lines aside, as a vertex and takes x after it and y
// after the next ",", so "( 6,5, 0 )", "( 6, 0x6 )", "( 6, 6abc )" or "( 6, 6 7 )" would give
// another point than the one written, "V2 = 6, 0" would drop the vertex and another key's
// "( ... )" would add one, with no word.

#include <optional>
#include <string>
#include <string_view>

struct VerticeMalEscrito {
    enum class Falta {
        NoSonDosNumeros,   // in parentheses, but not two numbers
        SinParentesis,     // a vertex key whose value does not open with "("
        LeidoComoVertice,  // another key, after the vertices, whose "(" is read as one
        ClaveMalEscrita,   // a key of more than one word ("V 2") whose "(" is read as one
    };
    std::string clave;  // as written ("V2")
    std::string texto;  // the key's value as written, trimmed; a line end in it is one blank
    Falta falta;
};

// The first key of the block's text, from its V1 key on (LeerBDL::InicioVertices), whose value
// would not be read as written. A key's value runs to the next key, on its line or a later one;
// a "$" comment line is no part of it. The words that open a line before its "=" are its key as
// written. Without v1, the V1 key after the block's header line.
std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque);
std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque, std::size_t v1);

// Why, after the key and its value, in Windows-1252: "no son dos números".
std::string_view MotivoVerticeMalEscrito(VerticeMalEscrito::Falta falta);
