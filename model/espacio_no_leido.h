#pragma once
// A space of the building file that the import did not read, or read and could not place: the
// file still holds it, so a calculation would hand it to the engine without the geometry or the
// values the project means for it.

#include <string>

struct EspacioNoLeido {
    std::string nombre;  // as the file's header names it, Windows-1252
    std::string motivo;  // why, Windows-1252, as the error list words it
};
