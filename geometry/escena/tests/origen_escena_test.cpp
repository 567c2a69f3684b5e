// The scene's frame: a building is drawn from its first point, with its millimetres, as its twin
// at the origin, whether it stands a few metres, a few hundred or millions of metres away.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "geometry/escena/origen_escena.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/vedificio.h"

namespace {

// One case: the plan position of a first point and the origin it must give. The origins are
// compared exactly, so a rounded one would fail.
struct CasoOrigen {
    double x;
    double y;
    double origenX;
    double origenY;
};

class OrigenDeEscena : public ::testing::TestWithParam<CasoOrigen> {};

TEST_P(OrigenDeEscena, ElPrimerPuntoFijaElOrigen) {
    const CasoOrigen& c = GetParam();
    const OrigenEscena origen = OrigenParaPunto(c.x, c.y);
    EXPECT_EQ(origen.x, c.origenX);
    EXPECT_EQ(origen.y, c.origenY);
}

// A NaN in either coordinate discards both: (3, NaN) must give (0, 0), not (3, 0).
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Casos, OrigenDeEscena,
                         ::testing::Values(CasoOrigen{0, 0, 0, 0}, CasoOrigen{51, -4, 51, -4},
                                           CasoOrigen{300, 0, 300, 0},
                                           CasoOrigen{999.5, -999.5, 999.5, -999.5},
                                           CasoOrigen{1000, 0, 1000, 0},
                                           CasoOrigen{0, -1000.25, 0, -1000.25},
                                           CasoOrigen{440000.25, 4474000.75, 440000.25, 4474000.75},
                                           CasoOrigen{kNan, 3, 0, 0}, CasoOrigen{3, kNan, 0, 0}));

// The origin has to come off before the narrowing to float. Near 2153201 neighbouring floats are
// 0.25 apart, so the .123 would be lost, while 2153201.123 - 2153200 = 1.123 keeps its
// millimetres. The height passes through unchanged.
TEST(PuntoEnEscena, QuitaElOrigenEnDoblePrecisionYGuardaLosMilimetros) {
    const auto p = EnEscena({2153201.123, 3950467.456, 3.0}, {2153200.0, 3950460.0});
    EXPECT_NEAR(p[0], 1.123, 1e-5);
    EXPECT_NEAR(p[1], 7.456, 1e-5);
    EXPECT_EQ(p[2], 3.0F);
}

// A floor outline, a wall on its south side and a space outline, each shifted by (dx, dy); the
// shift is applied in double, as the model places a building in site coordinates.
std::vector<std::unique_ptr<Coordenadas>> Edificio(double dx, double dy) {
    // The floor comes first and starts at (0, 0), so its shifted first corner is exactly (dx, dy).
    // The space starts 1 mm and 2 mm off that corner, a gap that survives only if millimetres do.
    const std::vector<std::vector<Vec3d>> piezas = {
        {{0, 0, 0}, {6.25, 0, 0}, {6.25, 9.5, 0}, {0, 9.5, 0}},
        {{0, 0, 0}, {6.25, 0, 0}, {6.25, 0, 3}, {0, 0, 3}},
        {{0.001, 0.002, 0}, {6.25, 0.002, 0}, {6.25, 6, 0}, {0.001, 6, 0}},
    };
    std::vector<std::unique_ptr<Coordenadas>> lista;
    for (const auto& pieza : piezas) {
        auto c = std::make_unique<Coordenadas>();
        c->CopiarDe(static_cast<int>(pieza.size()));
        for (size_t i = 0; i < pieza.size(); ++i) {
            c->PonerPunto(static_cast<int>(i), pieza[i].x + dx, pieza[i].y + dy, pieza[i].z);
        }
        lista.push_back(std::move(c));
    }
    return lista;
}

class EscenaLejos : public PruebaEscena {
  protected:
    // Draws the pieces in list order with ids 1, 2 and 3, so the floor's corner fixes the origin
    // of an empty scene. The outlines are destroyed on return, and later checks read what the
    // scene holds.
    static void Dibujar(Vedificio& escena, double dx, double dy) {
        const auto piezas = Edificio(dx, dy);
        int id = 1;
        for (const auto& pieza : piezas) {
            // Id 2 is the wall and takes type 3; the floor and the space take type 1.
            escena.AnadirElemento(*pieza, id, id == 2 ? 3 : 1, "P1", "E1", "X", nullptr);
            ++id;
        }
    }

    // As fixture members, the views outlive the scenes that the test bodies create on them.
    VistaSinVentana vista_;
    VistaSinVentana vistaGemela_;
};

