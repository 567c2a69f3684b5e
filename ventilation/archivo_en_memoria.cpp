/*
 * Loads a text file into a list of lines, lets callers search and extend it, and writes it back
 * with CR LF line ends. LeerOMotivo does the loading and returns the reason for a failure; Leer
 * wraps it and shows that reason. The count taken at load is kept apart from the list, so
 * insertions change what is written but not the limit LeerLinea applies.
 */
#include "ventilation/archivo_en_memoria.h"

#include <cstdio>
#include <optional>

#include "common/mensajes_aerovia.h"
#include "platform/ficheros.h"

namespace {

// The template must hold %s, since replace throws when find returns npos.
std::string ConRuta(const std::string& plantilla, const std::filesystem::path& ruta) {
    std::string texto = plantilla;
    texto.replace(texto.find("%s"), 2, ruta.string());
    return texto;
}

void Informar(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

}  // namespace

int TarchivoEnMemoria::Leer(const std::filesystem::path& ruta) {
    if (const std::string motivo = LeerOMotivo(ruta); !motivo.empty()) {
        Informar(motivo);
    }
    return lineasCargadas_;
}

std::string TarchivoEnMemoria::LeerOMotivo(const std::filesystem::path& ruta) {
    // The state is reset before the file is opened, so a failed load leaves no lines and a count
    // of zero.
    lineas_.clear();
    inicioBusqueda_ = 0;
    lineasCargadas_ = 0;
    const std::optional<plataforma::TextoFicheroCp1252> bytes =
        plataforma::LeerTextoCp1252Comprobado(ruta);
    if (!bytes) {
        return ConRuta("El archivo %s no existe", ruta);
    }
    // Written with a '?' the engine would read another name.
    if (bytes->sinForma) {
        return ConRuta("El archivo %s no se puede leer: ", ruta) +
               plataforma::DescribirSinCp1252(*bytes->sinForma) + ".";
    }
    const std::string& texto = bytes->texto;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        // A file holding a, CR, LF, b gives two lines, "a" with its line feed and "b" without one.
        std::string linea = texto.substr(inicio, fin == std::string::npos ? fin : fin - inicio);
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        if (fin != std::string::npos) {
            linea += '\n';
        }
        lineas_.push_back(std::move(linea));
        inicio = fin == std::string::npos ? texto.size() : fin + 1;
    }
    lineasCargadas_ = static_cast<int>(lineas_.size());
    return {};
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
        // fclose stands first so that the file is closed even after a short write. Its result
        // counts because buffered bytes may reach the disk only then.
        escrito = std::fclose(fichero) == 0 && escrito;
    }
    if (!escrito) {
        Informar(ConRuta("El archivo %s no se ha podido abrir", ruta));
        return false;
    }
    lineas_.clear();
    return true;
}

void TarchivoEnMemoria::InsertarLinea(int indice, std::string texto) {
    // A negative index inserts at the front.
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
    // Both limits are needed: after Escribir the list is empty while the loaded count stays.
    if (indice < 0 || indice >= lineasCargadas_ ||
        static_cast<std::size_t>(indice) >= lineas_.size()) {
        return false;
    }
    linea = lineas_[static_cast<std::size_t>(indice)];
    return true;
}
