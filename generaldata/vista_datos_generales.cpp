/*
 * Holds the logic of the general-data dialog without touching a control. Mostrar fills the form
 * from the stored data and runs the dialog, which reports the user's choices back through the
 * public methods and redraws from the form. The stored data stay as they are until Aceptar writes
 * the form to them, followed by the keys file and the insulation adjustment. The climate table is
 * a shared object with a current city, so the city has to be set before its zone or altitude is
 * read. Stored texts decide the initial selections, and a locality's zone is taken from the table.
 */
#include "generaldata/vista_datos_generales.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/mensajes_aerovia.h"
#include "common/orden_local.h"
#include "generaldata/ciudad.h"
#include "generaldata/datos_generales.h"
#include "generaldata/propiedades_generales.h"
#include "library/directorios.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_materiales.h"
#include "platform/ficheros.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::Icono;

// An edit of the second page: the property it shows and the ones it is stored to.
struct Enlace {
    CampoAdministrativo campo;
    const char* muestra;
    const char* guarda;
    // Null when the text goes to a single property.
    const char* guardaTambien = nullptr;
};

// The name is read as NomPro but written as NombrePro. The building picture is written twice
// because the fill reads ImgEdif and AlMostrar reads PathfilePro.
constexpr Enlace kEnlacesProyecto[] = {
    {kEdProyecto, "NomPro", "NombrePro"},
    {kEdUso, "UsoPro", "UsoPro"},
    {kEdLocalidad, "LocPro", "LocPro"},
    {kEdProvincia, "ProPro", "ProPro"},
    {kEdCP, "CpPro", "CpPro"},
    {kEdVia, "ViaPro", "ViaPro"},
    {kEdNdireccion, "NdirPro", "NdirPro"},
    {kEdNumero, "NPro", "NPro"},
    {kEdBloque, "BlqPro", "BlqPro"},
    {kEdEscalera, "EscPro", "EscPro"},
    {kEdPiso, "PisoPro", "PisoPro"},
    {kEdPuerta, "PuertaPro", "PuertaPro"},
    {kEdPathfileEdif, "ImgEdif", "PathfilePro", "ImgEdif"},
};

// The path of the plan is in neither table: on acceptance its picture is copied first, and the
// resulting path is what gets stored.
constexpr Enlace kEnlacesAutor[] = {
    {kEdCIF, "CIFAut", "CIFAut"},
    {kEdAutor, "NomAut", "NomAut"},
    {kEdProvinciaAutor, "ProAut", "ProAut"},
    {kEdCPAutor, "CPAut", "CPAut"},
    {kEdTelefono, "TelAut", "TelAut"},
    {kEdLocalidadAutor, "LocAut", "LocAut"},
};

// The position of a letter is the year index of the form: "D" is 3.
constexpr const char* kBandas = "ABCDEF";
// The accented letter is a single byte of the Windows code page, to match the stored value. The
// literal is split because the "a" would otherwise be read as another hexadecimal digit of the
// escape.
constexpr const char* kTipologia =
    "Tipolog\xED"
    "a";

// The two pictures the dialog previews, with their texts.
struct Imagen {
    const char* sinImagen;     // placeholder of the general data: no "not found" message for it
    const char* trasRechazo;   // what "Examinar" shows after refusing a picture
    const char* noEncontrada;  // message
    const char* tituloNoEncontrada;
    Icono iconoNoEncontrada;
    const char* demasiadoGrande;  // message
};

const Imagen kEdificio = {
    kSinImagenEdificio,
    kSinImagenCaso,
    "No se encuentra el archivo especificado como imagen del edificio",
    "Información",
    Icono::Informacion,
    "El archivo especificado como imagen del caso supera el tamaño permitido (5 Mbytes). "
    "Seleccione otro fichero de menor tamaño."};
// The placeholder is used as a C string here, so its characters must end in a null.
const Imagen kPlano = {
    propiedades_generales::kSinPlano.data(),
    propiedades_generales::kSinPlano.data(),
    "No se encuentra el archivo especificado como plano de situación",
    "Error",
    Icono::Aviso,
    "El archivo especificado como plano de situación supera el tamaño permitido (5 Mbytes). "
    "Seleccione otro fichero de menor tamaño."};

void Avisar(const char* texto, const char* titulo, Icono icono) {
    MensajesAerovia().Mostrar(texto, titulo, plataforma::Botones::Aceptar, icono);
}

