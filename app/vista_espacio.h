#pragma once
// The view through which the user gives one space its ventilation data: its use, its ventilation
// group with the group's technology and grille (the grille may be chosen per space), and whether
// it refuses to inherit its floor's and building's data. The assignment button writes at once;
// "Aceptar" stores only "No heredar".
//
// Where no designed handling exists, a list without a selection reads as "Ninguno" when the
// assignment is written (the ventilation run then reports a grille without coefficients).

#include <memory>
#include <string>

#include "app/listas_ventilacion.h"
#include "common/controles.h"
#include "common/vista.h"

class Espacio;

struct FormularioEspacio {
    bool noHeredar = false;  // ckbNoHeredar
    Desplegable uso;         // ComboBox1: "Ninguno" and the five uses
    ListasVentilacion listas;
};

class VistaEspacio : public Vista {
  public:
    // Stores the general data's dwelling type as the building's "Tipo edificio", on every
    // opening, and makes the dialog.
    VistaEspacio(Espacio& espacio, const FabricaDialogo<VistaEspacio>& fabrica);
    ~VistaEspacio() override;

    int Mostrar() override;
    void Rellenar() override;
    // Stores "No heredar"; never refuses.
    bool Aceptar() override;
    void Actualizar() override {}

    // "Asignar Uso y Grupo de Ventilación de este espacio".
    void AsignarVentilacion();
    // Clicks on the group list and on the grille list.
    void ElegirGrupo(int indice);
    void ElegirRejilla(int indice);

    FormularioEspacio& Formulario() { return formulario_; }
    const std::string& TipoVivienda() const { return tipoVivienda_; }

  private:
    Espacio& espacio_;
    FormularioEspacio formulario_;
    std::string tipoVivienda_;
    std::unique_ptr<DialogoVista> dialogo_;
};

// The space uses the space and floor dialogs offer.
const ListaTextos& UsosEspacio();
