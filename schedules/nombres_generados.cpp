/*
 * Strips a generated name from the left in a fixed order: prefix, marker, then one more leading
 * part if "_eq" comes later.
 */
#include "schedules/nombres_generados.h"

std::string_view MarcaVariante(int variante) {
    switch (variante) {
        case 3:
            return "_PP_";
        case 5:
            return "_RQ_";
        case 7:
            return "_VV_";
        default:
            return "_SS_";
    }
}

std::string NombreSinDecoracion(std::string nombre, int tipoLibreria) {
    if (nombre.find("HA") == std::string::npos) {
        return nombre;
    }
    // "HA<i>_" goes first.
    const std::size_t primero = nombre.find('_');
    if (primero != std::string::npos) {
        nombre.erase(0, primero + 1);
    }
    if (nombre.find('_') == std::string::npos) {
        return nombre;
    }
    // Then the marker of this library's kind, which the writer put right after.
    if (nombre.find(MarcaVariante(tipoLibreria).substr(1)) != std::string::npos) {
        // The prefix took the underscore before the marker with it, so three characters are left
        // to cut: "SS_LAB" becomes "LAB".
        nombre.erase(0, 3);
    }
    const std::size_t guion = nombre.find('_');
    const std::size_t eq = nombre.find("_eq");
    // "X_Y_eq" has its first underscore at 1 and "_eq" at 3, so "Y_eq" is left; in "X_eq" both are
    // at 1 and nothing goes.
    if (eq != std::string::npos && guion < eq) {
        nombre.erase(0, guion + 1);
    }
    return nombre;
}
