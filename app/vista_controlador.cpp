/*
 * Loads a project into the shared model and guards what may be written back from it.
 * CargarProyecto derives the paths, clears the previous state, reads the building file and, if
 * that could be opened and decoded, the ventilation values of the XML file. While sinLeer_ holds
 * text, the building counts as not read, and saving and calculating are refused. huellaXML_ and
 * huellaBDL_ are fingerprints compared with the disk before a save or a run. General data,
 * building and log live in singletons, so a load resets state through them and the destructor
 * releases them in order.
 */
#include "app/vista_controlador.h"

#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "app/arranque_programa.h"
#include "app/rutas_proyecto.h"
#include "common/cambios.h"
#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "common/servicios_ui.h"
#include "common/valores_no_tomados.h"
#include "common/version.h"
#include "generaldata/datos_generales.h"
#include "library/directorios.h"
#include "library/gestor_bd.h"
#include "library/gestor_cof.h"
#include "model/edificio.h"
#include "model/proyecto_xml.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/tozmira.h"

namespace {

constexpr char kTitulo[] = "Tramontel: Ventilaci\xC3\xB3n";

void Informar(const std::string& texto, const char* titulo, plataforma::Icono icono) {
    MensajesAerovia().Mostrar(texto, titulo, plataforma::Botones::Aceptar, icono);
}

// Why a building file counts as not read.
constexpr char kSinAbrir[] = "no se puede abrir";
constexpr char kSinPlantas[] =
    "no se ha le\xC3\xAD"
    "do ninguna planta de \xC3\xA9l";

// Why a file that the reader could not open was not read.
const char* MotivoSinAbrir(const std::filesystem::path& ruta) {
    // The overloads with an error_code do not throw. A path that cannot be examined makes exists()
    // answer false and so reads as "no existe"; the general reason is left for a file that is
    // there but would not open.
    std::error_code error;
    if (!std::filesystem::exists(ruta, error)) {
        return "no existe";
    }
    if (std::filesystem::is_directory(ruta, error)) {
        return "es una carpeta, no un fichero";
    }
    return kSinAbrir;
}

// Gives a whole sentence in UTF-8 with the motive after the colon, such as "...del fichero X: no
// existe.", so a motive must carry neither a capital nor a final full stop.
std::string SinLeer(const std::filesystem::path& ruta, std::string_view motivo) {
    return "No se ha le\xC3\xAD"
           "do el edificio del fichero " +
           ruta.string() + ": " + std::string(motivo) + ".";
}

// A building that was not read is an error of the load: said at once, and kept in the error list
// beside the findings it may explain.
void AvisarSinLeer(const std::string& sinLeer) {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    FicheroLog& lista = FicheroLog::Instancia();
    // The error list takes Windows-1252 while the message box takes UTF-8, so the same sentence is
    // converted for the list alone.
    lista.AnadirError(edificio.ObtenerTipo(), plataforma::Cp1252DesdeUtf8(sinLeer));
    lista.PonerEstado(edificio.ObtenerTipo(), "mal");
    Informar(sinLeer, "Error", plataforma::Icono::Error);
}

// One message for what the load added to the error list, with the list's path as it is written;
// a list that has no file is not pointed to.
void AnunciarHallazgos(std::size_t antes) {
    const FicheroLog& log = FicheroLog::Instancia();
    // Besides skipping an empty announcement, this keeps the unsigned subtraction below from
    // wrapping when antes is the larger number. With 4 before and 6 now, the message says "han
    // anotado 2 avisos"; with 5 now, "ha anotado 1 aviso".
    if (log.NumeroMensajes() <= antes) {
        return;
    }
    const std::size_t nuevos = log.NumeroMensajes() - antes;
    const std::filesystem::path ruta = log.RutaFichero();
    Informar("Al leer el proyecto se " + std::string(nuevos == 1 ? "ha" : "han") + " anotado " +
                 std::to_string(nuevos) + (nuevos == 1 ? " aviso" : " avisos") +
                 " en la lista de errores. Cada uno nombra el elemento y el motivo; " +
                 (ruta.empty() ? std::string("la lista no se ha podido escribir.")
                               : "la lista est\xC3\xA1 en:\n" + ruta.string()),
             "Advertencia", plataforma::Icono::Aviso);
}

}  // namespace

