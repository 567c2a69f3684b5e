/*
 * Exercises planar polygons with holes: their local frame, area, perimeter, centre, point and ray
 * tests, and division into cells. The helpers form a chain: Contorno fills a PLinea from a node
 * list, Poligono places such contours in a PoliArea, the outer one first and holes after it, and
 * Preparado also runs Inicializar, which fixes the plane that the geometric queries rely on. Bad
 * geometry has two outcomes, chosen by the options: the default ones stop with an ErrorFatal,
 * while the interactive ones return false or zero. The tests named Degenerado and Interactivo pin
 * down that difference.
 */
#include "engine/core/poliarea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error_fatal.h"

namespace {

using Nodos = std::vector<Point3>;

// The contour's size is fixed on construction and its slots are then filled by index. The caller
// receives ownership and normally moves it into a polygon.
std::unique_ptr<PLinea> Contorno(const Nodos& nodos,
                                 VariantePoligono variante = VariantePoligono::Termadex) {
    auto contorno = std::make_unique<PLinea>(static_cast<int>(nodos.size()), variante);
    for (int i = 0; i < static_cast<int>(nodos.size()); ++i) {
        contorno->PonerNodo(i, nodos[static_cast<std::size_t>(i)]);
    }
    return contorno;
}

// The polygon is returned without Inicializar having run, so that tests can watch that call fail
// or name the element first. The position in the list is the contour index: 0 is the outline, 1
// and up are holes.
std::unique_ptr<PoliArea> Poligono(std::initializer_list<Nodos> contornos,
                                   OpcionesPoligono opciones = {}) {
    auto poligono = std::make_unique<PoliArea>(static_cast<int>(contornos.size()), opciones);
    int k = 0;
    for (const Nodos& nodos : contornos) {
        poligono->PonerContorno(k++, Contorno(nodos));
    }
    return poligono;
}

// EXPECT_TRUE is used because gtest's ASSERT macros return without a value and so do not compile
// in a function that returns one. A failed preparation is therefore reported, but the test goes
// on.
std::unique_ptr<PoliArea> Preparado(std::initializer_list<Nodos> contornos) {
    auto poligono = Poligono(contornos);
    EXPECT_TRUE(poligono->Inicializar());
    return poligono;
}

void ExpectVector(const Space3& v, double x, double y, double z, double tol = 1e-5) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// The message of the engine's stop (exit code 3) that f causes.
template <typename F>
std::string MensajeParada(F&& f) {
    // Only ErrorFatal is caught; another exception type leaves the helper and gtest reports it as
    // a failure of the test. If f returns normally, the failure is recorded and the empty text
    // returned below will not match an expected message either.
    try {
        f();
        ADD_FAILURE() << "the run was not stopped";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(e.codigoSalida, 3);
        return e.what();
    }
    return {};
}

// The fatal path of the check without a message of its own, as the engine stops on malformed
// geometry of an outline whose element is not known.
template <typename F>
void ExpectParadaSinMensaje(F&& f) {
    EXPECT_EQ(MensajeParada(std::forward<F>(f)), "Error");
}

// Counter-clockwise seen from above, so its normal is +z. Area 4 x 3 = 12, perimeter 2 x (4 + 3) =
// 14.
const Nodos kRectangulo = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
// An L: [0,4]x[0,2] plus [0,2]x[2,4], listed from its reflex corner (2, 2).
const Nodos kEle = {{2, 2, 0}, {2, 4, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}};
// A 4 x 5 roof slope rising 4 over 3 along y.
const Nodos kFaldon = {{0, 0, 0}, {4, 0, 0}, {4, 3, 4}, {0, 3, 4}};

TEST(PoliArea, RectanguloFrameAreaPerimetroCentroLimites) {
    auto p = Preparado({kRectangulo});
    Vector3 n;
    p->DameNormal(n);
    ExpectVector(n, 0, 0, 1);
    // U runs along the first side, from node 0 to node 1, and V is normal x U, which makes (U, V,
    // normal) a right-handed frame. Node 0 is its origin, so the U and V limits below are
    // distances from that node.
    ExpectVector(p->EjeU(), 1, 0, 0);
    ExpectVector(p->EjeV(), 0, 1, 0);
    ExpectVector(p->Origen(), 0, 0, 0);
    EXPECT_DOUBLE_EQ(p->DameArea(), 12.0);
    EXPECT_DOUBLE_EQ(p->DamePerimetro(), 14.0);  // closing side included
    Point3 c;
    p->DameCentro(c);
    ExpectVector(c, 2, 1.5, 0);
    EXPECT_EQ(p->Umin(), 0.0F);
    EXPECT_EQ(p->Vmin(), 0.0F);
    EXPECT_EQ(p->Umax(), 4.0F);
    EXPECT_EQ(p->Vmax(), 3.0F);
    EXPECT_EQ(p->DameContorno(0)->NumeroNodos(), 4);
    // An index past the last contour gives null instead of stopping the engine.
    EXPECT_EQ(p->DameContorno(1), nullptr);
}

TEST(PoliArea, RectanguloInvertidoTieneNormalOpuestaYAreaPositiva) {
    auto p = Preparado({{{0, 3, 0}, {4, 3, 0}, {4, 0, 0}, {0, 0, 0}}});
    // Listing the nodes clockwise turns the normal to -z by the right-hand rule. The area stays
    // positive because it is measured against the polygon's own normal.
    ExpectVector(*p->CrearNormal(), 0, 0, -1);
    EXPECT_DOUBLE_EQ(p->DameArea(), 12.0);
    EXPECT_DOUBLE_EQ(p->DamePerimetro(), 14.0);
}

TEST(PoliArea, EleDesdeSuEsquinaEntranteInvierteLaNormal) {
    // The first cross product, (0,1,0) x (2,0,0), points down; the nodes run counter-clockwise
    // seen from above, so the normal ends up.
    auto p = Preparado({kEle});
    ExpectVector(*p->CrearNormal(), 0, 0, 1);
    ExpectVector(p->EjeU(), 0, 1, 0);
    ExpectVector(p->EjeV(), -1, 0, 0);
    EXPECT_DOUBLE_EQ(p->DameArea(), 12.0);
    EXPECT_DOUBLE_EQ(p->DamePerimetro(), 16.0);
    // The origin is node 0 at (2, 2), with u = y - 2 and v = 2 - x. As x and y both run from 0 to
    // 4, the two ranges are -2 to 2; limits can be negative when node 0 is not a corner of the
    // box.
    EXPECT_EQ(p->Umin(), -2.0F);
    EXPECT_EQ(p->Umax(), 2.0F);
    EXPECT_EQ(p->Vmin(), -2.0F);
    EXPECT_EQ(p->Vmax(), 2.0F);
    struct Caso {
        Point3 p;
        bool dentro;
    };
    // (3, 3) is the telling case: it is inside the bounding box but in the notch of the L, so a
    // test against the limits alone would accept it.
    for (const Caso& c : {Caso{{1, 1, 0}, true}, Caso{{3, 1, 0}, true}, Caso{{1, 3, 0}, true},
                          Caso{{3, 3, 0}, false}, Caso{{5, 5, 0}, false},
                          Caso{{2, 3, 0}, true} /* on the inner side */}) {
        EXPECT_EQ(p->PuntoInterior(c.p), c.dentro) << c.p.x << "," << c.p.y;
    }
}

TEST(PoliArea, PentagonoConTresNodosAlineadosBuscaOtroNodo) {
    // Nodes 4, 0 and 1 lie on y = 0: the normal is sought again with node 3.
    auto p = Preparado({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {-2, 0, 0}}});
    ExpectVector(*p->CrearNormal(), 0, 0, 1);
    // The 4 x 3 rectangle gives 12 and the triangle to its left, with base 2 and height 3, adds 3.
    // The slanted side from (0, 3) to (-2, 0) measures the square root of 13.
    EXPECT_NEAR(p->DameArea(), 15.0, 1e-9);
    EXPECT_NEAR(p->DamePerimetro(), 13.0 + std::sqrt(13.0), 1e-6);
}

