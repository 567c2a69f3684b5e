#pragma once
// The pieces of the project's XML block that building, floors and spaces share: string lists,
// flags, texts and the element of a floor or space found by its name. Elements hold UTF-8; the
// model's texts are Windows-1252 and are converted on the way.

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "common/lista_textos.h"

// The list as an element of that name: "numeroLineas" and "linea_0" ... "linea_<n-1>".
void GuardarListaXML(pugi::xml_node padre, const char* nombreLista, const ListaTextos& lista);
// Replaces the list with the element of that name among the padre's children: its first
// "numeroLineas" entries. A missing element leaves the list as it was. A count that is not a
// whole number, is negative or names entries that are not there is noted in avisos, and the
// entries there are replace the list (none leave it as it was). An entry holding a character
// that Windows-1252 lacks is noted and left out; the indices of those left out, ascending.
std::vector<std::size_t> LeerListaXML(pugi::xml_node padre, const char* nombreLista,
                                      ListaTextos& lista, ListaTextos& avisos);

void AnadirTextoXML(pugi::xml_node padre, const char* nombre, std::string_view texto);
void AnadirLogicoXML(pugi::xml_node padre, const char* nombre, bool valor);
// A present child sets the flag ("true" in any case, blanks around it ignored); a missing one
// leaves it. Names are read by the elements themselves, exactly or not at all.
void LeerLogicoXML(pugi::xml_node padre, const char* nombre, bool& valor);

// The element name of a floor or space: the prefix and the name, encoded for XML.
std::string NombreElementoXML(std::string_view prefijo, std::string_view nombre);
