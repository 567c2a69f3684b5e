/*
 * Swaps the first five characters of a location between its file form and its kept form, and picks
 * the outline side from the kept form.
 */
#include "model/origen_espacio.h"

#include <algorithm>

namespace {

std::string ConPrefijo(std::string_view texto, std::string_view prefijo) {
    // Cutting both the span and the prefix to n keeps the text's length: "FL" becomes "PL",
    // "FLOOR-V3" becomes "PLNTA-V3".
    const std::size_t n = std::min(texto.size(), prefijo.size());
    std::string resultado(texto);
    resultado.replace(0, n, prefijo.substr(0, n));
    return resultado;
}

}  // namespace

std::string OrigenLeido(std::string_view ubicacion) {
    if (ubicacion.size() >= 2 && ubicacion[1] == 'L') {
        return ConPrefijo(ubicacion, "PLNTA");
    }
    return std::string(ubicacion);
}

std::string UbicacionEscrita(std::string_view origen) {
    return ConPrefijo(origen, "FLOOR");
}

std::optional<std::string> LadoDeOrigen(std::string_view origen) {
    if (origen == "FLOOR-SPACE" || origen == "PLNTA-SPACE") {
        return "V1";
    }
    // "PLNTA-V<n>": the outline's side parser reads six characters, "V" and the digits.
    if (!origen.empty() && origen.front() == 'P') {
        return std::string(origen);
    }
    return std::nullopt;
}