TEST(PoliArea, CuadrilateroConElUltimoNodoAlineadoBuscaOtroNodo) {
    // Nodes 3, 0 and 1 lie on y = 0 and a quadrilateral has no retry left: node 2 gives the plane.
    auto p = Preparado({{{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {-1, 0, 0}}});
    ExpectVector(*p->CrearNormal(), 0, 0, 1);
    EXPECT_NEAR(p->DameArea(), 1.5, 1e-9);
}

TEST(PoliArea, PlanoInclinado) {
    auto p = Preparado({kFaldon});
    ExpectVector(*p->CrearNormal(), 0, -0.8, 0.6);
    // V climbs the slope: 3 along y and 4 along z over a length of 5 give (0, 0.6, 0.8). Vmax is
    // thus the sloping length 5, not the horizontal 3, and the area is 4 x 5 = 20.
    ExpectVector(p->EjeV(), 0, 0.6, 0.8);
    EXPECT_NEAR(p->DameArea(), 20.0, 1e-5);
    EXPECT_NEAR(p->DamePerimetro(), 18.0, 1e-6);
    EXPECT_NEAR(p->Umax(), 4.0, 1e-6);
    EXPECT_NEAR(p->Vmax(), 5.0, 1e-6);
    Point3 c;
    p->DameCentro(c);
    ExpectVector(c, 2, 1.5, 2);
    Vector3 g;
    p->PasarAGlobal(g, Vector3(0, 0, 1));
    ExpectVector(g, 0, -0.8, 0.6);
    // Local components are weights of U, V and the normal: 1 x (1, 0, 0) + 2 x (0, 0.6, 0.8) + 3 x
    // (0, -0.8, 0.6) = (1, -1.2, 3.4).
    ExpectVector(*p->CrearVectorGlobal(Vector3(1, 2, 3)), 1, -1.2, 3.4);
    Point3 celda;
    // With 2 x 2 cells the first centre is at u = 1, v = 1.25, and 1.25 along V gives y = 0.75, z
    // = 1.
    EXPECT_TRUE(p->DamePuntoCelda(celda, 0, 2, 0, 2));
    ExpectVector(celda, 1, 0.75, 1);

    // Straight down from above: meets the slope at its centre after 8 m.
    Point3 impacto;
    double t = 0.0;
    EXPECT_TRUE(p->IntersecarRayo(Rayo({2, 1.5, 10}, {0, 0, -1}), impacto, t));
    ExpectVector(impacto, 2, 1.5, 2, 1e-4);
    EXPECT_NEAR(t, 8.0, 1e-4);
    // Along the normal, from 5 m in front of the centre.
    EXPECT_TRUE(p->IntersecarRayo(Rayo({2, -2.5, 5}, {0, 0.8F, -0.6F}), impacto, t));
    // Five units along (0, 0.8, -0.6) add (0, 4, -3) to the start (2, -2.5, 5), which lands on the
    // centre (2, 1.5, 2).
    EXPECT_NEAR(t, 5.0, 1e-4);
    ExpectVector(impacto, 2, 1.5, 2, 1e-4);
}

TEST(PoliArea, PlanitudConTolerancia) {
    // The plane comes from nodes 3, 0 and 1, which lie on z = 0, so node 2 is off it by its own z.
    // A deviation of 0.005 passes and the 0.02 used next does not; the tolerance is somewhere
    // between them.
    auto casi = Preparado({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0.005F}, {0, 3, 0}}});
    EXPECT_NEAR(casi->DameArea(), 12.0, 1e-3);
    auto fuera = Poligono({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0.02F}, {0, 3, 0}}});
    ExpectParadaSinMensaje([&] { fuera->Inicializar(); });
    // The interactive program's planarity test has no effect.
    auto interactivo = Poligono({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0.02F}, {0, 3, 0}}},
                                OpcionesPoligono::Interactivo());
    EXPECT_TRUE(interactivo->Inicializar());
}

