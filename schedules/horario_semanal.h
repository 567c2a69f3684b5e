#pragma once
// A week schedule: the day schedule of each of the seven days of a week, by name; entry 0 is the
// first day of the week. Like day schedules, it lives only while annual schedules are read.
//
// Properties by display name: "Tipo" (text), "Diarios" (the day names). Other names leave the
// out-value as it was.

#include <string>
#include <string_view>

#include "common/objeto_base.h"
#include "schedules/tipo_horario.h"

class HorarioSemanal : public ObjetoBase {
  public:
    static constexpr int kDias = 7;

    explicit HorarioSemanal(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    // Clears the list for every name.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // The WEEK-SCHEDULE-PD block: DAY-SCHEDULES names the days, however many and however long;
    // a short list repeats its last name, names past the seventh are ignored. TYPE is not taken.
    void LeerDeBDL(LeerBDL& lector) override;

    const ListaTextos& Diarios() const { return diarios_; }

  private:
    ListaTextos diarios_;
    std::string tipoHorario_{kTipoFraccion};
};
