/*
 * Holds one replaceable reader function and calls it at each query, answering with the initial
 * constant while none is installed or once the release has run.
 */
#include "common/radio_seleccion.h"

#include <utility>

#include "common/singletons.h"

namespace {

std::function<float()>& Lector() {
    static std::function<float()> lector;
    return lector;
}

void OlvidarLector() {
    Lector() = nullptr;
}

}  // namespace

void PonerLectorRadioSeleccion(std::function<float()> lector) {
    singletons::RegistrarLiberacion(OlvidarLector);
    Lector() = std::move(lector);
}

float RadioSeleccion() {
    return Lector() ? Lector()() : kRadioSeleccionInicial;
}
