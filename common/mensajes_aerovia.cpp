/*
 * Keeps one replaceable, borrowed pointer to the message service and falls back to a stream
 * service while that pointer is null.
 */
#include "common/mensajes_aerovia.h"

#include "common/singletons.h"

namespace {

plataforma::ServicioMensajes*& Servicio() {
    static plataforma::ServicioMensajes* servicio = nullptr;
    return servicio;
}

void OlvidarServicio() {
    Servicio() = nullptr;
}

}  // namespace

plataforma::ServicioMensajes& MensajesAerovia() {
    static plataforma::MensajesFlujo errorEstandar;
    return Servicio() != nullptr ? *Servicio() : errorEstandar;
}

void PonerMensajesAerovia(plataforma::ServicioMensajes* servicio) {
    singletons::RegistrarLiberacion(OlvidarServicio);
    Servicio() = servicio;
}

OpcionesLector OpcionesLectorAerovia() {
    OpcionesLector opciones;
    opciones.variante = VarianteLector::Aerovia;
    // The address is taken now, so options built earlier keep pointing at the former service after
    // a change.
    opciones.mensajes = &MensajesAerovia();
    return opciones;
}
