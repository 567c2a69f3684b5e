#include "ventilation/archivo_en_memoria.h"

#include <cstdio>
#include <optional>

#include "common/mensajes_aerovia.h"
#include "platform/ficheros.h"

namespace {

void Informar(const std::string& plantilla, const std::filesystem::path& ruta) {
    std::string texto = plantilla;
    texto.replace(texto.find("%s"), 2, ruta.string());
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

}  // namespace

int TarchivoEnMemoria::Leer(const std::filesystem::path& ruta) {
    lineas_.clear();
    inicioBusqueda_ = 0;
    const std::optional<std::string> bytes = plataforma::LeerTextoCp1252(ruta);
    if (!bytes) {
        Informar("El archivo %s no existe", ruta);
    } else {
        std::size_t inicio = 0;
        while (inicio < bytes->size()) {
            const std::size_t fin = bytes->find('\n', inicio);
            std::string linea =
                bytes->substr(inicio, fin == std::string::npos ? fin : fin - inicio);
            if (!linea.empty() && linea.back() == '\r') {
                linea.pop_back();
            }
            if (fin != std::string::npos) {
                linea += '\n';
            }
            lineas_.push_back(std::move(linea));
            inicio = fin == std::string::npos ? bytes->size() : fin + 1;
        }
    }
    lineasCargadas_ = static_cast<int>(lineas_.size());
    return lineasCargadas_;
}

bool TarchivoEnMemoria::Escribir(const std::filesystem::path& ruta, bool anadir) {
    std::string texto;
    for (const std::string& linea : lineas_) {
        texto += linea;
    }
    texto = plataforma::ConFinesDeLineaCrLf(texto);
    std::FILE* fichero = std::fopen(ruta.c_str(), anadir ? "ab" : "wb");
    bool escrito = fichero != nullptr;
    if (fichero != nullptr) {
        escrito = std::fwrite(texto.data(), 1, texto.size(), fichero) == texto.size();
        escrito = std::fclose(fichero) == 0 && escrito;
    }
    if (!escrito) {
        Informar("El archivo %s no se ha podido abrir", ruta);
        return false;
    }
    lineas_.clear();
    return true;
}

void TarchivoEnMemoria::InsertarLinea(int indice, std::string texto) {
    const auto posicion = indice < 0 ? 0 : static_cast<std::size_t>(indice);
    lineas_.insert(
        lineas_.begin() + static_cast<std::ptrdiff_t>(std::min(posicion, lineas_.size())),
        std::move(texto));
}

int TarchivoEnMemoria::BuscarLinea(std::string_view texto) const {
    for (std::size_t i = static_cast<std::size_t>(inicioBusqueda_); i < lineas_.size(); ++i) {
        if (lineas_[i].find(texto) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool TarchivoEnMemoria::LeerLinea(int indice, std::string& linea) const {
    if (indice < 0 || indice >= lineasCargadas_ ||
        static_cast<std::size_t>(indice) >= lineas_.size()) {
        return false;
    }
    linea = lineas_[static_cast<std::size_t>(indice)];
    return true;
}
