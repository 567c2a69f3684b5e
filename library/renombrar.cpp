#include "library/renombrar.h"

void Renombrar(const ObjetoBase& item, std::string& nombre, PropiedadColor& color,
               std::string_view texto) {
    if (!item.NombreValido(texto)) {
        color = kColorRojo;
        return;
    }
    color = kColorNegro;
    const ObjetoBase* libreria = item.ObtenerPadre();
    if (libreria == nullptr || !libreria->TieneNombre(texto)) {
        nombre = texto;
    }
}
