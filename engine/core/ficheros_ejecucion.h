#pragma once
// The files one termadex run reads and the files it writes, from its six command-line fields.
// A run whose output is one of its inputs would empty that input before (or after) reading it,
// so the driver refuses it before anything is opened for writing. Files are compared as files
// (same device and inode, or the same canonical path), never as texts: "./a.inp", a link or a
// hard link name the same file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
// MismoFichero, or the same folder and names that differ only in letter case: the reader's case
// fallback opens one for the other, so writing either shadows or empties the other.
bool MismoFicheroParaElLector(const std::filesystem::path& a, const std::filesystem::path& b);

struct SalidaSobreEntrada {
    FicheroEjecucion salida;
    FicheroEjecucion entrada;
};
// The first output (in the order given) that is one of the inputs (MismoFicheroParaElLector).
std::optional<SalidaSobreEntrada> BuscarSalidaSobreEntrada(
    const std::vector<FicheroEjecucion>& entradas, const std::vector<FicheroEjecucion>& salidas);

// The fatal message naming both files and their fields.
std::string MensajeSalidaSobreEntrada(const SalidaSobreEntrada& s);

// The first two outputs that are one file (MismoFicheroParaElLector): one would be written over
// the other ("puentes.dat" as the results path corrupts both).
std::optional<SalidaSobreEntrada> BuscarSalidaSobreSalida(
    const std::vector<FicheroEjecucion>& salidas);
std::string MensajeSalidaSobreSalida(const SalidaSobreEntrada& s);

// The fatal message for a results path (field 4) no file can be written at: empty, ending in a
// separator, a folder, or in a folder that does not exist.
std::optional<std::string> ResultadosSinSitio(const std::string& resultados);

// The last bytes of a file, at most `maximo`, and whether they are all of it; nothing when it
// cannot be read. A file of any size costs no more than that.
struct FinalFichero {
    std::string bytes;
    bool entero = true;
};
std::optional<FinalFichero> LeerFinalFichero(const std::filesystem::path& ruta, std::size_t maximo);

// True for what an earlier run leaves in its results file: nothing, or text ending "CUMPLE"
// ("NO CUMPLE" included; blanks and line ends after it are allowed). `final` may be the last
// bytes of a longer file (`entero` false): blanks alone then are no outcome.
bool EsResultadoAnterior(std::string_view final, bool entero = true);
// How much of an existing results file is read to judge it: an outcome's last line fits.
inline constexpr std::size_t kFinalJuzgado = 4096;
// The fatal message for a results path (field 4) that holds some other file, as written or as
// the reader's case fallback finds it; judged from its last bytes only. With the project's and
// the results' fields swapped, the results path is the user's own project, which the run does
// not read: opening it would empty it, or make a twin that later runs read as the project.
std::optional<std::string> ResultadosAjenos(const std::string& resultados);

}  // namespace motor
