/*
 * Prepares one ventilation run, starts the outside engine and keeps the demands it gives back. The
 * caller sets the paths, asks for the preparation and then for the calculation. The preparation
 * reads the project into memory, checks the model, paths and schedules, stores the
 * characterization in the XML and merges the text that comes back into the project lines the
 * engine gets. A file lock spans both steps, and a flag lets one successful preparation serve a
 * single run. The paths must stay the same between the two, since both steps use them.
 */
#include "ventilation/tozmira.h"

#include <unistd.h>

#include <memory>
#include <sstream>
#include <system_error>

#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "model/edificio.h"
#include "model/proyecto_xml.h"
#include "platform/ficheros.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/caracterizacion.h"
#include "ventilation/preparacion.h"
#include "ventilation/valores_no_tomados_calculo.h"

namespace fs = std::filesystem;

namespace {

// Owns the driver. Releasing it destroys the object, so a reference from an earlier Instancia()
// must not be used afterwards.
std::unique_ptr<TOZMIRA> unico;

// Cuts the text into lines that each end in a newline: "a\n\nb" gives "a\n", "\n" and "b\n". A
// last line without a newline gains one, and empty text gives no lines.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream entrada(texto);
    for (std::string linea; std::getline(entrada, linea);) {
        lineas.push_back(linea + "\n");
    }
    return lineas;
}

// Writes the text with CRLF line ends. A failure is shown to the user here, so callers just stop
// without a second message.
bool EscribirTexto(const fs::path& ruta, const std::string& texto) {
    if (plataforma::EscribirFichero(ruta, plataforma::ConFinesDeLineaCrLf(texto))) {
        return true;
    }
    MensajesAerovia().Mostrar("El archivo " + ruta.string() + " no se ha podido abrir", "Error",
                              plataforma::Botones::Aceptar, plataforma::Icono::Error);
    return false;
}

// Who holds the lock: the process, named in the refusal of another.
std::string Ocupante() {
    return std::to_string(::getpid()) + "\n";
}

// Turns the state of the lock into a message, empty when this run holds it. Error() of 0 without
// the lock means another holder; any other value is the reason the file could not be created.
std::string MotivoCerrojo(const plataforma::CerrojoFichero& cerrojo, const fs::path& ruta,
                          const fs::path& proyecto) {
    if (cerrojo.Tomado()) {
        return {};
    }
    if (cerrojo.Error() == 0) {
        std::string proceso = cerrojo.Ocupante();
        // The holder's text ends in a newline, which would break the message: "4312\n" becomes
        // "4312".
        while (!proceso.empty() && (proceso.back() == '\n' || proceso.back() == '\r')) {
            proceso.pop_back();
        }
        // Only a text made wholly of digits is shown as a process number; with an empty or odd one
        // the message just says another window.
        const bool numero =
            !proceso.empty() && proceso.find_first_not_of("0123456789") == std::string::npos;
        // The literal is cut after \xAD because a hex escape takes in every hex digit that
        // follows, and the "a" of "an" is one.
        return "Ya se est\xC3\xA1 calculando el proyecto " + proyecto.string() +
               (numero ? " en otra ventana (proceso " + proceso + ")"
                       : std::string(" en otra ventana")) +
               ": los dos c\xC3\xA1lculos escribir\xC3\xAD"
               "an los mismos ficheros. Espere a que termine. No se ha calculado nada.";
    }
    return "No se puede crear el fichero " + ruta.string() +
           ", que marca el c\xC3\xA1lculo en marcha: " +
           plataforma::MotivoErrorFichero(cerrojo.Error()) + ". No se ha calculado nada.";
}

}  // namespace

TOZMIRA& TOZMIRA::Instancia() {
    return singletons::Unico(unico, &TOZMIRA::LiberarInstancia, [] { return new TOZMIRA; });
}

void TOZMIRA::LiberarInstancia() {
    unico.reset();
}

