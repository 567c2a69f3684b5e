#pragma once
// Element names of the project's XML block built from the names of floors and spaces. A name
// may hold characters that an XML name cannot (a blank, a comma): each of them is written as
// "_xHHHH_", its code point in four hex digits, and read back. Every other character is written
// as it is, so a name that is a valid XML name keeps the element name it always had.

#include <string>
#include <string_view>

// From a model name (Windows-1252) to the UTF-8 text of an element name.
std::string CodificarNombreXML(std::string_view nombre);
// Every "_xHHHH_" back to its character; a text that is no such pattern stays as it is.
std::string DecodificarNombreXML(std::string_view nombreXML);
