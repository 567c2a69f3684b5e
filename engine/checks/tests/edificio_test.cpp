/*
 * Builds whole models from short input texts and checks what Edificio derives from them: name
 * lists, outlines in building coordinates, areas, heights, zones, partition choices and fatal
 * errors. The constructor takes only three strings, so the input and defaults reach it through the
 * access points that a ContextoPrueba publishes; that context has to be created first and stay
 * alive while the model is built. Most tests share one two-storey text, with Reemplazar or a
 * leading block providing the variation. The last tests compare a house at large map coordinates
 * with its twin at the origin and check the two faces made from an outline.
 */
#include "engine/checks/edificio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/checks/tests/edificio_prueba.h"
#include "engine/core/poliarea.h"

namespace motor {
namespace {

using prueba::ContextoPrueba;

// Shared by every two-storey input. P0 is the 10 × 8 floor plan and R4x5 the space plan, with area
// 20. The error cases search this text literally, so its spacing and line breaks matter as much as
// its values.
const char* const kPoligonos = R"(
"P0" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 10, 0 )
   V3 = ( 10, 8 )
   V4 = ( 0, 8 ) ..
"R4x5" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 4, 0 )
   V3 = ( 4, 5 )
   V4 = ( 0, 5 ) ..
"Residencial" = SPACE-CONDITIONS
   AIR-CHANGES/HR = 0.63 ..
"Garaje-1" = SPACE-CONDITIONS
   INF-FLOW/AREA = 1.5 ..
)";

// Two floors: a placed space and a garage below, a space standing at a floor vertex and a
// multiplied space above.
std::string EntradaDosPlantas(const std::string& parametros = "") {
    // Block order is part of the data: a SPACE belongs to the last FLOOR before it, so E1 and G1
    // fall in PB, E2 and E3 in P1. The parametros text comes ahead of the first floor.
    return "$ two-storey test input\n" + parametros + kPoligonos + R"(
"PB" = FLOOR
   Z = 0
   SPACE-HEIGHT = 2.7
   POLYGON = "P0" ..
"E1" = SPACE
   POLYGON = "R4x5"
   X = 1
   Y = 2
   SPACE-CONDITIONS = "Residencial"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"G1" = SPACE
   POLYGON = "R4x5"
   X = 5
   Y = 2
   PILLARS-NUMBER = 3
   INF-FLOW/AREA = 3
   SPACE-CONDITIONS = "Garaje-1"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"P1" = FLOOR
   Z = 2.7
   AZIMUTH = 90
   X = 2
   Y = 1
   SPACE-HEIGHT = 2.5
   POLYGON = "P0" ..
"E2" = SPACE
   LOCATION = FLOOR-V2
   POLYGON = "R4x5"
   AREA = 25
   VOLUME = 75
   CLASE-HIGROMETRIA = 4
   SPACE-CONDITIONS = "Residencial"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"E3" = SPACE
   MULTIPLIED = 1
   POLYGON = "R4x5" ..
)";
}

std::string Reemplazar(std::string texto, const std::string& de, const std::string& a) {
    const auto p = texto.find(de);
    // Only the first match is replaced, so de must be specific enough to hit the intended object.
    // If it is absent, this check reports it and replace then throws std::out_of_range, which
    // keeps a case from running on unchanged text.
    EXPECT_NE(p, std::string::npos) << de;
    return texto.replace(p, de.size(), a);
}

void EsperarPuntos(const std::vector<Point3>& obtenidos, const std::vector<Point3>& esperados) {
    // Vertices are compared index by index, so the starting vertex and the direction count too. A
    // size mismatch returns from this helper before the loop could read past the end; the calling
    // test carries on.
    ASSERT_EQ(obtenidos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_NEAR(obtenidos[i].x, esperados[i].x, 1e-4) << "vertex " << i;
        EXPECT_NEAR(obtenidos[i].y, esperados[i].y, 1e-4) << "vertex " << i;
        EXPECT_NEAR(obtenidos[i].z, esperados[i].z, 1e-4) << "vertex " << i;
    }
}

