#pragma once
// The engine's one fatal path. A fatal input or calculation error ends the run with exit code 3
// and never writes the compliance outcome. It travels as an ErrorFatal exception up to main, so
// tests can observe it without ending the test process.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct ErrorFatal : std::runtime_error {
    explicit ErrorFatal(const std::string& mensaje, int codigo = 3)
        : std::runtime_error(mensaje), codigoSalida(codigo) {}
    int codigoSalida;
};

// Nothing when condicion holds; otherwise the run's Global2 reports the message (standard error,
// "Error.log") and ErrorFatal is thrown. Without a Global2 (unit tests) it only throws.
void ComprobarFatal(bool condicion, const std::string& mensaje);
[[noreturn]] void Fatal(const std::string& mensaje);

// A value as the fatal messages quote it ("%g"); one that is not finite reads "no num\xE9rico".
std::string FormatoValor(double valor);
// The value written with a printf format of one number, as the engine writes its results;
// nothing the engine writes may read "nan" or "inf": a value that is not finite ends the run
// with a fatal error that names what it is the value of (`que`).
std::string FormatoFinito(const char* formato, double valor, const std::string& que);

#include "common/leer_bdl.h"

// Options for every reader the engine creates: the engine's variant, fatal errors through Fatal.
OpcionesLector OpcionesLectorMotor();

// The block of the object named so under the keyword; the run ends with "No se encuentra: " and
// the name when there is none.
std::unique_ptr<LeerBDL> ObjetoRequerido(const LeerBDL& lector, std::string_view palabra,
                                         const std::string& nombre);
