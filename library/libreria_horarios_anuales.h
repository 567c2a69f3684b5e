#pragma once
// The annual-schedule library: one per library kind (0 and 1 the two standard lists, 3 the
// project's). Annual schedules are read after the week and day schedules of the same kind, from
// which they copy what they need. Taking a schedule out leaves it to the caller.

#include <ostream>
#include <string_view>

#include "library/libreria_horarios.h"

class bdHorariosAnuales : public bdHorariosPorTipo<bdHorariosAnuales> {
  public:
    static constexpr int kTipoElemento = kTipoHorarioAnual;
    using bdHorariosPorTipo::bdHorariosPorTipo;

    // Every SCHEDULE-PD block but the one named "SSHA"; a block that cannot be cut out ends the
    // load with a line in the error list.
    void LeerDeBDL(LeerBDL& lector) override;
    // Each schedule with its day and week schedules; `sinComillas` writes TYPE and GROUP bare.
    void EscribirBDLSinLibreria(std::ostream& salida, bool sinComillas) override;
    // Each schedule in its short form.
    void EscribirBDLGeometria(std::ostream& salida) override;
    // The schedules whose "Grupo" equals the value, in order.
    void ListarNombresPorAtributo(ListaTextos& lista, std::string_view valor) const override;
    // A copy, under the same name, of every schedule of the other library whose name this one
    // lacks, letter case ignored.
    void ImportarNuevos(const ObjetoBase& otra);
};