std::filesystem::path Ruta(std::string_view texto) {
    return plataforma::ResolverRuta(plataforma::RutaEscrita(texto));
}

// A text that is not listed falls back to the first entry, which for the zones is the one that
// stands for all of them. An empty list also gives 0.
int IndiceOCero(const ListaTextos& elementos, std::string_view texto) {
    const auto it = std::find(elementos.begin(), elementos.end(), texto);
    return it == elementos.end() ? 0 : static_cast<int>(it - elementos.begin());
}

}  // namespace

// The dialog is made last because its constructor already takes a reference to the form of this
// view.
VistaDatosGenerales::VistaDatosGenerales(DatosGenerales& datos,
                                         const FabricaDialogo<VistaDatosGenerales>& fabrica)
    : datos_(datos), ciudad_(Ciudad::Instancia()) {
    ciudad_.PonerTexto("Ciudad", ObtenerTextoDatos("Población"));
    dialogo_ = fabrica(*this);
}

VistaDatosGenerales::~VistaDatosGenerales() = default;

int VistaDatosGenerales::Mostrar() {
    Rellenar();
    // Cleared at each showing, so an earlier acceptance cannot count for this one.
    formulario_.aceptado = 0;
    return dialogo_->MostrarModal();
}

bool VistaDatosGenerales::MostrarModal() {
    Mostrar();
    // The dialog's own result is ignored: the mark is set by PulsarAceptar, so cancelling or
    // closing the window gives false.
    return formulario_.aceptado > 0;
}

std::string VistaDatosGenerales::ObtenerTextoDatos(std::string_view nombre) const {
    std::string texto;
    datos_.ObtenerTexto(nombre, texto);
    return texto;
}

void VistaDatosGenerales::Rellenar() {
    FormularioDatosGenerales& f = formulario_;
    // The pairs hold copies of the three marks, so what CambiarCasillaTipo changes during the loop
    // does not alter which boxes get turned off.
    for (const auto& [casilla, marcada] :
         {std::pair{CasillaTipo::Vivienda, f.vivienda},
          std::pair{CasillaTipo::Terciario, f.terciario},
          std::pair{CasillaTipo::GranTerciario, f.granTerciario}}) {
        if (marcada) {
            CambiarCasillaTipo(f, casilla, false);
        }
    }
    const std::string tipo = ObtenerTextoDatos("TipoVivienda");
    // Both housing types share one box and differ in f.bloque.
    if (tipo == "Unifamiliar" || tipo == "Bloque") {
        CambiarCasillaTipo(f, CasillaTipo::Vivienda, true);
        f.bloque = tipo == "Bloque";
    } else if (tipo == "Terciario") {
        CambiarCasillaTipo(f, CasillaTipo::Terciario, true);
    } else if (tipo == "Gran") {
        CambiarCasillaTipo(f, CasillaTipo::GranTerciario, true);
    }

    const std::string anio = ObtenerTextoDatos("Anio");
    // strchr also finds the closing null of the list when asked for a null character, hence the
    // second test. "C" gives 2; a text that is not one of the six letters leaves the year as it
    // was.
    if (const char* banda = anio.size() == 1 ? std::strchr(kBandas, anio[0]) : nullptr;
        banda != nullptr && *banda != '\0') {
        f.anio = static_cast<int>(banda - kBandas);
    }
    const std::string definicion = ObtenerTextoDatos("TipoDefinición");
    if (definicion == kTipologia) {
        f.definicion = Definicion::Tipologia;
    } else if (definicion == "Superficie") {
        f.definicion = Definicion::Superficie;
    } else if (definicion == "Ayuda") {
        f.definicion = Definicion::Ayuda;
    }

    // The entry for all zones has to sort first, because CambiarZona takes index 0 to mean it.
    ListaTextos zonas = {kTodasLasZonas};
    ciudad_.ListarDistintos("Zonas", zonas);
    OrdenarTextoLocal(zonas);
    f.zonas.Llenar(zonas);
    f.zonas.SeleccionarIndice(IndiceOCero(zonas, ObtenerTextoDatos("Zona")));
    datos_.ObtenerColor("Zona", f.colorZonas);

    f.comunidad.Llenar({});
    f.comunidad.SeleccionarIndice(0);

    // Needs the zone chosen above, since the list is filtered by its text. The city is then set
    // before PasoAltitud reads the altitude from the table.
    RellenarLocalidades();
    datos_.ObtenerColor("Población", f.colorLocalidades);
    ciudad_.PonerTexto("Ciudad", f.localidades.texto);
    PasoAltitud();

    const auto rellenar = [&](const Enlace& enlace) {
        CampoTexto& campo = f.campos[enlace.campo];
        campo.texto = ObtenerTextoDatos(enlace.muestra);
        datos_.ObtenerColor(enlace.muestra, campo.color);
    };
    for (const Enlace& enlace : kEnlacesProyecto) {
        rellenar(enlace);
    }
    PasoImagenEdificio();
    f.pruebas.texto = ObtenerTextoDatos("PruebasPro");
    datos_.ObtenerColor("PruebasPro", f.pruebas.color);
    f.estadoActual = ObtenerTextoDatos("EAPro") == "X";
    f.modificacion = ObtenerTextoDatos("PMPro") == "X";
    for (const Enlace& enlace : kEnlacesAutor) {
        rellenar(enlace);
    }
    rellenar({kEdPathfilePlano, "PathfileAut", "PathfileAut"});
    // Comes after the edit is filled because it may replace that text with the placeholder.
    PasoImagenPlano();
}

