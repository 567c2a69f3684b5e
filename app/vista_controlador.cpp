#include "app/vista_controlador.h"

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
    std::error_code error;
    if (!std::filesystem::exists(ruta, error)) {
        return "no existe";
    }
    if (std::filesystem::is_directory(ruta, error)) {
        return "es una carpeta, no un fichero";
    }
    return kSinAbrir;
}

std::string SinLeer(const std::filesystem::path& ruta, const char* motivo) {
    return "No se ha le\xC3\xAD"
           "do el edificio del fichero " +
           ruta.string() + ": " + motivo + ".";
}

// A building that was not read is an error of the load: said at once, and kept in the error list
// beside the findings it may explain.
void AvisarSinLeer(const std::string& sinLeer) {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    FicheroLog& lista = FicheroLog::Instancia();
    lista.AnadirError(edificio.ObtenerTipo(), plataforma::Cp1252DesdeUtf8(sinLeer));
    lista.PonerEstado(edificio.ObtenerTipo(), "mal");
    Informar(sinLeer, "Error", plataforma::Icono::Error);
}

// One message for what the load added to the error list, with the list's path as it is written;
// a list that has no file is not pointed to.
void AnunciarHallazgos(std::size_t antes) {
    const FicheroLog& log = FicheroLog::Instancia();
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
    rutas_ = RutasDelProyecto(xml);
    LimpiarProyecto();
    // Without a project nothing is looked for beside it, nor written where it would be.
    if (const std::string motivo = MotivoSinProyecto(xml); !motivo.empty()) {
        sinLeer_ = motivo;
        Informar(motivo, "Error", plataforma::Icono::Error);
        return;
    }
    // A folder outside the host's layout is not the project's to make.
    if (const std::string motivo = MotivoSinCarpetaTemporal(xml); !motivo.empty()) {
        FicheroLog::PonerRutaTemporal({});
        Informar(motivo, "Advertencia", plataforma::Icono::Aviso);
    } else {
        PrepararCarpetaTemporal(rutas_.carpetaTemporal);
    }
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
    principal_.MostrarAceptarGeometria();
    AnunciarHallazgos(hallazgos);
}

void VistaControlador::LimpiarProyecto() {
    rutaProyecto_.clear();
    sinLeer_ = SinLeer(rutas_.proyectoBDL, kSinAbrir);
    principal_.PonerTitulo(kTitulo + rutaProyecto_.string());
    Cambios::Instancia().Reiniciar();
    DatosGenerales::Instancia().PonerValoresPorDefecto();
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
    sinLeer_ = SinLeer(ruta, kSinAbrir);
    LeerBDL lector(ruta, OpcionesLectorAerovia());
    if (lector.Contenido() == nullptr) {
        sinLeer_ = SinLeer(ruta, MotivoSinAbrir(ruta));
        AvisarSinLeer(sinLeer_);
        return false;
    }
    ServiciosActuales().ProcesarMensajesPendientes();
    rutaProyecto_ = ruta;
    // The general data and the project's libraries are read from the building file too: the
    // engine reads their values as written, as the building's.
    const RegistroValoresNoTomados registro;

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
    std::vector<ValorNoTomado>& noTomados = ObtenerEdificio("Edificio").valoresNoTomados;
    noTomados.insert(noTomados.begin(), registro.Valores().begin(), registro.Valores().end());
    sinLeer_ = ObtenerEdificio("Edificio").NumeroHijos() > 0 ? "" : SinLeer(ruta, kSinPlantas);
    if (!sinLeer_.empty()) {
        AvisarSinLeer(sinLeer_);
    }
    return true;
}

bool VistaControlador::LeerXML(const std::filesystem::path& ruta) {
    const EstadoXML estado = LeerVentilacionProyecto(ruta, ObtenerEdificio("Edificio"));
    if (estado == EstadoXML::FicheroIlegible || estado == EstadoXML::SinRaiz) {
        Informar("No se pueden leer los valores de ventilaci\xC3\xB3n del fichero " +
                     ruta.string() + ": no existe o no es un proyecto (CTE-HE-XML).",
                 "Error", plataforma::Icono::Error);
        return false;
    }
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
    std::error_code error;
    if (!std::filesystem::is_regular_file(rutas_.xml, error) || !EsDeSoloLectura(rutas_.xml)) {
        return true;
    }
    Informar(MensajeSoloLectura(rutas_.xml) + ". " + std::string(noHecho), "Error",
             plataforma::Icono::Error);
    return false;
}

bool VistaControlador::GuardarXML(const std::filesystem::path& ruta) {
    if (!ComprobarEdificioLeido(MotivoSinProyecto(ruta).empty()
                                    ? "No se ha guardado nada: el fichero " + ruta.string() +
                                          " queda como estaba."
                                    : std::string("No se ha guardado nada."))) {
        return false;
    }
    return GuardarVentilacionProyecto(ruta, ObtenerEdificio("Edificio")) == EstadoXML::Correcto;
}
