/*
 * Holds the one scene pointer the model draws through; setting it also registers the reset that
 * nulls it on release.
 */
#include "model/escena_modelo.h"

#include "common/singletons.h"

namespace {

EscenaModelo*& Escena() {
    static EscenaModelo* escena = nullptr;
    return escena;
}

void OlvidarEscena() {
    Escena() = nullptr;
}

}  // namespace

EscenaModelo* ObtenerEscenaModelo() {
    return Escena();
}

void PonerEscenaModelo(EscenaModelo* escena) {
    singletons::RegistrarLiberacion(OlvidarEscena);
    Escena() = escena;
}
