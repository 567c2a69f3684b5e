#pragma once
// The project's change trackers. `Cambios` keeps four flags by display name: "Cambios" (the model
// was changed), "Calculado" (it counts as calculated) and the same two for the sibling program
// VANTORA, "Cambios Vantora" and "Calculado Vantora"; it reads and writes them as two BDL lines.
// `Cambios2` keeps the one flag "Cambios" of the main window's commands.

#include <ostream>
#include <string_view>

#include "common/objeto_base.h"

class Cambios : public ObjetoBase {
  public:
    // Created on the first call with every flag false; its release registered with the other
    // singletons.
    static Cambios& Instancia();
    static void LiberarInstancia();

    // Every flag false.
    void Reiniciar();
    // The flag of that name (exact, case counts); false for any other name.
    bool ObtenerEstado(std::string_view nombre) const;

    // "Cambios" set to true clears "Calculado"; "Calculado" sets "Cambios" to its opposite; the
    // VANTORA pair behaves alike. Any other name changes nothing.
    void PonerLogico(std::string_view nombre, bool valor) override;
    // "CAMBIO" and "CAMBIO-VANTORA": "SI" marks the pair changed; anything else, a missing key
    // included, marks it unchanged and calculated.
    void LeerDeBDL(LeerBDL& lector) override;
    // "$", then "CAMBIO = SI|NO" and "CAMBIO-VANTORA = SI|NO", NO only when unchanged and
    // calculated.
    void EscribirBDL(std::ostream& salida) override;

  private:
    Cambios();

    bool cambios_ = false;
    bool calculado_ = false;
    bool cambiosVantora_ = false;
    bool calculadoVantora_ = false;
};

class Cambios2 {
  public:
    // Created on the first call; it lives for the whole program (tests release it with the other
    // singletons).
    static Cambios2& Instancia();

    // Only the name "Cambios" (exact) sets the flag.
    void PonerLogico(std::string_view nombre, bool valor);
    bool ObtenerEstado(std::string_view nombre) const;

  private:
    Cambios2() = default;

    bool cambios_ = false;
};
