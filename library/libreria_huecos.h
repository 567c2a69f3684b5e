#pragma once
// The opening-type libraries: kinds 0 "ListaAcrEstandar", 2 "ListaAcrUsuario", 3 "ListaPrograma".

#include "library/libreria_por_tipo.h"

class bdHuecos : public bdLibreriaPorTipo<bdHuecos> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaAcrEstandar"}, {2, "ListaAcrUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the GAP blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;
    // "Nombre" gives the list name; any other property leaves the text.
    virtual void NombreLibreria(std::string_view propiedad, std::string& texto) const;
};
