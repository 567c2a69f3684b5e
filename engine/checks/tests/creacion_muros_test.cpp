#include "engine/checks/creacion_muros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "engine/checks/edificio.h"
#include "engine/checks/tests/edificio_prueba.h"
#include "engine/checks/ventana.h"
#include "engine/core/poliarea.h"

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

// Only the sides a space has: a wall elsewhere would stand on a made-up edge.
TEST(CreacionMuros, SituacionValida) {
    EXPECT_TRUE(SituacionValida("TOP", 4));
    EXPECT_TRUE(SituacionValida("BOTTOM", 4));
    EXPECT_TRUE(SituacionValida("SPACE-V1", 4));
    EXPECT_TRUE(SituacionValida("SPACE-V4", 4));
    EXPECT_TRUE(SituacionValida("SPACE-V12", 12));
    EXPECT_FALSE(SituacionValida("SPACE-V5", 4));
    EXPECT_FALSE(SituacionValida("SPACE-V9", 4));
    EXPECT_FALSE(SituacionValida("SPACE-V0", 4));
    EXPECT_FALSE(SituacionValida("SPACE-V01", 4));
    EXPECT_FALSE(SituacionValida("SPACE-V100", 200));
    EXPECT_FALSE(SituacionValida("SPACE-V", 4));
    EXPECT_FALSE(SituacionValida("SPACE-VX", 4));
    EXPECT_FALSE(SituacionValida("NORTH", 4));
    EXPECT_FALSE(SituacionValida("top", 4));
    EXPECT_FALSE(SituacionValida("", 4));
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
    const Punto2Exacto v[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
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

// The tilt turns a polygon about the line through its first vertex: in site coordinates a floor
// lies at its level and a slope rises from its first side, as at the origin. Turned about the
// map's axis, sin 180 degrees in a float (-8.7e-8) times a northing put floors 0.39 m low.
TEST(CreacionMuros, PoligonoInclinadoDesdeSuPrimerVertice) {
    for (const auto& [x0, y0] : {std::pair{0.0, 0.0}, std::pair{440127.485, 4474311.76}}) {
        const Punto2Exacto v[] = {{x0, y0}, {x0 + 4, y0}, {x0 + 4, y0 + 2}, {x0, y0 + 2}};
        const auto suelo = PuntosMuroPoligonal(v, 3.0F, 180.0F * 0.017453292F, true);
        for (const Point3& p : suelo) {
            EXPECT_NEAR(p.z, 3.0F, 1e-5) << y0;
        }
        const auto inclinado = PuntosMuroPoligonal(v, 3.0F, 30.0F * 0.017453292F, false);
        EXPECT_NEAR(inclinado[0].z, 3.0F, 1e-5) << y0;
        EXPECT_NEAR(inclinado[2].z, 4.0F, 1e-5) << y0;
        EXPECT_NEAR(inclinado[2].y - inclinado[0].y, 1.732051F, 0.5F) << y0;
    }
}

// One space 4 x 5 m, 2.5 m high, with its south wall on the edge V1-V2 (4 x 2.5 = 10 m2) and
// the given windows after it.
std::string SalaConVentanas(const std::string& ventanas) {
    return R"("P4x5" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 4, 0 )
   V3 = ( 4, 5 )
   V4 = ( 0, 5 ) ..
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
   POLYGON = "P4x5" ..
"E1" = SPACE
   POLYGON = "P4x5"
   SPACE-CONDITIONS = "Residencial"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"Sur" = EXTERIOR-WALL
   LOCATION = SPACE-V1
   CONSTRUCTION = "Muro" ..
)" + ventanas;
}

std::string VentanaSala(const std::string& nombre, const std::string& claves) {
    return "\"" + nombre + "\" = WINDOW\n   X = 0\n   Y = 0\n" + claves + "   ..\n";
}

// The message the building's construction stops with, or "(sin error)".
std::string MensajeFatal(const std::string& texto) {
    prueba::ContextoPrueba ctx(texto);
    try {
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    } catch (const ErrorFatal& error) {
        return error.what();
    }
    return "(sin error)";
}

std::string MensajeFatalSala(const std::string& ventanas) {
    return MensajeFatal(SalaConVentanas(ventanas));
}

const Elemento* BuscarElemento(const Edificio& e, const std::string& nombre) {
    for (const auto& elemento : e.elementos) {
        if (elemento != nullptr && elemento->nombre == nombre) {
            return elemento.get();
        }
    }
    return nullptr;
}

TEST(CreacionMuros, VentanasMayoresQueSuMuroSeEncogen) {
    // 4 x 2.5 and 0.5 x 1 on a wall of 10 m2: 0.5 m2 too many, -0.25 m2 each. The small one
    // becomes 0.25 x 1, the large one 3.9 x 2.5; the wall keeps no net area.
    prueba::ContextoPrueba ctx(SalaConVentanas(
        VentanaSala("Grande", "   WIDTH = 4\n   HEIGHT = 2.5\n   GLASS-TYPE = \"Vidrio\"\n") +
        VentanaSala("Pequena", "   WIDTH = 0.5\n   HEIGHT = 1\n   GLASS-TYPE = \"Vidrio\"\n")));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    const auto* grande = dynamic_cast<const Ventana*>(BuscarElemento(e, "\"Grande\""));
    const auto* pequena = dynamic_cast<const Ventana*>(BuscarElemento(e, "\"Pequena\""));
    const Elemento* muro = BuscarElemento(e, "\"Sur\"");
    ASSERT_NE(grande, nullptr);
    ASSERT_NE(pequena, nullptr);
    ASSERT_NE(muro, nullptr);
    EXPECT_NEAR(grande->areaTotal, 9.75F, 1e-4F);
    EXPECT_NEAR(pequena->ancho, 0.25F, 1e-5F);
    EXPECT_NEAR(pequena->areaTotal, 0.25F, 1e-5F);
    EXPECT_FLOAT_EQ(muro->medidas[0], 0.0F);
}

TEST(CreacionMuros, VentanaEncogidaHastaNadaEsFatal) {
    // Two 4 x 2.5 windows over each other and a 0.2 x 1 one, all inside the wall of 10 m2:
    // 10.2 m2 too many, -3.4 m2 each; the small one would be 0.2 - 3.4 = -3.2 m wide.
    const std::string grande = "   WIDTH = 4\n   HEIGHT = 2.5\n   GLASS-TYPE = \"Vidrio\"\n";
    EXPECT_EQ(MensajeFatalSala(VentanaSala("Grande", grande) + VentanaSala("Otra", grande) +
                               VentanaSala("Pequena",
                                           "   WIDTH = 0.2\n   HEIGHT = 1\n"
                                           "   GLASS-TYPE = \"Vidrio\"\n")),
              "El elemento \"Pequena\" no est\xE1 bien definido geom\xE9tricamente");
}

// A window that stands past its wall's outline (by more than 1 cm) is a value no building can
// have: the run stops naming that window, whichever windows of the wall come before or after
// it. The wall is 4 x 2.5; "Buena" (0.3, 0.9, 1.2 x 1.0) lies inside it.
TEST(CreacionMuros, VentanaFueraDeSuMuroEsFatalConSuNombre) {
    const std::string vidrio = "   GLASS-TYPE = \"Vidrio\"\n";
    const std::string buena =
        "\"Buena\" = WINDOW\n   X = 0.3\n   Y = 0.9\n   WIDTH = 1.2\n"
        "   HEIGHT = 1.0\n" +
        vidrio + "   ..\n";
    const auto mala = [&](const std::string& x, const std::string& y, const std::string& ancho,
                          const std::string& alto) {
        return "\"Mala\" = WINDOW\n   X = " + x + "\n   Y = " + y + "\n   WIDTH = " + ancho +
               "\n   HEIGHT = " + alto + "\n" + vidrio + "   ..\n";
    };
    const auto mensaje = [](const std::string& x, const std::string& y, const std::string& ancho,
                            const std::string& alto) {
        return "El hueco \"Mala\" no est\xE1 dentro de su cerramiento \"Sur\": X = " + x +
               ", Y = " + y + ", WIDTH = " + ancho + ", HEIGHT = " + alto +
               " en un cerramiento de 4 x 2.5 m";
    };
    struct Caso {
        const char* que;
        std::string x, y, ancho, alto;
    };
    const Caso casos[] = {
        {"far along the base", "30", "0.9", "1.2", "1"},
        {"far up the wall", "0.3", "20", "1.2", "1"},
        {"taller than the wall", "0.3", "0.9", "1.2", "14"},
        {"wider than the wall", "0", "0", "5", "2.5"},
        {"before the wall's start", "-0.5", "0.9", "1.2", "1"},
        {"2 cm past the wall's end", "2.82", "0.9", "1.2", "1"},
    };
    for (const Caso& c : casos) {
        const std::string esperado = mensaje(c.x, c.y, c.ancho, c.alto);
        EXPECT_EQ(MensajeFatalSala(buena + mala(c.x, c.y, c.ancho, c.alto)), esperado) << c.que;
        EXPECT_EQ(MensajeFatalSala(mala(c.x, c.y, c.ancho, c.alto) + buena), esperado) << c.que;
    }
}

// Windows that lie on their wall within 1 cm are built; so is a skylight inside a flat roof
// whose outline is the space's polygon, which refuses one outside it.
TEST(CreacionMuros, VentanaEnSuMuroOEnSuCubierta) {
    const std::string vidrio = "   GLASS-TYPE = \"Vidrio\"\n";
    const auto ventana = [&](const std::string& nombre, const std::string& x, const std::string& y,
                             const std::string& ancho, const std::string& alto) {
        return "\"" + nombre + "\" = WINDOW\n   X = " + x + "\n   Y = " + y +
               "\n   WIDTH = " + ancho + "\n   HEIGHT = " + alto + "\n" + vidrio + "   ..\n";
    };
    const std::string cubierta =
        "\"Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Muro\" ..\n";
    // A floor faces down: its windows' Y runs against the polygon's y.
    const std::string suelo =
        "\"Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Muro\" ..\n";
    {
        prueba::ContextoPrueba ctx(SalaConVentanas(
            ventana("Justa", "0", "0", "4", "2.5") + ventana("Holgada", "-0.01", "1", "1", "1.51") +
            cubierta + ventana("Lucernario", "1", "1.5", "2", "2") + suelo +
            ventana("Paves", "1", "-3", "1", "1")));
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
        // Each stands where the model puts it: its centre within the room's 4 x 5 plan.
        for (const char* nombre : {"\"Justa\"", "\"Holgada\"", "\"Lucernario\"", "\"Paves\""}) {
            const Elemento* v = BuscarElemento(e, nombre);
            ASSERT_NE(v, nullptr) << nombre;
            Point3 centro;
            v->superficies[Elemento::kCara1]->DameCentro(centro);
            EXPECT_TRUE(centro.x >= -0.01 && centro.x <= 4.01 && centro.y >= -0.01 &&
                        centro.y <= 5.01)
                << nombre << " " << centro.x << ", " << centro.y;
        }
    }
    EXPECT_EQ(MensajeFatalSala(cubierta + ventana("Lucernario", "3", "4", "2", "2")),
              "El hueco \"Lucernario\" no est\xE1 dentro de su cerramiento \"Techo\": X = 3, "
              "Y = 4, WIDTH = 2, HEIGHT = 2 fuera del pol\xEDgono \"P4x5\"");
    EXPECT_EQ(MensajeFatalSala(suelo + ventana("Paves", "1", "3", "1", "1")),
              "El hueco \"Paves\" no est\xE1 dentro de su cerramiento \"Suelo\": X = 1, "
              "Y = 3, WIDTH = 1, HEIGHT = 1 fuera del pol\xEDgono \"P4x5\"");
}

// A room of 6.03 x 5.98 m whose polygon stands at (x0, y0), with the walls and windows given.
// In site coordinates a float holds the northing to 0.5 m and the easting to 3 cm: measured
// from there, the east wall would be 5.5 m long and the south one 6 m.
std::string SalaEnSitio(double x0, double y0, const std::string& muros) {
    std::string sala = SalaConVentanas(muros);
    const auto v = [&](int n, double x, double y) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", n, x0 + x, y0 + y);
        return std::string(linea);
    };
    const std::string poligono =
        "   V1 = ( 0, 0 )\n   V2 = ( 4, 0 )\n   V3 = ( 4, 5 )\n   V4 = ( 0, 5 ) ..";
    const std::size_t p = sala.find(poligono);
    return sala.replace(p, poligono.size(),
                        v(1, 0, 0) + v(2, 6.03, 0) + v(3, 6.03, 5.98) + v(4, 0, 5.98) + "   ..");
}

