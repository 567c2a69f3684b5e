#pragma once
// Envelope variant of the requirement check: the areas and conductances of the habitable zones'
// envelope, the distinct U values of the wall, roof and floor families, the vertical windows by
// glazing kind, and the summary with its result lines and messages.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/requisitos_formulas.h"

namespace motor {

// Where the check's findings go: result lines and recorded messages (condition, text, category).
struct SalidaRequisitos {
    std::function<void(const std::string&)> resultado;
    std::function<void(bool, const std::string&, int)> aviso;
};

// Distinct U values rounded to two decimals, in the order they were added.
struct FamiliaU {
    std::vector<float> valores;
    float maximo = 0.0F;

    void Anadir(float u);
    // "( 0.74 , 0.75 )"; an empty family reads "( 0.00 )".
    std::string Texto() const;
};

// Limits of the climate zone that the summary uses.
struct LimitesEnvolvente {
    float muros = 0.0F;
    float techumbres = 0.0F;
    float pisos = 0.0F;
    std::array<float, 3> porcentajeMaximo{};  // per glazing kind
    float transmitanciaPonderada = 0.0F;
    float porcentajePonderadoVentanas1 = 0.0F;
};

class ResumenEnvolvente {
  public:
    explicit ResumenEnvolvente(std::string codigoZona) : codigoZona_(std::move(codigoZona)) {}

    // Class 0: a wall to the outside (UA with exterior and interior films).
    void AnadirMuro(float area, float ua);
    // Class 1, vertical, counted as envelope: a party wall or a wall next to a non-habitable
    // zone (UA with interior films on both sides).
    void AnadirMuroInterior(float area, float ua);
    // Class 1, vertical, between two habitable zones of a "Bloque" building.
    void AnadirParticionBloque(float area);
    // Class 1 next to a non-habitable zone (U already reduced), and classes 2 and 3.
    void AnadirTechumbre(float u) { techumbres_.Anadir(u); }
    void AnadirPiso(float u) { pisos_.Anadir(u); }
    // Class 4, roof-like: records the roof-window message for the climate codes "3" to "7".
    void AnadirVentanaTecho(float area, float ua, const SalidaRequisitos& salida);
    // Class 4, vertical: sorted by U into the three glazing kinds.
    void AnadirVentanaVertical(float area, float ua);

    // After the pass: the percentages, shares, allowed percentages and the weighted U.
    void Cerrar();
    // The fourteen result lines and the messages on families and glazing percentages.
    void EscribirResumen(const LimitesEnvolvente& limites, const SalidaRequisitos& salida);

    const FamiliaU& Muros() const { return muros_; }
    float UPonderada() const { return uPonderada_; }
    float Porcentaje(int k) const { return p_[k]; }
    float Cuota(int k) const { return s_[k]; }
    float PorcentajeMaximo(int k) const { return m_[k]; }

  private:
    std::string codigoZona_;
    float aMuros_ = 0.0F;
    float aVentanas_ = 0.0F;
    float aBloque_ = 0.0F;
    std::array<float, 3> aTipo_{};
    float aTotal_ = 0.0F;
    float h_ = 0.0F;
    FamiliaU muros_;
    FamiliaU techumbres_;
    FamiliaU pisos_;
    std::array<float, 3> p_{};
    std::array<float, 3> s_{};
    std::array<float, 3> m_{};
    float uPonderada_ = 0.0F;
    bool cerrado_ = false;
};

}  // namespace motor
