/*
 * Runs the external calculation program on a copy of the project and decides from a marker file
 * whether it worked. EjecutarMotor drives the run: CamposMotor collects and checks the fields, the
 * project text is written to the first of them, old outputs are removed, and the program runs on
 * another thread while the windows repaint. The order of the fields is a contract, since
 * EjecutarMotor picks the copy, the scratch file and the marker by position.
 */
#include "ventilation/calculo_motor.h"

#include <array>
#include <chrono>
#include <future>
#include <system_error>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/servicios_ui.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "platform/proceso.h"
#include "ventilation/archivo_en_memoria.h"

namespace fs = std::filesystem;

// A key that is present with an empty value still counts as read, so true does not mean that both
// outputs hold text.
bool LeerDatosGenerales(const fs::path& proyecto, std::string& meteorologia, std::string& zona) {
    const LeerBDL fichero(proyecto, OpcionesLectorAerovia());
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeBloque(fichero, "GENERAL-DATA", encontrado);
    if (!encontrado) {
        return false;
    }
    bool completos = true;
    const std::pair<const char*, std::string*> claves[] = {{"ArchivoMetSel ", &meteorologia},
                                                           {"ZONE ", &zona}};
    for (const auto& [clave, valor] : claves) {
        std::string texto;
        // LeerTexto returns 0 when the key was read.
        if (bloque->LeerTexto(clave, texto) == 0) {
            QuitarComillas(texto);
            *valor = texto;
        } else {
            completos = false;
        }
    }
    return completos;
}

std::string FaltaEnDatosGenerales(const LeerBDL& fichero, const fs::path& ruta) {
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeBloque(fichero, "GENERAL-DATA", encontrado);
    if (!encontrado) {
        return "El fichero del edificio " + ruta.string() +
               " no tiene bloque GENERAL-DATA: le faltan el fichero meteorológico "
               "(ArchivoMetSel) y la zona climática (ZONE) del cálculo.";
    }
    std::vector<std::string> faltan;
    for (const auto& [clave, que] :
         {std::pair{"ArchivoMetSel ", "el fichero meteorológico (ArchivoMetSel)"},
          std::pair{"ZONE ", "la zona climática (ZONE)"}}) {
        std::string texto;
        const bool leida = bloque->LeerTexto(clave, texto) == 0;
        QuitarComillas(texto);
        // Unlike LeerDatosGenerales, an empty value counts as missing here.
        if (!leida || texto.empty()) {
            faltan.emplace_back(que);
        }
    }
    if (faltan.empty()) {
        return {};
    }
    // The verb agrees with the count: one item gives "le falta X", two give "le faltan X y Y". The
    // list holds at most two.
    return "Al bloque GENERAL-DATA del fichero del edificio " + ruta.string() + " le falta" +
           (faltan.size() > 1 ? "n " + faltan[0] + " y " + faltan[1] : " " + faltan[0]) + ".";
}

std::optional<std::vector<std::string>> CamposMotor(const RutasVentilacion& rutas,
                                                    std::string& error) {
    std::string meteorologia;
    std::string zona;
    // The result is ignored because both strings start empty: a missing block, a missing key and
    // an empty value all end in the test below.
    LeerDatosGenerales(rutas.proyectoBDL, meteorologia, zona);
    if (meteorologia.empty() || zona.empty()) {
        const std::string falta = FaltaEnDatosGenerales(
            LeerBDL(rutas.proyectoBDL, OpcionesLectorAerovia()), rutas.proyectoBDL);
        // The file is read a second time to word the message. If that read finds both values,
        // falta is empty and the general text is used.
        error = (falta.empty() ? "No se puede leer el fichero del edificio " +
                                     rutas.proyectoBDL.string() + "."
                               : falta) +
                " No se ha calculado nada.";
        return std::nullopt;
    }
    // Positions 0, 3 and 5 are read again by EjecutarMotor, and kEsRuta runs parallel to this
    // list, so a field added or moved must change in all three places.
    std::vector<std::string> campos = {
        ConExtension(rutas.proyectoBDL, ".OZMIRA").string(),
        meteorologia,
        zona,
        ConExtension(rutas.proyectoBDL, ".RESULTADOS_BORRAR").string(),
        (rutas.carpetaLibreria / "Tablas(ZOLB).dat").string(),
        (rutas.carpetaTemporal / kMarcaExito).string(),
        "Orvalia",
        "Tramontel para ventilaci\xF3n"};
    // The paths are the user's own names; the other fields come from the BDL file or are the
    // engine's Windows-1252 texts.
    constexpr std::array<bool, 8> kEsRuta = {true, false, false, true, true, true, false, false};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const std::string& campo = campos[i];
        if (campo.find_first_of(",\r\n") != std::string::npos) {
            // Only the fields that are not paths are converted from Windows-1252 for the message.
            error = "El valor \"" + (kEsRuta[i] ? campo : plataforma::Utf8DesdeCp1252(campo)) +
                    "\" tiene una coma o un salto de línea y no se puede pasar al programa de "
                    "cálculo. No se ha calculado nada.";
            return std::nullopt;
        }
    }
    return campos;
}

fs::path ProgramaMotor(const RutasVentilacion& rutas) {
    // A path set explicitly wins without a check that it exists. Otherwise KELVA is preferred, and
    // KELVA.exe is returned even when neither file is there.
    if (!rutas.motor.empty()) {
        return rutas.motor;
    }
    const fs::path motor = rutas.carpetaPrograma / "KELVA";
    return plataforma::ExisteFichero(motor) ? motor : rutas.carpetaPrograma / "KELVA.exe";
}

bool EjecutarMotor(TarchivoEnMemoria& proyecto, const RutasVentilacion& rutas) {
    std::string error;
    // The fields are checked before the copy is written, because Escribir empties the project
    // text: a rejected field leaves it intact.
    const auto campos = CamposMotor(rutas, error);
    if (!campos) {
        MensajesAerovia().Mostrar(error, "Error", plataforma::Botones::Aceptar,
                                  plataforma::Icono::Error);
        return true;
    }
    if (!proyecto.Escribir((*campos)[0])) {
        return true;
    }
    std::string argumento;
    for (const std::string& campo : *campos) {
        argumento += (argumento.empty() ? "" : ",") + campo;
    }
    const fs::path marca = (*campos)[5];
    std::error_code sinError;
    // Neither an old marker nor old results may pass for this run's.
    for (const fs::path& anterior : {marca, ConExtension(rutas.proyectoBDL, ".RES"),
                                     ConExtension(rutas.proyectoBDL, ".RE2")}) {
        // The error code overload keeps remove from throwing.
        fs::remove(anterior, sinError);
    }
    // Whatever the engine answers, only its marker says that it succeeded. The windows repaint
    // while it runs; they take no input until it ends.
    auto motor = std::async(std::launch::async, [&] {
        return plataforma::EjecutarYEsperar(ProgramaMotor(rutas), argumento, rutas.carpetaPrograma);
    });
    while (motor.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        ServiciosActuales().ProcesarMensajesPendientes();
    }
    // The exit result is dropped, but get also rethrows an exception raised on the worker thread.
    motor.get();
    fs::remove((*campos)[3], sinError);
    if (!fs::exists(marca, sinError)) {
        MensajesAerovia().Mostrar("Error en los cálculos. Por favor, revise sus datos de entrada",
                                  "Error", plataforma::Botones::Aceptar, plataforma::Icono::Aviso);
        return true;
    }
    // The marker is removed once it has been seen, and false reports success.
    fs::remove(marca, sinError);
    return false;
}
