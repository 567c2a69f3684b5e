#pragma once
// A library manager: the construction-catalogue libraries of one library kind (materials,
// constructions, glazing, frames, opening types, thermal bridges), which it creates under its own
// name, loads from a library file, empties, fills with the standard defaults and releases. The
// libraries are the process-wide ones of each class; the program keeps two managers, "Estandar"
// (kind 0, the catalogue "BDCatalogo.BDC") and "Programa" (kind 3, the project's libraries). A
// manager of kind 6 holds only materials and constructions.

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/objeto_base.h"

class bdAcristalamientos;
class bdCerramientos;
class bdHuecos;
class bdLibreria;
class bdMarcos;
class bdMateriales;
class bdPuentesTermicos;

class GestorBD : public ObjetoBase {
  public:
    // Takes the libraries of the kind, creating them under its name when they do not exist yet.
    GestorBD(std::string nombre, int tipoDeLibreria);
    // Releases its libraries (those still registered).
    ~GestorBD() override;
    GestorBD(const GestorBD&) = delete;
    GestorBD& operator=(const GestorBD&) = delete;

    // Loads a library file into its libraries; "TEMPLARY = STANDARD" in it marks the manager as
    // standard. A file that is missing or cannot be read is reported (once) and loads nothing.
    void CargarLibreria(const std::filesystem::path& ruta);
    // Removes and destroys the elements of every library it holds.
    void VaciarLibrerias();

    bdAcristalamientos* ObtenerAcristalamientos() const { return acristalamientos_; }
    bdMarcos* ObtenerMarcos() const { return marcos_; }
    bdHuecos* ObtenerHuecos() const { return huecos_; }

    // Into the project libraries (kind 3): a copy of every standard construction and opening type
    // marked as a default, with the materials, frames and glazing they name.
    void CrearElementosPorDefecto(const GestorBD& estandar);

    // TEMPLARY, then every library's blocks.
    void LeerDeBDL(LeerBDL& lector) override;
    // Its libraries as one section of a BDL file, in the three forms.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;

  private:
    void LeerTemplary(LeerBDL& lector);
    void CrearCerramientosPorDefecto();
    void CrearHuecosPorDefecto(const GestorBD& estandar);
    // The libraries it holds, in the order of the project and library writers.
    std::vector<bdLibreria*> Librerias() const;
    // The project and alternative sections, with the TEMPLARY line.
    void EscribirSeccion(std::ostream& salida, bool alternativo);

    int tipoGestor_;
    bdMateriales* materiales_ = nullptr;
    bdCerramientos* cerramientos_ = nullptr;
    bdAcristalamientos* acristalamientos_ = nullptr;
    bdMarcos* marcos_ = nullptr;
    bdHuecos* huecos_ = nullptr;
    bdPuentesTermicos* puentes_ = nullptr;
    std::array<std::uint64_t, 6> series_{};  // of the six libraries, in the order above
    bool estandar_ = false;
};
