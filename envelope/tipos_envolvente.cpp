/*
 * Ties each envelope kind number to a constructor that needs just the name, so CrearHijoConNombre
 * with kind 4 can produce a Ventana once this registration has run.
 */
#include "envelope/tipos_envolvente.h"

#include <memory>

#include "common/fabrica.h"
#include "envelope/muro_cubierta.h"
#include "envelope/pared_contacto_terreno.h"
#include "envelope/pared_exterior.h"
#include "envelope/pared_interior.h"
#include "envelope/ventana.h"

namespace {

template <typename Clase>
ConstructorObjeto Constructor() {
    // The lambda captures nothing, so it stays valid after this call.
    return [](const std::string& nombre) { return std::make_unique<Clase>(nombre); };
}

}  // namespace

void RegistrarTiposEnvolvente() {
    RegistrarTipo(3, Constructor<ParedExterior>());
    RegistrarTipo(4, Constructor<Ventana>());
    RegistrarTipo(5, Constructor<ParedInterior>());
    RegistrarTipo(6, Constructor<ParedContactoTerreno>());
    RegistrarTipo(8, Constructor<MuroCubierta>());
}
