/*
 * Decides from a wall's class, interior type and neighbour whether it may hold an opening, and
 * words the refusal if not.
 */
#include "engine/checks/hueco_sin_sitio.h"

#include "engine/checks/creacion_muros.h"

namespace motor {

std::optional<std::string> HuecoSinSitio(const MuroConHuecos& muro, const std::string& hueco) {
    std::string donde;
    if (muro.clase == kMuroEnterrado) {
        // ADIABATIC is tested before the missing neighbour, so such a wall is refused even when it
        // names a NEXT-TO.
        donde = "en contacto con el terreno (UNDERGROUND-WALL)";
    } else if (muro.clase == kMuroInterior && muro.tipoInterior == "ADIABATIC") {
        donde = "una medianera (INT-WALL-TYPE = ADIABATIC)";
    } else if (muro.clase == kMuroInterior && !muro.conVecino) {
        donde = "una medianera (INTERIOR-WALL sin NEXT-TO)";
    } else {
        return std::nullopt;
    }
    return "El hueco " + hueco + " est\xE1 en el cerramiento " + muro.nombre + ", " + donde +
           ", que no puede tener huecos";
}

}  // namespace motor
