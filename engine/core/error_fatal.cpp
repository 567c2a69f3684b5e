#include "engine/core/error_fatal.h"

#include "engine/core/contexto_motor.h"

// Until Global2 exists the fatal path only throws; Global2's own file replaces this routing.
void Fatal(const std::string& mensaje) {
    throw ErrorFatal(mensaje);
}

void ComprobarFatal(bool condicion, const std::string& mensaje) {
    if (!condicion) {
        Fatal(mensaje);
    }
}

OpcionesLector OpcionesLectorMotor() {
    OpcionesLector opciones;
    opciones.variante = VarianteLector::Termadex;
    opciones.fatal = [](const std::string& mensaje) { Fatal(mensaje); };
    return opciones;
}
