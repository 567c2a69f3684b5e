#pragma once
// Where elements lie in the text of a well-formed XML document, so that a save can replace one of
// them, or add a child to one, without touching any other byte.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

struct TramoXML {
    std::size_t inicio = 0;        // the start tag's "<"
    std::size_t finApertura = 0;   // past the start tag's ">"
    std::size_t inicioCierre = 0;  // the end tag's "<"; finApertura for an empty-element tag
    std::size_t fin = 0;           // past the element's last ">"
    bool vacio = false;            // an empty-element tag ("<x/>")
};

// The element at each level of the path: the root when it has the first name, then the first
// child of that name of the element found one level up; nothing from the first level not found.
std::vector<std::optional<TramoXML>> BuscarRutaXML(std::string_view texto,
                                                   const std::vector<std::string_view>& ruta);
