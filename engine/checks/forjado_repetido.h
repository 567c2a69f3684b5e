#pragma once
// One slab written from both of its spaces (as the lower space's TOP and the upper one's BOTTOM,
// in any of the enclosure keywords, or on a polygon of its own over part of the other) is two
// elements in one place: it would be judged twice, and the partition search may stop on it with
// a message that names nothing the user wrote. The building refuses it naming both blocks.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/checks/contornos_edificio.h"

namespace motor {

// Where a space stands: the height of its floor and its height (m). A space not placed (a
// multiplied one) is not known.
struct AlturaEspacio {
    double suelo = 0.0;
    double altura = 0.0;
    bool conocida = false;
};

struct ForjadoRepetido {
    std::size_t primero = 0;  // indices into the element table, in table order
    std::size_t segundo = 0;
    int espacioA = 0;  // the two spaces the slab separates, as idCaras names them
    int espacioB = 0;
};

// The first two slabs (one-dimensional or ground elements less than 60 degrees from level,
// windows aside) that are one surface written twice: their heights meet (within 1 cm) and their
// plans share more than a 1 cm strip along the smaller one's outline, and either
// - one is a ceiling of its space (it lies in the upper half of the space's height) and the other
//   a floor of another space, in whatever keyword each is written and whatever lies beyond it;
// - or both are interior walls between the same two spaces (written twice from one of them).
// Two slabs of one pair of spaces side by side, or one above the other, are two slabs; a floor
// over part of a larger space, beside that space's own roof, is one. `espacios` by space index.
std::optional<ForjadoRepetido> BuscarForjadoRepetido(const TablaElementos& elementos,
                                                     std::span<const AlturaEspacio> espacios);

// The fatal message: both blocks and the space each is written in (the space of its face 2), and
// the two spaces the slab separates. `nombres` are the spaces' names by index.
std::string MensajeForjadoRepetido(const Elemento& primero, const Elemento& segundo,
                                   const ForjadoRepetido& repetido,
                                   std::span<const std::string> nombres);

}  // namespace motor