// Lists the localities of the selected zone and selects the stored one if it is there, otherwise
// the first. With Burgos stored and a zone that holds Valencia alone, Valencia is selected.
void VistaDatosGenerales::RellenarLocalidades() {
    ListaTextos localidades;
    ciudad_.ListarFiltrado("Zonas", formulario_.zonas.texto, localidades);
    OrdenarTextoLocal(localidades);
    formulario_.localidades.Llenar(localidades);
    formulario_.localidades.SeleccionarIndice(
        IndiceOCero(localidades, ObtenerTextoDatos("Población")));
}

// Makes the zone follow the locality. Refilling the list selects the stored locality again, so the
// chosen one is copied first and reselected afterwards: with Burgos stored and Aranda chosen, the
// refill picks Burgos and the last selection restores Aranda.
void VistaDatosGenerales::SeleccionarLocalidad() {
    const std::string localidad = formulario_.localidades.texto;
    ciudad_.PonerTexto("Ciudad", localidad);
    std::string zona = localidad;
    ciudad_.ObtenerTexto("Zona", zona);
    formulario_.zonas.Seleccionar(zona);
    RellenarLocalidades();
    formulario_.localidades.Seleccionar(localidad);
    PasoAltitud();
}

void VistaDatosGenerales::CambiarZona(int indice) {
    formulario_.zonas.SeleccionarIndice(indice);
    RellenarLocalidades();
    // For all zones the step is skipped: SeleccionarLocalidad would move the zone back to that of
    // the selected locality and undo the user's choice. The current city and the altitude then
    // stay as they were.
    if (indice != 0) {
        SeleccionarLocalidad();
    }
}

void VistaDatosGenerales::CambiarLocalidad(int indice) {
    formulario_.localidades.SeleccionarIndice(indice);
    SeleccionarLocalidad();
}

// Shows the altitude of the current city, so that city must be set first. One in the table gives
// its own altitude, 856 as "856.00", and locks the edit; kSinLocalidad marks one that is missing,
// and the stored altitude is shown for editing.
void VistaDatosGenerales::PasoAltitud() {
    float altitud = 0.0F;
    ciudad_.ObtenerReal("Altitud", altitud);
    const bool enTabla = altitud != Ciudad::kSinLocalidad;
    formulario_.altitud.texto =
        enTabla ? plataforma::FormatoNumero(altitud, "0.00") : ObtenerTextoDatos("Altitud");
    formulario_.altitudHabilitada = !enTabla;
}

namespace {

// The image step of the fill: the preview shows the picture of the image folder named by the
// text, unless it is too large.
void PasoImagen(const std::string& texto, const Imagen& imagen, std::filesystem::path& vista,
                std::string* edicion) {
    const std::filesystem::path enCarpeta = Directorios::Instancia().RutaCarpeta(texto);
    const bool existeCarpeta = plataforma::ExisteFichero(enCarpeta);
    if (!existeCarpeta) {
        // A picture missing from the image folder but found at its own path gives no message, nor
        // does the placeholder. In these cases the preview is not touched here.
        if (!plataforma::ExisteFichero(Ruta(texto)) && texto != imagen.sinImagen) {
            Avisar(imagen.noEncontrada, imagen.tituloNoEncontrada, imagen.iconoNoEncontrada);
        }
        return;
    }
    switch (ComprobarImagen(enCarpeta)) {
        case EstadoImagen::Admitida:
            vista = enCarpeta;
            break;
        case EstadoImagen::DemasiadoGrande:
            Avisar(imagen.demasiadoGrande, "Información", Icono::Aviso);
            vista.clear();
            // Without an edit to correct, just the preview is cleared.
            if (edicion != nullptr) {
                *edicion = imagen.sinImagen;
            }
            break;
        case EstadoImagen::NoExiste:
        case EstadoImagen::Ilegible:
            break;
    }
}

}  // namespace

