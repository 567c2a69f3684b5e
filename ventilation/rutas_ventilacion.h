#pragma once
// The files and folders of a ventilation run, as the main window keeps them.

#include <filesystem>

struct RutasVentilacion {
    std::filesystem::path proyectoBDL;  // the project folder plus "NewBDL_UMZ.INP"
    std::filesystem::path xml;          // the host's XML file given on the command line
    std::filesystem::path carpetaPrograma;
    std::filesystem::path carpetaLibreria;
    std::filesystem::path carpetaTemporal;  // empty outside the host's layout: no run then
    // The outside engine; empty for "KELVA" (else "KELVA.exe") in the program folder.
    std::filesystem::path motor;
};

// The path with its extension replaced (".OZMIRA", ".RES" ...).
std::filesystem::path ConExtension(std::filesystem::path ruta, const char* extension);
