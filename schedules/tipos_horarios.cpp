/*
 * Ties the four schedule type numbers to callables that build the matching class from a name.
 */
#include "schedules/tipos_horarios.h"

#include <memory>

#include "common/fabrica.h"
#include "schedules/condicion_operacion.h"
#include "schedules/horario_anual.h"
#include "schedules/horario_diario.h"
#include "schedules/horario_semanal.h"

namespace {
template <typename Clase>
void Registrar(int tipo) {
    // The lambda captures nothing, so what it builds depends on Clase and the name alone.
    RegistrarTipo(tipo, [](const std::string& nombre) { return std::make_unique<Clase>(nombre); });
}
}  // namespace

void RegistrarTiposHorarios() {
    Registrar<HorarioAnual>(kTipoHorarioAnual);
    Registrar<HorarioSemanal>(kTipoHorarioSemanal);
    Registrar<HorarioDiario>(kTipoHorarioDiario);
    Registrar<CondicionOperacion>(kTipoCondicionOperacion);
}
