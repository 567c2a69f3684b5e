#pragma once
// File helpers. The product family's files were written for a case-insensitive file system and
// name one file several ways ("BDCatalogo.BDC", "BDCatalogo.bdc"): a name that does not exist as
// written falls back to the one entry of its folder that matches it ignoring ASCII case.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codificacion.h"

namespace plataforma {

// The path as written when it exists, else the case-insensitive match in its folder, else the
// path unchanged.
std::filesystem::path ResolverRuta(const std::filesystem::path& ruta);

// A path as a user or a host program wrote it: its "\\" separators are "/" here.
std::filesystem::path RutaEscrita(std::string_view texto);

// True for an existing regular file (not a folder), after the case fallback.
bool ExisteFichero(const std::filesystem::path& ruta);

// The whole file as bytes, after the case fallback; nothing when it cannot be read.
std::optional<std::string> LeerFichero(const std::filesystem::path& ruta);
// A text file of the Windows-1252 family (BDL, library, project copy) as those bytes: one saved in
// UTF-16 or UTF-8 is converted (LeerComoCp1252); nothing when it cannot be read.
std::optional<std::string> LeerTextoCp1252(const std::filesystem::path& ruta);
// The same, with the first character the code page lacks, for a reader that must refuse it.
std::optional<TextoFicheroCp1252> LeerTextoCp1252Comprobado(const std::filesystem::path& ruta);

// What a file holds, to tell whether another program wrote it since it was read: its size and a
// digest of its bytes. Nothing for a file that cannot be read.
struct HuellaFichero {
    std::size_t tamano = 0;
    std::size_t resumen = 0;
    friend bool operator==(const HuellaFichero&, const HuellaFichero&) = default;
};
std::optional<HuellaFichero> Huella(const std::filesystem::path& ruta);
// That of the bytes a file held when read.
HuellaFichero HuellaDeBytes(std::string_view bytes);

// Zero when a new file can be made in the folder (tried with one of a name no one uses, removed
// at once), else the system's error number.
int ErrorAlCrearEn(const std::filesystem::path& carpeta);

// Why a file could not be made or written, for a message (UTF-8): the system's error in words.
std::string MotivoErrorFichero(int error);

// Writes the bytes as they are; false when the file cannot be written.
bool EscribirFichero(const std::filesystem::path& ruta, const std::string& bytes);

// The folder of the running executable; empty when it cannot be found.
std::filesystem::path CarpetaEjecutable();

// Makes the folder the process's current folder; an empty folder or one that cannot be entered
// changes nothing (false).
bool FijarCarpetaActual(const std::filesystem::path& carpeta);

// Turns "\n" line ends into "\r\n" (an existing "\r\n" is kept), as text mode did on Windows.
std::string ConFinesDeLineaCrLf(const std::string& texto);

}  // namespace plataforma
