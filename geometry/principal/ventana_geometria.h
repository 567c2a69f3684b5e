#pragma once
// The geometry window as its presenter and the application's controller reach it, whatever shows
// it: the Qt window in the program, a recording fake in tests. The presenter owns the window and
// keeps `forVentanaPrincipal` pointing at it while it exists.

class LeerBDL;

class VentanaGeometria {
  public:
    virtual ~VentanaGeometria() = default;

    // The project import into the window's model, tree and scene.
    virtual void ImportarBDL(LeerBDL& lector) = 0;
    virtual void btnVistaPlantaClick() = 0;
    virtual void HabilitarBotonesConstruccion(bool habilitar) = 0;
    virtual void RellenarArbol() = 0;
    // The project close: empties the model and the project's libraries.
    virtual void btnCerrarClick() = 0;
    // Runs just before the window is deleted; nothing to do so far.
    virtual void AntesDeDestruir() {}
};

// The open geometry window, or null. Forgotten when the singletons are released.
VentanaGeometria* forVentanaPrincipal();
void PonerVentanaPrincipal(VentanaGeometria* ventana);
