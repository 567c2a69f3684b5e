#pragma once
// Whether an enclosure lies flat, as a floor, a slab or a ceiling does. The level tests of an
// enclosure look at the mean height of its points only: an upright wall of no height, or one
// whose points were never computed, stands at its floor's level too, and must never be taken for
// the floor or the ceiling that a generation replaces or keeps.

class Muro;

// The enclosure's points span a plane whose normal is within 0.01 of the vertical.
bool EstaTendido(const Muro& muro);
