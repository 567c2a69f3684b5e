/*
 * Reads library files into readers and turns a failed read into a null answer with a message. A
 * set of lower-case paths, emptied when the singletons are released, remembers which failures were
 * already shown.
 */
#include "library/catalogo_estandar.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "common/singletons.h"
#include "library/directorios.h"

namespace {

// Paths in small letters: the libraries spell the catalogue's name in more than one way.
std::set<std::string>& Informados() {
    static std::set<std::string> informados;
    return informados;
}

void Olvidar() {
    Informados().clear();
}

}  // namespace

std::unique_ptr<LeerBDL> LeerFicheroLibreria(const std::filesystem::path& ruta) {
    auto lector = std::make_unique<LeerBDL>(ruta, OpcionesLectorAerovia());
    if (lector->Contenido() != nullptr) {
        return lector;
    }
    singletons::RegistrarLiberacion(Olvidar);
    // Only the key is lower-cased, the message keeps the path as given: "BDCatalogo.BDC" and
    // "BDCATALOGO.BDC" in one folder share a single report.
    std::string clave = ruta.string();
    std::transform(clave.begin(), clave.end(), clave.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Informados().insert(clave).second) {
        Error::Instancia().Mostrar(0, ruta.string());
    }
    return nullptr;
}

std::unique_ptr<LeerBDL> LeerCatalogoEstandar() {
    return LeerFicheroLibreria(Directorios::Instancia().RutaLibreria("BDCATALOGO.BDC"));
}
