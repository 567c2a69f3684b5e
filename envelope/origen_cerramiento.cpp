/*
 * Translates place names between the model and the files: two fixed words each way, and otherwise
 * a five-letter prefix overwritten where it stands, so the side number behind it survives.
 */
#include "envelope/origen_cerramiento.h"

#include <algorithm>

namespace {

// Cuts at the shorter length: "SPACE-V2" becomes "ESPCO-V2", while "SP" becomes just "ES".
std::string ConPrefijo(std::string_view texto, std::string_view prefijo) {
    const std::size_t n = std::min(texto.size(), prefijo.size());
    std::string resultado(texto);
    resultado.replace(0, n, prefijo.substr(0, n));
    return resultado;
}

}  // namespace

std::string OrigenDeFichero(std::string_view ubicacion) {
    if (ubicacion == "TOP") {
        return "TECHO";
    }
    if (ubicacion == "BOTTOM") {
        return "SUELO";
    }
    // "ESPCO" has "S" second, so a text already in the model's form passes unchanged.
    if (ubicacion.size() >= 2 && ubicacion[1] == 'P') {
        return ConPrefijo(ubicacion, "ESPCO");
    }
    return std::string(ubicacion);
}

std::string UbicacionDeOrigen(std::string_view origen) {
    if (origen == "TECHO") {
        return "TOP";
    }
    if (origen == "SUELO") {
        return "BOTTOM";
    }
    if (!origen.empty() && origen.front() == 'E') {
        return ConPrefijo(origen, "SPACE");
    }
    return std::string(origen);
}
