#pragma once
// The elements of floors or spaces among a block's children, given once to the model's names of
// that kind. An element is a name's only when that name could have written it: under the name's
// present spelling (one to one: no other name has it) or, for a name without an element of that
// spelling, under the spelling earlier builds gave it, which several names may share. An element
// that two names of the model could claim (two earlier spellings alike, or an earlier spelling
// that is another name's present one) is given to neither: a dispute, for the load to name, as
// it names one that no name claims. Names and elements are each filed once, so n names and m
// elements take time n + m.

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/elemento_leido_xml.h"
#include "model/fichero_anfitrion.h"

class IndiceElementosXML {
  public:
    // nombres: the model's floor or space names (Windows-1252), repeated or not. Spellings are
    // matched as a file of that encoding holds them (see NombreEnFichero).
    IndiceElementosXML(pugi::xml_node padre, std::string_view prefijo,
                       const std::vector<std::string>& nombres,
                       CodificacionXML codificacion = CodificacionXML::Utf8);

    struct Elemento {
        // The first child of that element name: the one given, or withheld when Disputado.
        pugi::xml_node nodo;
        ElementoLeidoXML origen = ElementoLeidoXML::Ninguno;
    };
    // What the name is given; a name the index was not built with gets nothing.
    Elemento Buscar(const std::string& nombre) const;

    struct Disputa {
        std::string elemento;              // its name as written, UTF-8
        std::vector<std::string> nombres;  // the names that could claim it, in the given order
    };
    // The elements given to no name, in the block's order.
    const std::vector<Disputa>& Disputas() const { return disputas_; }
    // The elements no name could have written, as written (UTF-8), in the block's order.
    const std::vector<std::string>& SinReclamar() const { return sinReclamar_; }

  private:
    std::unordered_map<std::string, Elemento> dados_;
    std::vector<Disputa> disputas_;
    std::vector<std::string> sinReclamar_;
};
