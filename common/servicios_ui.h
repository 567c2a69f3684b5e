#pragma once
// What the window's long work asks of the user interface. Headless, nothing happens; the desktop
// program installs its own services while its windows are open.

class ServiciosUI {
  public:
    virtual ~ServiciosUI() = default;

    // Lets the windows repaint during a long piece of work; user input waits until it ends.
    virtual void ProcesarMensajesPendientes() = 0;
};

// The services in use; ones that do nothing until services are installed.
ServiciosUI& ServiciosActuales();
// Not owned; null goes back to doing nothing. Forgotten when the singletons are released.
void PonerServiciosUI(ServiciosUI* servicios);
