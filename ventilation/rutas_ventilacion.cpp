/*
 * Swaps the extension on a by-value copy, leaving the caller's path unchanged.
 */
#include "ventilation/rutas_ventilacion.h"

std::filesystem::path ConExtension(std::filesystem::path ruta, const char* extension) {
    return ruta.replace_extension(extension);
}
