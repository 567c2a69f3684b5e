/*
 * Keeps the open window's address in one function-local static, not owning it.
 */
#include "geometry/principal/ventana_geometria.h"

#include "common/singletons.h"

namespace {

VentanaGeometria*& Abierta() {
    static VentanaGeometria* abierta = nullptr;
    return abierta;
}

void Olvidar() {
    Abierta() = nullptr;
}

}  // namespace

VentanaGeometria* forVentanaPrincipal() {
    return Abierta();
}

void PonerVentanaPrincipal(VentanaGeometria* ventana) {
    // Releasing the singletons then clears the address.
    singletons::RegistrarLiberacion(Olvidar);
    Abierta() = ventana;
}
