#pragma once
// The building's spaces by name, for the pairing operations that look a neighbour up by the name
// an interior wall holds: the space of that name on the first floor, in child order, that has
// one. Built once over the building and kept while spaces are neither added, removed nor
// renamed (enclosures may change), so that a look-up does not walk every floor.

#include <string>
#include <string_view>
#include <unordered_map>

class Espacio;
class ObjetoBase;

class IndiceEspacios {
  public:
    explicit IndiceEspacios(const ObjetoBase& edificio);

    // Null when no floor holds a space of that name.
    Espacio* Buscar(std::string_view nombre) const;

  private:
    std::unordered_map<std::string, Espacio*> espacios_;
};
