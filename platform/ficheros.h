#pragma once
// File helpers. The product family's files were written for a case-insensitive file system and
// name one file several ways ("BDCatalogo.BDC", "BDCatalogo.bdc"): a name that does not exist as written falls
// back to the one entry of its folder that matches it ignoring ASCII case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
// UTF-16 is converted (Cp1252DeTextoFichero); nothing when it cannot be read.
std::optional<std::string> LeerTextoCp1252(const std::filesystem::path& ruta);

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
