/*
 * Two flags, one for a due frame and one for a callback already asked for, turn many requests into
 * few frames.
 */
#include "geometry/escena/render_aplazado.h"

#include <utility>

RenderAplazado::RenderAplazado(Accion renderizar, std::function<void(Accion)> programar,
                               Reloj reloj, double intervalo)
    : renderizar_(std::move(renderizar)),
      programar_(std::move(programar)),
      reloj_(std::move(reloj)),
      intervalo_(intervalo) {}

void RenderAplazado::Pedir() {
    ++pedidos_;
    if (!pendiente_) {
        pendiente_ = true;
        if (!hayFrame_ || reloj_() - desde_ > intervalo_) {
            desde_ = reloj_();  // a quiet view: the interval counts from this request
        }
    }
    if (!programado_) {
        programado_ = true;
        programar_([this] { AlGirar(); });
    }
}

void RenderAplazado::AlGirar() {
    programado_ = false;
    // A turn that comes too early draws nothing and asks for no other turn; the next Pedir does
    // that.
    if (pendiente_ && reloj_() - desde_ >= intervalo_) {
        Atender();
    }
}

void RenderAplazado::Atender() {
    if (!pendiente_) {
        return;
    }
    // Cleared before drawing, so a request made while the frame is being drawn stays due.
    Atendido();
    ++dibujados_;
    renderizar_();
}

void RenderAplazado::Atendido() {
    pendiente_ = false;
    hayFrame_ = true;
    desde_ = reloj_();
}
