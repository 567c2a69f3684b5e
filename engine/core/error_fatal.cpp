/*
 * Gathers the engine's failures into ErrorFatal: the checks, the required-object lookup, the
 * reader options and the formatting of results all lead to Fatal when something is wrong. Callers
 * therefore get no error value to test.
 */
#include "engine/core/error_fatal.h"

#include <cmath>

#include "engine/core/contexto_motor.h"
#include "engine/core/global2.h"
#include "platform/numeros.h"

// With a run's Global2 the message is shown and logged there before ErrorFatal is thrown.
void Fatal(const std::string& mensaje) {
    if (Global2* g = Global2Motor()) {
        g->TerminarConError(mensaje);
    }
    // Outside the if, so that control never returns to the caller, with or without a Global2, as
    // [[noreturn]] demands.
    throw ErrorFatal(mensaje);
}

void ComprobarFatal(bool condicion, const std::string& mensaje) {
    if (!condicion) {
        Fatal(mensaje);
    }
}

std::unique_ptr<LeerBDL> ObjetoRequerido(const LeerBDL& lector, std::string_view palabra,
                                         const std::string& nombre) {
    bool encontrado = false;
    auto bloque = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
    // The pointer is tested before it is dereferenced, so a null block ends in the same message as
    // a missing object.
    ComprobarFatal(encontrado && bloque && bloque->Contenido(), "No se encuentra: " + nombre);
    return bloque;
}

OpcionesLector OpcionesLectorMotor() {
    OpcionesLector opciones;
    opciones.variante = VarianteLector::Termadex;
    opciones.fatal = [](const std::string& mensaje) { Fatal(mensaje); };
    return opciones;
}

std::string FormatoValor(double valor) {
    return std::isfinite(valor) ? plataforma::FormatoC("%g", valor) : "no num\xE9rico";
}

std::string FormatoFinito(const char* formato, double valor, const std::string& que) {
    ComprobarFatal(std::isfinite(valor), "Resultado no num\xE9rico en " + que +
                                             ": revise los datos de entrada de los que depende");
    return plataforma::FormatoC(formato, valor);
}
