#include "engine/checks/marco_edificio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/checks/edificio.h"
#include "engine/checks/tests/edificio_prueba.h"
#include "engine/core/poliarea.h"

namespace motor {
namespace {

using prueba::ContextoPrueba;

constexpr Punto2Exacto kUtm{440127.485, 4474311.76};

TEST(MarcoEdificio, SiteCoordinatesStartAt10KmOnEitherAxis) {
    const struct {
        Punto2Exacto p;
        bool enObra;
    } casos[] = {{{0, 0}, false},    {{9999.99, -9999.99}, false},
                 {{10000, 0}, true}, {{0, -10000}, true},
                 {kUtm, true},       {{-35000.25, 12.5}, true}};
    for (const auto& c : casos) {
        EXPECT_EQ(c.enObra, EnCoordenadasDeObra(c.p)) << c.p.x << ", " << c.p.y;
    }
}

// The farthest from the first, only beyond 10 km; the same answer wherever the positions stand
// and however they are turned.
TEST(MarcoEdificio, TheFarthestSpaceBeyond10KmFromTheFirst) {
    struct Caso {
        const char* que;
        std::vector<Punto2Exacto> posiciones;
        std::optional<std::size_t> lejano;
    };
    const Caso casos[] = {
        {"none", {}, std::nullopt},
        {"one", {{0, 0}}, std::nullopt},
        {"within 10 km", {{0, 0}, {6000, 8000}, {-9999.99, 0}}, std::nullopt},
        {"just beyond", {{0, 0}, {10, 0}, {10000.01, 0}}, 2},
        {"the farthest of two", {{0, 0}, {0, 20000}, {30000, 0}, {1, 1}}, 2},
        {"the first of equals", {{0, 0}, {0, 20000}, {20000, 0}}, 1},
        {"a point that is no number", {{0, 0}, {std::nan(""), 0}, {0, 20000}}, 2},
    };
    // 10 km exactly is still one building (moved or turned, the sum is no longer exact).
    EXPECT_FALSE(EspacioFueraDelEdificio(std::vector<Punto2Exacto>{{0, 0}, {0, 10000}}));
    for (const Caso& c : casos) {
        for (const int azimut : {0, 23, -157}) {
            std::vector<Punto2Exacto> movidas;
            for (const Punto2Exacto& p : c.posiciones) {
                movidas.push_back(TransformarPuntoExacto(
                    {0, 0}, {1, 0}, {0, 0}, {1, 0}, static_cast<float>(azimut), kUtm.x, kUtm.y, p));
            }
            for (const std::vector<Punto2Exacto>* lista :
                 {&c.posiciones, &std::as_const(movidas)}) {
                const auto lejano = EspacioFueraDelEdificio(*lista);
                ASSERT_EQ(c.lejano.has_value(), lejano.has_value()) << c.que << " " << azimut;
                if (lejano) {
                    EXPECT_EQ(*c.lejano, lejano->indice) << c.que;
                    const Punto2Exacto& p = c.posiciones[*c.lejano];
                    EXPECT_NEAR(std::hypot(p.x, p.y), lejano->distancia, 1e-6) << c.que;
                }
            }
        }
    }
}

// The rule measures from the first space, and the message says so; a floor that placed a space
// there by its own keys is named with the space and its values.
TEST(MarcoEdificio, TheMessageNamesBothSpacesTheirDistanceAndTheFloorsThatPlacedThem) {
    const std::string regla =
        ": ning\xFAn espacio de un edificio dista m\xE1s de 10 km del primero";
    EXPECT_EQ(MensajeEspaciosLejanos("\"Caseta\"", "\"Ba\xF1o\"", 4495907.1887),
              "El espacio \"Ba\xF1o\" est\xE1 a 4495.907 km del espacio \"Caseta\", el primero "
              "del edificio" +
                  regla);
    const PlantaQueSitua plantas[] = {{"\"PB\"", "\"Sala\"", "AZIMUTH = 23"},
                                      {"\"P1\"", "\"Dormitorio\"", "X = 440127.485"}};
    EXPECT_EQ(MensajeEspaciosLejanos("\"Sala\"", "\"Dormitorio\"", 12000, plantas),
              "El espacio \"Dormitorio\" est\xE1 a 12.000 km del espacio \"Sala\", el primero "
              "del edificio; la planta \"PB\" sit\xFA"
              "a el espacio \"Sala\" con AZIMUTH = 23; la "
              "planta \"P1\" sit\xFA"
              "a el espacio \"Dormitorio\" con X = 440127.485" +
                  regla);
}

TEST(MarcoEdificio, AFloorsValuesAsGiven) {
    EXPECT_EQ(ValoresDePlanta(kNoDado, kNoDado, kNoDado), "");
    EXPECT_EQ(ValoresDePlanta(23, kNoDado, kNoDado), "AZIMUTH = 23");
    EXPECT_EQ(ValoresDePlanta(kNoDado, 440127.485, 4474311.76), "X = 440127.485, Y = 4474311.76");
    EXPECT_EQ(ValoresDePlanta(-157.5, 0, kNoDado), "AZIMUTH = -157.5, X = 0");
    // An azimuth beyond 1e8 counts as not given, as the placement takes it.
    EXPECT_EQ(ValoresDePlanta(2e8, kNoDado, -3), "Y = -3");
}

// The floor is named where without its keys the two spaces would be one building: the
// farthest's, else the first's, else both; none where its keys did not carry them apart.
TEST(MarcoEdificio, TheFloorsThatCarriedTheSpacesApart) {
    const Punto2Exacto lejos{900000, 0};
    struct Caso {
        const char* que;
        PosicionEspacio primero;
        PosicionEspacio lejano;
        bool plantaPrimero;
        bool plantaLejano;
    };
    const Caso casos[] = {
        {"no floor keys", {kUtm, kUtm}, {lejos, lejos}, false, false},
        {"the farthest's floor", {kUtm, kUtm}, {lejos, {kUtm.x + 20, kUtm.y}}, false, true},
        {"the first's floor", {lejos, {kUtm.x + 20, kUtm.y}}, {kUtm, kUtm}, true, false},
        {"both floors", {lejos, kUtm}, {{-lejos.x, 0}, {kUtm.x, kUtm.y + 9000}}, true, true},
        {"floor keys that did not carry them", {kUtm, kUtm}, {lejos, {lejos.x, 5}}, false, false},
    };
    for (const Caso& c : casos) {
        const PlantasQueAlejan p = PlantasQueLosAlejan(c.primero, c.lejano);
        EXPECT_EQ(c.plantaPrimero, p.primero) << c.que;
        EXPECT_EQ(c.plantaLejano, p.lejano) << c.que;
    }
}

TEST(MarcoEdificio, OwnPolygonsTurnAboutTheMapsOriginUnlessTheOutlinesAreOnTheMap) {
    EXPECT_EQ(0.0, CentroGiroPoligonoPropio({3, 4}).x);
    EXPECT_EQ(0.0, CentroGiroPoligonoPropio({3, 4}).y);
    EXPECT_EQ(kUtm.x, CentroGiroPoligonoPropio(kUtm).x);
    EXPECT_EQ(kUtm.y, CentroGiroPoligonoPropio(kUtm).y);
}

// A room of 4 x 3 m and, on its own polygons drawn on the room's outline, a roof at TILT 61 with
// a window, turned half a turn without AZIMUTH and 23 degrees with it, and a slab drawn in its
// own frame placed by X and Y; `extra` is appended.
std::string Sala(Punto2Exacto sitio, const std::string& extra = "") {
    const auto v = [&](int n, double x, double y) {
        char linea[80];
        std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", n, sitio.x + x,
                      sitio.y + y);
        return std::string(linea);
    };
    char xy[96];
    std::snprintf(xy, sizeof xy, "   X = %.3f\n   Y = %.3f\n", sitio.x + 1, sitio.y + 0.5);
    return "$ room\n\"Planta\" = POLYGON\n" + v(1, 0, 0) + v(2, 4, 0) + v(3, 4, 3) + v(4, 0, 3) +
           R"(   ..
"Local" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 2, 0 )
   V3 = ( 2, 1.5 )
   V4 = ( 0, 1.5 ) ..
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
"Tejado" = ROOF
   POLYGON = "Planta"
   TILT = 61
   Z = 2.5
   CONSTRUCTION = "Muro" ..
"V-Tejado" = WINDOW
   X = 0.8
   Y = 0.5
   WIDTH = 1.2
   HEIGHT = 1.0
   GLASS-TYPE = "Vidrio" ..
"Girado" = ROOF
   POLYGON = "Planta"
   TILT = 10
   AZIMUTH = 23
   Z = 2.5
   CONSTRUCTION = "Muro" ..
"Losa" = ROOF
   POLYGON = "Local"
   TILT = 30
   AZIMUTH = 180
)" + std::string(xy) +
           "   Z = 2.5\n   CONSTRUCTION = \"Muro\" ..\n" + extra;
}