// Every window is measured from its wall's own first point in double precision: the room in site
// coordinates accepts and refuses the windows its twin at the origin does, with the same message.
TEST(CreacionMuros, VentanaMedidaIgualEnCoordenadasDeSitio) {
    const auto ventana = [](const std::string& x, const std::string& y, const std::string& ancho,
                            const std::string& alto) {
        return "\"V\" = WINDOW\n   X = " + x + "\n   Y = " + y + "\n   WIDTH = " + ancho +
               "\n   HEIGHT = " + alto + "\n   GLASS-TYPE = \"Vidrio\"\n   ..\n";
    };
    const auto este = [](const std::string& claves) {
        return "\"Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n" + claves +
               "   CONSTRUCTION = \"Muro\" ..\n";
    };
    const std::string sur = "";  // the room's own south wall, on V1-V2
    const std::string techo =
        "\"Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Muro\" ..\n";
    struct Caso {
        const char* que;
        std::function<std::string(double, double)> muros;
        const char* mensaje;  // "" when the window is built
    };
    const auto fijo = [](std::string t) { return [t](double, double) { return t; }; };
    const Caso casos[] = {
        {"east, ending 0.38 m before its end", fijo(este("") + ventana("4.4", "0.9", "1.2", "1.2")),
         ""},
        {"east, flush with its end", fijo(este("") + ventana("4.78", "0.9", "1.2", "1.2")), ""},
        {"south, full width", fijo(sur + ventana("0", "0", "6.03", "2.5")), ""},
        {"skylight flush with a corner", fijo(techo + ventana("4.53", "4.48", "1.5", "1.5")), ""},
        {"east from its X, Y to the side's end",
         [&](double x0, double y0) {
             char xy[96];
             std::snprintf(xy, sizeof xy, "   X = %.3f\n   Y = %.3f\n   AZIMUTH = 90\n", x0 + 6.03,
                           y0 + 1.0);
             return este(xy) + ventana("3.78", "0.9", "1.2", "1.2");
         },
         ""},
        {"east, 2 cm past its end", fijo(este("") + ventana("4.8", "0.9", "1.2", "1.2")),
         "El hueco \"V\" no est\xE1 dentro de su cerramiento \"Este\": X = 4.8, Y = 0.9, "
         "WIDTH = 1.2, HEIGHT = 1.2 en un cerramiento de 5.98 x 2.5 m"},
        {"south, 2 cm wider than the wall", fijo(sur + ventana("0", "0", "6.05", "2.5")),
         "El hueco \"V\" no est\xE1 dentro de su cerramiento \"Sur\": X = 0, Y = 0, "
         "WIDTH = 6.05, HEIGHT = 2.5 en un cerramiento de 6.03 x 2.5 m"},
    };
    for (const Caso& c : casos) {
        for (const auto& [x0, y0] : {std::pair{0.0, 0.0}, std::pair{440127.485, 4474311.76}}) {
            const std::string texto = SalaEnSitio(x0, y0, c.muros(x0, y0));
            prueba::ContextoPrueba ctx(texto);
            std::string mensaje;
            try {
                const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
                EXPECT_NE(BuscarElemento(e, "\"V\""), nullptr) << c.que;
            } catch (const ErrorFatal& error) {
                mensaje = error.what();
            }
            EXPECT_EQ(mensaje, c.mensaje) << c.que << " at " << x0 << ", " << y0;
        }
    }
}

