#include "engine/checks/sentido_contorno.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/checks/edificio.h"
#include "engine/checks/tests/edificio_prueba.h"
#include "engine/core/poliarea.h"

namespace motor {
namespace {

using prueba::ContextoPrueba;

constexpr Punto2Exacto kUtm{440127.485, 4474311.76};

std::vector<Punto2Exacto> Movidos(std::vector<Punto2Exacto> v, Punto2Exacto d) {
    for (Punto2Exacto& p : v) {
        p = {p.x + d.x, p.y + d.y};
    }
    return v;
}

// Either way round, at the origin or on the map, where a float could not tell a 0.3 m room's
// sides apart.
TEST(SentidoContorno, AnOutlineRunsClockwiseWhenItsSignedAreaIsNegative) {
    const struct {
        const char* que;
        std::vector<Punto2Exacto> contorno;
        bool horario;
    } casos[] = {
        {"square", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, false},
        {"square the other way", {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, true},
        {"L", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 5}, {0, 5}}, false},
        {"L the other way", {{0, 0}, {0, 5}, {2, 5}, {2, 2}, {6, 2}, {6, 0}}, true},
        {"a corridor 0.3 m wide", {{0, 0}, {0, 0.3}, {12, 0.3}, {12, 0}}, true},
        {"no area", {{0, 0}, {2, 0}, {4, 0}}, false},
        {"two vertices", {{0, 0}, {2, 0}}, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.horario, ContornoHorario(c.contorno)) << c.que;
        EXPECT_EQ(c.horario, ContornoHorario(Movidos(c.contorno, kUtm))) << c.que;
    }
}

TEST(SentidoContorno, TheOtherWayRoundKeepsTheFirstVertex) {
    std::vector<int> v{1, 2, 3, 4, 5};
    InvertirSentido(v);
    EXPECT_EQ((std::vector<int>{1, 5, 4, 3, 2}), v);
    InvertirSentido(v);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), v);
    std::vector<int> dos{1, 2};
    InvertirSentido(dos);
    EXPECT_EQ((std::vector<int>{1, 2}), dos);
}

TEST(SentidoContorno, AnOpeningMeasuredFromTheOtherEnd) {
    EXPECT_FLOAT_EQ(4.3F, XDesdeElOtroExtremo(0.5F, 1.2F, 6.0F));
    EXPECT_NEAR(0.0F, XDesdeElOtroExtremo(4.8F, 1.2F, 6.0F), 1e-6F);
}

// A room of 6 x 4 m with a window on its south and east walls, a roof with a skylight, a floor,
// a sloped west wall and a wall on part of the north side (by WIDTH), written counter-clockwise
// or clockwise from the same first vertex. Written clockwise, each wall names its side the
// other way round and each window is measured from that side's other end, so both texts
// describe one room.
std::string Sala(bool horario, Punto2Exacto sitio) {
    const int n = 4;
    const auto lado = [&](int k) { return std::to_string(horario ? n + 1 - k : k); };
    const auto x = [&](double x0, double ancho, double largo) {
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", horario ? largo - x0 - ancho : x0);
        return std::string(t);
    };
    const double esquinas[][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    std::string planta = "\"Planta\" = POLYGON\n";
    for (int i = 0; i < n; ++i) {
        const int k = horario && i > 0 ? n - i : i;
        char linea[96];
        std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", i + 1,
                      sitio.x + esquinas[k][0], sitio.y + esquinas[k][1]);
        planta += linea;
    }
    // Half the north side, from its middle to its west end: written clockwise, half the side
    // from its start; counter-clockwise, from its middle.
    char norte[128];
    std::snprintf(norte, sizeof norte, "   X = %.3f\n   Y = %.3f\n", sitio.x + 3, sitio.y + 4);
    const std::string mitadNorte = horario ? std::string() : std::string(norte);
    const auto ventana = [](const std::string& nombre, const std::string& xv, const char* y) {
        return "\"" + nombre + "\" = WINDOW\n   X = " + xv + "\n   Y = " + y +
               "\n   WIDTH = 1.2\n   HEIGHT = 1.0\n   GLASS-TYPE = \"Vidrio\" ..\n";
    };
    return "$ room\n" + planta + R"(   ..
"Residencial" = SPACE-CONDITIONS
   AIR-CHANGES/HR = 0.63 ..
"Vidrio" = GLASS-TYPE
   TYPE = SHADING-COEF
   SHADING-COEF = 0.86
   GLASS-CONDUCTANCE = 2.8 ..
"Muro" = CONSTRUCTION
   TYPE = U-VALUE
   U-VALUE = 0.5 ..
"PB" = FLOOR
   Z = 0
   SPACE-HEIGHT = 2.5
   POLYGON = "Planta" ..
"E1" = SPACE
   POLYGON = "Planta"
   SPACE-CONDITIONS = "Residencial"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"Sur" = EXTERIOR-WALL
   LOCATION = SPACE-V)" +
           lado(1) + "\n   CONSTRUCTION = \"Muro\" ..\n" + ventana("V-Sur", x(0.5, 1.2, 6), "0.9") +
           "\"Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" + lado(2) +
           "\n   CONSTRUCTION = \"Muro\" ..\n" + ventana("V-Este", x(2.1, 1.2, 4), "1.1") +
           "\"Oeste\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" + lado(4) +
           "\n   TILT = 75\n   CONSTRUCTION = \"Muro\" ..\n"
           "\"Norte\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" +
           lado(3) + "\n" + mitadNorte +
           "   WIDTH = 3\n   CONSTRUCTION = \"Muro\" ..\n"
           "\"Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Muro\" ..\n" +
           ventana("Lucernario", "4.2", "2.5") +
           "\"Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Muro\" ..\n";
}