TEST(Edificio, ListsFloorsSpacesAndConditionsInTextOrder) {
    ContextoPrueba ctx(EntradaDosPlantas());
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    EXPECT_EQ(e.nombresPlantas, (std::vector<std::string>{"\"PB\"", "\"P1\""}));
    EXPECT_EQ(e.nombresEspacios,
              (std::vector<std::string>{"\"E1\"", "\"G1\"", "\"E2\"", "\"E3\""}));
    EXPECT_EQ(e.nombrePlantaEspacio,
              (std::vector<std::string>{"\"PB\"", "\"PB\"", "\"P1\"", "\"P1\""}));
    EXPECT_EQ(e.multiplicado, (std::vector<int>{0, 0, 0, 1}));
    // Residencial is used by two spaces but listed once. The last name does not occur in the input
    // text: E3 gives no conditions, and the engine supplies a default one.
    EXPECT_EQ(e.nombresCondicionesOperacionales,
              (std::vector<std::string>{"\"Residencial\"", "\"Garaje-1\"",
                                        "SIN-FUENTES-INTERNAS-POR-DEFECTO"}));
    EXPECT_EQ(e.nombresCondicionesSistemas,
              (std::vector<std::string>{"NO-ACONDICIONADO-POR-DEFECTO"}));
    EXPECT_EQ(e.BuscarEspacio("\"E2\""), 2);
    // Names keep their quotes as written in the input, so a lookup without them finds nothing and
    // gives -1.
    EXPECT_EQ(e.BuscarEspacio("E2"), -1);
}

// Traced for E2's corner (4, 0): it becomes (10, 4) on the floor, then (6, -9) in the building,
// with z taken from the floor's Z.
TEST(Edificio, PlacesSpacesInBuildingCoordinates) {
    ContextoPrueba ctx(EntradaDosPlantas());
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // E1: moved by its own X, Y.
    EsperarPuntos(e.contornosEspacio[0], {{1, 2, 0}, {5, 2, 0}, {5, 7, 0}, {1, 7, 0}});
    // E2: x axis along the floor edge V2 (10,0) -> V3 (10,8), origin on V2: (x, y) -> (10 - y, x);
    // then the floor turned 90 degrees clockwise and moved by (2, 1): (x, y) -> (y + 2, 1 - x).
    EsperarPuntos(e.contornosEspacio[2],
                  {{2, -9, 2.7F}, {6, -9, 2.7F}, {6, -4, 2.7F}, {2, -4, 2.7F}});
    // A multiplied space keeps its index with an empty outline, so the per-space lists stay
    // aligned with nombresEspacios.
    EXPECT_TRUE(e.contornosEspacio[3].empty());
}

TEST(Edificio, ASpaceAtTheLastFloorVertexTurnsTowardsTheFirst) {
    // V4 is the last vertex of P0, so its edge has to wrap round to V1. E2's corner (4, 0) lands
    // on (0, 4) on the floor and then on (6, 1) in the building.
    ContextoPrueba ctx(Reemplazar(EntradaDosPlantas(), "FLOOR-V2", "FLOOR-V4"));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // Edge V4 (0,8) -> V1 (0,0): (x, y) -> (y, 8 - x); then the floor: (x, y) -> (y + 2, 1 - x).
    EsperarPuntos(e.contornosEspacio[2],
                  {{10, 1, 2.7F}, {6, 1, 2.7F}, {6, -4, 2.7F}, {10, -4, 2.7F}});
}

