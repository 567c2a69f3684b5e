#include "engine/termadex/principal.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/linea_comandos.h"
#include "platform/ficheros.h"

namespace {

std::string CarpetaDelPrograma() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string() + "/";
}

// Publishes the run's objects for its duration and clears every access point afterwards.
struct ContextoDeEjecucion {
    ContextoDeEjecucion() = default;
    ContextoDeEjecucion(const ContextoDeEjecucion&) = delete;
    ContextoDeEjecucion& operator=(const ContextoDeEjecucion&) = delete;
    ~ContextoDeEjecucion() {
        ReiniciarContextoMotor();
        motor::Directorios::LiberarInstancia();
    }
};

}  // namespace

int EjecutarTermadex(const std::vector<std::string>& campos) {
    ComprobarFatal(campos.size() == motor::kNumCamposLineaComandos,
                   "Se esperaban " + std::to_string(motor::kNumCamposLineaComandos) +
                       " campos en la línea de órdenes");
    const std::string& entrada = campos[0];
    const std::string& meteo = campos[1];
    const std::string& resultados = campos[3];
    const std::string& tablas = campos[4];

    const ContextoDeEjecucion contexto;
    motor::Directorios& directorios = motor::Directorios::Instancia();
    directorios.PonerDirectorio("Exe", CarpetaDelPrograma());
    directorios.PonerDirectorio("Dat", motor::CarpetaDe(entrada));
    directorios.PonerDirectorio("Met", motor::CarpetaDe(meteo));
    directorios.PonerDirectorio("Lib", motor::CarpetaDe(tablas));
    directorios.PonerDirectorio("Res", motor::CarpetaDe(resultados));
    directorios.PonerDirectorio("Tmp", motor::CarpetaDe(resultados));

    Global2 global2(directorios.RutaTemporal("Error.log"));
    PonerGlobal2Motor(&global2);
    global2.PonerModo("DEMANDA");

    return EjecutarConRutaFatal(global2, [&] {
        const auto existe = [&](const std::string& ruta) {
            global2.ComprobarCondicion(plataforma::ExisteFichero(ruta),
                                       "El fichero " + ruta + " no existe");
        };
        existe(entrada);
        existe(meteo);
        existe(tablas);
        existe(directorios.RutaLibreria(campos[5]).string());
        existe(directorios.RutaLibreria("BDCatalogo.bdc").string());

        std::cerr << "termadex: la comprobación del edificio aun no implementado\n";
        return 3;
    });
}
