#pragma once
// The pieces a plan region becomes enclosures from. An enclosure has an outer boundary only, so
// a region with holes is first cut into pieces without holes: the area they cover is the
// region's, never more.

#include <vector>

#include "platform/regiones.h"

using ContornoRejilla = std::vector<plataforma::PuntoRejilla>;

// The outer boundaries (counter-clockwise) of hole-free pieces covering exactly the region, in
// the order the cutting leaves them. Each hole is opened by a cut through its middle, along its
// longer extent; the cut's new corners fall on the grid, so the area may differ from the
// region's by the grid's rounding along the cut. A hole narrower than two grid steps both ways
// cannot be cut on the grid and is left out of the pieces' subtraction.
std::vector<ContornoRejilla> PiezasSinHuecos(const plataforma::RegionPlano& region);