TEST(CreacionMuros, VentanaSinBlancosAlrededorDeSuTamano) {
    // WIDTH=2.0 and HEIGHT=1.0 written without blanks: placed 2 x 1 m (2 m2 of outline), the
    // wall keeps 10 - 2 = 8 m2.
    prueba::ContextoPrueba ctx(SalaConVentanas(
        VentanaSala("Junta", "   WIDTH=2.0\n   HEIGHT=1.0\n   GLASS-TYPE = \"Vidrio\"\n")));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    const auto* ventana = dynamic_cast<const Ventana*>(BuscarElemento(e, "\"Junta\""));
    const Elemento* muro = BuscarElemento(e, "\"Sur\"");
    ASSERT_NE(ventana, nullptr);
    ASSERT_NE(muro, nullptr);
    EXPECT_FLOAT_EQ(ventana->ancho, 2.0F);
    EXPECT_FLOAT_EQ(ventana->alto, 1.0F);
    EXPECT_NEAR(ventana->medidas[0], 2.0F, 1e-4F);
    EXPECT_NEAR(muro->medidas[0], 8.0F, 1e-4F);
}

TEST(CreacionMuros, VentanaIncompletaSeDetieneConSuPropioMensaje) {
    struct Caso {
        std::string claves;
        std::string mensaje;
    };
    const Caso casos[] = {
        // The glazing is read before the size.
        {"   HEIGHT = 1\n", "Ventana mal definida, falta clave GLASS-TYPE"},
        {"   GLASS-TYPE = \"Vidrio\"\n   HEIGHT = 1\n", "Ventana mal definida falta WIDTH"},
        {"   GLASS-TYPE = \"Vidrio\"\n   WIDTH = 1\n", "Ventana mal definida falta HEIGHT"},
        {"   GLASS-TYPE = \"Otro\"\n   HEIGHT = 1\n", "No se encuentra: \"Otro\""},
        {"   GLASS-TYPE = \"Vidrio\"\n   WIDTH = -2\n   HEIGHT = 1\n",
         "Ventana mal definida \"Mala\": WIDTH = -2 y debe ser >0"},
        {"   GLASS-TYPE = \"Vidrio\"\n   WIDTH = 1\n   HEIGHT = 0\n",
         "Ventana mal definida \"Mala\": HEIGHT = 0 y debe ser >0"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MensajeFatalSala(VentanaSala("Mala", c.claves)), c.mensaje) << c.claves;
    }
}

