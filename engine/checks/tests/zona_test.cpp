/*
 * Checks how a zone fills itself from its SPACE entry and the conditions it inherits, which
 * elements it lists, and how an element is classed as wall, roof, floor, opening or partition.
 * Zone ids are negative, and an element borders a zone when one of its two face ids equals that
 * zone's id; a face id of zero or more lies outside. Data goes from BDL text through the Zonas
 * fixture into a zone when Crear is called, so inherited values must be set before that call.
 * Zones and elements are built in separate tables, and AsignarElementos then links them and shares
 * out the pillar bridge.
 */
#include "engine/checks/zona.h"

#include <gtest/gtest.h>

#include "common/leer_bdl.h"
#include "engine/checks/elemento.h"
#include "engine/checks/zona_condiciones.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"

namespace motor {
namespace {

std::unique_ptr<LeerBDL> Texto(const std::string& t) {
    return LeerBDL::CrearDeTexto(t, OpcionesLectorMotor());
}

DefectosElemento DefectosConPilar() {
    DefectosElemento d;
    // The position in this list is the bridge type index: the tests set entorno.pilar to type 1,
    // which is PILAR, and then read slot 1 of the element's bridge vectors.
    d.tiposPuente = {{"\"FRENTE\"", 0.9F, 0.6F}, {"\"PILAR\"", 0.7F, 0.75F}};
    return d;
}

// An element whose face 1 is a unit square with the given normal direction (up, down, or
// horizontal towards -y).
std::unique_ptr<Elemento> ElementoPlano(const std::string& nombre, int cara0, int cara1,
                                        const std::string& orientacion) {
    auto e = std::make_unique<Elemento>(DefectosConPilar());
    e->nombre = nombre;
    e->tipo = std::string(TiposElemento::kMuro1D);
    e->DimensionarCaras(2);
    e->idCaras = {cara0, cara1};
    std::vector<Point3> p;
    // Node order sets the normal by the right-hand rule: for "arriba" the first two sides are
    // (1,0,0) and (0,1,0), with cross product (0,0,1). "abajo" walks the same square the other way
    // round. Any other text gives the vertical square, where (1,0,0) x (0,0,1) = (0,-1,0).
    if (orientacion == "arriba") {
        p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    } else if (orientacion == "abajo") {
        p = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    } else {
        p = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    }
    auto contorno = std::make_unique<PLinea>(4);
    for (int i = 0; i < 4; ++i) {
        contorno->PonerNodo(i, p[static_cast<std::size_t>(i)]);
    }
    // Inicializar runs once the contour is in place. The same area then serves both faces, so the
    // geometry does not depend on which face borders the zone.
    PoliArea cara(1);
    cara.PonerContorno(0, std::move(contorno));
    cara.Inicializar();
    e->PonerSuperficies(cara, cara);
    return e;
}

// Holds the parsed spaces and the inherited data that zones are created from. Crear uses the
// members as they stand at the call, so a test can swap operacionales between two zones; the
// entorno is taken by value, so later changes to the caller's object have no effect here.
struct Zonas {
    explicit Zonas(const std::string& espacios, EntornoZonas entorno = {})
        : entrada(Texto(espacios)), entorno_(std::move(entorno)) {}
    std::unique_ptr<Zona> Crear(int id, const std::string& nombre, const std::string& techo = "",
                                std::vector<std::string> suelos = {}) {
        // Every zone gets 2 pillars and a height of 2.5, which makes 2 × 2.5 = 5 m of pillar to
        // spread over its outside elements.
        return std::make_unique<Zona>(id, nombre, 20.0F, techo, std::move(suelos), operacionales,
                                      sistemas, 2, 2.5F, *entrada, entorno_);
    }
    std::unique_ptr<LeerBDL> entrada;
    EntornoZonas entorno_;
    CondicionesOperacionales operacionales;
    CondicionesSistemas sistemas;
};

TEST(Zona, InfiltrationFromTheSpaceElseFromItsCondition) {
    Zonas z(
        "\"A\" = SPACE\n AREA = 1 ..\n"
        "\"B\" = SPACE\n AIR-CHANGES/HR = 0.8 ..\n"
        "\"C\" = SPACE\n INF-FLOW/AREA = 2 ..\n");
    const auto a = z.Crear(-1, "\"A\"");
    EXPECT_FALSE(a->infiltracionPorRenovaciones);  // the default condition: 0 per area
    EXPECT_FLOAT_EQ(a->infiltracion, 0.0F);
    const auto b = z.Crear(-2, "\"B\"");
    EXPECT_TRUE(b->infiltracionPorRenovaciones);
    EXPECT_FLOAT_EQ(b->infiltracion, 0.8F);
    const auto c = z.Crear(-3, "\"C\"");
    EXPECT_FALSE(c->infiltracionPorRenovaciones);
    EXPECT_FLOAT_EQ(c->infiltracion, 2.0F);

    // Space "A" has no infiltration key of its own, so swapping the inherited condition must
    // change both the value, from 0 to 0.63, and its kind, from flow per area to air changes.
    z.operacionales = CondicionesOperacionales(*Texto("\"R\" = SPACE-CONDITIONS\n"
                                                      " AIR-CHANGES/HR = 0.63 ..\n"),
                                               "\"R\"");
    const auto a2 = z.Crear(-1, "\"A\"");
    EXPECT_TRUE(a2->infiltracionPorRenovaciones);
    EXPECT_FLOAT_EQ(a2->infiltracion, 0.63F);
}

TEST(Zona, MissingSpaceIsFatal) {
    Zonas z("\"A\" = SPACE\n AREA = 1 ..\n");
    try {
        // The names keep their BDL quotes, in the lookup and in the error text alike. Reaching the
        // next line means that no exception was thrown.
        z.Crear(-1, "\"Z\"");
        ADD_FAILURE();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "No se encuentra: \"Z\"");
    }
}

TEST(Zona, Habitability) {
    struct Caso {
        std::string zona, condicion;
        std::vector<std::string> noHabitables;
        std::string tipo;
        bool habitable;
    };
    // List entries have to match without their quotes: "Garaje-1" in quotes does not contain
    // "Garaje" in quotes, because the closing quote gets in the way, yet that case must match. The
    // zone's own name is compared as it is stored, which is why the last "Garaje" zone stays
    // habitable.
    const Caso casos[] = {
        {"\"E1\"", "\"Residencial\"", {"\"Garaje\""}, "", true},
        {"\"G\"", "\"Garaje-1\"", {"\"Garaje\""}, "", false},  // entry inside the condition
        {"\"G\"", "\"Gar\"", {"\"Garaje\""}, "", false},       // condition inside the entry
        {"\"G\"", "\"Residencial\"", {"\"Trastero\"", "\"Garaje\""}, "UNHABITED", false},
        {"\"G\"", "\"Residencial\"", {"\"Garaje\""}, "UNCONDITIONED", true},
        {"Garaje", "\"Residencial\"", {"\"Garaje\""}, "", false},     // equal to the name as stored
        {"\"Garaje\"", "\"Residencial\"", {"\"Garaje\""}, "", true},  // the stored name is quoted
        {"\"E1\"", "\"Residencial\"", {"\"\""}, "", true},  // an empty entry names nothing
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(EsZonaHabitable(c.zona, c.condicion, c.noHabitables, c.tipo), c.habitable)
            << c.zona << " " << c.condicion << " " << c.tipo;
    }
}

TEST(Zona, HygrometryOwnOrInherited) {
    EntornoZonas entorno;
    // The building's humidity is already a percentage and passes to the zone unchanged, whereas
    // HIGROMETRIA-HR in a space is a fraction: 0.7 becomes 70.
    entorno.higrometriaEdificio.hr = 55.0F;
    Zonas z(
        "\"A\" = SPACE\n AREA = 1 ..\n"
        "\"B\" = SPACE\n HIGROMETRIA-HR = 0.7 ..\n"
        "\"C\" = SPACE\n HIGROMETRIA-G = 0.3\n HIGROMETRIA-n = 0.6 ..\n"
        "\"D\" = SPACE\n CLASE-HIGROMETRIA = 3 ..\n"
        "\"E\" = SPACE\n HIGROMETRIA-G = 0.3 ..\n",
        entorno);
    EXPECT_FLOAT_EQ(z.Crear(-1, "\"A\"")->higrometria.hr, 55.0F);
    EXPECT_FLOAT_EQ(z.Crear(-2, "\"B\"")->higrometria.hr, 70.0F);
    const auto c = z.Crear(-3, "\"C\"");
    EXPECT_FLOAT_EQ(c->higrometria.g, 0.3F);
    EXPECT_FLOAT_EQ(c->higrometria.n, 0.6F);
    // A space with its own G and n must not pick up the building's 55 as well, or the zone would
    // hold two competing definitions.
    EXPECT_FALSE(Dado(c->higrometria.hr));
    EXPECT_FLOAT_EQ(z.Crear(-4, "\"D\"")->higrometria.clase, 3.0F);
    // G without n is an incomplete definition: it must stop the run and not fall back on the
    // building's value.
    try {
        z.Crear(-5, "\"E\"");
        ADD_FAILURE();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "Error en definición de higrometría en la zona: \"E\"");
    }
}

