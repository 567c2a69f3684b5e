#pragma once
// The engine's folder registry: the folders of a run under three-letter keys, and the paths of
// files in the library folder ("Lib", the folder of the limit-tables file) and in the temporary
// folder ("Tmp", the folder of the results file). One instance per process, created on first use.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace motor {

class Directorios {
  public:
    // The keys, in slot order.
    static constexpr std::array<std::string_view, 14> kClaves = {"Per", "Img", "Lib", "Met", "Exe",
                                                                 "Fot", "Bin", "Pla", "Imt", "Tmp",
                                                                 "Res", "Doc", "Dat", "Hor"};

    // The registry, created on the first call (again after LiberarInstancia).
    static Directorios& Instancia();
    static void LiberarInstancia();

    // Stores the folder, unchanged, under the key; a key not in the table (the comparison is
    // case-sensitive) changes nothing.
    void PonerDirectorio(std::string_view clave, std::string carpeta);
    // The folder of the key; empty when never set or unknown.
    const std::string& Directorio(std::string_view clave) const;

    // The folder of the key followed by the name, even an absolute one (a separator is added only
    // when the folder lacks its final one); with an empty folder, the bare name (a path relative
    // to the current folder).
    std::filesystem::path Ruta(std::string_view clave, std::string_view nombre) const;
    std::filesystem::path RutaLibreria(std::string_view nombre) const {
        return Ruta("Lib", nombre);
    }
    std::filesystem::path RutaTemporal(std::string_view nombre) const {
        return Ruta("Tmp", nombre);
    }

  private:
    Directorios() = default;

    std::array<std::string, kClaves.size()> carpetas_;
};

// The folder followed by the name, as Directorios::Ruta builds it.
std::filesystem::path RutaEnCarpeta(std::string carpeta, std::string_view nombre);

// The folder of a path as the run registers it: the text up to and including its last "/", "\"
// or ":"; empty when it has none.
std::string CarpetaDe(std::string_view ruta);

}  // namespace motor
