#pragma once
// The view through which the user edits one wall, partition, ground-contact element or roof: its
// name, its kind of enclosure (the wall's group), its opaque construction and, for exterior walls
// and roofs, its opening type and window percentage. The lists come from the project's
// construction and opening-type libraries, valid for the general data's year band (and, for the
// dwelling types "Unifamiliar" and "Bloque", for that type).

#include <memory>
#include <string>
#include <string_view>

#include "common/controles.h"
#include "common/vista.h"

class Muro;

struct FormularioMuro {
    CampoTexto nombre;
    Desplegable tipo;  // "Tipo de Cerramiento", the wall's group
    PropiedadColor colorTipo = kColorNegro;
    Desplegable construccion;
    PropiedadColor colorConstruccion = kColorNegro;
    Desplegable huecos;
    PropiedadColor colorHuecos = kColorNegro;
    CampoTexto porcentaje;
    bool huecosHabilitados = false;  // opening type, percentage and their labels
};

class VistaMuro : public Vista {
  public:
    VistaMuro(Muro& muro, const FabricaDialogo<VistaMuro>& fabrica);
    ~VistaMuro() override;

    // Fills the dialog (all of it) and shows it.
    int Mostrar() override;
    void Rellenar() override {}
    // Enables the opening controls for exterior walls and roofs only.
    void Actualizar() override;
    // Stores name, construction, group and, where enabled, opening type and percentage; true
    // (the dialog stays open, what was stored stays) after a refusal.
    bool Aceptar() override;

    // The kind box changed: its constructions, as the list at opening holds them, none selected.
    void ActualizarConstrucciones();

    FormularioMuro& Formulario() { return formulario_; }

  private:
    // The full names the construction box offers for the kind, each once and sorted; for the
    // kind shown at opening, with the wall's own whatever the year band or dwelling type.
    ListaTextos Construcciones(std::string_view grupo) const;

    Muro& muro_;
    FormularioMuro formulario_;
    std::string construccionPropia_;  // full name of the wall's construction when shown
    std::string grupoAlAbrir_;        // the kind shown at opening
    std::unique_ptr<DialogoVista> dialogo_;
};

// The kinds of enclosure a wall of the kind code (and group) may take.
ListaTextos TiposCerramiento(int tipo, std::string_view grupo);
// The full names of the project's constructions of the group valid for the year band; for the
// dwelling types "Unifamiliar" and "Bloque", only those whose building types hold it.
ListaTextos ConstruccionesDeGrupo(std::string_view grupo, std::string_view anio,
                                  std::string_view tipoVivienda);
