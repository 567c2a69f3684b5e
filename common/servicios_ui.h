#pragma once
// What the window's commands ask of the user interface. Headless, nothing happens and every
// dialog is cancelled; the desktop program installs its own services while its windows are open.

#include <filesystem>
#include <optional>
#include <string>

// A save dialog as a command sets it up.
struct DialogoGuardar {
    std::string titulo;
    std::string filtro;     // "Descripción (*.ext)|*.EXT"
    std::string extension;  // added to a name typed without one
    std::filesystem::path carpetaInicial;
    std::string nombreFichero;  // offered in the dialog
};

// An open dialog as a command sets it up.
struct DialogoAbrir {
    std::string titulo;
    std::string filtro;  // "Descripción (*.ext)|*.EXT"
    std::filesystem::path carpetaInicial;
};

class ServiciosUI {
  public:
    virtual ~ServiciosUI() = default;

    // Lets the windows repaint during a long piece of work; user input waits until it ends.
    virtual void ProcesarMensajesPendientes() = 0;
    // For work during which nothing clicked may be carried out, not even afterwards: while on,
    // the turns drop the user's input instead of keeping it waiting; turning it off drops what
    // came since the last turn.
    virtual void DescartarEntrada(bool descartar) { (void)descartar; }
    // Shows the save dialog modally: the chosen file, or nothing when the user cancels. An
    // existing file is not asked about. Without a user interface every dialog is cancelled.
    virtual std::optional<std::string> PedirFicheroGuardar(const DialogoGuardar& dialogo) {
        (void)dialogo;
        return std::nullopt;
    }
    // Shows the open dialog modally: the chosen existing file, or nothing when the user cancels.
    virtual std::optional<std::string> PedirFicheroAbrir(const DialogoAbrir& dialogo) {
        (void)dialogo;
        return std::nullopt;
    }
};

// The services in use; ones that do nothing until services are installed.
ServiciosUI& ServiciosActuales();
// Not owned; null goes back to doing nothing. Forgotten when the singletons are released.
void PonerServiciosUI(ServiciosUI* servicios);
