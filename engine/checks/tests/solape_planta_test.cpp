/*
 * Checks the plan geometry: the area and perimeter that two outlines share, and the area and
 * perimeter of one outline. Each pair is written in small round coordinates whose answer can be
 * worked out by hand. The main test then repeats it on rotated map coordinates, in both senses of
 * each outline and with the arguments swapped. None of this changes the shared shape, so one
 * expected value serves every variant.
 */
#include "engine/checks/solape_planta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace motor {
namespace {

using Contorno = std::vector<Punto2Exacto>;

// Counter-clockwise from (x0, y0), provided x0 < x1 and y0 < y1. The closing side is implied, not
// repeated as a fifth vertex.
Contorno Rectangulo(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Turned by `grados` about the origin, then moved by (dx, dy).
Contorno Situado(const Contorno& c, double grados, double dx, double dy) {
    // acos(-1) is pi. Turning and moving keep lengths and areas, so the expected values need no
    // change.
    const double a = grados * std::acos(-1.0) / 180.0;
    Contorno r;
    for (const Punto2Exacto& p : c) {
        r.push_back({dx + p.x * std::cos(a) - p.y * std::sin(a),
                     dy + p.x * std::sin(a) + p.y * std::cos(a)});
    }
    return r;
}

// Reverses the sense and also the starting vertex, which is now the former last one.
Contorno AlReves(Contorno c) {
    std::reverse(c.begin(), c.end());
    return c;
}

TEST(SolapePlanta, WhatTwoPlanOutlinesShare) {
    const Contorno ele = {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}};  // 27 m2
    struct Caso {
        const char* que;
        Contorno a;
        Contorno b;
        double area;
        double perimetro;  // of what they share
    };
    // Worked example, over the corner of an L: the 3 x 3 square loses the 2 x 2 part lying in the
    // notch, 9 - 4 = 5, while its perimeter stays 12 because the cut corner only moves two sides
    // inwards. Outlines that merely touch share no area, and their common stretch of side must not
    // count as perimeter either.
    const Caso casos[] = {
        {"the same outline", Rectangulo(0, 0, 4, 5), Rectangulo(0, 0, 4, 5), 20, 18},
        {"crossing", Rectangulo(0, 0, 4, 5), Rectangulo(1, 2, 3, 7), 6, 10},
        {"one inside the other", Rectangulo(0, 0, 4, 5), Rectangulo(1, 1, 2, 2), 1, 4},
        {"inside, on three of its sides", Rectangulo(0, 0, 4, 5), Rectangulo(0, 0, 4, 3), 12, 14},
        {"half over it, on part of two sides", Rectangulo(0, 0, 4, 5), Rectangulo(2, 0, 6, 5), 10,
         14},
        {"beside it", Rectangulo(0, 0, 4, 5), Rectangulo(4, 0, 8, 5), 0, 0},
        {"beside it on part of a side", Rectangulo(0, 0, 4, 5), Rectangulo(4, 1, 8, 3), 0, 0},
        {"at a corner", Rectangulo(0, 0, 4, 5), Rectangulo(4, 5, 8, 9), 0, 0},
        {"far away", Rectangulo(0, 0, 4, 5), Rectangulo(10, 10, 12, 12), 0, 0},
        {"in the notch of an L", ele, Rectangulo(3, 3, 6, 6), 0, 0},
        {"over the corner of an L", ele, Rectangulo(2, 2, 5, 5), 5, 12},
        {"an L over its own corner", ele, Rectangulo(0, 0, 3, 3), 9, 12},
        {"a square inside a triangle, on its long side", Contorno{{0, 0}, {4, 0}, {0, 4}},
         Rectangulo(0, 0, 2, 2), 4, 8},
        {"a square and the diamond inside it", Rectangulo(0, 0, 4, 4),
         Contorno{{2, 0}, {4, 2}, {2, 4}, {0, 2}}, 8, 8 * std::sqrt(2.0)},
        {"a 3 x 3 m floor under a 6 x 3 m ceiling", Rectangulo(0, 6, 6, 9), Rectangulo(0, 6, 3, 9),
         9, 12},
        {"a repeated vertex", Contorno{{0, 0}, {4, 0}, {4, 0}, {4, 5}, {0, 5}, {0, 0}},
         Rectangulo(1, 2, 3, 7), 6, 10},
        {"a 4 cm strip along a side", Rectangulo(0, 0, 4, 5), Rectangulo(0, 4.96, 4, 9.96), 0.16,
         8.08},
        {"no area", Contorno{{0, 0}, {4, 0}, {8, 0}}, Rectangulo(0, 0, 4, 5), 0, 0},
    };
    // Site coordinates turned by an azimuth, and either sense of each outline.
    struct Sitio {
        double grados, dx, dy;
    };
    // -157 is 23 - 180, so the sides keep their directions but run the opposite way. At these
    // coordinates a product x·y is about 2e12, where doubles lie about 2.4e-4 apart, so an area
    // summed from raw products could miss the 1e-6 tolerance below.
    const Sitio sitios[] = {
        {0, 0, 0}, {23, 440127.485, 4474311.76}, {-157, 440127.485, 4474311.76}};
    for (const Caso& c : casos) {
        for (const Sitio& s : sitios) {
            const Contorno a = Situado(c.a, s.grados, s.dx, s.dy);
            const Contorno b = Situado(c.b, s.grados, s.dx, s.dy);
            for (const Contorno& aa : {a, AlReves(a)}) {
                for (const Contorno& bb : {b, AlReves(b)}) {
                    // Swapping the arguments must not matter, though one outline may be concave
                    // and the other not.
                    for (const auto& [uno, otro] : {std::pair(aa, bb), std::pair(bb, aa)}) {
                        const Solape comun = SolapePlanta(uno, otro);
                        EXPECT_NEAR(c.area, comun.area, 1e-6) << c.que << " at " << s.grados;
                        EXPECT_NEAR(c.perimetro, comun.perimetro, 1e-6)
                            << c.que << " at " << s.grados;
                        // Compared exactly, without a tolerance: both functions have to arrive at
                        // the same double.
                        EXPECT_EQ(comun.area, AreaComun(uno, otro)) << c.que;
                    }
                }
            }
        }
    }
}

TEST(AreaComun, EmptyOutlinesShareNothing) {
    // An empty outline has no first vertex to read, so this must give 0 without touching one.
    EXPECT_EQ(0.0, AreaComun({}, Rectangulo(0, 0, 1, 1)));
    EXPECT_EQ(0.0, AreaComun(Rectangulo(0, 0, 1, 1), {}));
}

TEST(Perimetro, ClosedOutline) {
    // 4 + 5 + 4 + 5 = 18; leaving out the side from the last vertex back to the first would give
    // 13.
    EXPECT_DOUBLE_EQ(18.0, Perimetro(Rectangulo(0, 0, 4, 5)));
    EXPECT_NEAR(18.0, Perimetro(Situado(Rectangulo(0, 0, 4, 5), 23, 440127.485, 4474311.76)), 1e-8);
    EXPECT_EQ(0.0, Perimetro({}));
}

// Either sense, at the origin and on the map turned.
TEST(AreaPlanta, EnclosedArea) {
    EXPECT_DOUBLE_EQ(20.0, AreaPlanta(Rectangulo(0, 0, 4, 5)));
    Contorno horario = Rectangulo(0, 0, 4, 5);
    std::reverse(horario.begin(), horario.end());
    // A signed area would be -20 here; AreaPlanta must give the same positive value for either
    // sense.
    EXPECT_DOUBLE_EQ(20.0, AreaPlanta(horario));
    EXPECT_NEAR(20.0, AreaPlanta(Situado(Rectangulo(0, 0, 4, 5), 23, 440127.485, 4474311.76)),
                1e-6);
    EXPECT_EQ(0.0, AreaPlanta({}));
}

}  // namespace
}  // namespace motor
