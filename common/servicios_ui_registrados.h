#pragma once
// UI services that count what was asked of them, for the tests of long work and commands.
//
//   ServiciosUIRegistrados servicios;
//   servicios.ficheroElegido = "/tmp/x.cte";   // the dialogs' answer; nothing: cancel
//   PonerServiciosUI(&servicios);   // forgotten again by singletons::LiberarTodos()

#include <optional>
#include <string>
#include <vector>

#include "common/servicios_ui.h"

class ServiciosUIRegistrados : public ServiciosUI {
  public:
    void ProcesarMensajesPendientes() override { ++mensajesProcesados; }
    std::optional<std::string> PedirFicheroGuardar(const DialogoGuardar& dialogo) override {
        dialogosGuardar.push_back(dialogo);
        return ficheroElegido;
    }
    std::optional<std::string> PedirFicheroAbrir(const DialogoAbrir& dialogo) override {
        dialogosAbrir.push_back(dialogo);
        return ficheroElegido;
    }

    int mensajesProcesados = 0;
    std::vector<DialogoGuardar> dialogosGuardar;
    std::vector<DialogoAbrir> dialogosAbrir;
    std::optional<std::string> ficheroElegido;
};