TEST(PoliArea, NodosRepetidosParanConMensaje) {
    // The cases cover neighbouring repeats, repeats with other nodes in between, and a repeat
    // across two contours, so the search has to compare nodes over the whole polygon and not just
    // along each side.
    const std::vector<std::vector<Nodos>> casos = {
        {{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {0, 3, 0}}},
        {{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}, {0, 3, 0}}},
        // A hole node on the outer contour.
        {kRectangulo, {{1, 1, 0}, {2, 1, 0}, {4, 3, 0}}},
    };
    for (const auto& caso : casos) {
        auto p = std::make_unique<PoliArea>(static_cast<int>(caso.size()));
        for (int k = 0; k < static_cast<int>(caso.size()); ++k) {
            p->PonerContorno(k, Contorno(caso[static_cast<std::size_t>(k)]));
        }
        try {
            p->Inicializar();
            ADD_FAILURE() << "repeated nodes accepted";
        } catch (const ErrorFatal& e) {
            EXPECT_STREQ(e.what(), "Error en los polígonos: No se pueden repetir nodos");
        }
    }
}

TEST(PoliArea, HuecoRestaAreaYSumaPerimetro) {
    const Nodos exterior = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const Nodos hueco = {{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}};
    auto p = Preparado({exterior, hueco});
    // 100 for the outline less 4 for the hole. The perimeter adds instead: 40 + 8 = 48.
    EXPECT_DOUBLE_EQ(p->DameArea(), 96.0);
    EXPECT_DOUBLE_EQ(p->DamePerimetro(), 48.0);
    // The hole's direction does not matter.
    auto q = Preparado({exterior, {{4, 4, 0}, {4, 6, 0}, {6, 6, 0}, {6, 4, 0}}});
    EXPECT_DOUBLE_EQ(q->DameArea(), 96.0);
    struct Caso {
        Point3 p;
        bool dentro;
    };
    // The two borders are treated differently: a point on an outer side or corner belongs to the
    // polygon, while one on a side or corner of the hole does not.
    for (const Caso& c :
         {Caso{{1, 1, 0}, true}, Caso{{5, 5, 0}, false}, Caso{{4, 5, 0}, false} /* hole side */,
          Caso{{6, 6, 0}, false}, Caso{{0, 5, 0}, true} /* outer side */, Caso{{0, 0, 0}, true},
          Caso{{10, 10, 0}, true}, Caso{{11, 5, 0}, false}}) {
        EXPECT_EQ(p->PuntoInterior(c.p), c.dentro) << c.p.x << "," << c.p.y;
    }
    // A ray through the hole passes.
    Point3 impacto(-1, -1, -1);
    double t = 0.0;
    EXPECT_FALSE(p->IntersecarRayo(Rayo({5, 5, 3}, {0, 0, -1}), impacto, t));
    EXPECT_TRUE(p->IntersecarRayo(Rayo({2, 8, 3}, {0, 0, -1}), impacto, t));
    ExpectVector(impacto, 2, 8, 0);
}

