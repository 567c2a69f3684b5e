/*
 * Checks how a space's local points are placed in plan, and how its location text is turned into a
 * floor vertex key. TransformarPuntos changes the points in place: it turns them by the azimuth,
 * or by the direction of the edge given as its first two points when there is no azimuth, and then
 * moves them. kNoDado marks an azimuth or offset that was not given.
 */
#include "engine/checks/espacio_situacion.h"

#include <gtest/gtest.h>

#include <vector>

namespace motor {
namespace {

constexpr Punto2 kO{0, 0};
constexpr Punto2 kX{1, 0};

// The expected values are π − atan(dy/dx), plus π when dx is negative. The result is not reduced
// to one turn, so (-1, 1) gives 9π/4; code comparing two of these angles must allow for whole
// turns.
TEST(EspacioSituacion, DirectionAngleIsClockwiseFromNegativeX) {
    struct Caso {
        float dx, dy, angulo;
    };
    const Caso casos[] = {
        {-1, 0, 6.2831855F},   // along -x: π + π, a full turn
        {0, 1, 1.5707964F},    // +y
        {1, 0, 3.141592654F},  // +x
        {0, -1, 4.712389F},    // -y
        {1, 1, 2.3561945F},    // π − π/4
        {-1, -1, 5.4977871F},  // π − π/4 + π
        {-1, 1, 7.0685835F},   // π + π/4 + π: the same direction as π/4
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(AnguloDireccion(c.dx, c.dy), c.angulo, 1e-6) << c.dx << "," << c.dy;
    }
}

// Degrees, with positive values clockwise seen from above: 90 takes +x to -y. The height passes
// through unchanged.
TEST(EspacioSituacion, AzimuthTurnsClockwise) {
    struct Caso {
        float azimut;
        Point3 esperado;
    };
    const Caso casos[] = {{90, {0, -1, 7}}, {180, {-1, 0, 7}}, {-90, {0, 1, 7}}, {0, {1, 0, 7}}};
    for (const Caso& c : casos) {
        std::vector<Point3> p{{1, 0, 7}};
        TransformarPuntos(kO, kX, kO, kX, c.azimut, kNoDado, kNoDado, p);
        EXPECT_NEAR(p[0].x, c.esperado.x, 1e-6) << c.azimut;
        EXPECT_NEAR(p[0].y, c.esperado.y, 1e-6) << c.azimut;
        EXPECT_FLOAT_EQ(p[0].z, 7.0F);
    }
}

// With azimuth 0 the offsets are plainly added: (1, 2) + (10, -4) = (11, -2).
TEST(EspacioSituacion, GivenOffsetsMoveThePoints) {
    std::vector<Point3> p{{1, 2, 0}, {-3, 0.5F, 1}};
    TransformarPuntos(kO, kX, kO, kX, 0.0F, 10.0F, -4.0F, p);
    EXPECT_NEAR(p[0].x, 11.0F, 1e-6);
    EXPECT_NEAR(p[0].y, -2.0F, 1e-6);
    EXPECT_NEAR(p[1].x, 7.0F, 1e-6);
    EXPECT_NEAR(p[1].y, -3.5F, 1e-6);
}

TEST(EspacioSituacion, WithoutAzimuthTheXAxisFollowsTheEdgeFromTheVertex) {
    // Edge from (10, 0) to (10, 8): local x runs along +y, the origin sits on the vertex.
    std::vector<Point3> p{{0, 0, 0}, {4, 0, 0}, {4, 5, 0}};
    TransformarPuntos({10, 0}, {10, 8}, kO, kX, kNoDado, kNoDado, kNoDado, p);
    // Local y then points to -x, so (4, 5) lands 4 up the edge and 5 to its left, at (10 - 5, 4).
    const Point3 esperado[] = {{10, 0, 0}, {10, 4, 0}, {5, 4, 0}};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].x, esperado[i].x, 1e-5) << i;
        EXPECT_NEAR(p[i].y, esperado[i].y, 1e-5) << i;
    }
}

// 2e8 takes the same path as kNoDado, so the turn comes from the edge.
TEST(EspacioSituacion, AnAzimuthBeyondTheMarkerRangeCountsAsNotGiven) {
    std::vector<Point3> p{{1, 0, 0}};
    TransformarPuntos({0, 0}, {0, 1}, kO, kX, 2e8F, kNoDado, kNoDado, p);
    // Frame (0,0)->(0,1): θ = π/2 − π = −π/2, so (1, 0) -> (0, 1).
    EXPECT_NEAR(p[0].x, 0.0F, 1e-6);
    EXPECT_NEAR(p[0].y, 1.0F, 1e-6);
}

// The return value says whether the location names a floor vertex, and valida whether the text
// could be read. A bare "FLOOR-V" returns true with valida false, so callers need both. The key
// falls back to V1 in that case and for locations that name no vertex.
TEST(EspacioSituacion, FloorVertexKeyOfALocation) {
    struct Caso {
        std::string localizacion;
        std::string clave;
        bool enVertice;
        bool valida;
    };
    const Caso casos[] = {
        {"FLOOR-SPACE", "V1", true, true}, {"FLOOR-V3", "V3", true, true},
        {"FLOOR-V12", "V12", true, true},  {"none", "V1", false, true},
        {"TOP", "V1", false, true},        {"FLOOR-V", "V1", true, false},
    };
    for (const Caso& c : casos) {
        std::string clave;
        bool valida = false;
        EXPECT_EQ(ClaveVerticeEspacio(c.localizacion, clave, valida), c.enVertice)
            << c.localizacion;
        EXPECT_EQ(clave, c.clave) << c.localizacion;
        EXPECT_EQ(valida, c.valida) << c.localizacion;
    }
}

}  // namespace
}  // namespace motor
