#pragma once
// What the application controller asks of the main window: its caption, and the geometry
// window's "Aceptar" shown once the project is in.

#include <string>

class VentanaAplicacion {
  public:
    virtual ~VentanaAplicacion() = default;

    virtual void PonerTitulo(const std::string& titulo) = 0;
    virtual void MostrarAceptarGeometria() = 0;
};