TEST(PoliArea, IntersecarRayo) {
    auto p = Preparado({kRectangulo});
    struct Caso {
        const char* que;
        Rayo rayo;
        bool acierta;
    };
    // The normal is +z, so a hit needs a start strictly in front of the plane (z > 0) and a
    // direction going against the normal. A start on the plane itself is rejected, whereas a hit
    // exactly on a vertex counts.
    const Caso casos[] = {
        {"desde el plano", Rayo({2, 1.5, 0}, {0, 0, -1}), false},
        {"paralelo", Rayo({2, 1.5, 5}, {1, 0, 0}), false},
        {"alejandose", Rayo({2, 1.5, 5}, {0, 0, 1}), false},
        {"desde detras", Rayo({2, 1.5, -5}, {0, 0, 1}), false},
        {"fuera del poligono", Rayo({10, 10, 5}, {0, 0, -1}), false},
        {"al centro", Rayo({2, 1.5, 5}, {0, 0, -1}), true},
        {"a un vertice", Rayo({4, 3, 2}, {0, 0, -1}), true},
    };
    for (const Caso& c : casos) {
        Point3 impacto(-7, -7, -7);
        double t = -1.0;
        EXPECT_EQ(p->IntersecarRayo(c.rayo, impacto, t), c.acierta) << c.que;
        if (c.acierta) {
            ExpectVector(impacto, c.rayo.origen.x, c.rayo.origen.y, 0);
            // The rays that hit go straight down with unit length, so the distance equals the
            // starting height.
            EXPECT_DOUBLE_EQ(t, c.rayo.origen.z);
        }
    }
    // Missing the polygon leaves the hit point alone but gives the distance to the plane.
    Point3 impacto(-7, -7, -7);
    double t = -1.0;
    EXPECT_FALSE(p->IntersecarRayo(Rayo({10, 10, 5}, {0, 0, -1}), impacto, t));
    EXPECT_DOUBLE_EQ(t, 5.0);
    ExpectVector(impacto, -7, -7, -7);
    // A direction that is not of unit length stops the engine; the other program says no.
    ExpectParadaSinMensaje([&] { p->IntersecarRayo(Rayo({2, 1.5, 5}, {0, 0, -2}), impacto, t); });
    auto q = Poligono({kRectangulo}, OpcionesPoligono::Interactivo());
    // ASSERT ends the test here because the ray queries below need the plane that Inicializar
    // sets.
    ASSERT_TRUE(q->Inicializar());
    EXPECT_FALSE(q->IntersecarRayo(Rayo({2, 1.5, 5}, {0, 0, -1.001F}), impacto, t));
    EXPECT_TRUE(q->IntersecarRayo(Rayo({2, 1.5, 5}, {0, 0, -1}), impacto, t));
}

