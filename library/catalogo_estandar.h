#pragma once
// Reading the program's library files that several libraries load: the standard catalogue
// "BDCatalogo.BDC" above all. A file that is missing or cannot be read is reported with numbered
// message 0 and its path, once for the run however many libraries ask for it (the release of the
// singletons forgets it).

#include <filesystem>
#include <memory>

#include "common/leer_bdl.h"

// The whole file in a reader; null, after the report, when there is no text to read.
std::unique_ptr<LeerBDL> LeerFicheroLibreria(const std::filesystem::path& ruta);

// The standard catalogue of the program library folder.
std::unique_ptr<LeerBDL> LeerCatalogoEstandar();
