#pragma once
// A day schedule: 24 hourly values of one type, and the profile slot it asks for in an annual
// schedule. Day schedules exist only while annual schedules are read (their library is emptied
// afterwards); annual schedules copy what they need.
//
// Properties by display name: "Tipo" (text), "Indice" (integer), "Valores" (24 texts). Other
// names leave the out-value as it was.

#include <array>
#include <string>
#include <string_view>

#include "common/objeto_base.h"
#include "schedules/tipo_horario.h"

class HorarioDiario : public ObjetoBase {
  public:
    static constexpr int kHoras = 24;
    // The last slot of an annual schedule's ten.
    static constexpr int kIndiceMaximo = 9;

    explicit HorarioDiario(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    // Clears the list for every name; "Valores" gives each value in the user's general form.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // "Valores": entry i becomes value i; entries past the 24th are ignored. A text that is not
    // a number throws std::invalid_argument, the values before it stored.
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // The DAY-SCHEDULE-PD block: TYPE, INDEX, VALUES. Fractions are held in percent; a fraction
    // above 1000 takes the hour before (0 in the first hour). An INDEX that is no slot (outside
    // 0 to kIndiceMaximo) and a VALUES list not as the reader takes it are reported and noted as
    // values not taken; such an INDEX is not read.
    void LeerDeBDL(LeerBDL& lector) override;

    int Indice() const { return indice_; }
    // True when INDEX was read: the annual schedule then takes this slot.
    bool IndiceLeido() const { return colorIndice_ != kColorVerde; }
    const std::array<float, kHoras>& Valores() const { return valores_; }

  private:
    int indice_ = 0;
    PropiedadColor colorIndice_ = kColorVerde;
    std::string tipoHorario_{kTipoFraccion};
    std::array<float, kHoras> valores_{};
};
