// Boxes that share no area hold regions that share none: the clipper hands back nothing for
// what they have in common, whatever their shape, however they touch and wherever they stand.
// A rectangle along the axes covers a box only when it is its outline round the whole box.

#include "enclosures/caja_rejilla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using plataforma::PuntoRejilla;
using plataforma::RegionPlano;

// The box starts empty and grows to hold the two points, so a pair of opposite corners is enough
// to set it.
CajaRejilla Caja(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    CajaRejilla caja;
    caja.Anadir({{x0, y0}, {x1, y1}});
    return caja;
}

// The flags separadas and compartenArea are not opposites. Boxes that touch along a side or at a
// corner are neither apart nor sharing area, so both are false for them.
struct CasoCajas {
    const char* nombre;
    CajaRejilla a;
    CajaRejilla b;
    bool separadas;
    bool compartenArea;
    bool aContieneB;
};

// Touching is not being apart: sides that meet at x = 10 give false for both flags, and a box that
// starts at 11 is the first to be separate. An empty box counts as apart from a full one, shares
// no area with it and is not contained in it.
const CasoCajas kCasosCajas[] = {
    {"Solapadas", Caja(0, 0, 10, 10), Caja(5, 5, 15, 15), false, true, false},
    {"UnaDentroDeOtra", Caja(0, 0, 10, 10), Caja(2, 2, 3, 3), false, true, true},
    {"DentroConUnLadoComun", Caja(0, 0, 10, 10), Caja(0, 2, 3, 10), false, true, true},
    {"LaMisma", Caja(0, 0, 10, 10), Caja(0, 0, 10, 10), false, true, true},
    {"LadoComun", Caja(0, 0, 10, 10), Caja(10, 0, 20, 10), false, false, false},
    {"ParteDeUnLado", Caja(0, 0, 10, 10), Caja(3, 10, 6, 14), false, false, false},
    {"EsquinaComun", Caja(0, 0, 10, 10), Caja(10, 10, 20, 20), false, false, false},
    {"Apartadas", Caja(0, 0, 10, 10), Caja(11, 0, 20, 10), true, false, false},
    {"Vacia", Caja(0, 0, 10, 10), CajaRejilla{}, true, false, false},
};

class Cajas : public ::testing::TestWithParam<CasoCajas> {};

// Separation and shared area must not depend on which box asks, so both are tried from each side.
// Containment does depend on it and is checked one way.
TEST_P(Cajas, SeparadaYComparteAreaEnAmbosSentidos) {
    const CasoCajas& caso = GetParam();
    EXPECT_EQ(caso.a.Separada(caso.b), caso.separadas);
    EXPECT_EQ(caso.b.Separada(caso.a), caso.separadas);
    EXPECT_EQ(caso.a.ComparteArea(caso.b), caso.compartenArea);
    EXPECT_EQ(caso.b.ComparteArea(caso.a), caso.compartenArea);
    EXPECT_EQ(caso.a.Contiene(caso.b), caso.aContieneB);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Cajas, ::testing::ValuesIn(kCasosCajas),
                         [](const ::testing::TestParamInfo<CasoCajas>& info) {
                             return std::string(info.param.nombre);
                         });

struct CasoRectangulo {
    const char* nombre;
    std::vector<PuntoRejilla> contorno;
    bool cubre;  // the box 0..10 x 0..10
};

