#pragma once
// One slab written from both of its spaces (as the lower space's TOP and the upper one's BOTTOM)
// is two elements in one place: it would be judged twice, and the partition search stops on it
// with a message that names nothing the user wrote. The building refuses it naming both blocks.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/checks/contornos_edificio.h"

namespace motor {

struct ForjadoRepetido {
    std::size_t primero = 0;  // indices into the element table, in table order
    std::size_t segundo = 0;
};

// The first two interior walls (one-dimensional, less than 60 degrees from level) that separate
// the same two zones, share part of their plan and meet in height (within 1 cm). Two slabs of
// one pair of spaces side by side, or one above the other, are two slabs.
std::optional<ForjadoRepetido> BuscarForjadoRepetido(const TablaElementos& elementos);

// The fatal message: both blocks and the space each is written in (the space of its face 2), and
// the two spaces the slab separates. `nombres` are the spaces' names by index.
std::string MensajeForjadoRepetido(const Elemento& primero, const Elemento& segundo,
                                   std::span<const std::string> nombres);

}  // namespace motor