TEST(Edificio, EdgesOfAPolygon) {
    ContextoPrueba ctx(EntradaDosPlantas());
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    struct Caso {
        std::string clave;
        Punto2 a, b;
    };
    const Caso casos[] = {{"V1", {0, 0}, {10, 0}},
                          {"V2", {10, 0}, {10, 8}},
                          {"V4", {0, 8}, {0, 0}},
                          {"V7", {0, 0}, {1, 0}}};  // no such vertex: the unit frame
    for (const Caso& c : casos) {
        Punto2 a;
        Punto2 b;
        e.LeerAristaPoligono("\"P0\"", c.clave, a, b);
        EXPECT_FLOAT_EQ(a.x, c.a.x) << c.clave;
        EXPECT_FLOAT_EQ(a.y, c.a.y) << c.clave;
        EXPECT_FLOAT_EQ(b.x, c.b.x) << c.clave;
        EXPECT_FLOAT_EQ(b.y, c.b.y) << c.clave;
    }
    Punto2 a;
    Punto2 b;
    // An unknown polygon is fatal, unlike an unknown vertex of a known polygon, which falls back
    // to the unit frame.
    EXPECT_THROW(e.LeerAristaPoligono("\"P7\"", "V1", a, b), ErrorFatal);
}

// The turn comes before the reference is added: E1's corner (1, 2) turns to (-1, -2) and then
// moves to (99, 48). Moving first would give (-101, -52).
TEST(Edificio, BuildingAzimuthAndReferenceMoveEverySpace) {
    ContextoPrueba ctx(
        EntradaDosPlantas("\"Parametros\" = BUILD-PARAMETERS\n"
                          "   AZIMUTH = 180\n   X-REF = 100\n   Y-REF = 50 ..\n"));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // Half a turn: (x, y) -> (100 - x, 50 - y).
    EsperarPuntos(e.contornosEspacio[0], {{99, 48, 0}, {95, 48, 0}, {95, 43, 0}, {99, 43, 0}});
    EXPECT_FLOAT_EQ(e.azimutEdificio, 180.0F);
    EXPECT_FLOAT_EQ(e.xRef, 100.0F);
    EXPECT_FLOAT_EQ(e.yRef, 50.0F);
}

TEST(Edificio, SpaceAreasAndHeights) {
    ContextoPrueba ctx(EntradaDosPlantas());
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // E1 and G1: the polygon's 4 × 5; E2: AREA 25 and VOLUME 75 give a height of 3.
    EXPECT_EQ(e.areasEspacio, (std::vector<float>{20.0F, 20.0F, 25.0F, 0.0F}));
    // E2's height is 75 / 25 = 3 and wins over its floor's SPACE-HEIGHT of 2.5. Comparing vectors
    // this way needs exactly equal floats, without the tolerance of EXPECT_FLOAT_EQ.
    EXPECT_EQ(e.alturasEspacio, (std::vector<float>{2.7F, 2.7F, 3.0F, 0.0F}));
}

TEST(Edificio, OneZonePerSpaceThatIsNotMultiplied) {
    ContextoPrueba ctx(EntradaDosPlantas());
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // The list has one slot per space, null for the multiplied E3, so a zone is found by its
    // space's index. The ASSERT lines stop the test before a missing zone is dereferenced.
    ASSERT_EQ(e.zonas.size(), 4U);
    ASSERT_NE(e.zonas[0], nullptr);
    ASSERT_NE(e.zonas[1], nullptr);
    ASSERT_NE(e.zonas[2], nullptr);
    EXPECT_EQ(e.zonas[3], nullptr);

    const Zona& e1 = *e.zonas[0];
    // Zone ids are negative here and count down from -1 in space order.
    EXPECT_EQ(e1.id, -1);
    EXPECT_EQ(e1.nombre, "\"E1\"");
    EXPECT_TRUE(e1.habitable);
    EXPECT_FLOAT_EQ(e1.area, 20.0F);
    EXPECT_FLOAT_EQ(e1.altura, 2.7F);
    EXPECT_EQ(e1.condicionesOperacionales->nombre, "\"Residencial\"");
    EXPECT_TRUE(e1.infiltracionPorRenovaciones);  // from its condition
    EXPECT_FLOAT_EQ(e1.infiltracion, 0.63F);
    EXPECT_EQ(e1.numeroPilares, 2);  // PILARES-POR-ZONA
    EXPECT_FLOAT_EQ(e1.higrometria.clase, 5.0F);

    const Zona& g1 = *e.zonas[1];
    EXPECT_EQ(g1.id, -2);
    EXPECT_FALSE(g1.habitable);                    // "Garaje" is part of its condition's name
    EXPECT_FALSE(g1.infiltracionPorRenovaciones);  // its own value wins
    // G1 gives 3 itself, against 1.5 in its condition; its PILLARS-NUMBER likewise replaces the
    // default of 2.
    EXPECT_FLOAT_EQ(g1.infiltracion, 3.0F);
    EXPECT_EQ(g1.numeroPilares, 3);

    const Zona& e2 = *e.zonas[2];
    EXPECT_EQ(e2.id, -3);
    EXPECT_FLOAT_EQ(e2.area, 25.0F);
    EXPECT_FLOAT_EQ(e2.altura, 3.0F);
    EXPECT_FLOAT_EQ(e2.higrometria.clase, 4.0F);
}

