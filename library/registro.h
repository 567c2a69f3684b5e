#pragma once
// The registry service of the desktop program: the user's documents folder and the install folders
// of the family programs, read once from the settings file that stands for the Windows registry
// (platform/ajustes.h). One instance per process, created and released by the folder service
// (Directorios); nothing else uses it.
//
// Without a documents folder the program cannot run: the service shows the fatal message and ends
// the process through its environment's hook, before any family program is read.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ajustes.h"

namespace plataforma {
class ServicioMensajes;
}

// What the service reaches outside itself. The program sets it once at start-up; tests per case.
// Anything left unset takes its default.
struct EntornoRegistro {
    // The settings; by default the user's file (plataforma::Ajustes::DelUsuario).
    std::function<plataforma::Ajustes()> leerAjustes;
    // Where the fatal message goes; by default one line on standard error.
    plataforma::ServicioMensajes* mensajes = nullptr;
    // Ends the process after the fatal message, with the code given; must not return (a test's
    // hook throws). By default std::exit; should a hook return, std::exit follows all the same.
    std::function<void(int codigo)> terminar;
};

class Registro {
  public:
    static constexpr const char* kClaveCarpetasShell =
        "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    static constexpr const char* kValorPersonal = "Personal";
    static constexpr const char* kClaveVantoraGt = "HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTORA-GT";
    static constexpr const char* kClaveOrmindel = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel";
    static constexpr const char* kTextoSinDocumentos =
        "El registro no contiene la clave estandard para acceder al directorio Mis Documentos;\n"
        " la aplicación NOVEK requier esa información, consulte con su administrador";
    static constexpr const char* kTituloSinDocumentos = "Error Fatal";
    static constexpr int kCodigoSinDocumentos = 1;
    // A documents folder longer than this (in characters) is used, but reported as not valid.
    static constexpr std::size_t kLongitudMaximaDocumentos = 256;

    // The family programs whose install folders the service reads.
    enum class Programa { Pavex, Tw, Vantora, Jalvis, Novek };
    struct Instalacion {
        bool encontrado = false;
        std::filesystem::path carpeta;
    };

    // Replaces the environment (every member unset restores its default). The release of every
    // singleton restores the defaults too.
    static void PonerEntorno(EntornoRegistro entorno);

    // The service; the first call (again after LiberarInstancia) reads the settings, and ends the
    // process when they hold no documents folder.
    static Registro& Instancia();
    static void LiberarInstancia();

    // Copies the documents folder into carpeta; true when it is not empty and at most
    // kLongitudMaximaDocumentos characters long.
    bool ObtenerDirectorioPersonal(std::string& carpeta) const;

    // What was read of a family program; nothing else in the program reads these.
    const Instalacion& ObtenerInstalacion(Programa programa) const;
    bool VantoraGtEncontrado() const { return vantoraGt_; }

  private:
    Registro();

    std::string documentos_;
    std::array<Instalacion, 5> instalaciones_;
    bool vantoraGt_ = false;
};

// The fatal message naming the settings file where the documents folder was looked for (empty:
// no file could be named, its folders' variables being unset). Shown when the service reads the
// user's file; settings handed in by a hook have no file to name.
std::string TextoSinDocumentos(const std::filesystem::path& ajustes);
