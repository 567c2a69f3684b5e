// termadex: checks one building against the minimum requirements of the building code.
//   termadex input,weather,zone,results,limit-tables[,defaults-name]
// Exit code 0 after a complete check (its outcome is in the results file and "Error.log"),
// 3 after a fatal error.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/error_fatal.h"
#include "engine/core/ficheros_ejecucion.h"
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
        const std::vector<std::string> campos = motor::DividirLineaComandos(linea);
        if (linea.empty()) {
            motor::RegistrarLineaComandos(linea);
            return 0;
        }
        // A line record that is one of the run's inputs is left alone; the run then stops,
        // naming both.
        const auto entradas = motor::EntradasEjecucion(campos);
        if (std::none_of(entradas.begin(), entradas.end(), [](const auto& e) {
                return motor::MismoFicheroParaElLector(motor::kRegistroLineaComandos, e.ruta);
            })) {
            motor::RegistrarLineaComandos(linea);
        }
        return EjecutarTermadex(campos);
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
