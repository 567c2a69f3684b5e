#pragma once
// The thermal-bridge libraries of kinds 0, 2 and 3. They have no list name of their own: the first
// request of a kind names its library (InstanciaConNombre).

#include "library/libreria_por_tipo.h"

class bdPuentesTermicos : public bdLibreriaPorTipo<bdPuentesTermicos> {
  public:
    static constexpr ListaDeTipo kListas[] = {{0, ""}, {2, ""}, {3, ""}};
    static constexpr bool kVaciaLaRegistrada = false;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the BRIDGE blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    // Each bridge in its own block form.
    void EscribirBDL(std::ostream& salida) override;

  private:
    using bdLibreriaPorTipo::Instancia;
};
