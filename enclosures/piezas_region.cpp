/*
 * Cuts a plan region into pieces without holes by halving it again and again. Partir takes the
 * first hole it finds, splits the region in two through that hole's middle and calls itself on
 * each half. A branch ends when no hole remains or no further cut is possible, and Exteriores then
 * appends its outer boundaries to the shared list.
 */
#include "enclosures/piezas_region.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "enclosures/caja_rejilla.h"

namespace {

using plataforma::ContornoRegion;
using plataforma::PuntoRejilla;
using plataforma::RegionPlano;

// Deep enough for any number of holes a floor plan holds; a deeper cut stops splitting.
constexpr int kProfundidadMaxima = 64;

RegionPlano Rectangulo(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    RegionPlano rectangulo;
    rectangulo.AnadirContorno({{(x0), (y0)}, {(x1), (y0)}, {(x1), (y1)}, {(x0), (y1)}});
    return rectangulo;
}

void Exteriores(const RegionPlano& region, std::vector<ContornoRejilla>& piezas) {
    for (const ContornoRegion& contorno : region.Contornos()) {
        if (!contorno.hueco) {
            piezas.push_back(contorno.puntos);
        }
    }
}

void Partir(const RegionPlano& region, int profundidad, std::vector<ContornoRejilla>& piezas) {
    const auto hueco =
        std::ranges::find_if(region.Contornos(), [](const ContornoRegion& c) { return c.hueco; });
    if (hueco == region.Contornos().end() || profundidad >= kProfundidadMaxima) {
        Exteriores(region, piezas);
        return;
    }
    const CajaRejilla todo = CajaDeRegion(region);
    CajaRejilla caja;
    caja.Anadir(hueco->puntos);
    // The cut crosses the longer extent: a hole 10 wide and 4 high, from x 10 to 20, is cut by the
    // vertical line x = 15.
    const bool vertical = caja.xMax - caja.xMin >= caja.yMax - caja.yMin;
    const std::int64_t desde = vertical ? caja.xMin : caja.yMin;
    const std::int64_t hasta = vertical ? caja.xMax : caja.yMax;
    // An extent of 1 would put the cut on the hole's own edge and never open it; from 2 up the cut
    // falls strictly inside.
    if (hasta - desde < 2) {
        Exteriores(region, piezas);
        return;
    }
    const std::int64_t corte = desde + (hasta - desde) / 2;
    const std::int64_t margen = 1;
    // Both halves end exactly on the cut, so they neither overlap nor leave a gap. On the other
    // sides they reach one grid step past the region's box, so that only the cut divides it.
    const RegionPlano antes =
        vertical ? Rectangulo(todo.xMin - margen, todo.yMin - margen, corte, todo.yMax + margen)
                 : Rectangulo(todo.xMin - margen, todo.yMin - margen, todo.xMax + margen, corte);
    const RegionPlano despues =
        vertical ? Rectangulo(corte, todo.yMin - margen, todo.xMax + margen, todo.yMax + margen)
                 : Rectangulo(todo.xMin - margen, corte, todo.xMax + margen, todo.yMax + margen);
    for (const RegionPlano* mitad : {&antes, &despues}) {
        const plataforma::ResultadoRegion parte =
            plataforma::OperarRegiones(region, *mitad, plataforma::kInterseccionRegiones);
        if (parte.region) {
            Partir(*parte.region, profundidad + 1, piezas);
        }
    }
}

}  // namespace

std::vector<ContornoRejilla> PiezasSinHuecos(const RegionPlano& region) {
    std::vector<ContornoRejilla> piezas;
    Partir(region, 0, piezas);
    return piezas;
}
