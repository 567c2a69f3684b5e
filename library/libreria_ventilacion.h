#pragma once
// The ventilation-element libraries: kinds 0 "ListaAcrEstandar", 2 "ListaAcrUsuario", 3
// "ListaPrograma". The program has no class for their items, so they stay empty; an item taken out
// of one is handed to the caller, not destroyed.

#include "library/libreria_por_tipo.h"

class bdVentilacion : public bdLibreriaPorTipo<bdVentilacion> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaAcrEstandar"}, {2, "ListaAcrUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = false;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the VENTILATION-ELEMENT blocks into items of a kind without a class: nothing.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* item) override;
};
