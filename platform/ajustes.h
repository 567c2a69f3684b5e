#pragma once
// The settings that the product family keeps in the Windows registry, read here from an INI
// file: one section per key path, named as the registry names it
// ("HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"), one
// "name=value" line per value. Key paths and value names compare ignoring ASCII case, as the
// registry's do; subkey names are answered as the file spells them.
//
// The file is UTF-8, with LF or CR LF line ends. Blank lines and lines starting with ";" or "#"
// are comments; lines before the first section, and lines with neither brackets nor "=", are
// ignored. Names and values lose their surrounding blanks, and a value one pair of surrounding
// double quotes. A section named twice continues the first; a value named twice keeps the last.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {

class Ajustes {
  public:
    // No settings: no key exists, every value reads as empty.
    Ajustes() = default;

    static Ajustes DeTexto(std::string_view texto);
    // A file that is missing or cannot be read gives no settings.
    static Ajustes DeFichero(const std::filesystem::path& ruta);
    // The user's settings file, RutaAjustesUsuario().
    static Ajustes DelUsuario();

    // True when the key has a section of its own or below it (a registry key with subkeys only
    // exists too).
    bool ExisteClave(std::string_view clave) const;
    // The value of that name in the key's section; empty when either is missing.
    std::string LeerTexto(std::string_view clave, std::string_view nombre) const;
    // The names of the key's direct subkeys, each once, in the order of their first section.
    std::vector<std::string> Subclaves(std::string_view clave) const;

  private:
    struct Valor {
        std::string nombre;
        std::string texto;
    };
    struct Seccion {
        std::string clave;
        std::vector<Valor> valores;
    };

    const Seccion* BuscarSeccion(std::string_view clave) const;

    std::vector<Seccion> secciones_;
};

// $XDG_CONFIG_HOME/aerovia/registro.ini when that variable holds an absolute path, else
// $HOME/.config/aerovia/registro.ini; empty when neither is set.
std::filesystem::path RutaAjustesUsuario();

}  // namespace plataforma
