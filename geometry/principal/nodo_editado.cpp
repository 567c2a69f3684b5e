/*
 * Copies the edited caption to the node first, then to its element when present.
 */
#include "geometry/principal/nodo_editado.h"

#include "common/objeto_base.h"
#include "geometry/principal/arbol_elementos.h"

void tvGeometriaEdited(NodoArbol& nodo, const std::string& texto) {
    nodo.texto = texto;
    if (nodo.elemento != nullptr) {
        nodo.elemento->PonerTexto("Nombre", texto);
    }
}