// A true answer needs four sides along the axes, in either direction; points repeated in a row do
// no harm. The diamond does cover the box, since the box's corners lie 10 from (5, 5) by summed
// offsets and the diamond's edge lies at 11, yet its slanted sides give false. The extra point at
// (5, 0) also gives false on an otherwise exact outline. So false means not recognised as a cover,
// not that something stays uncovered.
const CasoRectangulo kCasosRectangulo[] = {
    {"LaMismaCaja", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
    {"MayorAlReves", {{-1, 12}, {11, 12}, {11, -1}, {-1, -1}}, true},
    {"PuntosRepetidos", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true},
    {"MasPequeno", {{0, 0}, {9, 0}, {9, 10}, {0, 10}}, false},
    {"Apartado", {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, false},
    {"EnL", {{0, 0}, {12, 0}, {12, 5}, {5, 5}, {5, 12}, {0, 12}}, false},
    {"Rombo", {{5, -6}, {16, 5}, {5, 16}, {-6, 5}}, false},
    {"Cruzado", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
    {"IdaYVuelta", {{0, 0}, {10, 0}, {0, 0}, {10, 0}}, false},
    {"UnPuntoEnUnLado", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
};

class Rectangulo : public ::testing::TestWithParam<CasoRectangulo> {};

TEST_P(Rectangulo, CubreLaCajaSoloSiEsLaCajaEntera) {
    const CasoRectangulo& caso = GetParam();
    const CajaRejilla caja = Caja(0, 0, 10, 10);
    EXPECT_EQ(RectanguloQueCubre(caso.contorno, caja), caso.cubre);
    // An empty box is not covered even by an outline that covers the full one.
    EXPECT_FALSE(RectanguloQueCubre(caso.contorno, CajaRejilla{}));
    // What it is said to cover, the clipper takes away whole.
    if (caso.cubre) {
        // This shape reaches the four sides of the box, at (0, 0), (10, 3) and (4, 10), so a
        // rectangle falling short on one side would leave a remainder.
        RegionPlano dentro;
        ASSERT_TRUE(dentro.AnadirContorno({{0, 0}, {10, 3}, {4, 10}, {0, 7}}));
        RegionPlano rectangulo;
        ASSERT_TRUE(rectangulo.AnadirContorno(caso.contorno));
        EXPECT_TRUE(RectanguloQueCubre(rectangulo, caja));
        EXPECT_EQ(
            plataforma::OperarRegiones(dentro, rectangulo, plataforma::kDiferenciaRegiones).region,
            nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, Rectangulo, ::testing::ValuesIn(kCasosRectangulo),
                         [](const ::testing::TestParamInfo<CasoRectangulo>& info) {
                             return std::string(info.param.nombre);
                         });

// A star-like polygon with its points on or left of x = origen, some of them on it; mirrored, on
// or right of it; turned, below or above y = origen.
std::vector<PuntoRejilla> PoligonoJuntoA(std::mt19937& azar, std::int64_t origen, bool derecha,
                                         bool girado) {
    std::uniform_int_distribution<int> cuantos(3, 9);
    std::uniform_real_distribution<double> radio(200.0, 5000.0);
    std::uniform_int_distribution<int> alBorde(0, 2);
    const int n = cuantos(azar);
    const double cx = -5000.0;
    const double cy = 0.0;
    std::vector<PuntoRejilla> puntos;
    for (int i = 0; i < n; ++i) {
        // Equal steps of angle with a random radius at each keep the points in order round the
        // centre.
        const double angulo = 2.0 * M_PI * i / n;
        double x = cx + radio(azar) * std::cos(angulo) * 0.999;
        const double y = cy + radio(azar) * std::sin(angulo);
        // About one point in three is moved onto the line at its own height, which gives vertices
        // and whole edges lying on the common line.
        if (alBorde(azar) == 0 || x > 0.0) {
            x = 0.0;
        }
        const auto gx = static_cast<std::int64_t>(std::llround(x));
        // The mirroring comes before the origin is added, so the two polygons face each other
        // across x = origen. With origen 440012370 and gx = -120 the point lands at 440012250, or
        // at 440012490 when mirrored.
        const PuntoRejilla p{origen + (derecha ? -gx : gx), std::llround(y)};
        // Swapping the coordinates turns the common line from vertical to horizontal.
        puntos.push_back(girado ? PuntoRejilla{p.y, p.x} : p);
    }
    return puntos;
}

class SinAreaComun : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(SinAreaComun, LaInterseccionNoDejaNada) {
    std::mt19937 azar(7);
    int probados = 0;
    for (int ronda = 0; ronda < 400; ++ronda) {
        RegionPlano a;
        RegionPlano b;
        const bool girado = ronda % 2 == 1;
        // A refused outline skips the round, so the count of rounds tried is checked at the end;
        // otherwise the test could pass without having clipped anything.
        if (!a.AnadirContorno(PoligonoJuntoA(azar, GetParam(), false, girado)) ||
            !b.AnadirContorno(PoligonoJuntoA(azar, GetParam(), true, girado))) {
            continue;
        }
        ASSERT_FALSE(CajaDeRegion(a).ComparteArea(CajaDeRegion(b))) << "ronda " << ronda;
        ++probados;
        for (const RegionPlano* primera : {&a, &b}) {
            const RegionPlano& segunda = primera == &a ? b : a;
            const plataforma::ResultadoRegion comun =
                plataforma::OperarRegiones(*primera, segunda, plataforma::kInterseccionRegiones);
            // State 0 together with a null region tells an empty result from a failed operation.
            EXPECT_EQ(comun.estado, 0);
            EXPECT_EQ(comun.region, nullptr) << "ronda " << ronda;
        }
    }
    EXPECT_GT(probados, 300);
}

// At the origin and in site coordinates (grid units are thousandths of a metre).
INSTANTIATE_TEST_SUITE_P(Lugares, SinAreaComun,
                         ::testing::Values(std::int64_t{0}, std::int64_t{440012370},
                                           std::int64_t{-500000000000}));

}  // namespace
