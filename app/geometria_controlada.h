#pragma once
// The geometry window as the application controller drives it: its presenter opens the window on
// the project's reader (operating-conditions library, import, tree), closes it, fills its tree
// again and shows its "Aceptar".

class LeerBDL;

class GeometriaControlada {
  public:
    virtual ~GeometriaControlada() = default;

    // Opens the window on the reader of the project file and imports the model into it.
    virtual void AbrirVentana(LeerBDL& lector) = 0;
    // Empties the model and closes the window; nothing without one.
    virtual void CerrarVentana() = 0;
    virtual bool HayVentana() const = 0;
    virtual void RellenarArbol() = 0;
    virtual void MostrarBotonAceptar() = 0;
};
