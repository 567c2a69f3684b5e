#include "platform/cerrojo_fichero.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace plataforma {

namespace {

// What the holder wrote, read through another descriptor of the same file.
std::string Contenido(int descriptor) {
    std::array<char, 256> bytes{};
    const ssize_t leidos = ::pread(descriptor, bytes.data(), bytes.size(), 0);
    return leidos > 0 ? std::string(bytes.data(), static_cast<std::size_t>(leidos)) : "";
}

}  // namespace

CerrojoFichero::Resultado CerrojoFichero::Tomar(const std::filesystem::path& ruta,
                                                const std::string& texto) {
    Soltar();
    ocupante_.clear();
    error_ = 0;
    // A holder that releases removes the file: one opened just before is no longer the lock, and
    // the next open makes the one that is. A few turns settle any race.
    for (int intento = 0; intento < 16; ++intento) {
        const int descriptor =
            ::open(ruta.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        if (descriptor < 0) {
            error_ = errno;
            return Resultado::Error;
        }
        struct stat propio {};
        const bool conEstado = ::fstat(descriptor, &propio) == 0;
        if (!conEstado || !S_ISREG(propio.st_mode)) {
            error_ = conEstado ? EINVAL : errno;
            ::close(descriptor);
            return Resultado::Error;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                ocupante_ = Contenido(descriptor);
                ::close(descriptor);
                return Resultado::Ocupado;
            }
            error_ = error;
            ::close(descriptor);
            return Resultado::Error;
        }
        struct stat enRuta {};
        if (::stat(ruta.c_str(), &enRuta) == 0 && enRuta.st_dev == propio.st_dev &&
            enRuta.st_ino == propio.st_ino) {
            if (::ftruncate(descriptor, 0) != 0 ||
                ::pwrite(descriptor, texto.data(), texto.size(), 0) !=
                    static_cast<ssize_t>(texto.size())) {
                error_ = errno != 0 ? errno : EIO;
                ::unlink(ruta.c_str());
                ::close(descriptor);
                return Resultado::Error;
            }
            descriptor_ = descriptor;
            ruta_ = ruta;
            return Resultado::Tomado;
        }
        ::close(descriptor);
    }
    error_ = EAGAIN;
    return Resultado::Error;
}

void CerrojoFichero::Soltar() {
    if (descriptor_ < 0) {
        return;
    }
    // Removed while still held: whoever opens the path next makes a new lock.
    ::unlink(ruta_.c_str());
    ::close(descriptor_);
    descriptor_ = -1;
    ruta_.clear();
}

}  // namespace plataforma
