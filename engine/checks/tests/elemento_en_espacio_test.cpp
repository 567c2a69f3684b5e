#include "engine/checks/elemento_en_espacio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace motor {
namespace {

// A rectangle from (x0, y0) to (x1, y1) at height z, counter-clockwise, or clockwise.
std::vector<Point3> Rectangulo(double x0, double y0, double x1, double y1, bool horario = false,
                               float z = 0.0F) {
    std::vector<Point3> r = {Point3(static_cast<float>(x0), static_cast<float>(y0), z),
                             Point3(static_cast<float>(x1), static_cast<float>(y0), z),
                             Point3(static_cast<float>(x1), static_cast<float>(y1), z),
                             Point3(static_cast<float>(x0), static_cast<float>(y1), z)};
    if (horario) {
        std::reverse(r.begin(), r.end());
    }
    return r;
}

// The distance between two plans: 0 where they meet, overlap or one holds the other; the same
// whichever is given first, in either sense, and moved anywhere a float keeps its centimetres.
TEST(ElementoEnEspacio, DistanceBetweenTwoPlans) {
    struct Caso {
        const char* que;
        double x0, y0, x1, y1;  // the second rectangle; the first is (0, 0)-(4, 3)
        double distancia;
    };
    const Caso casos[] = {
        {"overlapping", 2, 1, 6, 5, 0.0},  {"inside", 1, 1, 2, 2, 0.0},
        {"around", -1, -1, 5, 4, 0.0},     {"crossing, no corner inside", 1, -1, 2, 5, 0.0},
        {"along a side", 4, 0, 7, 3, 0.0}, {"beside", 6, 0, 8, 3, 2.0},
        {"off a corner", 7, 7, 9, 9, 5.0}, {"36 m off", 20, 30, 22, 33, 31.384709652950431},
    };
    for (const Caso& c : casos) {
        for (const double desplazamiento : {0.0, 5000.0, -2000.0}) {
            for (const bool horario : {false, true}) {
                const auto a = Rectangulo(desplazamiento, desplazamiento, desplazamiento + 4,
                                          desplazamiento + 3, horario);
                const auto b = Rectangulo(desplazamiento + c.x0, desplazamiento + c.y0,
                                          desplazamiento + c.x1, desplazamiento + c.y1, !horario);
                EXPECT_NEAR(DistanciaEnPlanta(a, b), c.distancia, 1e-3) << c.que;
                EXPECT_NEAR(DistanciaEnPlanta(b, a), c.distancia, 1e-3) << c.que;
            }
        }
    }
}

// A TOP or BOTTOM element on a plan of its own must share plan area with its space; any element
// must lie within 10 km of it. Each refusal names the element, its space and the distance.
TEST(ElementoEnEspacio, RefusedNamingElementSpaceAndDistance) {
    const auto sala = Rectangulo(20, 30, 24, 33);
    const std::string nombre = "\"Suelo-1\"";
    const std::string pista =
        " (un POLYGON propio situado por LOCATION se lee desde el v\xE9rtice de su espacio)";
    struct Caso {
        const char* que;
        std::vector<Point3> puntos;
        bool techoOSuelo;
        bool desdeVertice;
        std::string mensaje;  // empty: it lies by its space
    };
    const std::string sinPlanta =
        "El cerramiento \"Suelo-1\" no comparte superficie en planta con su espacio \"Sala\": "
        "est\xE1 a ";
    const Caso casos[] = {
        {"a piece under the room", Rectangulo(20, 30, 22, 33), true, true, ""},
        {"a piece over part of the room and beyond", Rectangulo(23, 31, 30, 40), true, true, ""},
        {"read a second time from the vertex", Rectangulo(40, 60, 42, 63), true, true,
         sinPlanta + "31.385 m de \xE9l" + pista},
        {"beside the room, along its side", Rectangulo(24, 30, 26, 33), true, false,
         sinPlanta + "0.000 m de \xE9l"},
        {"a wall beside the room", Rectangulo(40, 60, 42, 63), false, false, ""},
        {"upright, no plan of its own",
         {Point3(20, 30, 0), Point3(24, 30, 0), Point3(24, 30, 3)},
         true,
         true,
         ""},
        {"9.9 km away", Rectangulo(20, 9933, 24, 9936), false, false, ""},
        {"more than 10 km away", Rectangulo(20, 10034, 24, 10037), false, true,
         "El cerramiento \"Suelo-1\" est\xE1 a 10.001 km de su espacio \"Sala\": ning\xFAn "
         "cerramiento dista m\xE1s de 10 km de su espacio" +
             pista},
        {"diagonally more than 10 km away", Rectangulo(7100, 7100, 7102, 7102), false, false,
         "El cerramiento \"Suelo-1\" est\xE1 a 10.001 km de su espacio \"Sala\": ning\xFAn "
         "cerramiento dista m\xE1s de 10 km de su espacio"},
    };
    for (const Caso& c : casos) {
        const auto m = ElementoFueraDeSuEspacio({nombre, c.puntos, c.techoOSuelo, c.desdeVertice},
                                                "\"Sala\"", sala, ExtensionDe(sala));
        EXPECT_EQ(m.value_or(""), c.mensaje) << c.que;
    }
}

}  // namespace
}  // namespace motor