int ContarElementos(const Edificio& e, const std::string& nombre) {
    return static_cast<int>(std::count_if(e.elementos.begin(), e.elementos.end(),
                                          [&](const auto& el) { return el->nombre == nombre; }));
}

// A wall named as the construction that ends the wall before another wall: the name also stands
// just before that other wall's header. Each wall takes the windows written after its own
// header, once.
TEST(CreacionMuros, CadaMuroTomaLasVentanasQueSiguenASuCabecera) {
    const std::string vidrio = "   GLASS-TYPE = \"Vidrio\"\n   HEIGHT = 1\n";
    prueba::ContextoPrueba ctx(SalaConVentanas(
        "\"Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n   CONSTRUCTION = \"Muro\" ..\n" +
        VentanaSala("Ventana-Este", "   WIDTH = 1\n" + vidrio) +
        "\"Muro\" = EXTERIOR-WALL\n   LOCATION = SPACE-V3\n   CONSTRUCTION = \"Muro\" ..\n" +
        VentanaSala("Ventana-Norte", "   WIDTH = 2\n" + vidrio)));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    EXPECT_EQ(ContarElementos(e, "\"Ventana-Este\""), 1);
    EXPECT_EQ(ContarElementos(e, "\"Ventana-Norte\""), 1);
    const Elemento* este = BuscarElemento(e, "\"Este\"");
    const Elemento* norte = BuscarElemento(e, "\"Muro\"");
    ASSERT_NE(este, nullptr);
    ASSERT_NE(norte, nullptr);
    EXPECT_NEAR(este->medidas[0], 5.0F * 2.5F - 1.0F, 1e-4F);
    EXPECT_NEAR(norte->medidas[0], 4.0F * 2.5F - 2.0F, 1e-4F);
}

