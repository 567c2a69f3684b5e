#pragma once
// The elements of floors or spaces among a block's children, filed once by the names a look-up
// matches (the element name as written, and its name part once decoded), so that a load finds
// each floor's and space's element without walking the block again. Kept while the block's
// children do not change.

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class IndiceElementosXML {
  public:
    IndiceElementosXML(pugi::xml_node padre, std::string_view prefijo);

    // The first child named by the prefix and the name, as written or once decoded, else the
    // element an earlier build wrote for that name; empty when none is.
    pugi::xml_node Buscar(std::string_view nombre) const;

  private:
    struct Primero {
        std::size_t orden = 0;
        pugi::xml_node elemento;
    };

    std::string prefijo_;
    std::unordered_map<std::string, Primero> escritos_;
    std::unordered_map<std::string, Primero> decodificados_;
};
