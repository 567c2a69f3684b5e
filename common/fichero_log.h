#pragma once
// The error list of the model checks. Every check of an element reports the status of the
// element's category ("bien" or "mal") and a message per finding; after each report the whole
// file "Tessvo.log" is written again in the program's temporary folder (Windows-1252, CR LF), so
// it always shows the checks made so far: ten status lines, the heading of the list and the
// messages, sorted and each once (letter case ignored). Nothing reads it back.
//
// A command that reports many findings (an import, an export, a generation) holds one
// `FicheroLog::UnaEscritura` while it runs: the reports made meanwhile are written once, when the
// last one held ends, instead of the whole file once per finding.

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

class FicheroLog {
  public:
    // Created, with every category "bien" and no message, and written on the first call; its
    // release registered with the other singletons.
    static FicheroLog& Instancia();
    static void LiberarInstancia();

    // The folder service lives above this folder: the program's start-up installs its
    // temporary-folder path (Directorios::RutaTemporal), tests a folder of their own. Without
    // one the list writes no file. Forgotten when the singletons are released.
    using RutaTemporal = std::function<std::filesystem::path(std::string_view nombre)>;
    static void PonerRutaTemporal(RutaTemporal ruta);

    // "mal" (exactly) marks the category of the element kind, for the rest of the run; any other
    // status changes nothing. The file is written either way.
    void PonerEstado(int tipo, std::string_view estado);
    // A finding about an element of the kind, in Windows-1252; the list puts the kind's prefix
    // ("ESPACIO: " ...) in front of it and marks the kind's category "mal", so the header never
    // says "bien" above findings of its category.
    void AnadirError(int tipo, std::string_view texto);
    // Marks "mal" the category of the element that a BDL header names (`"P1" = FLOOR`, blanks
    // around it ignored): a finding about a value of that element, whatever kind lists it, is a
    // finding of its category. A header of a keyword without a category marks none. The file is
    // written when its header changes.
    void MarcarCabecera(std::string_view cabecera);
    // The findings listed so far, each counted once as the list keeps it.
    std::size_t NumeroMensajes() const { return mensajes_.size(); }
    // Where the file is written; empty without a temporary folder.
    std::filesystem::path RutaFichero() const;
    // Writes the file; one that cannot be opened shows message 0 with its name, and the next
    // report tries again. True when the file was written.
    bool Escribir() const;

    // While one lives, reports change the list but leave the file; when the last one ends the
    // file is written once if anything was reported. Scopes nest; the list may be released and
    // created again meanwhile.
    class UnaEscritura {
      public:
        UnaEscritura();
        ~UnaEscritura();
        UnaEscritura(const UnaEscritura&) = delete;
        UnaEscritura& operator=(const UnaEscritura&) = delete;
    };

  private:
    // Letter case ignored, in the locale's order, as the list sorts.
    struct OrdenLocal {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    FicheroLog();
    void Reiniciar();
    // "mal" for the kind's category; nothing for a kind without one. True when it changed.
    bool Marcar(int tipo);
    // Writes now, or once the scopes held end.
    void Actualizar();

    std::string nombreFichero_;
    std::array<std::string, 10> estados_;
    std::set<std::string, OrdenLocal> mensajes_;
    bool pendiente_ = false;
};
