/*
 * Checks which bridge type an edge between building elements is given, as an index into a rule
 * list, and how the angle behind that choice is measured between two faces. One list, built anew
 * at every call, serves the single-element and table tests, so an expected number is a position in
 * it and -1 means that no type fits. A two-type list of its own covers the choice between types
 * that fit the same edge.
 */
#include "engine/checks/tipo_puente.h"

#include <gtest/gtest.h>

namespace motor {
namespace {

TipoPuente Tipo(std::string nombre, std::string tipo, std::string particion, float min, float max,
                float ttl = 0.0F) {
    TipoPuente t;
    t.nombre = std::move(nombre);
    t.type = std::move(tipo);
    t.partition = std::move(particion);
    t.angleMin = min;
    t.angleMax = max;
    t.ttl = ttl;
    return t;
}

// The tests expect these positions, so the order matters. Types 1 and 2 both take a masonry edge
// at 90 degrees: the NO type stands first and gets the corner without an interior wall, while a
// corner with one passes it by and lands on 2.
ReglasPuentes Reglas() {
    ReglasPuentes r;
    r.tipos = {
        Tipo("\"CONTORNO-HUECO\"", "WINDOW-FRAME", "BOTH", 0, 360),       // 0
        Tipo("\"ESQUINA-SIN-PARTICION\"", "MASONRY", "NO", 80, 100),      // 1
        Tipo("\"ESQUINA\"", "MASONRY", "BOTH", 80, 100),                  // 2
        Tipo("\"RINCON\"", "MASONRY", "BOTH", 260, 280),                  // 3
        Tipo("\"FRENTE-FORJADO\"", "HORIZONTAL-SLAB", "BOTH", 170, 190),  // 4
        Tipo("\"CUBIERTA\"", "SLAB", "BOTH", 80, 100),                    // 5
        Tipo("\"SOLERA\"", "UNDER-EXT", "BOTH", 80, 100),                 // 6
        Tipo("\"ENTERRADO\"", "UNDERGROUND", "BOTH", 80, 100),            // 7
        Tipo("\"MURO-AISLADO\"", "ISOLATED-WALL", "BOTH", 0, 360),        // 8
    };
    return r;
}

TEST(TipoPuente, AristaDeUnSoloElemento) {
    EXPECT_EQ(ElegirTipoPuenteAislado(Reglas(), true), 0);
    EXPECT_EQ(ElegirTipoPuenteAislado(Reglas(), false), 8);
    EXPECT_EQ(ElegirTipoPuenteAislado(ReglasPuentes{}, true), -1);
}

TEST(TipoPuente, TablaDeAristas) {
    struct Caso {
        const char* que;
        AristaPuente arista;
        int esperado;
    };
    // Off the ground the band from 80 to 100 is widened slightly: 100.0005 fits and 100.01 does
    // not. Between two ground elements the same 100.0005 is refused.
    const Caso casos[] = {
        {"convex corner, no partition", {0, true, false, false, 90.0F}, 1},
        {"convex corner with an interior wall", {0, true, false, true, 90.0F}, 2},
        {"band edge within TOLERANCIA-PTL", {0, true, false, true, 100.0005F}, 2},
        {"beyond the band", {0, true, false, true, 100.01F}, -1},
        {"re-entrant corner", {0, true, false, false, 270.0F}, 3},
        {"wall-roof edge", {0, false, false, false, 90.0F}, 5},
        {"slab front with an interior slab", {0, false, true, true, 180.0F}, 4},
        {"slab front without an interior slab", {0, false, false, true, 180.0F}, -1},
        {"one ground element", {1, false, false, false, 90.0F}, 6},
        {"two ground elements, no tolerance", {2, false, false, false, 100.0005F}, -1},
        {"two ground elements", {2, false, false, false, 90.0F}, 7},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ElegirTipoPuente(Reglas(), c.arista), c.esperado) << c.que;
    }
}

TEST(TipoPuente, VariasOpcionesEligeElUltimoSiTransmiteMas) {
    ReglasPuentes r;
    r.variasOpciones = true;
    // Both bands hold 90 degrees, so both types fit. With variasOpciones set the later one wins if
    // its ttl is greater, 0.5 over 0.2; after the swap it has 0.2 and the first stays.
    r.tipos = {Tipo("\"A\"", "MASONRY", "BOTH", 0, 180, 0.2F),
               Tipo("\"B\"", "MASONRY", "BOTH", 0, 180, 0.5F)};
    const AristaPuente esquina{0, true, false, false, 90.0F};
    EXPECT_EQ(ElegirTipoPuente(r, esquina), 1);
    std::swap(r.tipos[0].ttl, r.tipos[1].ttl);
    EXPECT_EQ(ElegirTipoPuente(r, esquina), 0);
    r.variasOpciones = false;
    // With 0.2 and 0.5 again the flag would give index 1; without it the first fit is kept.
    r.tipos[0].ttl = 0.2F;
    r.tipos[1].ttl = 0.5F;
    EXPECT_EQ(ElegirTipoPuente(r, esquina), 0);
}

// Two exterior walls along the x and y axes, their outside faces' normals pointing out of the
// building: the corner of a building in x > 0, y > 0 is convex, that of a building filling the
// other three quadrants re-entrant.
TEST(TipoPuente, AnguloEntreCaras) {
    // Directions from the shared edge into each wall. They are the same in both corner checks, so
    // the normals alone tell 90 from 360 - 90 = 270.
    const Vector3 haciaX(1, 0, 0);
    const Vector3 haciaY(0, 1, 0);
    EXPECT_NEAR(AnguloEntreCaras(Vector3(0, -1, 0), Vector3(-1, 0, 0), haciaX, haciaY, 0.005F),
                90.0F, 1e-3F);
    EXPECT_NEAR(AnguloEntreCaras(Vector3(0, 1, 0), Vector3(1, 0, 0), haciaX, haciaY, 0.005F),
                270.0F, 1e-3F);
    // Two faces of one plane continuing one another.
    EXPECT_NEAR(
        AnguloEntreCaras(Vector3(0, -1, 0), Vector3(0, -1, 0), haciaX, Vector3(-1, 0, 0), 0.005F),
        180.0F, 1e-3F);
}

}  // namespace
}  // namespace motor
