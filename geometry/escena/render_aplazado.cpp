#include "geometry/escena/render_aplazado.h"

#include <utility>

RenderAplazado::RenderAplazado(Accion renderizar, std::function<void(Accion)> programar)
    : renderizar_(std::move(renderizar)), programar_(std::move(programar)) {}

void RenderAplazado::Pedir() {
    ++pedidos_;
    pendiente_ = true;
    if (programado_) {
        return;
    }
    programado_ = true;
    programar_([this] {
        programado_ = false;
        Atender();
    });
}

void RenderAplazado::Atender() {
    if (!pendiente_) {
        return;
    }
    pendiente_ = false;
    ++dibujados_;
    renderizar_();
}