// A space named by the key that ends the space before another space: the name also stands just
// before that other space's header. Each space reads the walls of its own block.
TEST(CreacionMuros, CadaEspacioTomaLosMurosDeSuBloque) {
    const auto espacio = [](const std::string& nombre, const std::string& x) {
        return "\"" + nombre + "\" = SPACE\n   POLYGON = \"P4x5\"\n   X = " + x +
               "\n   SPACE-CONDITIONS = \"Residencial\"\n"
               "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..\n\"Sur-" +
               nombre +
               "\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n   CONSTRUCTION = \"Muro\" ..\n";
    };
    const std::string entrada =
        SalaConVentanas(
            "\"Tabique\" = INTERIOR-WALL\n   LOCATION = SPACE-V2\n   CONSTRUCTION = \"Muro\"\n"
            "   NEXT-TO = \"E3\" ..\n") +
        espacio("E2", "8") + espacio("E3", "16");
    prueba::ContextoPrueba ctx(entrada);
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    ASSERT_EQ(e.nombresEspacios, (std::vector<std::string>{"\"E1\"", "\"E2\"", "\"E3\""}));
    EXPECT_EQ(ContarElementos(e, "\"Sur-E2\""), 1);
    EXPECT_EQ(ContarElementos(e, "\"Sur-E3\""), 1);
    // The south wall of E3 stands under E3, 16 m along x.
    const Elemento* sur = BuscarElemento(e, "\"Sur-E3\"");
    ASSERT_NE(sur, nullptr);
    EXPECT_EQ(sur->idCaras[1], -3);
}