VistaControlador::VistaControlador(VentanaAplicacion& principal,
                                   VistaDefinicionDXF::FabricaVentana fabrica,
                                   const FabricaDialogo<VistaDatosGenerales>& fabricaDatos)
    : principal_(principal) {
    Cambios::Instancia();
    Error::Instancia();
    FicheroLog::Instancia();
    Directorios& carpetas = Directorios::Instancia();
    // The catalogue goes into estandar_ now because LimpiarProyecto makes the default elements of
    // programa_ from it. programa_ itself gets no content until a project is loaded.
    estandar_ = std::make_unique<GestorBD>("Estandar", 0);
    programa_ = std::make_unique<GestorBD>("Programa", 3);
    estandar_->CargarLibreria(carpetas.RutaLibreria("BDCatalogo.BDC"));
    vistaDatosGenerales_ =
        std::make_unique<VistaDatosGenerales>(DatosGenerales::Instancia(), fabricaDatos);
    geometria_ = std::make_unique<VistaDefinicionDXF>(std::move(fabrica));
    GestorCOF::Instancia(0);
}

VistaControlador::~VistaControlador() {
    // The window goes first: its scene and tree point into the model released below.
    geometria_.reset();
    ObtenerEdificio("Edificio").EliminarModelo();
    LiberarEdificio();
    programa_.reset();
    estandar_.reset();
    // The view was built on the DatosGenerales instance, so it is destroyed before that instance
    // is released.
    vistaDatosGenerales_.reset();
    DatosGenerales::LiberarInstancia();
    Version::LiberarInstancia();
    Idioma::LiberarInstancia();
    GestorCOF::Instancia(0)->LiberarLibrerias();
    Cambios::LiberarInstancia();
    Error::LiberarInstancia();
    FicheroLog::LiberarInstancia();
}

void VistaControlador::CargarProyecto(const std::filesystem::path& xml) {
    // Must come before LimpiarProyecto, which names rutas_.proyectoBDL in the text it leaves in
    // sinLeer_.
    rutas_ = RutasDelProyecto(xml);
    LimpiarProyecto();
    // Without a project nothing is looked for beside it, nor written where it would be.
    if (const std::string motivo = MotivoSinProyecto(xml); !motivo.empty()) {
        // Keeps the true cause, so that a later "Guardar" or "Calcular" is refused with this
        // reason and not with the general one set by LimpiarProyecto.
        sinLeer_ = motivo;
        Informar(motivo, "Error", plataforma::Icono::Error);
        return;
    }
    // A folder outside the host's layout is not the project's to make.
    if (const std::string motivo = MotivoSinCarpetaTemporal(xml); !motivo.empty()) {
        // The load goes on without a temporary folder; the log is just given an empty path in
        // place of one.
        FicheroLog::PonerRutaTemporal({});
        Informar(motivo, "Advertencia", plataforma::Icono::Aviso);
    } else {
        PrepararCarpetaTemporal(rutas_.carpetaTemporal);
    }
    // Counted right before reading, so that findings of earlier steps are left out. With 3
    // messages before, an unread building makes 4 and missing general data 5; the increment below
    // turns 3 into 4, and 1 finding is announced.
    std::size_t hallazgos = FicheroLog::Instancia().NumeroMensajes();
    const bool leido = LeerProyectoBDL(rutas_.proyectoBDL);
    if (!sinLeer_.empty()) {
        // Its own message says it; the findings' one counts the others.
        ++hallazgos;
    }
    if (!leido) {
        return;
    }
    LeerXML(xml);
    // Shown whatever LeerXML answered: an XML file that could not be read has been reported there,
    // and the building is still there to be looked at.
    principal_.MostrarAceptarGeometria();
    AnunciarHallazgos(hallazgos);
}

void VistaControlador::LimpiarProyecto() {
    rutaProyecto_.clear();
    // Fingerprints of the previous project must not be compared with the files of the next one.
    huellaXML_.reset();
    huellaBDL_.reset();
    // Starts from "not read", so that nothing can be saved or calculated from the emptied model
    // until a building has been read in full.
    sinLeer_ = SinLeer(rutas_.proyectoBDL, kSinAbrir);
    principal_.PonerTitulo(kTitulo + rutaProyecto_.string());
    Cambios::Instancia().Reiniciar();
    DatosGenerales::Instancia().PonerValoresPorDefecto();
    // Emptying comes first: the other way round it would remove the defaults just created.
    programa_->VaciarLibrerias();
    programa_->CrearElementosPorDefecto(*estandar_);
    geometria_->CerrarVentana();
    GestorCOF* cof = GestorCOF::Instancia(0);
    cof->LiberarLibrerias();
    GestorCOF::Instancia(0)->CargarCOF();
}

