#pragma once
// An advisory lock on a file beside the work it guards, so that two processes never do that work
// at once. The file is created when missing and removed when the lock is released; the system
// drops the lock of a process that ends, however it ends, so a file a crashed process left behind
// blocks nothing: the next one takes it.

#include <filesystem>
#include <string>

namespace plataforma {

class CerrojoFichero {
  public:
    enum class Resultado {
        Tomado,
        Ocupado,  // another process, or another lock of this one, holds it
        Error,    // the file cannot be made or locked (Error() says why)
    };

    CerrojoFichero() = default;
    ~CerrojoFichero() { Soltar(); }
    CerrojoFichero(const CerrojoFichero&) = delete;
    CerrojoFichero& operator=(const CerrojoFichero&) = delete;

    // Takes the lock without waiting, releasing any held before; when taken, the file holds
    // texto (who holds it). A link or anything but a regular file at the path is an error.
    Resultado Tomar(const std::filesystem::path& ruta, const std::string& texto);
    // Removes the file and releases the lock; nothing when none is held.
    void Soltar();

    bool Tomado() const { return descriptor_ >= 0; }
    // After Ocupado: what the holder wrote in the file (empty when it has not yet).
    const std::string& Ocupante() const { return ocupante_; }
    // After Error: the system's error number.
    int Error() const { return error_; }

  private:
    int descriptor_ = -1;
    std::filesystem::path ruta_;
    std::string ocupante_;
    int error_ = 0;
};

}  // namespace plataforma