TEST(Edificio, ZonesInheritTheBuildingHygrometry) {
    ContextoPrueba ctx(
        EntradaDosPlantas("\"Parametros\" = BUILD-PARAMETERS\n"
                          "   HIGROMETRIA-HR = 0.55\n   TYPE-BUILD = Bloque ..\n"));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    // The fraction 0.55 is stored as 55 per cent, in the global state as well as in the zones that
    // inherit it.
    EXPECT_FLOAT_EQ(ctx.global2().higrometriaHR, 55.0F);
    EXPECT_EQ(e.tipoEdificio, "Bloque");
    EXPECT_FLOAT_EQ(e.zonas[0]->higrometria.hr, 55.0F);
    // Inherited humidity leaves the class not given instead of falling back to 5.
    EXPECT_FALSE(Dado(e.zonas[0]->higrometria.clase));
    EXPECT_FLOAT_EQ(e.zonas[2]->higrometria.clase, 4.0F);  // its own class
}

TEST(Edificio, InternalPartitionChoice) {
    struct Caso {
        std::string texto;
        bool sobrescribir, anadir, propias;
    };
    // The choice is a key outside any block, and exactly one of the three flags is true in each
    // row. The first row falls through to the defaults text, which has no such key either.
    const Caso casos[] = {
        {"", false, false, true},  // the defaults' choice
        {"INTERNAL-PARTITIONS = DEFAULT-ADDED\n", false, true, false},
        {"INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN\n", true, false, false},
        {"INTERNAL-PARTITIONS = CUSTOM\n", false, false, true},
    };
    for (const Caso& c : casos) {
        // Created inside the loop so that each case gets its own input and the access points are
        // cleared before the next one.
        ContextoPrueba ctx(EntradaDosPlantas(c.texto));
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
        EXPECT_EQ(e.sobrescribirParticiones, c.sobrescribir) << c.texto;
        EXPECT_EQ(e.anadirParticiones, c.anadir) << c.texto;
        EXPECT_EQ(e.particionesPropias, c.propias) << c.texto;
    }
}

TEST(Edificio, PartitionChoiceFromTheDefaults) {
    // An argument replaces the whole default text, so NO-HABITABLES has to be repeated next to the
    // partition key. The input itself says nothing about partitions, which lets the defaults
    // decide.
    ContextoPrueba ctx(EntradaDosPlantas(),
                       prueba::TextoDefectos("NO-HABITABLES = ( \"Garaje\" )\n"
                                             "INTERNAL-PARTITIONS = DEFAULT-ADDED\n"));
    const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    EXPECT_FALSE(e.sobrescribirParticiones);
    EXPECT_TRUE(e.anadirParticiones);
    EXPECT_FALSE(e.particionesPropias);
}

std::string MensajeFatal(const std::string& entrada) {
    // Stands outside the try block, so only errors raised while building the model are turned into
    // a message; a failure in the context itself escapes to the test.
    ContextoPrueba ctx(entrada);
    try {
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
    } catch (const ErrorFatal& error) {
        EXPECT_EQ(error.codigoSalida, 3);
        return error.what();
    }
    // Input that is accepted gives this text, which matches none of the expected messages, so the
    // comparison in the caller fails.
    return "(sin error)";
}