void VistaDatosGenerales::PasoImagenEdificio() {
    // No edit is passed, so the building's path stays visible even if its picture is too large.
    PasoImagen(ObtenerTextoDatos("ImgEdif"), kEdificio, formulario_.vistaEdificio, nullptr);
}

void VistaDatosGenerales::PasoImagenPlano() {
    PasoImagen(ObtenerTextoDatos("PathfileAut"), kPlano, formulario_.vistaPlano,
               &formulario_.campos[kEdPathfilePlano].texto);
}

// Last preparation, called by the dialog when it is shown, after Rellenar. It replaces both
// certificate marks, so the modification is marked whenever the current state is not, whatever
// PMPro holds.
void VistaDatosGenerales::AlMostrar() {
    FormularioDatosGenerales& f = formulario_;
    const bool estadoActual = ObtenerTextoDatos("EAPro") == "X";
    f.estadoActual = estadoActual;
    f.modificacion = !estadoActual;

    const Directorios& directorios = Directorios::Instancia();
    const std::filesystem::path encabezado = directorios.RutaLibreria("encabezado.bmp");
    // The pictures are previewed under the size limit of the fill and of "Examinar".
    const auto previsualizar = [](const std::filesystem::path& ruta, std::filesystem::path& vista) {
        if (ComprobarImagen(ruta) == EstadoImagen::Admitida) {
            vista = ruta;
        }
    };
    previsualizar(Ruta(ObtenerTextoDatos("PathfilePro")), f.vistaEdificio);
    const std::string plano = ObtenerTextoDatos("PathfileAut");
    previsualizar(plano == propiedades_generales::kSinPlano
                      ? directorios.RutaLibreria("imagenes_proyectos\\blanco.bmp")
                      : Ruta(plano),
                  f.vistaPlano);
    // A path exactly as long as the limit is refused too. Returning here leaves the header path
    // unset, and the dialog takes an empty one as the sign to skip the header.
    if (encabezado.native().size() >= kLongitudMaximaEncabezado) {
        MensajesAerovia().Mostrar(
            "La ruta del fichero NOVEK/Librería/encabezado.bmp es demasiado larga (máximo 512 "
            "caracteres), por favor instale NOVEK en una dirección más corta",
            "Error", plataforma::Botones::Aceptar, Icono::Ninguno);
        return;
    }
    f.encabezado = encabezado;
}

void VistaDatosGenerales::ExaminarEdificio(const std::string& fichero) {
    Examinar(fichero, false);
}

void VistaDatosGenerales::ExaminarPlano(const std::string& fichero) {
    Examinar(fichero, true);
}

void VistaDatosGenerales::Examinar(const std::string& fichero, bool plano) {
    const Imagen& imagen = plano ? kPlano : kEdificio;
    std::string& edicion = formulario_.campos[plano ? kEdPathfilePlano : kEdPathfileEdif].texto;
    std::filesystem::path& vista = plano ? formulario_.vistaPlano : formulario_.vistaEdificio;
    // The edit takes the path before the check, so a missing or unreadable file stays written
    // there with the old preview. A picture that is too large clears the preview and puts the
    // refusal text in the edit.
    edicion = fichero;
    if (fichero.empty()) {
        return;
    }
    switch (ComprobarImagen(Ruta(fichero))) {
        case EstadoImagen::Admitida:
            vista = Ruta(fichero);
            break;
        case EstadoImagen::DemasiadoGrande:
            Avisar(imagen.demasiadoGrande, "Información", Icono::Aviso);
            vista.clear();
            edicion = imagen.trasRechazo;
            break;
        case EstadoImagen::NoExiste:
            Avisar(imagen.noEncontrada, "Error", Icono::Aviso);
            break;
        case EstadoImagen::Ilegible:
            break;
    }
}