// Every element on its own polygon (and the window on one) has its twin's outline, vertex by
// vertex, in the building's frame, and its area and tilt.
TEST(MarcoEdificio, OwnPolygonsOnTheMapLieAsTheirTwinAtTheOrigin) {
    ContextoPrueba enOrigen(Sala({0, 0}));
    const Edificio gemelo("INDIRECTO", "DEMANDA", "clima.met");
    ContextoPrueba enSitio(Sala(kUtm));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    ASSERT_TRUE(e.enObra);
    ASSERT_EQ(gemelo.elementos.size(), e.elementos.size());
    ASSERT_EQ(4U, e.elementos.size());
    for (std::size_t k = 0; k < e.elementos.size(); ++k) {
        const PoliArea& a = *gemelo.elementos[k]->superficies[Elemento::kCara1];
        const PoliArea& b = *e.elementos[k]->superficies[Elemento::kCara1];
        const std::string& nombre = gemelo.elementos[k]->nombre;
        EXPECT_EQ(nombre, e.elementos[k]->nombre);
        EXPECT_NEAR(a.DameArea(), b.DameArea(), 1e-4) << nombre;
        Vector3 na;
        Vector3 nb;
        a.DameNormal(na);
        b.DameNormal(nb);
        EXPECT_NEAR(na.z, nb.z, 1e-5) << nombre;
        const PLinea& ca = *a.DameContorno(0);
        const PLinea& cb = *b.DameContorno(0);
        ASSERT_EQ(ca.NumeroNodos(), cb.NumeroNodos()) << nombre;
        for (int i = 0; i < ca.NumeroNodos(); ++i) {
            EXPECT_NEAR(ca.Nodo(i)->x, cb.Nodo(i)->x, 1e-4) << nombre << " " << i;
            EXPECT_NEAR(ca.Nodo(i)->y, cb.Nodo(i)->y, 1e-4) << nombre << " " << i;
            EXPECT_NEAR(ca.Nodo(i)->z, cb.Nodo(i)->z, 1e-4) << nombre << " " << i;
        }
    }
    // Half a turn about the frame's origin, as at the map's: the roof's first vertex stays.
    const PLinea& tejado = *gemelo.elementos[1]->superficies[Elemento::kCara1]->DameContorno(0);
    EXPECT_NEAR(tejado.Nodo(1)->x, -4.0, 1e-5);
}

