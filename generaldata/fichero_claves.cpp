/*
 * Writes the report's keys file and handles the names of its two pictures in the image folder.
 * CopiarImagenPlano copies the chosen plan and records its name in a small name file. Later
 * EscribirFicheroClaves walks kClaves, takes each value from a property, a fixed name or a name
 * file, and turns it into a block of text. Both calls need the same prefijo, because the plan's
 * name file is found again by it.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "generaldata/datos_generales.h"
#include "generaldata/valor_entre_comillas.h"
#include "library/directorios.h"
#include "platform/ficheros.h"

namespace fs = std::filesystem;
namespace pg = propiedades_generales;

namespace {

constexpr std::string_view kBlanco = "blanco.bmp";

// Where the value of a key comes from.
enum class Origen { Encabezado, Propiedad, ImagenEdificio, PlanoSituacion };

struct Clave {
    std::string_view clave;
    Origen origen;
    std::size_t propiedad;  // with Origen::Propiedad
    std::string_view descripcion;
};

// Shortens the rows whose value is a stored property. The rows of other origins are spelled out
// with index 0, which is not read for them.
constexpr Clave P(std::string_view clave, std::size_t propiedad, std::string_view descripcion) {
    return {clave, Origen::Propiedad, propiedad, descripcion};
}

// In the order of the file.
constexpr std::array<Clave, 24> kClaves = {{
    {"$$0005$$", Origen::Encabezado, 0,
     "c\xF3"
     "digo html correspondiente al encabezado"},
    P("$$1001$$", pg::kNomPro, "Nombre"),
    P("$$1002$$", pg::kUsoPro, "Uso"),
    P("$$1003$$", pg::kProPro, "Provincia"),
    P("$$1004$$", pg::kCpPro,
      "C\xF3"
      "digo Postal"),
    P("$$1005$$", pg::kLocPro, "Localidad"),
    P("$$1006$$", pg::kViaPro,
      "Tipo de V\xED"
      "a"),
    P("$$1007$$", pg::kNdirPro,
      "Nombre de la V\xED"
      "a"),
    P("$$1008$$", pg::kNPro,
      "N\xFAmero de la V\xED"
      "a"),
    P("$$1009$$", pg::kBlqPro, "Bloque"),
    P("$$1010$$", pg::kEscPro, "Escalera"),
    P("$$1011$$", pg::kPisoPro, "Piso"),
    P("$$1012$$", pg::kPuertaPro, "Puerta"),
    {"$$1200$$", Origen::ImagenEdificio, 0, "Imagen del Edificio"},
    P("$$6001$$", pg::kPruebasPro, "Descripci\xF3n de las pruebas, comprobaciones e inspecciones"),
    P("$$0001$$", pg::kEAPro, "Casilla Propuesta Actual"),
    P("$$0002$$", pg::kPMPro, "Casilla Propuesta Modificaci\xF3n"),
    P("$$1100$$", pg::kCIFAut, "CIF/NIF del Autor"),
    P("$$1101$$", pg::kNomAut, "Nombre del Autor"),
    P("$$1102$$", pg::kProAut, "Provincia del Autor"),
    P("$$1103$$", pg::kCPAut,
      "C\xF3"
      "digo Postal del Autor"),
    P("$$1104$$", pg::kTelAut,
      "Tel\xE9"
      "fono del Autor"),
    P("$$1105$$", pg::kLocAut, "Localidad del Autor"),
    {"$$1201$$", Origen::PlanoSituacion, 0, "Plano de Situaci\xF3n del Edificio"},
}};

constexpr std::string_view kDolares = "$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$";

void MostrarError(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar);
}

// Only the value passes through ValorEntreComillas. The key and the description are written as
// they stand, so the texts in kClaves must hold no double quote or line break.
std::string Bloque(std::string_view clave, std::string_view valor, std::string_view descripcion) {
    std::string bloque;
    bloque += " \"" + std::string(clave) + "\" = CLAVE \n";
    bloque += "          VALOR = \"" + ValorEntreComillas(valor) + "\"\n";
    bloque += "          DESCRIPCION = \"" + std::string(descripcion) + "\"\n..\n";
    return bloque;
}

// Copies a file over another; a file copied onto itself is already in place.
bool CopiarSobre(const fs::path& origen, const fs::path& destino) {
    std::error_code error;
    // This check comes first because copy_file reports an error when source and target are the
    // same file. When the target does not exist yet the answer is false and the copy goes ahead.
    if (fs::equivalent(origen, destino, error)) {
        return true;
    }
    // Drops any code left by the comparison, so that the result speaks of the copy alone.
    error.clear();
    fs::copy_file(origen, destino, fs::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

// A file holding "plano.bmp" and a line end gives "plano.bmp". Without a line end find_first_of
// answers npos and substr keeps the whole content, so an empty file gives an empty name.
std::string DatosGenerales::LeerNombreImagen(const fs::path& ruta) {
    if (ruta.empty()) {
        return {};
    }
    const auto bytes = plataforma::LeerFichero(ruta);
    if (!bytes) {
        MostrarError("No se ha podido leer el archivo del nombre de la imagen");
        return "0";
    }
    // The name goes between quotes in the keys file: its line end stays out.
    return bytes->substr(0, bytes->find_first_of("\r\n"));
}

std::string DatosGenerales::CopiarImagenPlano(std::string_view origen, std::string_view prefijo) {
    const fs::path fuente = plataforma::ResolverRuta(plataforma::RutaEscrita(origen));
    if (!plataforma::ExisteFichero(fuente)) {
        return std::string(pg::kSinPlano);
    }
    const Directorios& directorios = Directorios::Instancia();
    const std::string nombre = NombreDeFichero(origen);
    // The picture is copied before its name is recorded, so a failed copy returns without writing
    // the name of a picture that is not in place. If the name file then fails, the copied picture
    // stays in the folder.
    if (!CopiarSobre(fuente, directorios.RutaCarpeta(nombre))) {
        MostrarError("No se ha podido copiar la imagen elegida en la carpeta de las imágenes");
        return "0";
    }
    if (!plataforma::EscribirFichero(directorios.RutaCarpeta(std::string(prefijo) + "Plano.imagen"),
                                     nombre)) {
        MostrarError("No se ha podido crear el archivo que escribe el nombre de la imagen elegida");
        return "0";
    }
    return nombre;
}

std::string DatosGenerales::NombrePlanoParaClaves(std::string_view prefijo) const {
    const Directorios& directorios = Directorios::Instancia();
    // With prefijo "casa" this is "casaPlano.imagen". When it exists its answer is returned
    // directly, and neither the plan's property nor the placeholder is considered.
    const fs::path fichero = directorios.RutaCarpeta(std::string(prefijo) + "Plano.imagen");
    if (plataforma::ExisteFichero(fichero)) {
        return LeerNombreImagen(fichero);
    }
    const std::string& ruta = textos_[pg::kPathfileAut];
    // kSinPlano is the property's default and means that no plan was chosen. It becomes an empty
    // name here, which leads to the placeholder below.
    std::string nombre = ruta == pg::kSinPlano ? std::string() : NombreDeFichero(ruta);
    if (nombre.empty() || nombre == "0") {
        nombre = kBlanco;
        // A placeholder already in the image folder is kept, and the library's copy is fetched
        // only when there is none.
        if (!plataforma::ExisteFichero(directorios.RutaCarpeta(kBlanco))) {
            // Whether the placeholder could be copied is not looked at: the report shows none.
            CopiarSobre(directorios.RutaLibreria("imagenes_proyectos\\blanco.bmp"),
                        directorios.RutaCarpeta(kBlanco));
        }
    }
    return nombre;
}

void DatosGenerales::EscribirFicheroClaves(const fs::path& ruta, std::string_view prefijo) {
    const Directorios& directorios = Directorios::Instancia();
    // Opening truncates an existing file at once, before any value is gathered. Binary mode keeps
    // the stream from changing line ends, which on Windows would add a second CR to the CR LF
    // pairs made at the end.
    std::ofstream fichero(ruta, std::ios::binary | std::ios::trunc);
    if (!fichero) {
        MostrarError("No se ha podido crear el archivo de claves de los Datos Generales");
        return;
    }
    std::string texto;
    texto += std::string(kDolares) + "\n";
    texto += "$$ Fichero de Resultados Datos Generales            $$\n";
    texto += std::string(kDolares) + "\n\n";
    for (const Clave& clave : kClaves) {
        std::string valor;
        switch (clave.origen) {
            case Origen::Encabezado:
                valor = "encabezado.bmp";
                break;
            // The altitude cannot be served this way: its number lives in altitud_ and its place
            // in textos_ stays empty. A key for it would need an origin of its own.
            case Origen::Propiedad:
                valor = textos_[clave.propiedad];
                break;
            case Origen::ImagenEdificio: {
                // With prefijo "casa" this is "casa.imagen". What it holds is cut to a bare file
                // name, and without the file the value is the placeholder's name, with no copy of
                // the placeholder made here.
                const fs::path nombre = directorios.RutaCarpeta(std::string(prefijo) + ".imagen");
                valor = plataforma::ExisteFichero(nombre)
                            ? NombreDeFichero(LeerNombreImagen(nombre))
                            : std::string(kBlanco);
                break;
            }
            case Origen::PlanoSituacion:
                valor = NombrePlanoParaClaves(prefijo);
                break;
        }
        texto += Bloque(clave.clave, valor, clave.descripcion);
    }
    // The text is built with bare line feeds and converted once as a whole, so new lines added
    // above must end in "\n" alone.
    fichero << plataforma::ConFinesDeLineaCrLf(texto);
}
