#pragma once
// The files one termadex run reads and the files it writes, from its six command-line fields.
// A run whose output is one of its inputs would empty that input before (or after) reading it,
// so the driver refuses it before anything is opened for writing. Files are compared as files
// (same device and inode, or the same canonical path), never as texts: "./a.inp", a link or a
// hard link name the same file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace motor {

struct FicheroEjecucion {
    std::string papel;  // how messages name it, with the field it comes from (Windows-1252)
    std::filesystem::path ruta;
};

// Project, weather, limit tables, defaults, and the catalogue and glass library read from the
// limit tables' folder; each as the reader finds it (case fallback included).
std::vector<FicheroEjecucion> EntradasEjecucion(const std::vector<std::string>& campos);
// Results, "Error.log" and "Particio.dat" in the results' folder, "puentes.dat" and
// "parametrosTermadex.log" in the current folder.
std::vector<FicheroEjecucion> SalidasEjecucion(const std::vector<std::string>& campos);

// True when both paths name one existing file, or have the same canonical form. An empty path
// names no file.
bool MismoFichero(const std::filesystem::path& a, const std::filesystem::path& b);

struct SalidaSobreEntrada {
    FicheroEjecucion salida;
    FicheroEjecucion entrada;
};
// The first output (in the order given) that is one of the inputs.
std::optional<SalidaSobreEntrada> BuscarSalidaSobreEntrada(
    const std::vector<FicheroEjecucion>& entradas, const std::vector<FicheroEjecucion>& salidas);

// The fatal message naming both files and their fields.
std::string MensajeSalidaSobreEntrada(const SalidaSobreEntrada& s);

}  // namespace motor
