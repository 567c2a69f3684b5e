#pragma once
// The geometry window's DXF open dialog. No command of the window uses it and nothing reads the
// file it answers.

#include <optional>
#include <string>

// Asks for a DXF file in the open dialog ("Archivos DXF (*.DXF)"): the chosen file, or none
// when the user cancels.
std::optional<std::string> abrirDXF();