TEST_F(EscenaLejos, UnEdificioLejosSeDibujaComoSuGemeloEnElOrigen) {
    Vedificio gemela;
    gemela.PonerVista(&vistaGemela_);
    Dibujar(gemela, 0, 0);
    EXPECT_EQ(gemela.Origen().x, 0.0);
    EXPECT_EQ(gemela.Origen().y, 0.0);

    const std::vector<std::array<double, 2>> desplazamientos = {
        {51.3, -4.2}, {300.0, 0.0}, {-620.75, 999.5}, {2153201.37, 3950467.81}};
    for (const auto& [este, norte] : desplazamientos) {
        SCOPED_TRACE(testing::Message() << "at (" << este << ", " << norte << ")");
        // A new scene for each shift lets its own first point choose the origin. The view is
        // declared first so that it is destroyed after the scene using it.
        VistaSinVentana vista;
        Vedificio lejos;
        lejos.PonerVista(&vista);
        Dibujar(lejos, este, norte);
        EXPECT_EQ(lejos.Origen().x, este);
        EXPECT_EQ(lejos.Origen().y, norte);
        // Stops the test on a mismatch, since the twin's iterator below advances in step with this
        // scene's records and could otherwise run past the end.
        ASSERT_EQ(lejos.NumeroRegistros(), gemela.NumeroRegistros());
        auto g = gemela.Registros().begin();
        for (const poligono& r : lejos.Registros()) {
            ASSERT_EQ(r.coordenadas.size(), g->coordenadas.size());
            for (size_t i = 0; i < r.coordenadas.size(); ++i) {
                for (size_t k = 0; k < 3; ++k) {
                    // The tolerance is a tenth of a millimetre, far below the 0.25 steps that
                    // floats would have at the farthest shift.
                    EXPECT_NEAR(r.coordenadas[i][k], g->coordenadas[i][k], 1e-4)
                        << "drawing " << r.idDibujo << " point " << i << " axis " << k;
                    // The points handed to VTK must match the recorded coordinates, both relative
                    // to the origin.
                    EXPECT_DOUBLE_EQ(r.puntos->GetPoint(static_cast<vtkIdType>(i))[k],
                                     r.coordenadas[i][k]);
                }
            }
            ++g;
        }
        const RectanguloPlanta& a = lejos.Rectangulo();
        const RectanguloPlanta& b = gemela.Rectangulo();
        // The bounds can be compared exactly because the floor's extremes, 0, 6.25 and 9.5, have
        // exact float values.
        EXPECT_EQ(std::vector<float>({a.xMin, a.xMax, a.yMin, a.yMax}),
                  std::vector<float>({b.xMin, b.xMax, b.yMin, b.yMax}));
    }
}

TEST_F(EscenaLejos, LaEscenaVaciadaDejaQueElSiguienteEdificioEscojaSuOrigen) {
    Vedificio escena;
    escena.PonerVista(&vista_);
    Dibujar(escena, 440000, 4474000);
    // A later drawing keeps the frame of the first, wherever it lies.
    escena.AnadirElemento(*Cuadrado(0.0F), 9, 1, "P2", "P2", "P2", nullptr);
    EXPECT_EQ(escena.Origen().x, 440000.0);
    // The square's corner at 0 lies at 0 - 440000 in the kept frame, a whole number that float
    // holds exactly.
    EXPECT_EQ(escena.BuscarRegistro(9)->coordenadas.front()[0], -440000.0F);
    // Removing the whole first building is not enough to release the origin while drawing 9
    // remains; only the removal of the last drawing resets it to 0.
    for (const int id : {1, 2, 3}) {
        escena.EliminarElemento(id);
    }
    EXPECT_EQ(escena.Origen().x, 440000.0);
    escena.EliminarElemento(9);
    EXPECT_EQ(escena.Origen().x, 0.0);
    escena.AnadirElemento(*Cuadrado(0.0F, 5.0F, 7.0F), 10, 1, "P1", "P1", "P1", nullptr);
    EXPECT_EQ(escena.Origen().x, 5.0);
    EXPECT_EQ(escena.Origen().y, 7.0);
    EXPECT_EQ(escena.BuscarRegistro(10)->coordenadas.front(), (Xyz{0.0F, 0.0F, 0.0F}));
    // The opposite corner is (11, 13) in the model, and less the new origin (5, 7) it gives (6,
    // 6).
    EXPECT_EQ(escena.BuscarRegistro(10)->coordenadas[2], (Xyz{6.0F, 6.0F, 0.0F}));
}

}  // namespace
