#pragma once
// The frame libraries: kinds 0 "ListaMarEstandar", 2 "ListaMarUsuario", 3 "ListaPrograma".

#include "library/libreria_por_tipo.h"

class bdMarcos : public bdLibreriaPorTipo<bdMarcos> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaMarEstandar"}, {2, "ListaMarUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the NAME-FRAME blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
};
