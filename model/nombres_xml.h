#pragma once
// Element names of the project's XML block built from the names of floors and spaces. A name
// may hold characters that an XML name cannot (a blank, a comma): each of them is written as
// "_xHHHH_", its code point in four hex digits, and read back. A "_" that a "x" follows is
// written "_x005F_", so a name that holds such a pattern itself ("A_x0020_B") never shares an
// element with the name the pattern stands for ("A B"): every name reads back as itself. Every
// other character is written as it is.

#include <string>
#include <string_view>

// From a model name (Windows-1252) to the UTF-8 text of an element name.
std::string CodificarNombreXML(std::string_view nombre);
// Every "_xHHHH_" back to its character; a text that is no such pattern stays as it is, and so
// does a pattern or a character that Windows-1252 lacks (no model name holds it: it is never
// read as '?', which would make it another name).
std::string DecodificarNombreXML(std::string_view nombreXML);

// The element name earlier builds wrote for the name: the same, save that a literal "_x" was left
// as it was. It differs from today's exactly when the name holds "_x"; several names may share
// it ("A B" and "A_x0020_B" both gave "A_x0020_B").
std::string CodificacionAnterior(std::string_view nombre);
