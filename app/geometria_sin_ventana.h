#pragma once
// The geometry window's work without the window itself: the model imported into the window's
// state, the element tree filled, the project closed. Tests drive the controller through it.

#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/ventana_geometria.h"

class GeometriaSinVentana : public VentanaGeometria {
  public:
    void ImportarBDL(LeerBDL& lector) override;
    void btnVistaPlantaClick() override {}
    void HabilitarBotonesConstruccion(bool habilitar) override { (void)habilitar; }
    void RellenarArbol() override;
    void btnCerrarClick() override;

    EstadoVentanaPrincipal& Estado() { return estado_; }
    int ArbolesRellenados() const { return arbolesRellenados_; }

  private:
    EstadoVentanaPrincipal estado_;
    int arbolesRellenados_ = 0;
};
