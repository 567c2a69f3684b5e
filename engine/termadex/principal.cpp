#include "engine/termadex/principal.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/excitacion.h"
#include "engine/core/ficheros_ejecucion.h"
#include "engine/core/global2.h"
#include "engine/core/horarios_motor.h"
#include "engine/core/linea_comandos.h"
#include "engine/core/meteo.h"
#include "engine/core/revision_entrada.h"
#include "engine/core/tablas.h"
#include "engine/core/texto_windows.h"
#include "engine/core/valores_por_defecto.h"
#include "engine/termadex/ejecucion.h"
#include "platform/ficheros.h"

namespace {

constexpr const char* kTituloVentana = "Limitación de demanda energética de edificios CTE-HE";
constexpr const char* kEstadoComprobacion = "Comprobación de requerimientos minimos...";
constexpr const char* kCatalogo = "BDCatalogo.bdc";

std::string CarpetaDelPrograma() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string() + "/";
}

// The run's status, as lines on standard error: the engine runs unattended and opens no window.
void Estado(const std::string& texto) {
    std::cerr << motor::TextoUtf8(texto) << '\n';
}

using TablaMes = std::array<float, 12>;

}  // namespace

int EjecutarTermadex(const std::vector<std::string>& campos) {
    ComprobarFatal(campos.size() == motor::kNumCamposLineaComandos,
                   "Se esperaban " + std::to_string(motor::kNumCamposLineaComandos) +
                       " campos en la línea de órdenes");
    const std::string& entrada = campos[0];
    const std::string& meteo = campos[1];
    // The split drops the blanks before a field and keeps those after it; a zone code is taken
    // alike with blanks on either side.
    std::string zonaClimatica = campos[2];
    while (!zonaClimatica.empty() && zonaClimatica.back() == ' ') {
        zonaClimatica.pop_back();
    }
    const std::string& resultados = campos[3];
    const std::string& tablas = campos[4];

    Ejecucion run;
    motor::Directorios& directorios = motor::Directorios::Instancia();
    directorios.PonerDirectorio("Exe", CarpetaDelPrograma());
    directorios.PonerDirectorio("Dat", motor::CarpetaDe(entrada));
    directorios.PonerDirectorio("Met", motor::CarpetaDe(meteo));
    directorios.PonerDirectorio("Lib", motor::CarpetaDe(tablas));
    directorios.PonerDirectorio("Res", motor::CarpetaDe(resultados));
    directorios.PonerDirectorio("Tmp", motor::CarpetaDe(resultados));

    run.global2 = std::make_unique<Global2>(directorios.RutaTemporal("Error.log"));
    Global2& g = *run.global2;
    PonerGlobal2Motor(&g);
    g.PonerModo("DEMANDA");

    return EjecutarConRutaFatal(g, [&] {
        // Nothing is opened for writing while an output names an input (opening it would empty
        // the input) or another output (one would be written over the other). "Error.log" tells
        // why, unless it is the input at stake.
        const std::vector<motor::FicheroEjecucion> entradas = motor::EntradasEjecucion(campos);
        const std::vector<motor::FicheroEjecucion> salidas = motor::SalidasEjecucion(campos);
        if (const auto pisada = motor::BuscarSalidaSobreEntrada(entradas, salidas)) {
            if (std::none_of(entradas.begin(), entradas.end(), [&](const auto& e) {
                    return motor::MismoFicheroParaElLector(g.RutaLog(), e.ruta);
                })) {
                g.AbrirLog();
            }
            g.TerminarConError(motor::MensajeSalidaSobreEntrada(*pisada));
        }
        if (const auto repetida = motor::BuscarSalidaSobreSalida(salidas)) {
            g.AbrirLog();
            g.TerminarConError(motor::MensajeSalidaSobreSalida(*repetida));
        }
        if (const auto ajenos = motor::ResultadosAjenos(resultados)) {
            g.AbrirLog();
            g.TerminarConError(*ajenos);
        }

        const auto existe = [&](const std::filesystem::path& ruta) {
            g.ComprobarCondicion(plataforma::ExisteFichero(ruta),
                                 "El fichero " + ruta.string() + " no existe");
        };
        existe(entrada);
        existe(meteo);
        existe(tablas);
        const std::filesystem::path defectos = directorios.RutaLibreria(campos[5]);
        existe(defectos);
        const std::filesystem::path catalogo = directorios.RutaLibreria(kCatalogo);
        existe(catalogo);
        // A zone the limits do not hold would stop the run only once the whole model is built;
        // it stops here, before anything is written, naming the zones there are.
        if (const auto sinZona = motor::ZonaQueFalta(zonaClimatica, tablas)) {
            g.TerminarConError(*sinZona);
        }
        // A results path no file can be written at is named itself, and like a missing input
        // nothing is written: "Error.log" would go to the same place.
        if (const auto sinSitio = motor::ResultadosSinSitio(resultados)) {
            g.TerminarConError(*sinSitio);
        }

        run.lector =
            LeerBDL::CrearDeDosFicheros(plataforma::ResolverRuta(entrada),
                                        plataforma::ResolverRuta(catalogo), OpcionesLectorMotor());
        PonerLectorEntradaMotor(run.lector.get());

        run.defectos =
            std::make_unique<motor::ValoresPorDefecto>(plataforma::ResolverRuta(defectos));
        PonerDefectosMotor(run.defectos.get());

        g.LeerParametrosGenerales(*run.lector, resultados);

        Estado(kTituloVentana);
        Estado(kEstadoComprobacion);

        // Files the reader would take for something other than what they say stop here, once
        // "Error.log" is open: the input must describe a building, and both files must be made
        // of objects the reader can find. Objects the engine does not read are worth a warning
        // in the project only: the catalogue is shared with the desktop program, whose frames,
        // bridges and rules it holds.
        const auto revisar = [&](const std::filesystem::path& ruta, bool proyecto) {
            const auto bytes = plataforma::LeerFichero(plataforma::ResolverRuta(ruta));
            g.ComprobarCondicion(bytes.has_value(), "El fichero " + ruta.string() + " no existe");
            const motor::RevisionBDL revision = motor::RevisarBDL(*bytes, ruta.string(), proyecto);
            if (!proyecto) {
                return;
            }
            for (const std::string& aviso : revision.avisos) {
                g.EscribirResultado(false, aviso);
            }
        };
        revisar(entrada, true);
        revisar(catalogo, false);

        run.excitacion = std::make_unique<motor::Excitacion>(meteo, 1);
        PonerExcitacionMotor(run.excitacion.get());

        run.horarios = std::make_unique<motor::ListaSchedule>(*run.lector);
        PonerHorariosMotor(run.horarios.get());

        // Published only once complete: the construction reaches its own tables directly.
        run.edificio = std::make_unique<motor::Edificio>("INDIRECTO", "DEMANDA", meteo);
        PonerEdificioMotor(run.edificio.get());

        motor::Meteo clima;
        clima.Leer(meteo);
        motor::SalidasMensuales mensuales;
        clima.CalcularMensuales(mensuales);

        TablaMes tInterior;
        tInterior.fill(20.0F);
        TablaMes hrInterior;
        hrInterior.fill(75.0F);
        run.edificio->ComprobarRequisitosMinimos(clima.temperaturaMensual, tInterior,
                                                 clima.humedadMensual, hrInterior, zonaClimatica,
                                                 tablas);

        PonerEdificioMotor(nullptr);
        run.edificio.reset();
        PonerDefectosMotor(nullptr);
        run.defectos.reset();
        g.EscribirResultadoFinal();
        return 0;
    });
}
