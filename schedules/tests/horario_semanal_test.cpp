/*
 * Checks that a weekly schedule turns the names in its block into a list of seven days, and that
 * reading replaces whatever list it held. Each case sets an earlier list, reads one block and
 * compares the names; a last test covers the defaults and the unknown list key.
 */
#include "schedules/horario_semanal.h"

#include <gtest/gtest.h>

#include <string>

#include "schedules/tests/prueba_horarios.h"

namespace {

using prueba_horarios::Bloque;

struct CasoSemana {
    std::string nombre;
    std::string cuerpo;
    ListaTextos diarios;
};

void PrintTo(const CasoSemana& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LecturaSemana : public PruebaHorariosCon<CasoSemana> {};

TEST_P(LecturaSemana, DiasDeLaSemana) {
    const CasoSemana& caso = GetParam();
    HorarioSemanal semana("S");
    // The earlier name must vanish even when the block has no DAY-SCHEDULES, where the list ends
    // up empty.
    semana.PonerLista("Diarios", {"previo"});
    semana.LeerDeBDL(
        *Bloque("\"S\" = WEEK-SCHEDULE-PD\n   TYPE = FRACTION\n" + caso.cuerpo + "   ..\n",
                "WEEK-SCHEDULE-PD ", "S"));
    ListaTextos diarios = {"x"};
    semana.ObtenerLista("Diarios", diarios);
    EXPECT_EQ(caso.diarios, diarios);

    std::string tipo;
    semana.ObtenerTexto("Tipo", tipo);
    // The block says FRACTION, yet the type keeps the display text of a new schedule: a week does
    // not take its type from the block.
    EXPECT_EQ("FRACCI\xD3N", tipo);
}

// Long enough to show that names are not cut when read.
const std::string kLargo(120, 'L');

// Fewer than seven names repeat the last one, so A, B, C gives C from the third day on; beyond
// seven, the rest are ignored.
INSTANTIATE_TEST_SUITE_P(
    Bloques, LecturaSemana,
    ::testing::Values(
        CasoSemana{"TresNombresRepitenElUltimo",
                   "   DAY-SCHEDULES = ( \"A\", \"B\", \"C\" )\n",
                   {"A", "B", "C", "C", "C", "C", "C"}},
        CasoSemana{"NueveNombresTomanSiete",
                   "   DAY-SCHEDULES = ( \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", "
                   "\"9\" )\n",
                   {"1", "2", "3", "4", "5", "6", "7"}},
        CasoSemana{"MasDeDiezNombres",
                   "   DAY-SCHEDULES = ( \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", "
                   "\"9\", \"10\", \"11\", \"12\" )\n",
                   {"1", "2", "3", "4", "5", "6", "7"}},
        CasoSemana{"NombresLargosEnteros", "   DAY-SCHEDULES = ( \"" + kLargo + "\" )\n",
                   ListaTextos(7, kLargo)},
        CasoSemana{"SinDiasQuedaVacia", "", {}}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(PruebaHorarios, SemanalNueva) {
    HorarioSemanal semana("S");
    EXPECT_EQ(34, semana.ObtenerTipo());
    semana.PonerTexto("Tipo", "ON/OFF");
    std::string tipo;
    semana.ObtenerTexto("Tipo", tipo);
    EXPECT_EQ("ON/OFF", tipo);
    ListaTextos lista = {"x"};
    semana.ObtenerLista("Otra", lista);
    EXPECT_TRUE(lista.empty());
}

}  // namespace
