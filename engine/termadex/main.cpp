// termadex: checks one building against the minimum requirements of the building code.
//   termadex input,weather,zone,results,limit-tables[,defaults-name]
// Exit code 0 after a complete check (its outcome is in the results file and "Error.log"),
// 3 after a fatal error.

#include <exception>
#include <string>

#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/linea_comandos.h"
#include "engine/core/texto_windows.h"
#include "engine/termadex/principal.h"
#include "platform/linea_comandos.h"
#include "platform/mensajes.h"

namespace {

void MostrarError(const std::string& texto) {
    plataforma::MensajesFlujo().Mostrar(motor::TextoUtf8(texto), kTituloErrorFatal);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string linea = plataforma::UnirArgumentos(argc, argv);
        motor::RegistrarLineaComandos(linea);
        if (linea.empty()) {
            return 0;
        }
        return EjecutarTermadex(motor::DividirLineaComandos(linea));
    } catch (const ErrorFatal& e) {
        if (!ErrorFatalMostrado()) {
            MostrarError(e.what());
        }
        return e.codigoSalida;
    } catch (const std::exception& e) {
        MostrarError(e.what());
        return 3;
    }
}
