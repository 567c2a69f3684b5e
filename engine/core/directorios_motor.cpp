/*
 * Keeps one folder text per key for the whole process and builds file paths by joining texts.
 * Posicion turns a key into a slot for both storing and reading, so the two agree. Folders must be
 * stored before paths are asked for; until then Ruta answers the bare name.
 */
#include "engine/core/directorios_motor.h"

namespace motor {
namespace {

std::unique_ptr<Directorios>& Unica() {
    static std::unique_ptr<Directorios> instancia;
    return instancia;
}

int Posicion(std::string_view clave) {
    for (std::size_t i = 0; i < Directorios::kClaves.size(); ++i) {
        if (Directorios::kClaves[i] == clave) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

Directorios& Directorios::Instancia() {
    auto& instancia = Unica();
    if (!instancia) {
        instancia.reset(new Directorios());
    }
    return *instancia;
}

void Directorios::LiberarInstancia() {
    // References taken earlier from Instancia or Directorio dangle after this; the next Instancia
    // starts with empty folders.
    Unica().reset();
}

void Directorios::PonerDirectorio(std::string_view clave, std::string carpeta) {
    const int i = Posicion(clave);
    if (i >= 0) {
        carpetas_[static_cast<std::size_t>(i)] = std::move(carpeta);
    }
}

const std::string& Directorios::Directorio(std::string_view clave) const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string kVacia;
    const int i = Posicion(clave);
    return i >= 0 ? carpetas_[static_cast<std::size_t>(i)] : kVacia;
}

std::filesystem::path Directorios::Ruta(std::string_view clave, std::string_view nombre) const {
    return RutaEnCarpeta(Directorio(clave), nombre);
}

std::filesystem::path RutaEnCarpeta(std::string carpeta, std::string_view nombre) {
    // The name is appended as text: path's operator/ would let an absolute name drop the folder.
    if (!carpeta.empty() && carpeta.back() != '/' && carpeta.back() != '\\') {
        carpeta += '/';
    }
    return std::filesystem::path(carpeta + std::string(nombre));
}

std::string CarpetaDe(std::string_view ruta) {
    // "datos/a.txt" gives "datos/": with the separator kept, RutaEnCarpeta adds none.
    const std::size_t pos = ruta.find_last_of("/\\:");
    return pos == std::string_view::npos ? std::string() : std::string(ruta.substr(0, pos + 1));
}

}  // namespace motor