// An outline with every node on one line has no plane: the run stops with the text of the check
// without a message of its own, naming the element whose outline it is.
TEST(CreacionMuros, ContornoSinPlanoNombraSuElemento) {
    const std::string recta =
        "\"Recta\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 2, 0 )\n   V3 = ( 4, 0 ) ..\n";
    std::string sala = SalaConVentanas("");
    const std::string cuadrado = "   V3 = ( 4, 5 )\n   V4 = ( 0, 5 ) ..";
    ASSERT_NE(sala.find(cuadrado), std::string::npos);
    const std::string planta = std::string(sala).replace(sala.find(cuadrado), cuadrado.size(),
                                                         "   V3 = ( 8, 0 )\n   V4 = ( 12, 0 ) ..");
    EXPECT_EQ(MensajeFatal(planta), "Error en el contorno de \"E1\"");
    EXPECT_EQ(
        MensajeFatal(recta + sala +
                     "\"Tejado\" = ROOF\n   POLYGON = \"Recta\"\n   CONSTRUCTION = \"Muro\" ..\n"),
        "Error en el contorno de \"Tejado\"");
}

// The model has no place for a window or door in the ground: one written after an underground
// wall with no exterior wall, roof or interior wall of its space before it stops the run naming
// it and its wall. A wall's windows run to the next exterior wall, roof or interior wall, so one
// written after the ground slab that follows a wall of its space (the host writes the entrance
// door there) is that wall's, as if written before the slab.
TEST(CreacionMuros, HuecoEnMuroEnterradoEsFatal) {
    const std::string sur =
        "\"Sur\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n   CONSTRUCTION = \"Muro\" ..\n";
    const std::string enterrado =
        "\"Solera\" = UNDERGROUND-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Muro\" ..\n";
    const std::string puerta =
        VentanaSala("Puerta", "   WIDTH = 1\n   HEIGHT = 2\n   GLASS-TYPE = \"Vidrio\"\n");
    const std::string trampilla = "\"Trampilla\" = DOOR\n   WIDTH = 1\n   HEIGHT = 1 ..\n";
    // The room with its south wall taken out: the slab is its first enclosure.
    const auto sinSur = [&sur](const std::string& resto) {
        std::string t = SalaConVentanas(resto);
        return t.erase(t.find(sur), sur.size());
    };
    const std::string segundo =
        "\"E2\" = SPACE\n   POLYGON = \"P4x5\"\n   X = 8\n   SPACE-CONDITIONS = \"Residencial\"\n"
        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..\n";
    const std::string fin =
        ", en contacto con el terreno (UNDERGROUND-WALL), que no puede tener huecos";
    struct Caso {
        const char* que;
        std::string texto;
        const char* hueco;
    };
    const Caso casos[] = {
        {"window after the slab, the space's first enclosure", sinSur(enterrado + puerta),
         "\"Puerta\""},
        {"door then window after it", sinSur(enterrado + trampilla + puerta), "\"Trampilla\""},
        {"after the next space's slab", SalaConVentanas(segundo + enterrado + puerta),
         "\"Puerta\""},
        {"after its space's slab, walls written after it", sinSur(enterrado + puerta + sur),
         "\"Puerta\""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MensajeFatal(c.texto), "El hueco " + std::string(c.hueco) +
                                             " est\xE1 en el cerramiento \"Solera\"" + fin)
            << c.que;
    }

    // The door after the slab, after two slabs, or before it: the same door on the same wall.
    const std::string otra =
        "\"Solera-2\" = UNDERGROUND-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Muro\" ..\n";
    struct Medida {
        int puertas = 0;
        float netaSur = 0.0F;
        double areaPuerta = 0.0;
        std::vector<int> carasPuerta;
    };
    const auto medir = [](const std::string& texto) {
        prueba::ContextoPrueba ctx(texto);
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
        Medida m;
        m.puertas = ContarElementos(e, "\"Puerta\"");
        const Elemento* s = BuscarElemento(e, "\"Sur\"");
        const Elemento* p = BuscarElemento(e, "\"Puerta\"");
        if (s != nullptr && p != nullptr) {
            m.netaSur = s->medidas[0];
            m.areaPuerta = p->superficies[Elemento::kCara1]->DameArea();
            m.carasPuerta = p->idCaras;
        }
        return m;
    };
    const Medida antes = medir(SalaConVentanas(puerta + enterrado));
    ASSERT_EQ(antes.puertas, 1);
    EXPECT_NEAR(antes.netaSur, 4.0F * 2.5F - 2.0F, 1e-4F);
    for (const std::string& tras :
         {SalaConVentanas(enterrado + puerta), SalaConVentanas(enterrado + otra + puerta)}) {
        const Medida m = medir(tras);
        EXPECT_EQ(m.puertas, 1);
        EXPECT_EQ(m.netaSur, antes.netaSur);
        EXPECT_EQ(m.areaPuerta, antes.areaPuerta);
        EXPECT_EQ(m.carasPuerta, antes.carasPuerta);
    }

    // A window after the next wall is that wall's.
    prueba::ContextoPrueba ctx(SalaConVentanas(
        enterrado +
        "\"Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n   CONSTRUCTION = \"Muro\" ..\n" +
        VentanaSala("Buena", "   WIDTH = 1\n   HEIGHT = 1\n   GLASS-TYPE = \"Vidrio\"\n")));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    EXPECT_EQ(ContarElementos(e, "\"Buena\""), 1);
    const Elemento* este = BuscarElemento(e, "\"Este\"");
    ASSERT_NE(este, nullptr);
    EXPECT_NEAR(este->medidas[0], 5.0F * 2.5F - 1.0F, 1e-4F);
}

}  // namespace
}  // namespace motor
