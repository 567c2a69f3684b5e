/*
 * Reduces plan regions to boxes of grid points and recognises an outline that is an axis-parallel
 * rectangle covering a given box. The covering test goes from cheap to exact: boxes first, then
 * the corner count, then the corners themselves. Any doubt gives false.
 */
#include "enclosures/caja_rejilla.h"

#include <array>

// Holes are added too, which changes nothing while they lie inside the outer outline. A region
// with no points keeps the inverted starting box, which counts as empty.
CajaRejilla CajaDeRegion(const plataforma::RegionPlano& region) {
    CajaRejilla caja;
    for (const plataforma::ContornoRegion& contorno : region.Contornos()) {
        caja.Anadir(contorno.puntos);
    }
    return caja;
}

bool RectanguloQueCubre(const std::vector<plataforma::PuntoRejilla>& contorno,
                        const CajaRejilla& caja) {
    CajaRejilla suya;
    suya.Anadir(contorno);
    // An inverted `caja` is refused here, and so is an outline with no width or height.
    if (caja.xMin > caja.xMax || caja.yMin > caja.yMax || suya.xMin > caja.xMin ||
        suya.yMin > caja.yMin || suya.xMax < caja.xMax || suya.yMax < caja.yMax ||
        suya.xMin == suya.xMax || suya.yMin == suya.yMax) {
        return false;
    }
    // The outline less its repeated points must be four corners; a fifth is already too many.
    std::array<plataforma::PuntoRejilla, 5> esquinas;
    std::size_t n = 0;
    for (const plataforma::PuntoRejilla& p : contorno) {
        if (n > 0 && p == esquinas[n - 1]) {
            continue;
        }
        // The fifth slot leaves room for a closing point: A B C D A fills it, and the loop below
        // trims it back to four.
        if (n == esquinas.size()) {
            return false;
        }
        esquinas[n++] = p;
    }
    while (n > 1 && esquinas[0] == esquinas[n - 1]) {
        --n;
    }
    if (n != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = i + 1; j < 4; ++j) {
            if (esquinas[i] == esquinas[j]) {
                return false;
            }
        }
    }
    // Four distinct corners of the box, each one side along an axis from the next: the box's
    // outline, either way round.
    for (std::size_t i = 0; i < 4; ++i) {
        const plataforma::PuntoRejilla& p = esquinas[i];
        const plataforma::PuntoRejilla& q = esquinas[(i + 1) % 4];
        const bool esquina =
            (p.x == suya.xMin || p.x == suya.xMax) && (p.y == suya.yMin || p.y == suya.yMax);
        // Neighbours must share x or y, so corners taken in a crossed order, with a diagonal step,
        // fail.
        if (!esquina || (p.x != q.x && p.y != q.y)) {
            return false;
        }
    }
    return true;
}

bool RectanguloQueCubre(const plataforma::RegionPlano& region, const CajaRejilla& caja) {
    const auto& contornos = region.Contornos();
    // The count is tested first, so `front()` is never reached on an empty region.
    return contornos.size() == 1 && !contornos.front().hueco &&
           RectanguloQueCubre(contornos.front().puntos, caja);
}
