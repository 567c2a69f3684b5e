#pragma once
// One slab written from both of its spaces (as the lower space's TOP and the upper one's BOTTOM,
// in any of the enclosure keywords, or on a polygon of its own over part of the other) is two
// elements in one place: it would be judged twice, and the partition search may stop on it with
// a message that names nothing the user wrote. So are two slabs drawn over each other. The
// building refuses either naming both blocks.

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
    // Two different slabs that overlap, not one slab written twice, and the plan area they
    // share (m2).
    bool solapados = false;
    double areaComun = 0.0;
};

// Slabs (one-dimensional or ground elements less than 60 degrees from level, windows aside)
// that lie in one place. Two slabs meet when their plans share more than a strip 1 cm wide
// (twice the shared area over the length of its outline), and either
// - one is a ceiling of its space (it lies in the upper half of the space's height) and the other
//   a floor of another space, from 1 cm below the ceiling to 0.5 m above it (the slab's own
//   thickness may stand between them), in whatever keyword each is written and whatever lies
//   beyond it;
// - or both are interior walls between the same two spaces (written twice from one of them),
//   within 1 cm in height.
// Two that meet over more than half of the smaller one's plan are one slab written twice; over
// less, two slabs overlapping. Slabs side by side, or one above the other, do not meet; a floor
// over part of a larger space, beside that space's own roof, is one slab. The first pair in table
// order that is one slab written twice; without any, the first pair that overlaps. `espacios` by
// space index.
std::optional<ForjadoRepetido> BuscarForjadoRepetido(const TablaElementos& elementos,
                                                     std::span<const AlturaEspacio> espacios);

// The fatal message: both blocks and the space each is written in (the space of its face 2), and
// the two spaces the slab separates or the area two slabs share. `nombres` are the spaces' names
// by index.
std::string MensajeForjadoRepetido(const Elemento& primero, const Elemento& segundo,
                                   const ForjadoRepetido& repetido,
                                   std::span<const std::string> nombres);

}  // namespace motor