// Keeps the zone's own order, so a comparison with a list of names checks order and repeats too.
// The zone hands out plain pointers; the test's element table owns the elements and must still be
// alive here.
std::vector<std::string> NombresElementos(const Zona& zona) {
    std::vector<std::string> nombres;
    for (const Elemento* e : zona.Elementos()) {
        nombres.push_back(e->nombre);
    }
    return nombres;
}

TEST(Zona, GathersItsElementsAndSpreadsThePillarBridge) {
    EntornoZonas entorno;
    // Type 1, psi 0.5, fRsi 0.7. Each of the two outside elements receives the full 5 m with half
    // the psi, so the total is kept: 2 × 5 × 0.25 = 5 × 0.5 = 2.5.
    entorno.pilar = {1, 0.5F, 0.7F};
    Zonas z("\"A\" = SPACE\n AREA = 1 ..\n", entorno);
    std::vector<std::unique_ptr<Zona>> zonas;
    zonas.push_back(z.Crear(-1, "\"A\""));  // 2 pillars, height 2.5
    const Zona* zona = zonas[0].get();

    std::vector<std::unique_ptr<Elemento>> elementos;
    elementos.push_back(ElementoPlano("\"M1\"", 0, -1, "vertical"));
    elementos.push_back(ElementoPlano("\"OTRA\"", 1, -2, "vertical"));
    elementos.push_back(ElementoPlano("\"M2\"", 2, -1, "vertical"));
    elementos.push_back(ElementoPlano("\"FORJADO\"", -2, -1, "abajo"));
    Zona::AsignarElementos(zonas, elementos);

    // The slab towards zone -2 is listed like the walls although it takes no share of the pillars.
    // The assertion stops the test before the indexed reads below if the count is wrong.
    ASSERT_EQ(zona->NumElementos(), 3);
    EXPECT_EQ(zona->ElementoZona(0).nombre, "\"M1\"");
    EXPECT_EQ(zona->ElementoZona(1).nombre, "\"M2\"");
    EXPECT_EQ(zona->ElementoZona(2).nombre, "\"FORJADO\"");
    // 2 pillars × 2.5 m over the two outside elements: psi 0.5 × 1/2 on 5 m each.
    for (int i : {0, 2}) {
        const Elemento& e = *elementos[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(e.longitudPuentes[1], 5.0F);
        EXPECT_FLOAT_EQ(e.psiPuentes[1], 0.25F);
        EXPECT_FLOAT_EQ(e.fRsiPuentes[1], 0.7F);
    }
    EXPECT_FLOAT_EQ(elementos[3]->longitudPuentes[1], 0.0F);  // no outside face
    EXPECT_FLOAT_EQ(elementos[1]->longitudPuentes[1], 0.0F);  // another zone's
}

// Zones held by space, the second one multiplied (no zone): each zone lists, in table order,
// every element one of whose faces names it, once, however many times the table is gathered.
TEST(Zona, EveryZoneGathersItsElementsInTableOrder) {
    Zonas z("\"A\" = SPACE\n AREA = 1 ..\n\"C\" = SPACE\n AREA = 1 ..\n");
    std::vector<std::unique_ptr<Zona>> zonas;
    zonas.push_back(z.Crear(-1, "\"A\""));
    // Keeps the place of zone -2, so that zone -3 stays at index 2: a zone's index is -id - 1.
    zonas.push_back(nullptr);
    zonas.push_back(z.Crear(-3, "\"C\""));

    std::vector<std::unique_ptr<Elemento>> elementos;
    elementos.push_back(ElementoPlano("\"AC\"", -1, -3, "vertical"));
    elementos.push_back(ElementoPlano("\"B-A\"", -2, -1, "vertical"));
    elementos.push_back(ElementoPlano("\"CC\"", -3, -3, "vertical"));
    // Face 5 is outside and -9 would be index 8 in a table of three, so no zone may list this
    // element and the lookup must stay within the table.
    elementos.push_back(ElementoPlano("\"FUERA\"", 5, -9, "vertical"));
    elementos.push_back(nullptr);
    elementos.push_back(ElementoPlano("\"C\"", -3, 2, "vertical"));
    elementos.push_back(ElementoPlano("\"A\"", 4, -1, "vertical"));
    // The second round shows that the lists are rebuilt and not appended to; otherwise each name
    // would appear twice.
    for (int vez = 0; vez < 2; ++vez) {
        Zona::AsignarElementos(zonas, elementos);
        EXPECT_EQ(NombresElementos(*zonas[0]),
                  (std::vector<std::string>{"\"AC\"", "\"B-A\"", "\"A\""}));
        EXPECT_EQ(NombresElementos(*zonas[2]),
                  (std::vector<std::string>{"\"AC\"", "\"CC\"", "\"C\""}));
    }
}

TEST(Zona, NoOutsideElementOrNoPillarTypeRegistersNoBridge) {
    // Type 1 runs with a single element that has no outside face, so there is nothing to divide
    // the psi among. Type -1 runs with an outside wall added, so there only the absent type can
    // prevent the bridge.
    for (int tipo : {1, -1}) {
        EntornoZonas entorno;
        entorno.pilar = {tipo, 0.5F, 0.7F};
        Zonas z("\"A\" = SPACE\n AREA = 1 ..\n", entorno);
        std::vector<std::unique_ptr<Zona>> zonas;
        zonas.push_back(z.Crear(-1, "\"A\""));
        std::vector<std::unique_ptr<Elemento>> elementos;
        elementos.push_back(ElementoPlano("\"F\"", -2, -1, "abajo"));
        if (tipo < 0) {
            elementos.push_back(ElementoPlano("\"M\"", 3, -1, "vertical"));
        }
        Zona::AsignarElementos(zonas, elementos);
        for (const auto& e : elementos) {
            EXPECT_EQ(e->longitudPuentes, (std::vector<float>{0.0F, 0.0F, 0.0F})) << tipo;
        }
    }
}

TEST(Zona, OrientationOfANormal) {
    struct Caso {
        Vector3 n;
        float inclinacion, azimut;
    };
    // Tilt is measured from +z and azimuth clockwise from +y, so +x is 90 and -y is 180. A normal
    // along z has no horizontal direction and takes 270 by convention. (0.5, -0.5, 0) is not of
    // unit length: its azimuth depends on the ratio of x to y.
    const Caso casos[] = {
        {{0, 0, 1}, 0, 270},
        {{0, 0, -1}, 180, 270},
        {{0, 1, 0}, 90, 0},
        {{1, 0, 0}, 90, 90},
        {{0, -1, 0}, 90, 180},
        {{-1, 0, 0}, 90, 270},
        {{0.70710678F, 0, 0.70710678F}, 45, 90},
        {{0, -0.70710678F, -0.70710678F}, 135, 180},
        {{0.5F, -0.5F, 0}, 90, 135},
        {{-0.5F, 0.5F, 0}, 90, 315},
    };
    for (const Caso& c : casos) {
        // -1 matches no expected angle, so an output left unwritten fails the check.
        float inclinacion = -1;
        float azimut = -1;
        OrientacionNormal(c.n, inclinacion, azimut);
        EXPECT_NEAR(inclinacion, c.inclinacion, 1e-3) << c.n.x << "," << c.n.y << "," << c.n.z;
        EXPECT_NEAR(azimut, c.azimut, 1e-3) << c.n.x << "," << c.n.y << "," << c.n.z;
    }
}

TEST(Zona, ClassOfOutsideElementsByTiltAndName) {
    Zonas z("\"A\" = SPACE\n AREA = 1 ..\n");
    const auto zona = z.Crear(-1, "\"A\"", "\"TECHO\"", {"\"SUELO\""});
    EXPECT_EQ(ClasificarElementoZona(*ElementoPlano("\"W\"", 0, -1, "vertical"), 0, *zona, nullptr),
              kClaseMuro);
    EXPECT_EQ(ClasificarElementoZona(*ElementoPlano("\"R\"", 0, -1, "arriba"), 0, *zona, nullptr),
              kClaseCubierta);
    EXPECT_EQ(ClasificarElementoZona(*ElementoPlano("\"F\"", 0, -1, "abajo"), 0, *zona, nullptr),
              kClaseSuelo);
    // A named top or floor element wins over its tilt.
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"TECHO\"", 0, -1, "vertical"), 0, *zona, nullptr),
        kClaseCubierta);
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"SUELO\"", 0, -1, "vertical"), 0, *zona, nullptr),
        kClaseSuelo);
    // Ground-contact floors are floors whatever their tilt; windows keep their class.
    auto terreno = ElementoPlano("\"T\"", 0, -1, "vertical");
    terreno->esSuelo = true;
    EXPECT_EQ(ClasificarElementoZona(*terreno, 0, *zona, nullptr), kClaseSuelo);
    // The upward normal would give a roof, as it did for "R" above; the class 4 passed in must win
    // over the tilt.
    EXPECT_EQ(ClasificarElementoZona(*ElementoPlano("\"V\"", 0, -1, "arriba"), 4, *zona, nullptr),
              kClaseHueco);
}

