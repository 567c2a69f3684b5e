/*
 * Checks how the outlines of a building's outer elements become one table of shared edge contours.
 * The first test runs a small corner of walls, floor and interior slab through the extraction and
 * compares the whole table, order included. The others check the pieces that work depends on:
 * which face counts as exterior, how an outline closes, and which zone lies below a slab.
 */
#include "engine/checks/contornos_edificio.h"

#include <gtest/gtest.h>

#include "engine/checks/tests/elementos_prueba.h"

namespace motor {
namespace {

using namespace prueba;

// The ends are compared in order, so a contour must keep the direction of the edge that first
// created it; ids are positions in the element list.
struct ContornoEsperado {
    Point3 a, b;
    std::vector<int> ids;
};

TEST(ContornosEdificio, EsquinaConSueloYForjadoInterior) {
    TablaElementos elementos;
    elementos.push_back(Muro("W0", 0, -1, Pared(0, 0, 4, 0, 0, 3)));
    elementos.push_back(Muro("W1", 1, -1, Pared(4, 0, 4, 5, 0, 3)));
    elementos.push_back(Terreno("F", 2, -1, Losa(0, 0, 4, 5, 0, true)));
    // Covers only x 0 to 2 of W0's 4 m head, yet that contour stays whole and merely gains index
    // 3: the interior slab neither splits contours nor adds its own.
    elementos.push_back(Muro("I", -1, -2, Losa(0, 0, 2, 5, 3, false)));

    EXPECT_EQ(CalcularCapacidadContornos(elementos, 4), 48);

    const TablaContornos tabla = ExtraerContornos(elementos, 4);
    // W0 gives 4 contours, W1 adds 3 as the corner is shared, and the floor adds 2 as two sides
    // lie on wall feet: 9.
    const ContornoEsperado esperado[] = {
        {{0, 0, 0}, {4, 0, 0}, {0, 2}},  // wall foot on the floor edge
        {{4, 0, 0}, {4, 0, 3}, {0, 1}},  // the corner
        {{4, 0, 3}, {0, 0, 3}, {0, 3}},  // wall head under the interior slab's edge
        {{0, 0, 3}, {0, 0, 0}, {0}},    {{4, 0, 0}, {4, 5, 0}, {1, 2}}, {{4, 5, 0}, {4, 5, 3}, {1}},
        {{4, 5, 3}, {4, 0, 3}, {1}},    {{0, 0, 0}, {0, 5, 0}, {2}},    {{0, 5, 0}, {4, 5, 0}, {2}},
    };
    // Stops the test on a different count, since the loop indexes the expected array by table
    // position.
    ASSERT_EQ(tabla.Numero(), static_cast<int>(std::size(esperado)));
    for (int i = 0; i < tabla.Numero(); ++i) {
        const auto& c = tabla[i];
        const auto& e = esperado[i];
        EXPECT_FLOAT_EQ(c.extremoInicial.x, e.a.x) << i;
        EXPECT_FLOAT_EQ(c.extremoInicial.y, e.a.y) << i;
        EXPECT_FLOAT_EQ(c.extremoInicial.z, e.a.z) << i;
        EXPECT_FLOAT_EQ(c.extremoFinal.x, e.b.x) << i;
        EXPECT_FLOAT_EQ(c.extremoFinal.y, e.b.y) << i;
        EXPECT_FLOAT_EQ(c.extremoFinal.z, e.b.z) << i;
        EXPECT_EQ(c.elementosContorno, e.ids) << i;
    }
}

// The face with the non-negative id is the exterior one; two negative ids make the element
// interior, with no exterior outline.
TEST(ContornosEdificio, CaraExteriorElegida) {
    auto exterior1 = Muro("A", 0, -1, Pared(0, 0, 4, 0, 0, 3));
    auto exterior2 = Muro("B", -1, 7, Pared(0, 0, 4, 0, 0, 3));
    auto interior = Muro("C", -1, -2, Pared(0, 0, 4, 0, 0, 3));
    EXPECT_EQ(ContornoExterior(*exterior1), exterior1->superficies[Elemento::kCara1].get());
    EXPECT_EQ(ContornoExterior(*exterior2), exterior2->superficies[Elemento::kCara2].get());
    EXPECT_EQ(ContornoExterior(*interior), nullptr);
    EXPECT_TRUE(EsInterior(*interior));
    EXPECT_FALSE(EsInterior(*exterior2));

    const auto aristas = AristasDeContorno(*exterior1->superficies[Elemento::kCara1]);
    ASSERT_EQ(aristas.size(), 4U);
    EXPECT_FLOAT_EQ(aristas[3].extremoInicial.z, 3.0F);  // the closing edge, last node to first
    EXPECT_FLOAT_EQ(aristas[3].extremoFinal.z, 0.0F);
}

// A face's outline normal points into its zone: a slab whose face 1 looks up has its face-1
// zone above it and its face-2 zone below.
TEST(ContornosEdificio, ZonaDebajoSegunLaCaraQueLaMira) {
    const auto arriba = Muro("A", -1, -2, Losa(0, 0, 4, 5, 3, false));
    const auto abajo = Muro("B", -1, -2, Losa(0, 0, 4, 5, 3, true));
    EXPECT_FALSE(ZonaDebajo(*arriba, 0));
    EXPECT_TRUE(ZonaDebajo(*arriba, 1));
    EXPECT_TRUE(ZonaDebajo(*abajo, 0));
    EXPECT_FALSE(ZonaDebajo(*abajo, 1));
    // The slab lies wholly at z 3, whereas the wall spans z 0 to 3 and is rejected.
    EXPECT_TRUE(CercaDelNivel(*arriba));
    EXPECT_FALSE(CercaDelNivel(*Muro("P", -1, -2, Pared(0, 0, 4, 0, 0, 3))));
}

}  // namespace
}  // namespace motor
