#include "engine/checks/marco_edificio.h"

#include <algorithm>
#include <cmath>

#include "platform/numeros.h"

namespace motor {

bool EnCoordenadasDeObra(Punto2Exacto punto) {
    return std::max(std::fabs(punto.x), std::fabs(punto.y)) >= kDistanciaObra;
}

std::optional<EspacioLejano> EspacioFueraDelEdificio(std::span<const Punto2Exacto> posiciones) {
    std::optional<EspacioLejano> lejano;
    if (posiciones.empty()) {
        return lejano;
    }
    const Punto2Exacto primero = posiciones.front();
    for (std::size_t i = 1; i < posiciones.size(); ++i) {
        const double d = std::hypot(posiciones[i].x - primero.x, posiciones[i].y - primero.y);
        // A point that is no number is refused by the outline's own checks.
        if (std::isfinite(d) && d > kDistanciaObra && (!lejano || d > lejano->distancia)) {
            lejano = EspacioLejano{i, d};
        }
    }
    return lejano;
}

std::string MensajeEspaciosLejanos(const std::string& primero, const std::string& lejano,
                                   double distancia) {
    return "El espacio " + lejano + " est\xE1 a " +
           plataforma::FormatoC("%.3f", distancia / 1000.0) + " km del espacio " + primero +
           ", el primero del edificio: los espacios de un edificio no distan m\xE1s de 10 km "
           "entre s\xED";
}

Punto2Exacto CentroGiroPoligonoPropio(Punto2Exacto primerVertice) {
    return EnCoordenadasDeObra(primerVertice) ? primerVertice : Punto2Exacto{};
}

}  // namespace motor
