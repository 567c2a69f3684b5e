#pragma once
// What "Ayuda" does with the user guide (a PDF in the program's library): the desktop opens it
// through `xdg-open`, which with no PDF program only fails, on standard error, after trying
// browsers for some seconds. The window first asks the desktop's default program for PDF
// (`xdg-mime query default application/pdf`); without one it says so at once, and when
// `xdg-open` ends without opening the guide it says so then. Each message says where the guide is.

#include <filesystem>
#include <optional>
#include <string>

// How a desktop helper program ended: not started (missing), or its exit code and output.
struct FinDeProceso {
    bool arrancado = false;
    int codigo = 0;
    std::string salida;
};

// Before opening: the message to show instead (UTF-8) when there is no guide, or no program for
// PDF answered by the query; nothing when the guide is to be opened.
std::optional<std::string> AvisoAntesDeAbrirAyuda(const std::filesystem::path& guia,
                                                  bool existeGuia, const FinDeProceso& consulta);

// After `xdg-open` ended: the message (UTF-8) when it did not open the guide; nothing when it did.
std::optional<std::string> AvisoTrasAbrirAyuda(const std::filesystem::path& guia,
                                               const FinDeProceso& apertura);