TEST(MarcoEdificio, SpacesMoreThan10KmApartAreNoBuilding) {
    const auto lejos = [](Punto2Exacto p) {
        char texto[256];
        std::snprintf(texto, sizeof texto,
                      "\"Lejos\" = POLYGON\n   V1 = ( %.3f, %.3f )\n   V2 = ( %.3f, %.3f )\n"
                      "   V3 = ( %.3f, %.3f ) ..\n",
                      p.x, p.y, p.x + 2, p.y, p.x + 2, p.y + 2);
        return std::string(texto) +
               "\"E2\" = SPACE\n   POLYGON = \"Lejos\"\n   SPACE-CONDITIONS = \"Residencial\"\n"
               "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..\n";
    };
    for (const Punto2Exacto sitio : {Punto2Exacto{0, 0}, kUtm}) {
        {
            ContextoPrueba ctx(Sala(sitio, lejos({sitio.x + 9000, sitio.y - 4000})));
            const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
            EXPECT_EQ(2U, e.nombresEspacios.size());
        }
        ContextoPrueba ctx(Sala(sitio, lejos({sitio.x + 9000, sitio.y - 4500})));
        try {
            const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
            ADD_FAILURE() << "no error";
        } catch (const ErrorFatal& error) {
            EXPECT_EQ(3, error.codigoSalida);
            EXPECT_EQ(0U, std::string(error.what())
                              .find("El espacio \"E2\" est\xE1 a 10.062 km del espacio \"E1\""))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace motor
