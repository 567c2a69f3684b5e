/*
 * Hands a check result to the run's shared service object, testing the pointer first so that the
 * fatal error still carries the message.
 */
#include "engine/checks/aviso_cumplimiento.h"

#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {

void AgregarAvisoMotor(bool cumple, const std::string& mensaje, int categoria) {
    Global2* g = Global2Motor();
    ComprobarFatal(g != nullptr, "Aviso de cumplimiento sin servicios de ejecucion: " + mensaje);
    g->AgregarAviso(cumple, mensaje, categoria);
}

}  // namespace motor
