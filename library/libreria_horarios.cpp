/*
 * Loads day and week schedules by name through one shared block reader, and writes out only the
 * weekly ones.
 */
#include "library/libreria_horarios.h"

#include "library/carga_por_nombre.h"

namespace {
// Serves both libraries because the call is made through ObjetoBase, so each element type parses
// its own block.
void LeerBloque(ObjetoBase& elemento, LeerBDL& bloque) {
    elemento.LeerDeBDL(bloque);
}
}  // namespace

void bdHorariosDiarios::LeerDeBDL(LeerBDL& lector) {
    CargarPorNombre(
        *this, lector,
        {.palabra = "DAY-SCHEDULE-PD ", .tipoElemento = kTipoElemento, .leer = LeerBloque});
}

void bdHorariosDiarios::EscribirBDL(std::ostream&) {}

void bdHorariosSemanales::LeerDeBDL(LeerBDL& lector) {
    CargarPorNombre(
        *this, lector,
        {.palabra = "WEEK-SCHEDULE-PD ", .tipoElemento = kTipoElemento, .leer = LeerBloque});
}

void bdHorariosSemanales::EscribirBDL(std::ostream& salida) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDL(salida);
    }
}