bool VistaDatosGenerales::Aceptar() {
    const FormularioDatosGenerales& f = formulario_;
    // Starts from a clean error state so that the result returned at the end covers this
    // acceptance.
    datos_.BorrarErrorAcumulado();
    if (f.vivienda) {
        datos_.PonerTexto("TipoVivienda", f.bloque ? "Bloque" : "Unifamiliar");
    } else if (f.terciario) {
        datos_.PonerTexto("TipoVivienda", "Terciario");
    } else if (f.granTerciario) {
        datos_.PonerTexto("TipoVivienda", "Gran");
    }
    // The clamp keeps the index within the six letters; 7 would store "F".
    datos_.PonerTexto("Anio", std::string(1, kBandas[std::clamp(f.anio, 0, 5)]));
    datos_.PonerTexto("TipoDefinición", f.definicion == Definicion::Tipologia    ? kTipologia
                                        : f.definicion == Definicion::Superficie ? "Superficie"
                                                                                 : "Ayuda");
    datos_.PonerTexto("Comunidad", f.comunidad.texto);
    // A locality the table lacks has no zone there: both keep what they hold.
    const std::string& localidad = f.localidades.texto;
    ciudad_.PonerTexto("Ciudad", localidad);
    if (ciudad_.BuscarLocalidad(localidad) != nullptr) {
        datos_.PonerTexto("Población", localidad);
        std::string zona;
        ciudad_.ObtenerTexto("Zona", zona);
        // The zone comes from the table and not from the box, so the entry for all zones is not
        // stored as a zone.
        datos_.PonerTexto("Zona", zona);
    }
    datos_.PonerTexto("Altitud", f.altitud.texto);

    const auto guardar = [&](const Enlace& enlace) {
        const std::string& texto = f.campos[enlace.campo].texto;
        datos_.PonerTexto(enlace.guarda, texto);
        if (enlace.guardaTambien != nullptr) {
            datos_.PonerTexto(enlace.guardaTambien, texto);
        }
    };
    for (const Enlace& enlace : kEnlacesProyecto) {
        guardar(enlace);
    }
    datos_.PonerTexto("PruebasPro", f.pruebas.texto);
    datos_.PonerTexto("EAPro", f.estadoActual ? "X" : " ");
    // Written as the opposite of the current state, with a blank for no mark; the form's own
    // modification mark is not consulted.
    datos_.PonerTexto("PMPro", f.estadoActual ? " " : "X");
    for (const Enlace& enlace : kEnlacesAutor) {
        guardar(enlace);
    }

    const std::string plano = datos_.CopiarImagenPlano(f.campos[kEdPathfilePlano].texto, "");
    // The form takes the path returned by the copy, so a later redraw shows what was stored.
    formulario_.campos[kEdPathfilePlano].texto = plano;
    datos_.PonerTexto("PathfileAut", plano);
    datos_.PonerTexto("ImgPlano", plano);
    // Written once the properties above are stored. The insulation step follows because it reads
    // the year back from the stored data.
    datos_.EscribirFicheroClaves(Directorios::Instancia().RutaProyecto("RDG.txt"), "");
    AjustarAislamiento();
    return datos_.ErrorAcumulado();
}

// For the last two year bands, "E" and "F", the enclosures of libraries 0 and 3 are adjusted to
// the limits given by the climate table, whose city Aceptar has just set. For earlier years
// library 0 is emptied and loaded again from its catalogue, which drops an earlier adjustment.
void VistaDatosGenerales::AjustarAislamiento() {
    const std::string anio = ObtenerTextoDatos("Anio");
    if (anio == "E" || anio == "F") {
        const auto limite = [this](int clase, std::string_view banda) {
            return ciudad_.TransmitanciaLimite(clase, banda);
        };
        for (const int tipo : {0, 3}) {
            bdCerramientos::Instancia(tipo)->AjustarAislamientoPorZona(
                anio, bdMateriales::Instancia(tipo), limite);
        }
        return;
    }
    bdCerramientos& estandar = *bdCerramientos::Instancia(0);
    estandar.Vaciar();
    estandar.CargarCatalogo();
}

bool VistaDatosGenerales::PulsarAceptar() {
    if (!AceptarDialogo(*this, CambiosDialogo::Proyecto)) {
        return false;
    }
    // Set after the acceptance has succeeded, since MostrarModal reports this mark to its caller.
    formulario_.aceptado = 1;
    return true;
}