TEST(Edificio, InputErrorsEndTheRunNamingTheObject) {
    const std::string base = EntradaDosPlantas();
    struct Caso {
        std::string entrada;
        std::string mensaje;
    };
    // Each entry breaks one thing in a valid text. The next object's name inside some search
    // strings ties the change to E1. A missing condition and an unknown one give the same message.
    // HEIGHT = -2.5 shows that a space's own height replaces its floor's, AREA = 0 would leave
    // VOLUME divided by zero, and E0 precedes the first FLOOR and so has no floor to belong to.
    const Caso casos[] = {
        {Reemplazar(base,
                    "   SPACE-CONDITIONS = \"Residencial\"\n   SYSTEM-CONDITIONS = "
                    "NO-ACONDICIONADO-POR-DEFECTO ..\n\"G1\"",
                    "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..\n\"G1\""),
         "No se encuentra SPACE-CONDITIONS en zona: \"E1\""},
        {Reemplazar(base, "SPACE-CONDITIONS = \"Garaje-1\"", "SPACE-CONDITIONS = \"Otra\""),
         "No se encuentra SPACE-CONDITIONS en zona: \"G1\""},
        {Reemplazar(base, "SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..\n\"G1\"",
                    "SYSTEM-CONDITIONS = \"Central\" ..\n\"G1\""),
         "No se encuentra SYSTEM-CONDITIONS en zona: \"E1\""},
        {Reemplazar(base, "SPACE-HEIGHT = 2.7", "SPACE-HEIGHT = 0"),
         "Error Grave de Definición Geométrica. La altura del espacio \"E1\" es = 0 y debe ser "
         ">0"},
        {Reemplazar(base, "   X = 1\n", "   HEIGHT = -2.5\n"),
         "Error Grave de Definición Geométrica. La altura del espacio \"E1\" es = -2.5 y debe "
         "ser >0"},
        {Reemplazar(base, "POLYGON = \"P0\" ..\n\"E1\"", "POLYGON = \"P9\" ..\n\"E1\""),
         "No se encuentra: \"P9\""},
        {Reemplazar(base, "   V2 = ( 4, 0 )\n", ""), "Poligono mal definido: \"R4x5\""},
        {Reemplazar(base, "CLASE-HIGROMETRIA = 4", "CLASE-HIGROMETRIA = 2"),
         "Error en definición de higrometría en la zona: \"E2\""},
        {Reemplazar(base, "CLASE-HIGROMETRIA = 4", "HIGROMETRIA-G = 0.5"),
         "Error en definición de higrometría en la zona: \"E2\""},
        {"\"B\" = BUILD-PARAMETERS\n   CLASE-HIGROMETRIA = 2 ..\n" + base,
         "Error en definición de higrometría del edificio."},
        {"\"B\" = BUILD-PARAMETERS\n   HIGROMETRIA-HR = 0 ..\n" + base,
         "Error en definición de higrometría del edificio."},
        {Reemplazar(base, "LOCATION = FLOOR-V2", "LOCATION = FLOOR-V"),
         "El espacio \"E2\" tiene mal definido LOCATION = FLOOR-V"},
        {Reemplazar(base, "   AREA = 25\n", "   AREA = 0\n"),
         "El espacio \"E2\" tiene VOLUME y su area no es > 0"},
        {"\"E0\" = SPACE\n   POLYGON = \"R4x5\" ..\n" + base,
         "El espacio \"E0\" no pertenece a ninguna planta"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MensajeFatal(c.entrada), c.mensaje);
    }
}

