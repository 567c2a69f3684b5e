#pragma once
// The material libraries: kinds 0 "estandar", 2 "usuario", 3 "programa" and 6 "Solucion". Each
// material read from a file takes the library's list name as its "Nombre completo".

#include "library/libreria_por_tipo.h"

class bdMateriales : public bdLibreriaPorTipo<bdMateriales> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "estandar"}, {2, "usuario"}, {3, "programa"}, {6, "Solucion"}};
    static constexpr bool kVaciaLaRegistrada = true;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the MATERIAL blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLCalculo(std::ostream& salida) override;
};