bool VistaControlador::LeerProyectoBDL(const std::filesystem::path& ruta) {
    Cambios::Instancia().Reiniciar();
    ServiciosActuales().ProcesarMensajesPendientes();
    // Set again here because this method can be called without LimpiarProyecto. If the reading is
    // cut short at any step, the text stays and keeps the model from being written.
    sinLeer_ = SinLeer(ruta, kSinAbrir);
    std::optional<std::string> bytes = plataforma::LeerFichero(ruta);
    if (!bytes) {
        sinLeer_ = SinLeer(ruta, MotivoSinAbrir(ruta));
        AvisarSinLeer(sinLeer_);
        return false;
    }
    // Taken from the very bytes that are parsed, not from a second look at the disk, so a change
    // made after the read shows up as a difference later. It has to precede the next line, which
    // moves the bytes away.
    huellaBDL_ = plataforma::HuellaDeBytes(*bytes);
    const plataforma::TextoFicheroCp1252 texto = plataforma::LeerComoCp1252(std::move(*bytes));
    // The engine's input is Windows-1252: a name read with a '?' for another character would
    // be another name there, and in the XML file.
    if (texto.sinForma) {
        sinLeer_ = SinLeer(ruta, (plataforma::DescribirSinCp1252(*texto.sinForma) +
                                  ", la codificaci\xC3\xB3n de la entrada del c\xC3\xA1lculo; "
                                  "c\xC3\xA1mbielo en el fichero"));
        AvisarSinLeer(sinLeer_);
        return false;
    }
    const std::unique_ptr<LeerBDL> leido =
        LeerBDL::CrearDeTexto(texto.texto, OpcionesLectorAerovia());
    LeerBDL& lector = *leido;
    ServiciosActuales().ProcesarMensajesPendientes();
    // Set once the text has been opened and decoded; the two refusals above leave the path as it
    // was, which after LimpiarProyecto is empty.
    rutaProyecto_ = ruta;
    // The general data and the project's libraries are read from the building file too: the
    // engine reads their values as written, as the building's.
    const RegistroValoresNoTomados registro;

    // encontrado stays false both when there is no GENERAL-DATA object and when the lookup by its
    // quoted name fails. Either way the general data keep the values they had, the defaults after
    // LimpiarProyecto, and the reading goes on.
    lector.Rebobinar();
    std::string nombre;
    bool encontrado = false;
    if (lector.SiguienteNombreObjeto("GENERAL-DATA", nombre)) {
        PonerComillas(nombre);
        const auto bloque = LeerBDL::CrearDeObjeto(lector, "GENERAL-DATA", nombre, encontrado);
        if (encontrado) {
            DatosGenerales::Instancia().LeerDeBDL(*bloque);
        }
    }
    // The engine's weather file and climate zone: "Calcular" refuses without them.
    if (const std::string falta = FaltaEnDatosGenerales(lector, ruta); !falta.empty()) {
        FicheroLog::Instancia().AnadirError(
            DatosGenerales::Instancia().ObtenerTipo(),
            plataforma::Cp1252DesdeUtf8(
                falta + (encontrado ? "" : " Se toman los datos generales por defecto.") +
                " \"Calcular\" no calcula as\xC3\xAD."));
    }

    ServiciosActuales().ProcesarMensajesPendientes();
    programa_->LeerDeBDL(lector);
    geometria_->CerrarVentana();
    geometria_->AbrirVentana(lector);
    // What registro has collected goes in front of the entries the building's list already holds
    // once the window is open, not after them.
    std::vector<ValorNoTomado>& noTomados = ObtenerEdificio("Edificio").valoresNoTomados;
    noTomados.insert(noTomados.begin(), registro.Valores().begin(), registro.Valores().end());
    // A file without floors still returns true, so CargarProyecto shows the geometry window. The
    // text left in sinLeer_ is what makes ComprobarEdificioLeido refuse to save or calculate.
    sinLeer_ = ObtenerEdificio("Edificio").NumeroHijos() > 0 ? "" : SinLeer(ruta, kSinPlantas);
    if (!sinLeer_.empty()) {
        AvisarSinLeer(sinLeer_);
    }
    return true;
}

bool VistaControlador::LeerXML(const std::filesystem::path& ruta) {
    // Taken before the file is read: if another program writes it in between, the stored
    // fingerprint is the older one and the next check notices. Taken afterwards, it would hide
    // that change.
    huellaXML_ = plataforma::Huella(ruta);
    const EstadoXML estado = LeerVentilacionProyecto(ruta, ObtenerEdificio("Edificio"));
    if (estado == EstadoXML::FicheroIlegible || estado == EstadoXML::SinRaiz) {
        Informar("No se pueden leer los valores de ventilaci\xC3\xB3n del fichero " +
                     ruta.string() + ": no existe o no es un proyecto (CTE-HE-XML).",
                 "Error", plataforma::Icono::Error);
        return false;
    }
    // The tree is filled again only when values were read. States other than the two errors above
    // and Correcto also answer true, with the tree left as AbrirVentana made it.
    if (estado == EstadoXML::Correcto && forVentanaPrincipal() != nullptr) {
        forVentanaPrincipal()->RellenarArbol();
    }
    return true;
}

