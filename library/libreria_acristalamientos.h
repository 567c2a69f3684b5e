#pragma once
// The glazing libraries: kinds 0 "ListaAcrEstandar", 2 "ListaAcrUsuario", 3 "ListaPrograma". An
// item taken out of one is handed to the caller, not destroyed.

#include "library/libreria_por_tipo.h"

class bdAcristalamientos : public bdLibreriaPorTipo<bdAcristalamientos> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaAcrEstandar"}, {2, "ListaAcrUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the GLASS-TYPE blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    // The library form, whatever the flag.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    void EscribirBDLCalculo(std::ostream& salida) override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* item) override;
};
