#pragma once
// The building's spaces by name, for the pairing operations that look a neighbour up by the name
// an interior wall holds: the space of that name on the first floor, in child order, that has
// one. Kept while spaces are neither added, removed nor renamed (enclosures may change), so that
// a look-up does not walk every floor.
//
// A command over the whole building files every space at once. A command over one floor takes
// the building's index kept from the previous command while no floor or space has changed since
// (RevisionPlantas), so that it does not file the whole building per click; a single look-up
// has its names sought floor by floor as asked, through the floors' own indices.

#include <string>
#include <string_view>
#include <unordered_map>

class Espacio;
class ObjetoBase;

class IndiceEspacios {
  public:
    // Every space filed now.
    explicit IndiceEspacios(const ObjetoBase& edificio);
    // Nothing filed until asked; each name is sought once.
    static IndiceEspacios AlPedir(const ObjetoBase& edificio);
    // The building's index filed at once, kept for the next call while the revision of the
    // floors stays; valid until the next call.
    static const IndiceEspacios& DelEdificio(const ObjetoBase& edificio);

    // Null when no floor holds a space of that name.
    Espacio* Buscar(std::string_view nombre) const;

  private:
    IndiceEspacios() = default;

    const ObjetoBase* edificio_ = nullptr;  // the building whose names are sought as asked
    mutable std::unordered_map<std::string, Espacio*> espacios_;
};
