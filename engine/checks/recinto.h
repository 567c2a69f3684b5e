#pragma once
// The building's surface set: the face-1 outline of every envelope element, at the element's
// surface number. The outlines belong to their elements; a slot never filled stays null.

#include <vector>

class PoliArea;

namespace motor {

struct Recinto {
    Recinto() = default;
    explicit Recinto(int capacidad) : superficies(capacidad > 0 ? capacidad : 0, nullptr) {}

    int Capacidad() const { return static_cast<int>(superficies.size()); }

    std::vector<PoliArea*> superficies;
};

}  // namespace motor
