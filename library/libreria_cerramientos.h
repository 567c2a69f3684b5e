#pragma once
// The construction libraries: kinds 0 "ListaCerEstandar", 2 "ListaCerUsuario", 3 and 6
// "ListaPrograma". Each keeps the material library its constructions look their layers up in: the
// one it was made with, else the material library of its own kind. A user or project library first
// loads the standard materials from the catalogue, so that its constructions can complete their
// layers from there.

#include <functional>
#include <string_view>

#include "library/libreria_materiales.h"
#include "library/libreria_por_tipo.h"

class bdCerramientos : public bdLibreriaPorTipo<bdCerramientos> {
  public:
    // The limit thermal transmittance, in W/m2K, of an element class (0 facades, 1 roofs,
    // 2 floors) for a year band in the project's climate; 0 or less: no limit. The locality
    // service of the general data answers it.
    using LimiteTransmitancia = std::function<float(int clase, std::string_view anio)>;

    static constexpr ListaDeTipo kListas[] = {{0, "ListaCerEstandar"},
                                              {2, "ListaCerUsuario"},
                                              {3, "ListaPrograma"},
                                              {6, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // The library of the kind. One created here takes the given list name (kind 6 always
    // "ListaPrograma") and, for kinds 2, 3 and 6, the given material library.
    static bdCerramientos* InstanciaConNombre(std::string_view nombre, bdMateriales* materiales,
                                              int tipo);

    // Where this library's constructions find their materials.
    bdMateriales* Materiales() const;

    // Loads the LAYERS blocks; a name already held reads the first block of the name again.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Loads the catalogue's materials into the standard material library, which it remembers.
    void CargarMaterialesCatalogo();
    // Loads the catalogue's constructions into this library.
    void CargarCatalogo();
    // For the year bands "E" and "F" only: sizes the insulation of the facades, roofs and floors
    // valid in that band to the limit of their class, with the materials of the given library.
    void AjustarAislamientoPorZona(std::string_view anio, bdMateriales* materiales,
                                   const LimiteTransmitancia& limite);

  protected:
    // A user or project construction completes its materials from the standard ones while it
    // reads, and stays bound to this library's materials afterwards.
    void AntesDeLeer(ObjetoBase& item) override;
    void TrasLeer(ObjetoBase& item) override;

  private:
    bdMateriales* materiales_ = nullptr;
    bdMateriales* materialesEstandar_ = nullptr;
};
