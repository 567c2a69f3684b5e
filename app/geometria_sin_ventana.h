#pragma once
// The geometry window's work for the controller without the window itself: the operating
// conditions read, the model imported into the window's state, the element tree filled. Tests
// drive the controller through it.

#include <memory>

#include "app/geometria_controlada.h"
#include "geometry/principal/estado_ventana_principal.h"

class GeometriaSinVentana : public GeometriaControlada {
  public:
    void AbrirVentana(LeerBDL& lector) override;
    void CerrarVentana() override;
    bool HayVentana() const override { return estado_ != nullptr; }
    void RellenarArbol() override;
    void MostrarBotonAceptar() override { botonAceptarVisible_ = true; }

    // The state of the open window; null without one.
    EstadoVentanaPrincipal* Estado() { return estado_.get(); }
    bool BotonAceptarVisible() const { return botonAceptarVisible_; }
    int ArbolesRellenados() const { return arbolesRellenados_; }

  private:
    std::unique_ptr<EstadoVentanaPrincipal> estado_;
    bool botonAceptarVisible_ = false;
    int arbolesRellenados_ = 0;
};
