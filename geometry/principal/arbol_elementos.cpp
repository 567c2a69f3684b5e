/*
 * Tells node kinds by image index and grows, empties and lists the tree. Each parent owns its
 * children, while padre and seleccionado are plain pointers into the tree.
 */
#include "geometry/principal/arbol_elementos.h"

bool EsNodoEdificio(int imagen) {
    return imagen == kImagenEdificio || imagen == kImagenEdificioVentilado;
}

bool EsNodoPlanta(int imagen) {
    return imagen == kImagenPlanta || imagen == kImagenPlantaVentilada;
}

bool EsNodoEspacio(int imagen) {
    return imagen == kImagenEspacio || imagen == kImagenEspacioVentilado ||
           imagen == kImagenEspacioSinHerencia;
}

NodoArbol& NodoArbol::AnadirHijo(std::string textoHijo, int imagenHijo, ObjetoBase* elementoHijo) {
    auto hijo = std::make_unique<NodoArbol>();
    hijo->texto = std::move(textoHijo);
    hijo->imagen = imagenHijo;
    hijo->elemento = elementoHijo;
    hijo->padre = this;
    hijos.push_back(std::move(hijo));
    // The reference survives later additions: the vector may move its pointers, but the nodes stay
    // where they are.
    return *hijos.back();
}

void ArbolElementos::Vaciar() {
    // Cleared along with the root, since it would otherwise point to a destroyed node.
    seleccionado = nullptr;
    raiz.reset();
}

namespace {

void Recorrer(NodoArbol* nodo, std::vector<NodoArbol*>& nodos) {
    // A node goes in before its children, which makes the root the first.
    nodos.push_back(nodo);
    for (const auto& hijo : nodo->hijos) {
        Recorrer(hijo.get(), nodos);
    }
}

}  // namespace

std::vector<NodoArbol*> ArbolElementos::Nodos() const {
    std::vector<NodoArbol*> nodos;
    if (raiz) {
        Recorrer(raiz.get(), nodos);
    }
    return nodos;
}
