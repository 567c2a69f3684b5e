/*
 * Checks how AceptarDialogo passes on a view's refusal and which change trackers an acceptance
 * marks. The stub view refuses once and then accepts, so one test drives both outcomes on the same
 * dialog. The trackers are reached through shared instances, and both must read false before the
 * first call.
 */
#include "common/vista.h"

#include <gtest/gtest.h>

#include "common/cambios.h"
#include "common/tests/prueba_modelo.h"

namespace {

// Refuses the first accept, as a view does when the user must correct a value.
class VistaQueRechazaUnaVez : public Vista {
  public:
    // True means refused: the first call compares 0 with 0, the second compares 1 and accepts.
    bool Aceptar() override { return aceptaciones++ == 0; }
    int Mostrar() override { return 0; }
    void Rellenar() override {}

    int aceptaciones = 0;
};

struct Caso {
    CambiosDialogo cambios;
    bool cambiosInterfaz;
};

class VistaTest : public PruebaModeloCon<Caso> {};

TEST_P(VistaTest, UnRechazoDejaElDialogoAbiertoSinCambiosYElSiguienteLoCierraConCambios) {
    VistaQueRechazaUnaVez vista;

    EXPECT_FALSE(AceptarDialogo(vista, GetParam().cambios));
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
    EXPECT_FALSE(Cambios2::Instancia().ObtenerEstado("Cambios"));

    EXPECT_TRUE(AceptarDialogo(vista, GetParam().cambios));
    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
    // The project tracker is marked in both cases, this one only for ProyectoEInterfaz.
    EXPECT_EQ(Cambios2::Instancia().ObtenerEstado("Cambios"), GetParam().cambiosInterfaz);
    // Each AceptarDialogo call must ask the view exactly once.
    EXPECT_EQ(vista.aceptaciones, 2);
}

INSTANTIATE_TEST_SUITE_P(Trackers, VistaTest,
                         ::testing::Values(Caso{CambiosDialogo::Proyecto, false},
                                           Caso{CambiosDialogo::ProyectoEInterfaz, true}),
                         [](const auto& info) {
                             return info.param.cambiosInterfaz ? std::string("ProyectoEInterfaz")
                                                               : std::string("Proyecto");
                         });

}  // namespace
