#pragma once
// The frame an enclosure's own position ("X", "Y", "Azimuth") is measured in: its space's. The
// space's placement on its floor, the floor's in the building and the building's turn carry it
// into building coordinates; a space that stands on no side of its floor's outline is placed from
// the building's origin, untouched by the floor's offset and turn.
//
// Points given in building coordinates (a slab cut from the plan, a neighbour's wall) must be
// taken into this frame before an enclosure is described by them, or those placements count
// twice.

#include <optional>
#include <vector>

#include "common/transformaciones.h"
#include "engine/core/geometria3.h"

class ObjetoBase;

// Plan points of the space's frame into the building's plan, before its reference offset
// ("XRef", "YRef"). False, points untouched, when the floor's outline is missing (message 8).
bool DelEspacioAlEdificio(const ObjetoBase& espacio, std::vector<PuntoPlano>& puntos);

// The placement of a space's frame in building coordinates, worked in double precision.
class MarcoEspacio {
  public:
    // Nothing when the space has no floor or its placement cannot be computed.
    static std::optional<MarcoEspacio> De(const ObjetoBase& espacio);

    // A point of building coordinates in the space's frame; its level less the space's own level
    // above its floor, as an enclosure's "Z" is counted from the floor once that is taken off.
    Vec3d AlEspacio(const Vec3d& punto) const;
    // The other way.
    Vec3d AlEdificio(const Vec3d& punto) const;

  private:
    MarcoEspacio(PuntoPlano origen, PuntoPlano ejeX, PuntoPlano ejeY, double zEspacio);

    PuntoPlano origen_;
    PuntoPlano ejeX_;
    PuntoPlano ejeY_;
    double zEspacio_;
};
