/*
 * Copies the points, in their order, into one contour, then hands that contour to a new polygon
 * which the caller owns.
 */
#include "common/poliarea_plana.h"

std::unique_ptr<PoliArea> PoliAreaDePuntos(std::span<const Point3> puntos) {
    auto contorno =
        std::make_unique<PLinea>(static_cast<int>(puntos.size()), VariantePoligono::Aerovia);
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        contorno->PonerNodo(static_cast<int>(i), puntos[i]);
    }
    auto poligono = std::make_unique<PoliArea>(1, OpcionesPoligono::Interactivo());
    poligono->PonerContorno(0, std::move(contorno));
    return poligono;
}
