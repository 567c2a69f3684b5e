#pragma once
// The opening-type libraries: kinds 0 "ListaAcrEstandar", 2 "ListaAcrUsuario", 3 "ListaPrograma".
// Each keeps the glazing and frame libraries its opening types are bound to: the ones it was made
// with, else those of its own kind. A user or project library first loads the standard frames and
// glazing from the catalogue, and binds the opening types it reads to them, so that one whose
// glazing or frame its own kind lacks copies it from there.

#include "library/libreria_acristalamientos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_por_tipo.h"

class bdHuecos : public bdLibreriaPorTipo<bdHuecos> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaAcrEstandar"}, {2, "ListaAcrUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // The library of the kind. One created here takes the given list name and, for kinds 2 and 3,
    // the given glazing and frame libraries.
    static bdHuecos* InstanciaConNombre(std::string_view nombre,
                                        bdAcristalamientos* acristalamientos, bdMarcos* marcos,
                                        int tipo);

    // Where this library's opening types find their glazing and frames.
    bdAcristalamientos* Acristalamientos() const;
    bdMarcos* Marcos() const;

    // Loads the GAP blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;
    // "Nombre" gives the list name; any other property leaves the text.
    virtual void NombreLibreria(std::string_view propiedad, std::string& texto) const;

    // Loads the catalogue's frames and glazing into the standard libraries.
    void CargarLibreriasCatalogo();

  protected:
    void AntesDeLeer(ObjetoBase& item) override;

  private:
    bdAcristalamientos* acristalamientos_ = nullptr;
    bdMarcos* marcos_ = nullptr;
    bdAcristalamientos* acristalamientosEstandar_ = nullptr;
    bdMarcos* marcosEstandar_ = nullptr;
};