// A house of two floors: a room on its polygon with a wall on a side and its window, a gable of
// its own polygon with a window, a floor and a sloped roof; above, a room standing at a floor
// vertex, turned along the floor's side. `x0`, `y0` move the plan polygon; `parametros` is the
// BUILD-PARAMETERS block.
std::string CasaEn(double x0, double y0, const std::string& parametros) {
    // Writes one numbered vertex line, shifted by (x0, y0). Three decimals hold the sums used here
    // exactly as written, such as 440127.485 + 6.03 = 440133.515, so the moved plan keeps the size
    // of its twin.
    const auto v = [&](int n, double x, double y) {
        char linea[80];
        std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", n, x0 + x, y0 + y);
        return std::string(linea);
    };
    // Some measures leave no slack. The window V-Sur ends at 4.83 + 1.2 = 6.03, exactly the length
    // of its wall, so a small error in the plan would put it past the edge. V-Este reaches from
    // 2.6 to 3.2 in height, above the gable's shoulders at 2.5, so it fits only if the wall uses
    // its own polygon.
    return "$ house\n" + parametros + "\"Planta\" = POLYGON\n" + v(1, 0, 0) + v(2, 6.03, 0) +
           v(3, 6.03, 5.98) + v(4, 0, 5.98) + R"(   ..
"R3x4" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 3, 0 )
   V3 = ( 3, 4 )
   V4 = ( 0, 4 ) ..
"Hastial" = POLYGON
   V1 = ( 0, 0 )
   V2 = ( 5.98, 0 )
   V3 = ( 5.98, 2.5 )
   V4 = ( 2.99, 4 )
   V5 = ( 0, 2.5 ) ..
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
   LOCATION = SPACE-V1
   CONSTRUCTION = "Muro" ..
"V-Sur" = WINDOW
   X = 4.83
   Y = 0.9
   WIDTH = 1.2
   HEIGHT = 1.2
   GLASS-TYPE = "Vidrio" ..
"Este" = EXTERIOR-WALL
   LOCATION = SPACE-V2
   POLYGON = "Hastial"
   CONSTRUCTION = "Muro" ..
"V-Este" = WINDOW
   X = 2.5
   Y = 2.6
   WIDTH = 1
   HEIGHT = 0.6
   GLASS-TYPE = "Vidrio" ..
"Suelo" = EXTERIOR-WALL
   LOCATION = BOTTOM
   CONSTRUCTION = "Muro" ..
"Techo" = ROOF
   LOCATION = TOP
   TILT = 10
   CONSTRUCTION = "Muro" ..
"P1" = FLOOR
   Z = 2.5
   SPACE-HEIGHT = 2.5
   POLYGON = "Planta" ..
"E2" = SPACE
   LOCATION = FLOOR-V2
   POLYGON = "R3x4"
   SPACE-CONDITIONS = "Residencial"
   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO ..
"Norte" = EXTERIOR-WALL
   LOCATION = SPACE-V3
   CONSTRUCTION = "Muro" ..
)";
}

