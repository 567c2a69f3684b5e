/*
 * Compares names exactly, the space's own outline first, then each child's text read into a fresh
 * string so nothing carries over between enclosures.
 */
#include "model/usos_poligono.h"

#include <string>

#include "model/hijos.h"

int ContarUsosPoligonoEspacio(const ObjetoBase& espacio, std::string_view nombrePoligono) {
    int usos = espacio.ObtenerNombrePoligono() == nombrePoligono ? 1 : 0;
    for (const ObjetoBase* cerramiento : Hijos(espacio)) {
        std::string poligono;
        cerramiento->ObtenerTexto("Poligono", poligono);
        usos += poligono == nombrePoligono ? 1 : 0;
    }
    return usos;
}
