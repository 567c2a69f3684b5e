#pragma once
// Walls a window or door cannot stand on: the ground (an UNDERGROUND-WALL), which the model has no
// place for, and a party wall (an INTERIOR-WALL written ADIABATIC, or beside no space named by
// NEXT-TO), which no window crosses. Created there, the opening would vanish from the check.

#include <optional>
#include <string>
#include <string_view>

namespace motor {

// The wall as written: its kind (ClaseCerramiento), its name, its INT-WALL-TYPE ("" when absent)
// and whether it names a NEXT-TO.
struct MuroConHuecos {
    int clase = 0;
    std::string nombre;
    std::string_view tipoInterior;
    bool conVecino = false;
};

// The message refusing the opening `hueco` (its name as read) on the wall; none where it may
// stand.
std::optional<std::string> HuecoSinSitio(const MuroConHuecos& muro, const std::string& hueco);

}  // namespace motor