bool VistaControlador::ComprobarEdificioLeido(std::string_view noHecho) const {
    if (sinLeer_.empty()) {
        return true;
    }
    Informar(sinLeer_ + "\n" + std::string(noHecho), "Error", plataforma::Icono::Error);
    return false;
}

bool VistaControlador::ComprobarXMLEscribible(std::string_view noHecho) const {
    const std::string motivo = MotivoSinGuardar(rutas_.xml);
    if (motivo.empty()) {
        return true;
    }
    Informar(motivo + ". " + std::string(noHecho), "Error", plataforma::Icono::Error);
    return false;
}

bool VistaControlador::ComprobarSinCambiosEnDisco(bool calcular) const {
    std::string cambiados;
    // Gathers the changed files, one per line, so that a single question covers them. Empty paths
    // are skipped, and a stored fingerprint without a value never equals one that has a value, so
    // it counts as a change.
    const auto comprobar = [&](const std::filesystem::path& ruta,
                               const std::optional<plataforma::HuellaFichero>& huella) {
        if (!ruta.empty() && plataforma::Huella(ruta) != huella) {
            cambiados += "\n" + ruta.string();
        }
    };
    comprobar(rutas_.xml, huellaXML_);
    // Saving does not use the building file, so a change there matters to "Calcular" alone. If
    // both files changed, "Calcular" lists two and "Guardar" just the XML.
    if (calcular) {
        comprobar(rutas_.proyectoBDL, huellaBDL_);
    }
    if (cambiados.empty()) {
        return true;
    }
    const std::string pregunta =
        calcular ? "\n\n\xC2\xBF"
                   "Calcular de todos modos? El c\xC3\xA1lculo toma el edificio "
                   "del fichero tal como est\xC3\xA1 ahora, no el de esta ventana, y escribe su "
                   "caracterizaci\xC3\xB3n en el XML."
                 : "\n\n\xC2\xBFGuardar de todos modos? Los valores de ventilaci\xC3\xB3n de "
                   "esta ventana sustituir\xC3\xA1n a los que se guardaron all\xC3\xAD.";
    // Anything other than an explicit yes refuses the command.
    return MensajesAerovia().Mostrar(
               "Desde que esta ventana ley\xC3\xB3 el proyecto, otro programa u otra ventana ha "
               "cambiado:" +
                   cambiados + pregunta,
               "Advertencia", plataforma::Botones::SiNoPorDefectoNo,
               plataforma::Icono::Aviso) == plataforma::Respuesta::Si;
}

Preparacion VistaControlador::PrepararCalculo() {
    // The run writes its characterisation into the XML file: one that may not be written stops
    // it before anything is written or started.
    constexpr std::string_view kNoCalculado = "No se ha calculado nada.";
    // The checks stop at the first that fails, so at most one message appears. The one that asks a
    // question comes last: the user is not asked to confirm a run that would be refused anyway.
    if (!ComprobarEdificioLeido(kNoCalculado) || !ComprobarXMLEscribible(kNoCalculado) ||
        !ComprobarSinCambiosEnDisco(true)) {
        return Preparacion::Rechazada;
    }
    TOZMIRA& ozmira = TOZMIRA::Instancia();
    ozmira.FijarRutas(rutas_);
    const Preparacion preparacion = ozmira.PrepararDatos();
    // Tested whatever the preparation answered, since the XML file may have been written even if
    // the run does not go ahead. Without the new fingerprint, the program's own write would be
    // taken for another program's at the next check.
    if (ozmira.XMLGuardado()) {
        huellaXML_ = plataforma::Huella(rutas_.xml);
    }
    return preparacion;
}

bool VistaControlador::GuardarXML(const std::filesystem::path& ruta) {
    // The refusal says that the file stays as it was only when there is a project file at that
    // path; otherwise it says just that nothing was saved.
    if (!ComprobarEdificioLeido(MotivoSinProyecto(ruta).empty()
                                    ? "No se ha guardado nada: el fichero " + ruta.string() +
                                          " queda como estaba."
                                    : std::string("No se ha guardado nada."))) {
        return false;
    }
    if (!ComprobarSinCambiosEnDisco(false)) {
        return false;
    }
    if (GuardarVentilacionProyecto(ruta, ObtenerEdificio("Edificio")) != EstadoXML::Correcto) {
        return false;
    }
    // Reached only after a correct save; a failed one keeps the old fingerprint.
    // ComprobarSinCambiosEnDisco compares this value with the file at rutas_.xml, so ruta must be
    // the path the project was loaded from, as it is when the main window calls.
    huellaXML_ = plataforma::Huella(ruta);
    return true;
}
