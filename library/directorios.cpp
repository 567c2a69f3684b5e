/*
 * Works out the program's folders once, when the single instance is built, and afterwards only
 * joins names to them. The constructor cuts the command-line text step by step into project folder
 * and root, and asks the registry service for the documents folder. The path methods share one
 * joining helper, which keeps a name below its folder. Releasing the instance releases the
 * registry service first.
 */
#include "library/directorios.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/singletons.h"
#include "library/registro.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"

namespace {

std::unique_ptr<Directorios>& Unico() {
    static std::unique_ptr<Directorios> unico;
    return unico;
}

// The text up to and including its last "/"; empty when it has none.
std::string_view ParteCarpeta(std::string_view texto) {
    const std::size_t barra = texto.rfind('/');
    // "/srv/Proyectos/Caso/a.xml" gives "/srv/Proyectos/Caso/".
    return barra == std::string_view::npos ? std::string_view() : texto.substr(0, barra + 1);
}

// The text without one final "/".
std::string_view SinBarraFinal(std::string_view texto) {
    // Without this step ParteCarpeta would answer the same folder again instead of the one above
    // it.
    if (!texto.empty() && texto.back() == '/') {
        texto.remove_suffix(1);
    }
    return texto;
}

// A folder text as a path without a final separator ("/" stays "/").
std::filesystem::path Carpeta(std::string_view texto) {
    const std::filesystem::path carpeta(texto);
    // The parent of a path ending in "/" is that same path without the separator. The size test
    // keeps "/" as it is.
    return texto.size() > 1 && texto.back() == '/' ? carpeta.parent_path() : carpeta;
}

std::filesystem::path Unir(const std::filesystem::path& carpeta, std::string_view nombre) {
    std::string texto(nombre);
    std::replace(texto.begin(), texto.end(), '\\', '/');
    // A leading "/" would make the name absolute, and joining it would discard the folder. A name
    // of separators alone finds no other character and is erased whole.
    texto.erase(0, texto.find_first_not_of('/'));
    // A name never leaves its folder: the ".." that would climb above it are dropped.
    std::filesystem::path relativo;
    // Normalizing comes first so that inner ".." steps are resolved: "a/../b" becomes "b", where
    // merely dropping the ".." would give "a/b". What is left to drop are leading ones: "../../x"
    // becomes "x".
    for (const auto& parte : std::filesystem::path(texto).lexically_normal()) {
        if (parte != ".." && parte != "." && !parte.empty()) {
            relativo /= parte;
        }
    }
    return relativo.empty() ? carpeta : carpeta / relativo;
}

// The folders of a path as written, without empty or "." steps; ".." stays, so a path that climbs
// never matches one that does not.
std::vector<std::filesystem::path> Pasos(const std::filesystem::path& ruta) {
    std::vector<std::filesystem::path> pasos;
    for (const auto& paso : ruta) {
        if (!paso.empty() && paso != ".") {
            pasos.push_back(paso);
        }
    }
    return pasos;
}

}  // namespace

Directorios& Directorios::Instancia() {
    auto& unico = Unico();
    if (!unico) {
        singletons::RegistrarLiberacion(LiberarInstancia);
        // The pointer stays empty until the constructor ends, so nothing called from the
        // constructor may ask for Instancia: it would start a second construction.
        unico.reset(new Directorios());
    }
    return *unico;
}

// References got from Instancia or from the folder getters end here and must not be kept across a
// release.
void Directorios::LiberarInstancia() {
    if (Unico()) {
        Registro::LiberarInstancia();
        Unico().reset();
    }
}

Directorios::Directorios() {
    programa_ = plataforma::CarpetaEjecutable();
    // Relative folders, such as those of an empty command line, resolve against the current
    // folder, so this decides where they lie.
    plataforma::FijarCarpetaActual(programa_);

    const std::string_view linea = plataforma::LineaComandos();
    // For "/srv/Proyectos/Caso/a.xml" the project folder is "/srv/Proyectos/Caso", padre is
    // "/srv/Proyectos/" and the root is "/srv", which gives "/srv/Temporales" for the temporary
    // folder.
    const std::string_view proyecto = ParteCarpeta(linea);
    const std::string_view padre = ParteCarpeta(SinBarraFinal(proyecto));
    const std::filesystem::path raiz = Carpeta(ParteCarpeta(SinBarraFinal(padre)));
    proyecto_ = Carpeta(proyecto);
    proyectos_ = raiz / "Proyectos";
    libreriaCompartida_ = raiz / "Libreria";
    temporal_ = raiz / "Temporales";
    libreria_ = programa_ / "Libreria";

    std::string documentos;
    // The call fills the text as well as answering the flag, so documentos_ can only be built
    // after it.
    documentosValidos_ = Registro::Instancia().ObtenerDirectorioPersonal(documentos);
    documentos_ = Carpeta(documentos);

    meteorologia_ = programa_ / "Meteorologia";
}

bool Directorios::EnCarpetaProyectos() const {
    std::vector<std::filesystem::path> proyecto = Pasos(proyecto_);
    // A project folder "/srv/Proyectos/.." would pass the comparison below once its last step is
    // removed, although it lies outside; hence the test for "..".
    if (proyecto.empty() || proyecto.back() == "..") {
        return false;
    }
    // Without its last step the project folder must equal the projects folder:
    // "/srv/Proyectos/Caso" passes, "/srv/Otros/Caso" does not.
    proyecto.pop_back();
    return proyecto == Pasos(proyectos_);
}

std::filesystem::path Directorios::RutaLibreria(std::string_view nombre) const {
    return Unir(libreria_, nombre);
}

std::filesystem::path Directorios::RutaProyecto(std::string_view nombre) const {
    return Unir(proyecto_, nombre);
}

std::filesystem::path Directorios::RutaTemporal(std::string_view nombre) const {
    return Unir(temporal_, nombre);
}

std::filesystem::path Directorios::RutaProyectos(std::string_view nombre) const {
    return Unir(proyectos_, nombre);
}

std::filesystem::path Directorios::RutaImagen(std::string_view nombre) const {
    return Unir(programa_, nombre);
}

std::filesystem::path Directorios::RutaCarpeta(std::string_view nombre) const {
    return Unir(documentos_, nombre);
}

std::filesystem::path Directorios::RutaDocumentosProyecto(std::string_view nombre) const {
    return Unir(documentos_, nombre);
}
