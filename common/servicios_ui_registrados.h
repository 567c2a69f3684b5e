#pragma once
// UI services that count what was asked of them, for the tests of long work.
//
//   ServiciosUIRegistrados servicios;
//   PonerServiciosUI(&servicios);   // forgotten again by singletons::LiberarTodos()

#include "common/servicios_ui.h"

class ServiciosUIRegistrados : public ServiciosUI {
  public:
    void ProcesarMensajesPendientes() override { ++mensajesProcesados; }

    int mensajesProcesados = 0;
};
