#pragma once
// Render requests coalesced. During long work (an import, a deletion, a generation) the scene asks
// for a frame after each element, and the work lets the event loop turn between blocks so that
// the windows repaint; drawing a frame at every request, or at every turn, would cost far more
// than the work itself. A request only marks a frame as due. While work runs, a turn of the loop
// draws the due frame only once `intervalo` seconds have passed since the last frame (or since
// the first request after it), so the user sees progress a few times a second; when the loop has
// nothing left to do (the work ended, or a command's handler returned) the due frame is drawn at
// once. What the user sees at the end is the same; frames no one could see are not drawn.
//
//   RenderAplazado render(dibujar, programarEnElSiguienteGiro, reloj);
//   render.Pedir();        // any number of times
//   ...                    // a turn of the loop: a frame, if the interval has passed
//   render.Atender();      // the loop is idle: the due frame

#include <functional>

class RenderAplazado {
  public:
    using Accion = std::function<void()>;
    using Reloj = std::function<double()>;  // seconds, never going back
    static constexpr double kIntervalo = 0.25;

    // `renderizar` draws one frame; `programar` has the event loop run its argument once, at
    // its next turn; `reloj` tells the time.
    RenderAplazado(Accion renderizar, std::function<void(Accion)> programar, Reloj reloj,
                   double intervalo = kIntervalo);

    // A frame becomes due; the first request since the last turn asks the loop for a call back.
    void Pedir();
    // Draws the due frame now, if there is one: the loop is idle, or someone needs the frame.
    void Atender();
    // A frame was drawn by someone else (the view's own render): nothing is due any longer.
    void Atendido();

    bool Pendiente() const { return pendiente_; }
    int Pedidos() const { return pedidos_; }
    int Dibujados() const { return dibujados_; }

  private:
    void AlGirar();

    Accion renderizar_;
    std::function<void(Accion)> programar_;
    Reloj reloj_;
    double intervalo_;
    bool pendiente_ = false;
    bool programado_ = false;
    double desde_ = 0.0;  // the last frame, or the first request after it
    bool hayFrame_ = false;
    int pedidos_ = 0;
    int dibujados_ = 0;
};
