#pragma once
// The program's message boxes and user-interface services over Qt: boxes with the program's captions
// and Spanish buttons, repaints without user input during long work (input kept waiting, or
// dropped), the save and open dialogs.

#include <QWidget>

#include "common/cadencia.h"
#include "common/servicios_ui.h"
#include "platform/mensajes.h"

class MensajesQt : public plataforma::ServicioMensajes {
  public:
    plataforma::Respuesta Mostrar(const std::string& texto, const std::string& titulo,
                                  plataforma::Botones botones = plataforma::Botones::Aceptar,
                                  plataforma::Icono icono = plataforma::Icono::Ninguno) override;
};

class ServiciosUIQt : public ServiciosUI {
  public:
    // Seconds between two turns of the event loop during long work (25 a second).
    static constexpr double kEntreGiros = 0.04;

    explicit ServiciosUIQt(Cadencia::Reloj reloj = SegundosMonotonos);

    // Turns the loop without user input, unless it turned less than kEntreGiros ago.
    void ProcesarMensajesPendientes() override;
    void DescartarEntrada(bool descartar) override;
    std::optional<std::string> PedirFicheroGuardar(const DialogoGuardar& dialogo) override;
    std::optional<std::string> PedirFicheroAbrir(const DialogoAbrir& dialogo) override;

  private:
    Cadencia giros_;
    bool descartar_ = false;
};
