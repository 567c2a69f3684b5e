/*
 * Takes an element and its children out of a container, clearing drawings before anything is
 * detached.
 */
#include "enclosures/quitar_cerramiento.h"

#include <vector>

#include "model/espacio.h"

void EliminarElementoConHijos(ObjetoBase& contenedor, ObjetoBase& elemento) {
    // Gathered first, since detaching children while indexing them would shift the positions still
    // to be visited.
    std::vector<ObjetoBase*> hijos;
    for (int i = 0; i < elemento.NumeroHijos(); ++i) {
        hijos.push_back(elemento.ObtenerHijo(i));
    }
    for (ObjetoBase* hijo : hijos) {
        hijo->QuitarDibujo();
        elemento.QuitarHijo(hijo);
    }
    contenedor.QuitarHijo(&elemento);
}

void QuitarCerramiento(ObjetoBase& espacio, ObjetoBase& cerramiento, PoligonoQuitado poligono) {
    cerramiento.QuitarDibujo();
    auto* delEspacio = dynamic_cast<Espacio*>(&espacio);
    if (poligono == PoligonoQuitado::Queda && delEspacio != nullptr) {
        for (int i = 0; i < cerramiento.NumeroHijos(); ++i) {
            cerramiento.ObtenerHijo(i)->QuitarDibujo();
        }
        // The qualified call bypasses the space's own QuitarHijo, which would also drop an unused
        // outline.
        delEspacio->Contenedor::QuitarHijo(&cerramiento);
        return;
    }
    EliminarElementoConHijos(espacio, cerramiento);
}
