/*
 * Keeps a borrowed pointer to the installed services and hands out one shared do-nothing object
 * while it is null, so callers get a usable reference before installation and after a release.
 */
#include "common/servicios_ui.h"

#include "common/singletons.h"

namespace {

class SinInterfaz : public ServiciosUI {
  public:
    void ProcesarMensajesPendientes() override {}
};

ServiciosUI*& Instalados() {
    static ServiciosUI* instalados = nullptr;
    return instalados;
}

void OlvidarServicios() {
    Instalados() = nullptr;
}

}  // namespace

ServiciosUI& ServiciosActuales() {
    static SinInterfaz ninguno;
    return Instalados() != nullptr ? *Instalados() : ninguno;
}

void PonerServiciosUI(ServiciosUI* servicios) {
    singletons::RegistrarLiberacion(OlvidarServicios);
    Instalados() = servicios;
}
