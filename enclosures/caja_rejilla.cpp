#include "enclosures/caja_rejilla.h"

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
    if (caja.xMin > caja.xMax || caja.yMin > caja.yMax || suya.xMin > caja.xMin ||
        suya.yMin > caja.yMin || suya.xMax < caja.xMax || suya.yMax < caja.yMax ||
        suya.xMin == suya.xMax || suya.yMin == suya.yMax) {
        return false;
    }
    std::vector<plataforma::PuntoRejilla> esquinas;
    for (const plataforma::PuntoRejilla& p : contorno) {
        if (esquinas.empty() || p != esquinas.back()) {
            esquinas.push_back(p);
        }
    }
    while (esquinas.size() > 1 && esquinas.front() == esquinas.back()) {
        esquinas.pop_back();
    }
    if (esquinas.size() != 4) {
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
        if (!esquina || (p.x != q.x && p.y != q.y)) {
            return false;
        }
    }
    return true;
}

bool RectanguloQueCubre(const plataforma::RegionPlano& region, const CajaRejilla& caja) {
    const auto& contornos = region.Contornos();
    return contornos.size() == 1 && !contornos.front().hueco &&
           RectanguloQueCubre(contornos.front().puntos, caja);
}
