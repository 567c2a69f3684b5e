/*
 * Tests the characters first, then a clash with the parent library's own name; only the first
 * refusal shows red.
 */
#include "library/renombrar.h"

bool AceptaNombre(const ObjetoBase& item, PropiedadColor& color, std::string_view texto) {
    if (!item.NombreValido(texto)) {
        color = kColorRojo;
        return false;
    }
    color = kColorNegro;
    const ObjetoBase* libreria = item.ObtenerPadre();
    return libreria == nullptr || !libreria->TieneNombre(texto);
}
