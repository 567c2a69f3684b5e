#pragma once
// Render requests coalesced. During long work (an import, a deletion, a generation) the scene asks
// for a frame after each element; drawing each would cost far more than the work itself. A
// request only marks a frame as due and, the first time, asks the event loop to call back once;
// the due frame is drawn then, so at most one frame is drawn per turn of the loop and one after
// the work ends, and what the user sees at the end is the same.
//
//   RenderAplazado render([&] { ventana->Render(); },
//                         [&](auto atender) { QMetaObject::invokeMethod(w, atender,
//                         Qt::QueuedConnection); });
//   render.Pedir();   // any number of times
//   ...               // the loop turns: one frame

#include <functional>

class RenderAplazado {
  public:
    using Accion = std::function<void()>;
    // `renderizar` draws one frame; `programar` has the event loop run its argument once, later.
    RenderAplazado(Accion renderizar, std::function<void(Accion)> programar);

    // A frame becomes due; the first request of a turn asks the loop for a call back.
    void Pedir();
    // Draws the due frame now, if there is one (for whoever needs the frame at once).
    void Atender();
    // A frame was drawn by someone else (the view's own render): nothing is due any longer.
    void Atendido() { pendiente_ = false; }

    bool Pendiente() const { return pendiente_; }
    int Pedidos() const { return pedidos_; }
    int Dibujados() const { return dibujados_; }

  private:
    Accion renderizar_;
    std::function<void(Accion)> programar_;
    bool pendiente_ = false;
    bool programado_ = false;
    int pedidos_ = 0;
    int dibujados_ = 0;
};