// Every element of the room written clockwise is its twin's: the same outline, vertex by
// vertex, facing the same way, with the same net area; at the origin and on the map.
TEST(SentidoContorno, AClockwiseRoomBuildsItsCounterClockwiseTwin) {
    for (const Punto2Exacto sitio : {Punto2Exacto{0, 0}, kUtm}) {
        ContextoPrueba ctxGemelo(Sala(false, sitio));
        const Edificio gemelo("INDIRECTO", "DEMANDA", "clima.met");
        ContextoPrueba ctx(Sala(true, sitio));
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
        ASSERT_EQ(gemelo.elementos.size(), e.elementos.size());
        ASSERT_EQ(9U, e.elementos.size());
        EXPECT_NEAR(gemelo.areasEspacio[0], e.areasEspacio[0], 1e-6);
        for (std::size_t k = 0; k < e.elementos.size(); ++k) {
            const Elemento& a = *gemelo.elementos[k];
            const Elemento& b = *e.elementos[k];
            ASSERT_EQ(a.nombre, b.nombre);
            EXPECT_NEAR(a.medidas[0], b.medidas[0], 1e-4) << a.nombre;
            for (const int cara : {Elemento::kCara1, Elemento::kCara2}) {
                Vector3 na;
                Vector3 nb;
                a.superficies[cara]->DameNormal(na);
                b.superficies[cara]->DameNormal(nb);
                EXPECT_NEAR(na.x, nb.x, 1e-5) << a.nombre;
                EXPECT_NEAR(na.y, nb.y, 1e-5) << a.nombre;
                EXPECT_NEAR(na.z, nb.z, 1e-5) << a.nombre;
                const PLinea& ca = *a.superficies[cara]->DameContorno(0);
                const PLinea& cb = *b.superficies[cara]->DameContorno(0);
                ASSERT_EQ(ca.NumeroNodos(), cb.NumeroNodos()) << a.nombre;
                for (int i = 0; i < ca.NumeroNodos(); ++i) {
                    EXPECT_NEAR(ca.Nodo(i)->x, cb.Nodo(i)->x, 2e-5) << a.nombre << " " << i;
                    EXPECT_NEAR(ca.Nodo(i)->y, cb.Nodo(i)->y, 2e-5) << a.nombre << " " << i;
                    EXPECT_NEAR(ca.Nodo(i)->z, cb.Nodo(i)->z, 2e-5) << a.nombre << " " << i;
                }
            }
        }
        // The roof faces up and the floor down, as the walls face out.
        for (const auto& elemento : e.elementos) {
            Vector3 normal;
            elemento->superficies[Elemento::kCara1]->DameNormal(normal);
            if (elemento->nombre == "\"Techo\"") {
                EXPECT_GT(normal.z, 0.99F);
            } else if (elemento->nombre == "\"Suelo\"") {
                EXPECT_LT(normal.z, -0.99F);
            } else if (elemento->nombre == "\"Sur\"") {
                EXPECT_LT(normal.y, -0.99F);
            }
        }
    }
}

}  // namespace
}  // namespace motor
