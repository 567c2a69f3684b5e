#pragma once
// The desktop program's folder service: every file that the program reads or writes is found
// through it. The one instance derives, when it is created:
// - the program folder (the running executable's), which it makes the current folder, and below
//   it the program's library folder "Libreria" and weather folder "Meteorologia";
// - from the command-line path (plataforma::LineaComandos) the project folder (the folder of the
//   project file) and the root folder two levels above it, which holds the projects folder
//   "Proyectos", the temporary folder "Temporales" and the shared library folder "Libreria";
// - the user's documents folder, from the registry service (which ends the process without one).
// The folders never change while the instance lives; after LiberarInstancia the next Instancia
// reads the command line and the settings anew.
//
// The project folders follow the command-line text, "/" being the separator: the folder part of a
// text runs up to and including its last "/", and a text without one has an empty folder part. An
// empty folder is the current folder, that is the program folder: an empty command line gives the
// project folder "" and the temporary folder "Temporales", and so does a project file one level
// below "/" (whose root folder is "", as the drive of "C:\Caso\x.xml" was the root there).

#include <filesystem>
#include <string_view>

class Directorios {
  public:
    // Created on the first call, its release registered with the other singletons.
    static Directorios& Instancia();
    // Releases the registry service and the folder service; nothing when none exists.
    static void LiberarInstancia();

    // The path of a file in a folder. The name may hold sub-folders, separated by "/" or "\"; it
    // always stays below the folder (its leading separators are dropped), and an empty name gives
    // the folder itself.
    std::filesystem::path RutaLibreria(std::string_view nombre) const;   // program library
    std::filesystem::path RutaProyecto(std::string_view nombre) const;   // project folder
    std::filesystem::path RutaTemporal(std::string_view nombre) const;   // temporary folder
    std::filesystem::path RutaProyectos(std::string_view nombre) const;  // projects folder
    // The program folder: the project folder, absolute for any project the host opens, cannot
    // follow it.
    std::filesystem::path RutaImagen(std::string_view nombre) const;
    std::filesystem::path RutaCarpeta(std::string_view nombre) const;  // documents folder
    // The documents folder, for the same reason.
    std::filesystem::path RutaDocumentosProyecto(std::string_view nombre) const;

    // Whether the project folder lies in the projects folder, as the host lays a project out
    // ("<root>/Proyectos/<project>/"): only then are the root and its temporary folder the host's,
    // and not a folder above what the user handed over.
    bool EnCarpetaProyectos() const;

    // Folders that no path operation serves.
    const std::filesystem::path& CarpetaMeteorologia() const { return meteorologia_; }
    const std::filesystem::path& CarpetaLibreriaCompartida() const { return libreriaCompartida_; }
    // False when the documents folder is longer than the registry service accepts (it is used
    // all the same).
    bool DocumentosValidos() const { return documentosValidos_; }

  private:
    Directorios();

    std::filesystem::path programa_;
    std::filesystem::path libreria_;
    std::filesystem::path meteorologia_;
    std::filesystem::path proyecto_;
    std::filesystem::path proyectos_;
    std::filesystem::path temporal_;
    std::filesystem::path libreriaCompartida_;
    std::filesystem::path documentos_;
    bool documentosValidos_ = true;
};
