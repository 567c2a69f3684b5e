#pragma once
// The plan box of grid points, to tell regions that cannot meet without asking the clipper.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/regiones.h"

struct CajaRejilla {
    std::int64_t xMin = std::numeric_limits<std::int64_t>::max();
    std::int64_t yMin = std::numeric_limits<std::int64_t>::max();
    std::int64_t xMax = std::numeric_limits<std::int64_t>::min();
    std::int64_t yMax = std::numeric_limits<std::int64_t>::min();

    void Anadir(const std::vector<plataforma::PuntoRejilla>& puntos) {
        for (const plataforma::PuntoRejilla& p : puntos) {
            xMin = std::min<std::int64_t>(xMin, p.x);
            yMin = std::min<std::int64_t>(yMin, p.y);
            xMax = std::max<std::int64_t>(xMax, p.x);
            yMax = std::max<std::int64_t>(yMax, p.y);
        }
    }

    // Not even a point in common; an empty box is apart from every box.
    bool Separada(const CajaRejilla& otra) const {
        return xMax < otra.xMin || otra.xMax < xMin || yMax < otra.yMin || otra.yMax < yMin;
    }

    // The other box lies wholly within this one (edges may meet); no box holds an empty one.
    bool Contiene(const CajaRejilla& otra) const {
        return otra.xMin <= otra.xMax && otra.yMin <= otra.yMax && xMin <= otra.xMin &&
               yMin <= otra.yMin && otra.xMax <= xMax && otra.yMax <= yMax;
    }

    // Some area in common, not only an edge or a corner: regions in boxes without it share no
    // area either, so what they have in common is nothing the clipper would hand back.
    bool ComparteArea(const CajaRejilla& otra) const {
        return xMin < otra.xMax && otra.xMin < xMax && yMin < otra.yMax && otra.yMin < yMax;
    }
};

// The box of every contour of the region.
CajaRejilla CajaDeRegion(const plataforma::RegionPlano& region);

// The outline is a rectangle with its sides along the axes (repeated points aside) that holds
// the whole of a box that is not empty. What lies in that box then goes whole under it: no edge
// crosses another, so the clipper leaves nothing of it, exactly, whatever its shape.
bool RectanguloQueCubre(const std::vector<plataforma::PuntoRejilla>& contorno,
                        const CajaRejilla& caja);
// The same for a region of that one outline.
bool RectanguloQueCubre(const plataforma::RegionPlano& region, const CajaRejilla& caja);