TEST(PoliArea, CalcularDivisiones) {
    struct Caso {
        float ancho, alto;
        double celdas;
        int nu, nv;
    };
    // Cells come out about square: for 4 x 1 and 100 cells the side is sqrt(4 / 100) = 0.2, giving
    // 20 by 5. Neither count drops below 1. The 100 x 0.001 strip asked for one cell gets 1 by 1,
    // although square cells of side 0.316 would number about 316 along it.
    for (const Caso& c : {Caso{4, 1, 100, 20, 5}, Caso{100, 0.001F, 1, 1, 1}, Caso{4, 3, 12, 4, 3},
                          Caso{4, 3, 1, 1, 1}}) {
        auto p = Preparado({{{0, 0, 0}, {c.ancho, 0, 0}, {c.ancho, c.alto, 0}, {0, c.alto, 0}}});
        int nu = -1, nv = -1;
        p->CalcularDivisiones(c.celdas, nu, nv);
        EXPECT_EQ(nu, c.nu) << c.ancho << "x" << c.alto;
        EXPECT_EQ(nv, c.nv) << c.ancho << "x" << c.alto;
    }
}

TEST(PoliArea, PuntosDeCelda) {
    auto p = Preparado({kRectangulo});
    struct Caso {
        int j, i;
        float x, y;
    };
    // j counts along V and i along U, each followed by its number of divisions. The centre is at u
    // = (i + 0.5) x 4 / 2 and v = (j + 0.5) x 3 / 2, so j = 0, i = 1 gives (3, 0.75).
    for (const Caso& c :
         {Caso{0, 0, 1, 0.75F}, Caso{0, 1, 3, 0.75F}, Caso{1, 0, 1, 2.25F}, Caso{1, 1, 3, 2.25F}}) {
        Point3 punto;
        EXPECT_TRUE(p->DamePuntoCelda(punto, c.j, 2, c.i, 2));
        ExpectVector(punto, c.x, c.y, 0);
        ExpectVector(*p->CrearPuntoCelda(c.j, 2, c.i, 2), c.x, c.y, 0);
    }
    // The cells start at node 0, not at the box corner: on the L half of them fall outside.
    auto ele = Preparado({kEle});
    Point3 punto;
    EXPECT_TRUE(ele->DamePuntoCelda(punto, 0, 2, 0, 2));
    ExpectVector(punto, 1, 3, 0);
    // From node 0 at (2, 2), the second cell along U has its centre at u = 3, v = 1, which is (1,
    // 5) in the plane. The point is written even though the result is false, so callers must look
    // at the return value.
    EXPECT_FALSE(ele->DamePuntoCelda(punto, 0, 2, 1, 2));
    ExpectVector(punto, 1, 5, 0);
}

