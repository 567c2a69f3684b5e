#pragma once
// The view through which the user defines the building-wide ventilation data: the ventilation
// groups, the technology and grille type of each group, the user's own grille types, and the
// defaults that floors and spaces inherit (use, group, air permeability of the opaque envelope).
// The group and grille buttons write into the building at once; "Aceptar" writes the three
// defaults and the ventilation flag; "Cancelar" puts back every value the dialog found.
//
// The dialog always opens on what the building holds, lists and defaults, also before the first
// "Aceptar": a list edited, or defaults accepted, while the dialog hid them would drop them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/controles.h"
#include "common/vista.h"
#include "model/usuarios_grupo.h"

class Edificio;

// The building's ventilation values that the dialog changes.
struct VentilacionEdificio {
    bool ventilacionActiva = false;
    std::string tipoEspaciosDefecto;
    std::string grupoEspaciosDefecto;
    float permOpacos = 0.0F;
    ListaTextos listaGrupos;
    ListaTextos listaGruposUsados;
    ListaTextos listaTecnologias;
    ListaTextos listaRejillas;
    ListaTextos listaRejillasUsadas;
    ListaTextos listaAsignacionesGrupos;
};

struct FormularioEdificio {
    ListaMarcas grupos;        // ListBox1: one selection, no ticks
    ListaMarcas tecnologias;   // CheckListBox1
    ListaMarcas rejillas;      // CheckListBox2
    Desplegable usoDefecto;    // ComboBox1
    Desplegable grupoDefecto;  // ComboBox2
    std::string permeabilidad = "0.0";
    // The panel that defines a grille type, with what was typed last.
    bool panelRejilla = false;
    // As typed, UTF-8: a character that Windows-1252 lacks must reach the check, not become '?'.
    std::string nombreRejilla = "Definido por usuario";
    std::string cRejilla = "0.00";
    std::string nRejilla = "0.00";
};

class VistaEdificio : public Vista {
  public:
    // `xml` is the project's XML file, whose block may keep floors and spaces that the model no
    // longer holds; none without a project.
    VistaEdificio(Edificio& edificio, const FabricaDialogo<VistaEdificio>& fabrica,
                  std::filesystem::path xml = {});
    ~VistaEdificio() override;

    int Mostrar() override;
    // Shows what the building holds, and keeps it for "Cancelar".
    void Rellenar() override;
    // Sets the ventilation flag and writes the defaults shown; refuses a permeability that is no
    // number. A list showing no item and a permeability left as shown keep the building's values.
    bool Aceptar() override;
    void Actualizar() override {}
    // "Cancelar", or the dialog closed: the building's values as the dialog found them, the
    // groups, grille types and assignments its buttons wrote included.
    void Cancelar();

    // The dialog's buttons and lists.
    void AnadirGrupo();  // "Añadir" under the groups
    // "Eliminar" under the groups: a group in use stays, and the message names who uses it. A
    // floor or space that the project's block keeps (removed in the geometry window only) uses
    // it too: "Guardar" keeps it naming the group. A group removed leaves the default-group list
    // as well, so "Aceptar" can never store it.
    void EliminarGrupo();
    void ElegirGrupo(int indice);
    void ElegirTecnologia(int indice);
    void ElegirRejilla(int indice);
    void AbrirPanelRejilla();  // "Añadir" under the grille types
    // The panel's "Aceptar": the grille type "name [C=..;n=..]", refused, naming the value, unless
    // the name keeps the name rule, holds no bracket and no character that Windows-1252 lacks,
    // and C and n are coefficients the engine can be given (reglas_ventilacion.h). True when it
    // was added.
    bool AceptarPanelRejilla();
    void CancelarPanelRejilla() { formulario_.panelRejilla = false; }
    void EliminarRejillas();  // "Eliminar" under the grille types
    // "Asignar Tecnología y Tipo de rejilla al grupo seleccionado". True when it assigned.
    bool AsignarSeleccion();

    void SincronizarGrupos();
    void SincronizarRejillas();
    // Named by the default group the dialog shows (the building's while it shows none), a floor
    // or a space, or a floor or space that the project's block keeps.
    bool GrupoEnUso(std::string_view nombre) const;
    bool RejillaEnUso(std::string_view nombre) const;
    // The group's technology and grille type; two empty texts without an assignment.
    std::pair<std::string, std::string> ObtenerAsignacion(std::string_view grupo) const;
    void AsignarGrupo(std::string_view grupo, std::string_view tecnologia,
                      std::string_view rejilla);

    FormularioEdificio& Formulario() { return formulario_; }

  private:
    void DesmarcarListas();
    std::optional<UsuarioGrupo> UsuarioDe(std::string_view grupo) const;

    // Why the group may not go; empty when nothing uses it.
    std::string MotivoGrupoEnUso(std::string_view grupo) const;

    Edificio& edificio_;
    std::filesystem::path xml_;
    FormularioEdificio formulario_;
    std::string permeabilidadMostrada_;
    VentilacionEdificio encontrada_;
    std::unique_ptr<DialogoVista> dialogo_;
};

// The name of a new group: the number of the last group named by a whole number plus one ("1"
// when there is none), passed over the names in use.
std::string NombreGrupoNuevo(const ListaTextos& grupos);