TEST(Zona, ClassOfElementsBetweenZones) {
    Zonas z(
        "\"A\" = SPACE\n AREA = 1 ..\n"
        "\"G\" = SPACE\n TYPE = UNHABITED ..\n"
        "\"H\" = SPACE\n AREA = 1 ..\n");
    const auto a = z.Crear(-1, "\"A\"", "\"FORJADO-A\"", {"\"SOLERA-A\""});
    const auto g = z.Crear(-2, "\"G\"", "\"TECHO-G\"", {"\"SUELO-G\""});
    const auto h = z.Crear(-3, "\"H\"");
    // The expectations below depend on which neighbour is habitable, so the test stops here if
    // TYPE = UNHABITED was not taken up.
    ASSERT_FALSE(g->habitable);
    ASSERT_TRUE(h->habitable);

    // All the elements in this test are vertical, so a roof or floor result can come only from the
    // element names held by the two zones, never from the tilt.
    const auto tabique = ElementoPlano("\"T\"", -3, -1, "vertical");
    EXPECT_EQ(ClasificarElementoZona(*tabique, 1, *a, h.get()), kClaseEntreZonas);
    const auto haciaGaraje = ElementoPlano("\"T\"", -2, -1, "vertical");
    EXPECT_EQ(ClasificarElementoZona(*haciaGaraje, 1, *a, g.get()), kClaseMuro);
    // This zone's top element above an unheated space is a roof, its floor element a floor.
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"FORJADO-A\"", -2, -1, "vertical"), 1, *a, g.get()),
        kClaseCubierta);
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"SOLERA-A\"", -2, -1, "vertical"), 1, *a, g.get()),
        kClaseSuelo);
    // The unheated zone's top element is this zone's floor; its floor element this zone's roof.
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"TECHO-G\"", -2, -1, "vertical"), 1, *a, g.get()),
        kClaseSuelo);
    EXPECT_EQ(
        ClasificarElementoZona(*ElementoPlano("\"SUELO-G\"", -2, -1, "vertical"), 1, *a, g.get()),
        kClaseCubierta);
    // A window or door between zones is class 4 whatever the other zone.
    auto puerta = ElementoPlano("\"P\"", -2, -1, "vertical");
    // ElementoPlano builds a wall, so the type is replaced before classing. The door faces the
    // uninhabited zone and the window below a habitable one, which covers both kinds of neighbour.
    puerta->tipo = std::string(TiposElemento::kPuertaOpaca);
    EXPECT_EQ(ClasificarElementoZona(*puerta, 1, *a, g.get()), kClaseHueco);
    auto ventana = ElementoPlano("\"V\"", -3, -1, "vertical");
    ventana->tipo = std::string(TiposElemento::kVentana);
    EXPECT_EQ(ClasificarElementoZona(*ventana, 1, *a, h.get()), kClaseHueco);
}

}  // namespace
}  // namespace motor