Preparacion TOZMIRA::Rechazar(const std::string& mensaje) {
    MensajesAerovia().Mostrar(mensaje, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
    return Preparacion::Rechazada;
}

// Both flags are cleared first, so a failed attempt also cancels an earlier preparation that was
// never run. Preparar leaves from many places; releasing the lock here covers them all.
Preparacion TOZMIRA::PrepararDatos() {
    preparado_ = false;
    xmlGuardado_ = false;
    const Preparacion preparacion = Preparar();
    // The lock stays with a run about to start, and goes with its end.
    if (preparacion != Preparacion::Preparada) {
        cerrojo_.Soltar();
    }
    return preparacion;
}

// Goes from checks that need only the model and the folders, through the lock, to those that need
// the project text, and writes the characterization last. Each failed check returns at once with
// its message shown.
Preparacion TOZMIRA::Preparar() {
    // Before anything is written: the engine would run them as the building file holds them.
    if (const std::string motivo = ComprobarCargaDelEdificio(ObtenerEdificio("Edificio"));
        !motivo.empty()) {
        return Rechazar(motivo);
    }
    if (rutas_.carpetaTemporal.empty()) {
        return Rechazar(
            "El proyecto no est\xC3\xA1 dentro de una carpeta \"Proyectos\" y no tiene carpeta "
            "temporal (\"Temporales\") donde escribir los ficheros del c\xC3\xA1lculo. No se ha "
            "calculado nada.");
    }
    const fs::path log = rutas_.carpetaTemporal / "OZMIRA.log";
    const fs::path temporal = rutas_.carpetaTemporal / "OZMIRA_TMP.TMP";
    std::error_code error;
    // The error code keeps this call from throwing; the directory test below decides, so a folder
    // that already exists passes.
    fs::create_directories(rutas_.carpetaTemporal, error);
    if (!fs::is_directory(rutas_.carpetaTemporal, error)) {
        return Rechazar("No se puede crear la carpeta temporal " + rutas_.carpetaTemporal.string() +
                        ". No se ha calculado nada.");
    }
    // Nothing is written before every file the run writes is known to take it.
    if (const int sinSitio = plataforma::ErrorAlCrearEn(rutas_.carpetaTemporal); sinSitio != 0) {
        return Rechazar("No se pueden escribir ficheros en la carpeta temporal " +
                        rutas_.carpetaTemporal.string() + ": " +
                        plataforma::MotivoErrorFichero(sinSitio) + ". No se ha calculado nada.");
    }
    if (const std::string motivo = MotivoSinGuardar(rutas_.xml); !motivo.empty()) {
        return Rechazar(motivo + ". No se ha calculado nada.");
    }
    // One run per project at a time, whichever window or program starts it: both would write the
    // same engine files and the same XML node.
    const fs::path marca = ConExtension(rutas_.proyectoBDL, ".CALCULANDO");
    cerrojo_.Tomar(marca, Ocupante());
    if (const std::string motivo = MotivoCerrojo(cerrojo_, marca, rutas_.proyectoBDL);
        !motivo.empty()) {
        return Rechazar(motivo);
    }

    // Read afresh under the lock: the lines in memory may still carry the characterization merged
    // by an earlier preparation.
    std::string motivo = proyecto_.LeerOMotivo(rutas_.proyectoBDL);
    if (!motivo.empty()) {
        return Rechazar(motivo + " No se ha calculado nada.");
    }
    if (!CamposMotor(rutas_, motivo)) {
        return Rechazar(motivo);
    }
    EntradaVentilacion entrada = PrepararEntradaVentilacion(ObtenerEdificio("Edificio"));
    if (entrada.estado == EntradaVentilacion::Estado::NadaQueCalcular) {
        // The log is emptied so that it doesn't keep the text of an earlier run. A failed write is
        // reported but doesn't change the outcome.
        EscribirTexto(log, "");
        return Preparacion::NadaQueCalcular;
    }
    if (entrada.estado == EntradaVentilacion::Estado::Rechazada) {
        return Rechazar(entrada.mensaje);
    }
    if (motivo = ComprobarEspaciosDelProyecto(ObtenerEdificio("Edificio"), proyecto_.Lineas());
        !motivo.empty()) {
        return Rechazar(motivo);
    }

    // Without the file, or without a schedule in it, the engine would get schedule names with
    // nothing behind them.
    const fs::path cof = rutas_.carpetaLibreria / "OZMIRA_COF.txt";
    if (!plataforma::ExisteFichero(cof)) {
        return Rechazar("El archivo " + cof.string() + " no existe. No se ha calculado nada.");
    }
    TarchivoEnMemoria condiciones;
    condiciones.Leer(cof);
    // Takes from the library text the part for the schedules this input uses; the check below
    // refuses the run if that part falls short.
    const std::string trozo = TrozoCondiciones(condiciones.Lineas(), entrada.horarios);
    if (motivo = ComprobarHorariosDefinidos(trozo, entrada.horarios, cof); !motivo.empty()) {
        return Rechazar(motivo);
    }
    // One text, the blocks and then their schedules, is both what gets checked and what goes to
    // the XML.
    const std::string caracterizacion = entrada.bloques + trozo;
    if (motivo =
            ComprobarCaracterizacion(proyecto_.Lineas(), Lineas(caracterizacion), entrada.espacios);
        !motivo.empty()) {
        return Rechazar(motivo);
    }

    // The XML node first: it is the one write that may still refuse, and does so with nothing
    // written.
    std::string leido;
    if (!GuardarCaracterizacionXML(rutas_.xml, caracterizacion, leido)) {
        return Preparacion::Rechazada;
    }
    // Set before the remaining steps, so XMLGuardado() stays true even if one of them fails and
    // the preparation is refused.
    xmlGuardado_ = true;
    // The text handed back by the XML step, not the one built above, goes to the temporary file
    // and into the project. If the log fails, the temporary file isn't tried.
    if (!EscribirTexto(log, entrada.log) || !EscribirTexto(temporal, leido)) {
        return Preparacion::Rechazada;
    }
    if (motivo = InsertarCaracterizacion(proyecto_, Lineas(leido), entrada.espacios);
        !motivo.empty()) {
        return Rechazar(motivo);
    }
    // Reached only once the merge has succeeded, so a refused preparation leaves the stored values
    // alone.
    GuardarValoresCalculados(entrada);
    preparado_ = true;
    return Preparacion::Preparada;
}

// Uses up the preparation: a second call without a new PrepararDatos returns true without starting
// the engine. Old results are dropped before the run, so a failed one leaves none.
bool TOZMIRA::Calcular() {
    if (!preparado_) {
        return true;
    }
    preparado_ = false;
    resultados_.reset();
    // The marker alone proves nothing: results that cannot be read make a failed run, told here
    // and not when they are asked for.
    const bool fallido = EjecutarMotor(proyecto_, rutas_) || !LeerResultados();
    // Released after the results are read, so that no other run that respects the lock can
    // overwrite them in between.
    cerrojo_.Soltar();
    return fallido;
}

bool TOZMIRA::LeerResultados() {
    // Reads into a local first, so a failed read leaves resultados_ as it was.
    auto leidos = LeerResultadosMotor(ConExtension(rutas_.proyectoBDL, ".RES"),
                                      ConExtension(rutas_.proyectoBDL, ".RE2"));
    if (!leidos) {
        return false;
    }
    resultados_ = leidos;
    return true;
}
