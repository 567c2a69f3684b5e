/*
 * Finds, reads, fingerprints and writes files, reporting failure through return values. Reads go
 * through LeerFichero, which first lets ResolverRuta find a name spelled with other letter case;
 * the text readers then pass the bytes to the code page conversion, and Huella passes them to
 * HuellaDeBytes. EscribirFichero takes the path exactly as given, without that fallback.
 */
#include "platform/ficheros.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

#include "platform/codificacion.h"
#include "platform/textos.h"

namespace plataforma {

// Only the last component is matched without case; the folders before it must be spelled as they
// are on disk. If several entries match, the first one the directory listing yields wins, and that
// order is unspecified.
std::filesystem::path ResolverRuta(const std::filesystem::path& ruta) {
    std::error_code ec;
    if (ruta.empty() || std::filesystem::exists(ruta, ec)) {
        return ruta;
    }
    const std::filesystem::path carpeta =
        ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path(".");
    const std::string nombre = ruta.filename().string();
    // A folder that can't be opened or listed sets ec, which ends the search and returns the path
    // as written.
    for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        if (IgualesSinMayusculas(it->path().filename().string(), nombre)) {
            // A bare name stays bare, without the "./" used for the search.
            return ruta.has_parent_path() ? carpeta / it->path().filename() : it->path().filename();
        }
    }
    return ruta;
}

std::filesystem::path RutaEscrita(std::string_view texto) {
    std::string ruta(texto);
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
    return ruta;
}

bool ExisteFichero(const std::filesystem::path& ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ResolverRuta(ruta), ec);
}

std::optional<std::string> LeerFichero(const std::filesystem::path& ruta) {
    const std::filesystem::path real = ResolverRuta(ruta);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(real, ec)) {
        return std::nullopt;
    }
    std::ifstream f(real, std::ios::binary);
    if (!f) {
        return std::nullopt;
    }
    // One read of the size the file has now; a file that grows meanwhile is read to its end.
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(real, ec)), '\0');
    if (ec) {
        bytes.clear();
    }
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keeps what was really read, in case the file has shrunk since its size was taken.
    bytes.resize(static_cast<std::size_t>(f.gcount()));
    // The stream is still good only when the full size was read, so there may be more to take.
    if (f) {
        bytes.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // A short read sets the end and fail flags, which is no error here; only the bad flag is.
    if (f.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> LeerTextoCp1252(const std::filesystem::path& ruta) {
    std::optional<std::string> bytes = LeerFichero(ruta);
    if (bytes) {
        *bytes = Cp1252DeTextoFichero(std::move(*bytes));
    }
    return bytes;
}

std::optional<TextoFicheroCp1252> LeerTextoCp1252Comprobado(const std::filesystem::path& ruta) {
    std::optional<std::string> bytes = LeerFichero(ruta);
    if (!bytes) {
        return std::nullopt;
    }
    return LeerComoCp1252(std::move(*bytes));
}

std::optional<HuellaFichero> Huella(const std::filesystem::path& ruta) {
    const std::optional<std::string> bytes = LeerFichero(ruta);
    if (!bytes) {
        return std::nullopt;
    }
    return HuellaDeBytes(*bytes);
}

HuellaFichero HuellaDeBytes(std::string_view bytes) {
    // std::hash promises equal results only within one run of the program, so a fingerprint must
    // not be stored and compared in a later run.
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

int ErrorAlCrearEn(const std::filesystem::path& carpeta) {
    // mkstemp replaces the six X with the name it chose, so it needs a writable buffer, and unlink
    // later finds the real name there.
    std::string plantilla = (carpeta / ".prueba-XXXXXX").string();
    const int descriptor = ::mkstemp(plantilla.data());
    if (descriptor < 0) {
        return errno;
    }
    ::close(descriptor);
    ::unlink(plantilla.c_str());
    return 0;
}

// Takes an errno value such as the one ErrorAlCrearEn returns. Errors with the same meaning for
// the user share a sentence, and the rest get the system's own text.
std::string MotivoErrorFichero(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "no hay permiso para escribir en su carpeta";
        case EROFS:
            return "su carpeta est\xC3\xA1 en un disco de solo lectura";
        case ENOSPC:
        case EDQUOT:
            return "no queda sitio en el disco";
        case ELOOP:
            return "es un enlace";
        case EINVAL:
        case EISDIR:
            return "no es un fichero";
        case ENOENT:
        case ENOTDIR:
            return "su carpeta no existe";
        default:
            return std::strerror(error);
    }
}

bool EscribirFichero(const std::filesystem::path& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) {
        return false;
    }
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing explicitly flushes the buffer, so a write that fails only then, as on a full disk,
    // still shows in fail().
    f.close();
    return !f.fail();
}

std::filesystem::path CarpetaEjecutable() {
    std::error_code ec;
    // On Linux this link names the running program's file, whatever the current folder is.
    const std::filesystem::path ejecutable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : ejecutable.parent_path();
}

bool FijarCarpetaActual(const std::filesystem::path& carpeta) {
    if (carpeta.empty()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::current_path(carpeta, ec);
    return !ec;
}

std::string ConFinesDeLineaCrLf(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size() + texto.size() / 16);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Looks back one character to leave an existing pair alone: "a\nb\r\n" becomes
        // "a\r\nb\r\n". The test for i == 0 avoids reading before the start.
        if (texto[i] == '\n' && (i == 0 || texto[i - 1] != '\r')) {
            salida += '\r';
        }
        salida += texto[i];
    }
    return salida;
}

}  // namespace plataforma