TEST(PoliArea, TrianguloCentroYArea) {
    auto p = Preparado({{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}});
    Point3 c;
    p->DameCentro(c);
    ExpectVector(c, 1, 1, 0);
    ExpectVector(*p->CrearCentro(), 1, 1, 0);
    EXPECT_DOUBLE_EQ(p->DameArea(), 4.5);
    EXPECT_NEAR(p->DamePerimetro(), 6.0 + 3.0 * std::sqrt(2.0), 1e-6);
}

TEST(PoliArea, CentroDeUnPentagonoUsaCuatroNodos) {
    auto p = Preparado({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 6, 0}, {0, 4, 0}}});
    Point3 c;
    p->DameCentro(c);
    // The centre is the mean of nodes 0 to 3: x = (0 + 4 + 4 + 2) / 4 and y = (0 + 0 + 4 + 6) / 4,
    // both 2.5. Averaging the five nodes would give (2, 2.8) instead.
    ExpectVector(c, 2.5, 2.5, 0);
}

TEST(PoliAreaDegenerado, ElMotorParaSinMensaje) {
    ExpectParadaSinMensaje([] { PoliArea(1).Inicializar(); });  // no contour
    ExpectParadaSinMensaje([] { Poligono({{{0, 0, 0}, {1, 0, 0}}})->Inicializar(); });  // 2 nodes
    ExpectParadaSinMensaje([] { Poligono({{}})->Inicializar(); });
    ExpectParadaSinMensaje([] {  // missing node
        PoliArea p(1);
        // Four nodes are declared but index 2 is never filled; the gap is noticed by Inicializar,
        // not while the nodes are being placed.
        auto c = std::make_unique<PLinea>(4);
        c->PonerNodo(0, Point3(0, 0, 0));
        c->PonerNodo(1, Point3(1, 0, 0));
        c->PonerNodo(3, Point3(0, 1, 0));
        p.PonerContorno(0, std::move(c));
        p.Inicializar();
    });
    ExpectParadaSinMensaje([] {  // empty hole slot
        auto p = std::make_unique<PoliArea>(2);
        p->PonerContorno(0, Contorno(kRectangulo));
        p->Inicializar();
    });
    ExpectParadaSinMensaje([] {  // every node on one line: no plane
        Poligono({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}})->Inicializar();
    });
    // The measures stop by themselves too, without a previous Inicializar.
    ExpectParadaSinMensaje([] { PoliArea(1).DameArea(); });
    ExpectParadaSinMensaje([] { PoliArea(0).DamePerimetro(); });
    ExpectParadaSinMensaje([] { Poligono({{{0, 0, 0}, {1, 0, 0}}})->DameArea(); });
    ExpectParadaSinMensaje([] { Contorno({{0, 0, 0}, {1, 0, 0}})->LongitudContorno(); });
}

