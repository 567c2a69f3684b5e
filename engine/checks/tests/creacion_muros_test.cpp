#include "engine/checks/creacion_muros.h"

#include <gtest/gtest.h>

#include <cmath>

namespace motor {
namespace {

TEST(CreacionMuros, AzimutSegunLaArista) {
    struct Caso {
        float dx, dy, azimut;
    };
    const Caso casos[] = {
        {1, 0, 180},   // +x
        {0, 1, 90},    // +y
        {-1, 0, 0},    // -x
        {0, -1, -90},  // -y
        {1, 1, 135},   // atan(1) + 90
        {1, -1, 225},  // atan(-1) + 90 + 180
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(AzimutDeArista(c.dx, c.dy), c.azimut, 1e-4) << c.dx << "," << c.dy;
        // The wall then runs from P1 along (cos(180 - A), sin(180 - A)): the edge itself.
        const double a = (180.0 - AzimutDeArista(c.dx, c.dy)) * 0.017453292;
        const double l = std::hypot(c.dx, c.dy);
        EXPECT_NEAR(std::cos(a), c.dx / l, 1e-6);
        EXPECT_NEAR(std::sin(a), c.dy / l, 1e-6);
    }
}

TEST(CreacionMuros, ClaveDelVertice) {
    EXPECT_EQ(ClaveVerticeDeSituacion("SPACE-V2"), "V2");
    EXPECT_EQ(ClaveVerticeDeSituacion("SPACE-V12"), "V12");
    EXPECT_EQ(ClaveVerticeDeSituacion("TOP"), "V1");
    EXPECT_EQ(ClaveVerticeDeSituacion("none"), "V1");
}

TEST(CreacionMuros, RectanguloVerticalEInclinado) {
    // Standing on the edge (0,0)-(4,0) from z 1, 3 high.
    const auto v = PuntosMuroRectangular({0, 0}, {4, 0}, 1.0F, 3.0F, 90.0F * 0.017453292F);
    EXPECT_NEAR(v[2].x, 4.0F, 1e-5);
    EXPECT_NEAR(v[2].y, 0.0F, 1e-5);
    EXPECT_NEAR(v[2].z, 4.0F, 1e-5);
    EXPECT_NEAR(v[3].x, 0.0F, 1e-5);
    EXPECT_NEAR(v[3].z, 4.0F, 1e-5);
    // Tilted 60 degrees: the head moves 3 cos 60 = 1.5 to the left of the edge (+y) and rises
    // 3 sin 60.
    const auto t = PuntosMuroRectangular({0, 0}, {4, 0}, 0.0F, 3.0F, 60.0F * 0.017453292F);
    EXPECT_NEAR(t[2].y, 1.5F, 1e-5);
    EXPECT_NEAR(t[2].z, 2.598076F, 1e-5);
    EXPECT_NEAR(t[3].x, 0.0F, 1e-5);
}

TEST(CreacionMuros, PoligonoInclinado) {
    const Punto2 v[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // Flat (tilt 0) at z 3: y kept, z constant.
    const auto plano = PuntosMuroPoligonal(v, 3.0F, 0.0F, false);
    EXPECT_NEAR(plano[2].y, 2.0F, 1e-6);
    EXPECT_NEAR(plano[2].z, 3.0F, 1e-6);
    // Tilt 30: y shrinks by cos 30 and rises by sin 30.
    const auto inclinado = PuntosMuroPoligonal(v, 3.0F, 30.0F * 0.017453292F, false);
    EXPECT_NEAR(inclinado[2].y, 1.732051F, 1e-5);
    EXPECT_NEAR(inclinado[2].z, 4.0F, 1e-5);
    // BOTTOM keeps y as it is.
    const auto abajo = PuntosMuroPoligonal(v, 0.0F, 180.0F * 0.017453292F, true);
    EXPECT_NEAR(abajo[2].y, 2.0F, 1e-6);
    EXPECT_NEAR(abajo[2].z, 0.0F, 1e-5);
}

}  // namespace
}  // namespace motor
