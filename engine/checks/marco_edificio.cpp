/*
 * Finds spaces too far from the building's first one and words the message that reports them.
 * EspacioFueraDelEdificio picks the farthest position, PlantasQueLosAlejan tells which floor
 * placements caused the gap, and ValoresDePlanta and MensajeEspaciosLejanos turn that into text.
 * The same 10 km distance also decides when a point counts as being in site coordinates.
 */
#include "engine/checks/marco_edificio.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

PlantasQueAlejan PlantasQueLosAlejan(const PosicionEspacio& primero,
                                     const PosicionEspacio& lejano) {
    const auto cerca = [](Punto2Exacto a, Punto2Exacto b) {
        return std::hypot(a.x - b.x, a.y - b.y) <= kDistanciaObra;
    };
    // The order sets the blame. With the first space at (0, 0) and the far one at (20000, 0), or
    // (5, 0) without its floor, only the far floor is named; both are named only when neither
    // alone explains the gap.
    if (cerca(primero.situada, lejano.sinPlanta)) {
        return {false, true};
    }
    if (cerca(primero.sinPlanta, lejano.situada)) {
        return {true, false};
    }
    if (cerca(primero.sinPlanta, lejano.sinPlanta)) {
        return {true, true};
    }
    return {};
}

std::string ValoresDePlanta(double azimut, double x, double y) {
    std::string valores;
    for (const auto& [clave, valor, dado] :
         {std::tuple{"AZIMUTH", azimut, AzimutDado(static_cast<float>(azimut))},
          std::tuple{"X", x, x != kNoDado}, std::tuple{"Y", y, y != kNoDado}}) {
        if (dado) {
            // Fifteen significant digits keep a site coordinate such as 4470000.25 whole, while 5
            // still prints as "5".
            valores += (valores.empty() ? "" : ", ") + std::string(clave) + " = " +
                       plataforma::FormatoC("%.15g", valor);
        }
    }
    return valores;
}

std::string MensajeEspaciosLejanos(const std::string& primero, const std::string& lejano,
                                   double distancia, std::span<const PlantaQueSitua> plantas) {
    std::string m = "El espacio " + lejano + " est\xE1 a " +
                    plataforma::FormatoC("%.3f", distancia / 1000.0) + " km del espacio " +
                    primero + ", el primero del edificio";
    for (const PlantaQueSitua& p : plantas) {
        // The literal is split after \xFA because the following "a" is a hexadecimal digit and
        // would be read as part of the escape.
        m += "; la planta " + p.planta +
             " sit\xFA"
             "a el espacio " +
             p.espacio + " con " + p.valores;
    }
    return m + ": ning\xFAn espacio de un edificio dista m\xE1s de 10 km del primero";
}

Punto2Exacto CentroGiroPoligonoPropio(Punto2Exacto primerVertice) {
    return EnCoordenadasDeObra(primerVertice) ? primerVertice : Punto2Exacto{};
}

}  // namespace motor