// The building model tells the polygon whose outline it is; the stop then names the element,
// whether the polygon or one of its contours finds the fault, and whenever the name was given.
TEST(PoliAreaDegenerado, LaParadaNombraElElemento) {
    const std::string muro = "\"Muro-1\"";
    // The name has to reach the contours in either order: here it is set before the contour
    // exists, and in the next case after the contour has been placed.
    EXPECT_EQ(MensajeParada([&] {  // named before its contour is placed
                  PoliArea p(1);
                  p.PonerElemento(muro);
                  p.PonerContorno(0, Contorno({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
                  p.Inicializar();
              }),
              "Error en el contorno de \"Muro-1\"");
    EXPECT_EQ(MensajeParada([&] {  // named after: the contour's own measure names it too
                  auto p = Poligono({{{0, 0, 0}, {1, 0, 0}}});
                  p->PonerElemento(muro);
                  p->DameContorno(0)->LongitudContorno();
              }),
              "Error en el contorno de \"Muro-1\"");
    EXPECT_EQ(MensajeParada([&] {
                  auto p = Poligono({{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {0, 3, 0}}});
                  p->PonerElemento(muro);
                  p->Inicializar();
              }),
              "Error en los polígonos: No se pueden repetir nodos en el contorno de \"Muro-1\"");
}

TEST(PoliAreaDegenerado, FaltaDeMemoria) {
    try {
        // A negative node count takes the out-of-memory path, which lets the test reach it without
        // exhausting memory.
        PLinea c(-1);
        ADD_FAILURE();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "No hay memoria para el objeto PLINEA");
        EXPECT_EQ(e.codigoSalida, 3);
    }
    try {
        PoliArea p(-3);
        ADD_FAILURE();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "No hay memoria para el objeto POLIAREA");
    }
    // The Aerovia variant reports the same text on standard output and stops with exit code 1
    // instead of 3. GetCapturedStdout ends the capture, so it must follow the try block.
    testing::internal::CaptureStdout();
    try {
        PLinea c(-1, VariantePoligono::Aerovia);
        ADD_FAILURE();
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(e.codigoSalida, 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No hay memoria para el objeto PLINEA\n");
}

TEST(PoliAreaDegenerado, ElProgramaInteractivoRespondeNeutro) {
    const auto op = OpcionesPoligono::Interactivo();
    EXPECT_FALSE(PoliArea(1, op).Inicializar());
    EXPECT_FALSE(PoliArea(0, op).InicializarConReintento());
    auto dos = Poligono({{{0, 0, 0}, {1, 0, 0}}}, op);
    EXPECT_FALSE(dos->Inicializar());
    EXPECT_EQ(dos->DameArea(), 0.0);
    EXPECT_EQ(dos->DamePerimetro(), 0.0);
    EXPECT_FALSE(dos->ComprobarAutointerseccion());
    EXPECT_FALSE(Poligono({{{0, 0, 0}, {0, 0, 0}, {1, 1, 0}}}, op)->Inicializar());  // first side 0
    // A bow tie: the signed area about node 0 cancels out.
    EXPECT_FALSE(Poligono({{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}}, op)->Inicializar());
    // An empty hole slot gives a zero area.
    PoliArea con_hueco(2, op);
    con_hueco.PonerContorno(0, Contorno(kRectangulo));  // takes the polygon's variant
    // The same empty slot stops the engine under the default options. Here preparation succeeds on
    // the outline alone, and the gap shows later as an area of 0 rather than the outline's 12.
    EXPECT_TRUE(con_hueco.Inicializar());
    EXPECT_EQ(con_hueco.DameArea(), 0.0);
    // The nonzero start proves that DameCentro writes the origin when there is no contour, rather
    // than leaving the argument untouched.
    Point3 centro(9, 9, 9);
    PoliArea(1, op).DameCentro(centro);
    ExpectVector(centro, 0, 0, 0);
}

TEST(PoliAreaInteractivo, ReintentoSoloCuandoLaNormalEsNula) {
    const auto op = OpcionesPoligono::Interactivo();
    const Nodos pentagono = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {-2, 0, 0}};
    // Nodes 4, 0 and 1 are aligned, so their cross product is null. Plain Inicializar gives up
    // under these options, and InicializarConReintento goes on to another node.
    EXPECT_FALSE(Poligono({pentagono}, op)->Inicializar());
    auto p = Poligono({pentagono}, op);
    ASSERT_TRUE(p->InicializarConReintento());
    ExpectVector(*p->CrearNormal(), 0, 0, 1);
    EXPECT_NEAR(p->DameArea(), 15.0, 1e-9);
    // The L needs no retry: its first cross product is reversed but not null, so plain Inicializar
    // can still turn the normal the right way.
    auto ele = Poligono({kEle}, op);
    ASSERT_TRUE(ele->Inicializar());
    ExpectVector(*ele->CrearNormal(), 0, 0, 1);
    EXPECT_DOUBLE_EQ(ele->DameArea(), 12.0);
}

TEST(PoliAreaInteractivo, Autointerseccion) {
    const auto op = OpcionesPoligono::Interactivo();
    struct Caso {
        const char* que;
        Nodos nodos;
        bool cruza;
    };
    // The plain lazo crosses at (1, 1) and the slanted one at (1.875, 0.625). The two horizontal
    // cases are one polygon listed from different nodes, with the crossing at (2, 1), so the
    // vertical side comes once after and once before the side it cuts. Vertical sides get their
    // own cases because they have no finite slope.
    const std::vector<Caso> casos = {
        {"rectangulo", kRectangulo, false},
        {"ele", kEle, false},
        {"triangulo", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, false},
        {"lazo", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true},
        {"lazo inclinado", {{0, 0, 0}, {3, 1, 0}, {3, 4, 0}, {1, -2, 0}}, true},
        {"lado vertical corta lado horizontal anterior",
         {{0, 1, 0}, {4, 1, 0}, {4, 3, 0}, {2, 3, 0}, {2, -1, 0}, {0, -1, 0}},
         true},
        {"lado vertical corta lado horizontal posterior",
         {{2, 3, 0}, {2, -1, 0}, {0, -1, 0}, {0, 1, 0}, {4, 1, 0}, {4, 3, 0}},
         true},
        {"lado vertical corta lado inclinado",
         {{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {2, 0, 0}, {2, 5, 0}, {0, 5, 0}},
         true},
    };
    for (const Caso& c : casos) {
        // The check works from the nodes alone: Inicializar has not been called on these polygons.
        EXPECT_EQ(Poligono({c.nodos}, op)->ComprobarAutointerseccion(), c.cruza) << c.que;
    }
}

TEST(PLinea, AreaYLongitudDeUnContorno) {
    auto c = Contorno(kRectangulo);
    // The contour's area is signed by the normal it is given, 12 or -12 for the same nodes; the
    // positive value comes from passing a normal that agrees with the direction of the nodes.
    EXPECT_DOUBLE_EQ(c->AreaContorno(Vector3(0, 0, 1)), 12.0);
    EXPECT_DOUBLE_EQ(c->AreaContorno(Vector3(0, 0, -1)), -12.0);
    EXPECT_DOUBLE_EQ(c->LongitudContorno(), 14.0);
    EXPECT_TRUE(c->PuntoEnContorno(Point3(2, 0, 0), Vector3(0, 0, 1)));  // on a side
    EXPECT_FALSE(c->PuntoEnContorno(Point3(5, 1, 0), Vector3(0, 0, 1)));
    EXPECT_EQ(c->Nodo(4), nullptr);
    EXPECT_EQ(c->Nodo(-1), nullptr);
    // Reading outside the range gives null, but writing there throws std::out_of_range, an
    // ordinary exception and not the engine's stop.
    EXPECT_THROW(c->PonerNodo(4, Point3()), std::out_of_range);
    PLinea vacio(0);
    EXPECT_FALSE(vacio.PuntoEnContorno(Point3(), Vector3(0, 0, 1)));
    // Three slots are declared and none is filled. Under the Aerovia variant the queries answer
    // false or 0 instead of stopping.
    PLinea incompleto(3, VariantePoligono::Aerovia);
    EXPECT_FALSE(incompleto.PuntoEnContorno(Point3(), Vector3(0, 0, 1)));
    EXPECT_EQ(incompleto.AreaContorno(Vector3(0, 0, 1)), 0.0);
    EXPECT_EQ(incompleto.LongitudContorno(), 0.0);
}

}  // namespace
