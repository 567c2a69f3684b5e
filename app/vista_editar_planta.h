#pragma once
// The view through which the user sets a floor's default use and ventilation group, which its
// spaces inherit at calculation time. Use and group go together: both "Ninguno" (the floor gives
// nothing) or neither. The assignment button writes at once; "Aceptar" writes nothing more.

#include <memory>

#include "app/listas_ventilacion.h"
#include "common/controles.h"
#include "common/vista.h"

class Planta;

struct FormularioPlanta {
    Desplegable uso;           // ComboBox1
    ListasVentilacion listas;  // the technology and grille lists are display only
};

class VistaEditarPlanta : public Vista {
  public:
    VistaEditarPlanta(Planta& planta, const FabricaDialogo<VistaEditarPlanta>& fabrica);
    ~VistaEditarPlanta() override;

    int Mostrar() override;
    void Rellenar() override;
    // Writes nothing; never refuses.
    bool Aceptar() override;
    void Actualizar() override {}

    // "Asignar Uso y Grupo por defecto...": refuses, with a warning, a use without a group or a
    // group without a use; otherwise AsignarVentilacion. True when it wrote.
    bool Asignar();
    void AsignarVentilacion();
    void ElegirGrupo(int indice);

    FormularioPlanta& Formulario() { return formulario_; }

  private:
    Planta& planta_;
    FormularioPlanta formulario_;
    std::unique_ptr<DialogoVista> dialogo_;
};