// Wherever the house stands and however it is turned, every element measures as at the origin:
// the building is placed relative to its first space's first vertex, held in double precision.
TEST(Edificio, EveryElementMeasuresAsItsTwinAtTheOrigin) {
    // Far enough out for single precision to fail: a float near 4474311 moves in steps of 0.5 and
    // near 440127 in steps of about 0.03, against the 1e-4 allowed below.
    constexpr double kX = 440127.485;
    constexpr double kY = 4474311.76;
    // ref is inserted as whole lines after AZIMUTH, so it must end in a newline or be empty.
    const auto parametros = [](int azimut, const std::string& ref) {
        return "\"Parametros\" = BUILD-PARAMETERS\n   AZIMUTH = " + std::to_string(azimut) + "\n" +
               ref + "   ..\n";
    };
    struct Caso {
        const char* que;
        double x0, y0;  // where the plan polygon stands
        int azimut;
        std::string ref;
        bool origenSabido;  // the first vertex's map position is (kX, kY)
    };
    // The position is known only where turning does not shift the first vertex: with azimuth 0, or
    // with the plan at (0, 0), which stays put and is then carried to (kX, kY) by the reference.
    // The other two rows turn a distant vertex about the origin.
    const Caso casos[] = {
        {"the plan in site coordinates", kX, kY, 0, "", true},
        {"turned", kX, kY, 23, "", false},
        {"turned back", kX, kY, -157, "", false},
        {"moved by the reference", 0, 0, -157, "   X-REF = 440127.485\n   Y-REF = 4474311.76\n",
         true},
    };
    for (const Caso& c : casos) {
        // Each model is built straight after its own context, because creating the second context
        // points the engine at the second input. The twin has the same azimuth, so position is the
        // only difference between the two.
        ContextoPrueba enOrigen(CasaEn(0, 0, parametros(c.azimut, "")));
        const Edificio gemelo("INDIRECTO", "DEMANDA", "clima.met");
        ContextoPrueba enSitio(CasaEn(c.x0, c.y0, parametros(c.azimut, c.ref)));
        const Edificio e("INDIRECTO", "DEMANDA", "clima.met");
        EXPECT_FALSE(gemelo.enObra);
        // The first vertex is at (0, 0) and turning leaves it there, so the twin keeps a zero
        // origin in every case.
        EXPECT_EQ(gemelo.origenLocal.x, 0.0);
        EXPECT_TRUE(e.enObra) << c.que;
        if (c.origenSabido) {
            // A double near 4474311 has steps of about 9.3e-10, so this tolerance allows roughly
            // one step and would fail if the origin had passed through a float.
            EXPECT_NEAR(e.origenLocal.x, kX, 1e-9) << c.que;
            EXPECT_NEAR(e.origenLocal.y, kY, 1e-9) << c.que;
        }
        // Elements are paired by index; equal counts and then equal names have to hold before the
        // measures mean anything.
        ASSERT_EQ(gemelo.elementos.size(), e.elementos.size()) << c.que;
        for (std::size_t k = 0; k < e.elementos.size(); ++k) {
            const Elemento& a = *gemelo.elementos[k];
            const Elemento& b = *e.elementos[k];
            ASSERT_EQ(a.nombre, b.nombre);
            EXPECT_NEAR(a.superficies[Elemento::kCara1]->DameArea(),
                        b.superficies[Elemento::kCara1]->DameArea(), 1e-4)
                << c.que << " " << a.nombre;
            EXPECT_NEAR(a.superficies[Elemento::kCara1]->DamePerimetro(),
                        b.superficies[Elemento::kCara1]->DamePerimetro(), 1e-4)
                << c.que << " " << a.nombre;
            EXPECT_NEAR(a.medidas[0], b.medidas[0], 1e-4) << c.que << " " << a.nombre;
        }
        for (std::size_t i = 0; i < e.areasEspacio.size(); ++i) {
            EXPECT_NEAR(gemelo.areasEspacio[i], e.areasEspacio[i], 1e-4) << c.que << " " << i;
        }
    }
}

TEST(Edificio, FacesOfAnOutlineHaveOppositeOrders) {
    // A right triangle of area 4 × 3 / 2 = 6, given counter-clockwise. Its first point is the only
    // one with x = 0, which lets the last check tell where an outline starts.
    const std::vector<Point3> puntos{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    for (const char* lado : {"TOP", "BOTTOM", "none"}) {
        std::unique_ptr<PoliArea> primera;
        std::unique_ptr<PoliArea> segunda;
        ContextoPrueba ctx("");
        Edificio::CrearContornos(lado, puntos, primera, segunda);
        Vector3 n1;
        Vector3 n2;
        primera->DameNormal(n1);
        segunda->DameNormal(n2);
        // Given order: counter-clockwise seen from above, normal up.
        const float arriba = std::string(lado) == "BOTTOM" ? -1.0F : 1.0F;
        // TOP and an unrecognised side keep the given order for the first outline; BOTTOM swaps
        // the roles, so its first normal points down. The second outline is opposite in each case.
        EXPECT_NEAR(n1.z, arriba, 1e-6) << lado;
        EXPECT_NEAR(n2.z, -arriba, 1e-6) << lado;
        EXPECT_NEAR(primera->DameArea(), 6.0, 1e-9) << lado;
        // For BOTTOM the first outline starts at a point with x = 4, as the reversed order (4, 3),
        // (4, 0), (0, 0) does.
        EXPECT_EQ(primera->DameContorno(0)->Nodo(0)->x,
                  std::string(lado) == "BOTTOM" ? 4.0F : 0.0F);
    }
}

}  // namespace
}  // namespace motor
