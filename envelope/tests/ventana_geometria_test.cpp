// The window's outline and shading plates in the plane of its wall, and their drawings in the
// building scene: added, updated, removed, and never drawn from a degenerate wall or window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "envelope/area_neta.h"
#include "envelope/pared_exterior.h"
#include "envelope/tests/ventanas_prueba.h"

namespace {

// Windows are read from definition text, placed on a wall by CalcularGeometria3D(), and checked by
// their corners, plate corners and the calls recorded in the shared escena_. The wall must have
// its points before its window is calculated, and the tests repeat the calculation after each
// change to the wall or a property, because outlines and drawings are refreshed by that call. The
// outline here is what X = 1, Y = 0.8, WIDTH = 1.2 and HEIGHT = 1 give on the default wall: x from
// 1 to 1 + 1.2 = 2.2, z from 0.8 to 0.8 + 1 = 1.8.
const std::vector<Point3> kVentanaEnFachada = {
    {1, 0, 0.8F}, {2.2F, 0, 0.8F}, {2.2F, 0, 1.8F}, {1, 0, 1.8F}};

// --- Outline and plates as numbers ----------------------------------------------------------

struct CasoPlaca {
    const char* caso;
    const char* lineas;  // besides X = 1, Y = 0.8, WIDTH = 1.2, HEIGHT = 1
    // For this plate and the two fins an empty list is itself an expectation: a plate the
    // definition does not give must come out with no points, not with four collapsed ones.
    std::vector<Point3> voladizo;
    std::vector<Point3> aletaDerecha;
    std::vector<Point3> aletaIzquierda;
};

class PlacasVentana : public PruebaVentanasCon<CasoPlaca> {};

// The expected points rest on the default wall having its first vertex at the origin and its first
// edge along +x in the plane y = 0. Plates stand out towards negative y, so a depth of 0.4 shows
// as y = -0.4.
TEST_P(PlacasVentana, SeColocanEnElPlanoDelMuro) {
    const CasoPlaca& c = GetParam();
    auto& pared = MuroConPuntos();
    Ventana& v =
        VentanaLeida(pared, std::string("X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1\n") + c.lineas);
    v.CalcularGeometria3D();
    // The window's outline is the same in every case: plates are placed from it and must not move
    // it.
    EsperarPuntos(PuntosDe(*v.ObtenerCoordenadas()), kVentanaEnFachada);
    // OVERHANG-A moves the start to the left of the window, 1 - 0.2 = 0.8, and OVERHANG-B lifts it
    // above the top edge, 1.8 + 0.1 = 1.9. OVERHANG-W then runs to the right from that start, 0.8
    // + 1.6 = 2.4, not from the window's own corner.
    EsperarPuntos(PuntosDe(v.ObtenerContornoOverhang()), c.voladizo);
    // RIGHT-FIN-A is measured outwards from the right edge, 2.2 + 0.1 = 2.3. RIGHT-FIN-H hangs
    // down from the fin's top, so with B = 0 the fin goes from 1.8 to 1.8 - 1 = 0.8.
    EsperarPuntos(PuntosDe(v.ObtenerContornoRightFin()), c.aletaDerecha);
    // The left fin mirrors the right one, 1 - 0.1 = 0.9, but its corners go down the wall first
    // and then outwards, where the right fin goes outwards first. The expected lists keep that
    // difference.
    EsperarPuntos(PuntosDe(v.ObtenerContornoLeftFin()), c.aletaIzquierda);
}

const char* const kVoladizo =
    "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\n"
    "OVERHANG-D = 0.5\nOVERHANG-ANGLE = ";

// The overhang's angle is measured from the wall's face downwards: 90 stands straight out, 0 lies
// flat on the wall. At 60 the depth 0.5 splits into 0.5 * sin 60 = 0.433 outwards and 0.5 * cos 60
// = 0.25 down, so the outer edge is at 1.9 - 0.25 = 1.65. A positive fin B lowers the fin's top,
// 1.8 - 0.2 = 1.6, and a negative one raises it, 1.8 + 0.1 = 1.9.
INSTANTIATE_TEST_SUITE_P(
    Ventana, PlacasVentana,
    ::testing::Values(
        CasoPlaca{"SoloLaVentana", "", {}, {}, {}},
        CasoPlaca{"VoladizoHorizontal",
                  "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\nOVERHANG-D = 0.5\n"
                  "OVERHANG-ANGLE = 90",
                  {{0.8F, 0, 1.9F}, {0.8F, -0.5F, 1.9F}, {2.4F, -0.5F, 1.9F}, {2.4F, 0, 1.9F}},
                  {},
                  {}},
        CasoPlaca{"VoladizoASesentaGrados",
                  "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\nOVERHANG-D = 0.5\n"
                  "OVERHANG-ANGLE = 60",
                  {{0.8F, 0, 1.9F},
                   {0.8F, -0.4330127F, 1.65F},
                   {2.4F, -0.4330127F, 1.65F},
                   {2.4F, 0, 1.9F}},
                  {},
                  {}},
        CasoPlaca{"VoladizoPegadoAlMuro",
                  "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\nOVERHANG-D = 0.5\n"
                  "OVERHANG-ANGLE = 0",
                  {{0.8F, 0, 1.9F}, {0.8F, 0, 1.4F}, {2.4F, 0, 1.4F}, {2.4F, 0, 1.9F}},
                  {},
                  {}},
        CasoPlaca{"AletaDerecha",
                  "RIGHT-FIN-A = 0.1\nRIGHT-FIN-B = 0\nRIGHT-FIN-H = 1\nRIGHT-FIN-D = 0.4",
                  {},
                  {{2.3F, 0, 1.8F}, {2.3F, -0.4F, 1.8F}, {2.3F, -0.4F, 0.8F}, {2.3F, 0, 0.8F}},
                  {}},
        CasoPlaca{"AletaIzquierda",
                  "LEFT-FIN-A = 0.1\nLEFT-FIN-B = 0\nLEFT-FIN-H = 1\nLEFT-FIN-D = 0.4",
                  {},
                  {},
                  {{0.9F, 0, 1.8F}, {0.9F, 0, 0.8F}, {0.9F, -0.4F, 0.8F}, {0.9F, -0.4F, 1.8F}}},
        CasoPlaca{"AletasBajoElBordeSuperior",
                  "LEFT-FIN-A = 0.1\nLEFT-FIN-B = 0.2\nLEFT-FIN-H = 0.5\nLEFT-FIN-D = 0.3\n"
                  "RIGHT-FIN-A = 0\nRIGHT-FIN-B = -0.1\nRIGHT-FIN-H = 1.2\nRIGHT-FIN-D = 0.2",
                  {},
                  {{2.2F, 0, 1.9F}, {2.2F, -0.2F, 1.9F}, {2.2F, -0.2F, 0.7F}, {2.2F, 0, 0.7F}},
                  {{0.9F, 0, 1.6F}, {0.9F, 0, 1.1F}, {0.9F, -0.3F, 1.1F}, {0.9F, -0.3F, 1.6F}}}),
    [](const auto& info) { return std::string(info.param.caso); });

struct CasoMuro {
    const char* caso;
    std::vector<Point3> muro;
    std::vector<Point3> ventana;  // empty: not computed
};

class MuroDeLaVentana : public PruebaVentanasCon<CasoMuro> {};

// X is measured along the wall's first edge from its first vertex. Y is measured across that edge,
// towards the side where the third vertex lies, so the same window fits a roof, where Y runs along
// y, and an east facade, where X runs along y and Y along z.
TEST_P(MuroDeLaVentana, ElPrimerLadoYLaDireccionHaciaElTercerVertice) {
    const CasoMuro& c = GetParam();
    auto& pared = MuroConPuntos(c.muro);
    Ventana& v = VentanaLeida(pared, "X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1");
    v.CalcularGeometria3D();
    EsperarPuntos(PuntosDe(*v.ObtenerCoordenadas()), c.ventana);
    // A wall that gives no two directions stops the calculation before the scene is reached, so an
    // empty outline and an empty scene go together.
    EXPECT_EQ(escena_.Dibujos().size(), c.ventana.empty() ? 0U : 1U);
    for (const Point3& p : PuntosDe(*v.ObtenerCoordenadas())) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

// The stopping cases cover each way of losing a direction: too few vertices, a first edge of zero
// length, a third vertex equal to the first, and three vertices on a line with only four in all.
// In the flat roof X = 1 and Y = 0.8 land at (1, 0.8, 3), the height coming from the wall alone.
INSTANTIATE_TEST_SUITE_P(
    Ventana, MuroDeLaVentana,
    ::testing::Values(
        CasoMuro{"CubiertaPlana",
                 {{0, 0, 3}, {5, 0, 3}, {5, 4, 3}, {0, 4, 3}},
                 {{1, 0.8F, 3}, {2.2F, 0.8F, 3}, {2.2F, 1.8F, 3}, {1, 1.8F, 3}}},
        CasoMuro{"FachadaAlEste",
                 {{4, 0, 0}, {4, 3, 0}, {4, 3, 2.5F}, {4, 0, 2.5F}},
                 {{4, 1, 0.8F}, {4, 2.2F, 0.8F}, {4, 2.2F, 1.8F}, {4, 1, 1.8F}}},
        // The first three on a line: with five vertices the last gives the second direction.
        CasoMuro{"TresEnLineaConCincoVertices",
                 {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}},
                 {{1, 0, 0.8F}, {2.2F, 0, 0.8F}, {2.2F, 0, 1.8F}, {1, 0, 1.8F}}},
        CasoMuro{"TresEnLineaConCuatroVerticesSeDetiene",
                 {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 0, 3}},
                 {}},
        CasoMuro{"DosVerticesSeDetiene", {{0, 0, 0}, {5, 0, 0}}, {}},
        CasoMuro{"SinVerticesSeDetiene", {}, {}},
        CasoMuro{
            "PrimerLadoSinLongitudSeDetiene", {{0, 0, 0}, {0, 0, 0}, {5, 0, 3}, {0, 0, 3}}, {}},
        CasoMuro{
            "TercerVerticeEnElPrimeroSeDetiene", {{0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 0, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- Wherever the wall stands --------------------------------------------------------------

struct CasoSitio {
    const char* caso;
    // Site positions are kept in double: a float of about 4.47 million steps by 0.5 and one of
    // about 440 thousand by 1/32, both far coarser than the 1e-3 the test allows.
    double este;
    double norte;
    double giro;  // of the wall about its first point, degrees
};

// GoogleTest finds this overload by argument lookup and prints the case name when a test fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const CasoSitio& caso, std::ostream* salida) {
    *salida << caso.caso;
}

class VentanaEnSitio : public PruebaVentanasCon<CasoSitio> {
  protected:
    // A facade 12 m long and 3 m high, turned and moved as the case says.
    static std::vector<Vec3d> Fachada(double este, double norte, double giro) {
        // The facade's own axis u is turned by (cos, sin) and height is left alone, so the wall
        // stays vertical at any angle. With giro = 23 the far end, u = 12, stands at (11.046,
        // 4.689) from the first point.
        const double c = std::cos(giro * std::numbers::pi / 180.0);
        const double s = std::sin(giro * std::numbers::pi / 180.0);
        std::vector<Vec3d> puntos;
        // Naming std::pair on the first element fixes the type of the list; the bare braces that
        // follow could not be deduced without it.
        for (const auto& [u, z] : {std::pair{0.0, 0.0}, {12.0, 0.0}, {12.0, 3.0}, {0.0, 3.0}}) {
            puntos.push_back({este + c * u, norte + s * u, z});
        }
        return puntos;
    }

    // The window's and its plates' points, less (este, norte).
    static std::vector<Vec3d> Relativos(const Ventana& v, double este, double norte) {
        std::vector<Vec3d> puntos;
        // The order is fixed so that an index in a failure names its contour: 0 to 3 the window, 4
        // to 7 the overhang, 8 to 11 the right fin, 12 to 15 the left fin.
        for (const Coordenadas* c : {v.ObtenerCoordenadas(), &v.ObtenerContornoOverhang(),
                                     &v.ObtenerContornoRightFin(), &v.ObtenerContornoLeftFin()}) {
            for (int i = 0; i < c->NumeroPuntos(); ++i) {
                const Vec3d p = c->Punto(i);
                // Subtracting in double brings points millions of metres away back near the origin
                // without losing the millimetres that are compared.
                puntos.push_back({p.x - este, p.y - norte, p.z});
            }
        }
        return puntos;
    }
};

// In site coordinates single precision steps by half a metre: the window and its plates were
// placed off their wall's plane, and the view hid them behind it. They stand where their twin
// at the origin stands, the window in its wall's plane.
TEST_P(VentanaEnSitio, QuedaDondeSuGemelaEnElOrigen) {
    const CasoSitio& c = GetParam();
    MuroDePrueba& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared,
                              "X = 7.3\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1\n"
                              "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\n"
                              "OVERHANG-D = 0.5\nOVERHANG-ANGLE = 60\n"
                              "RIGHT-FIN-A = 0.1\nRIGHT-FIN-B = 0\nRIGHT-FIN-H = 1\n"
                              "RIGHT-FIN-D = 0.4\nLEFT-FIN-A = 0.1\nLEFT-FIN-B = 0\n"
                              "LEFT-FIN-H = 1\nLEFT-FIN-D = 0.4");
    // One window serves as both twins. The wall is put at the origin first, and its results are
    // copied out before the wall moves, because the second calculation replaces the window's
    // points and area.
    pared.Puntos(Fachada(0.0, 0.0, c.giro));
    v.CalcularGeometria3D();
    const std::vector<Vec3d> gemela = Relativos(v, 0.0, 0.0);
    float areaGemela = 0.0F;
    v.ObtenerReal("Area", areaGemela);
    const std::string muroGemelo = AreaBrutaTexto(pared);
    pared.Puntos(Fachada(c.este, c.norte, c.giro));
    v.CalcularGeometria3D();
    const std::vector<Vec3d> lejos = Relativos(v, c.este, c.norte);
    float area = 0.0F;
    v.ObtenerReal("Area", area);
    // Measured as placed: single precision there measured half-metre steps.
    EXPECT_NEAR(area, areaGemela, 1e-3);
    // Comparing the two areas alone would also pass if both were wrong, so the twin is held to its
    // real size, 1.2 * 1 = 1.2.
    EXPECT_NEAR(areaGemela, 1.2, 1e-3);
    // The wall's gross area is compared as text, with no tolerance: moving the wall may not change
    // even the last printed digit.
    EXPECT_EQ(AreaBrutaTexto(pared), muroGemelo);

    // Four contours of four points each. The assertion stops the test if a plate is missing, and
    // the next one keeps the loop from reading past the end of lejos.
    ASSERT_EQ(gemela.size(), 16U);
    ASSERT_EQ(lejos.size(), gemela.size());
    for (std::size_t i = 0; i < gemela.size(); ++i) {
        EXPECT_NEAR(lejos[i].x, gemela[i].x, 1e-3) << "punto " << i;
        EXPECT_NEAR(lejos[i].y, gemela[i].y, 1e-3) << "punto " << i;
        EXPECT_NEAR(lejos[i].z, gemela[i].z, 1e-3) << "punto " << i;
    }
    // The window's own points: in the wall's plane, through its first point.
    const double normalX = -std::sin(c.giro * std::numbers::pi / 180.0);
    // The wall runs along (cos, sin), so (-sin, cos) is its horizontal normal, and the product
    // with a point's offset from the first vertex is its distance from the plane. The twin
    // comparison cannot show this, since both could be off by the same amount. With giro = 0 it is
    // simply p.y - norte.
    const double normalY = std::cos(c.giro * std::numbers::pi / 180.0);
    for (int i = 0; i < v.ObtenerCoordenadas()->NumeroPuntos(); ++i) {
        const Vec3d p = v.ObtenerCoordenadas()->Punto(i);
        EXPECT_NEAR((p.x - c.este) * normalX + (p.y - c.norte) * normalY, 0.0, 1e-3)
            << "punto " << i;
    }
}

// The cases separate distance from turning: 1 km turned, a site unturned, turned, and turned half
// a circle more (23 + 180 = 203). The last has coordinates that fall between single-precision
// steps: 4474012.37 as a float would become 4474012.5, 0.13 m away.
INSTANTIATE_TEST_SUITE_P(Ventana, VentanaEnSitio,
                         ::testing::Values(CasoSitio{"AUnKilometro", 1000.0, 0.0, 23.0},
                                           CasoSitio{"EnSitio", 440127.5, 4474311.0, 0.0},
                                           CasoSitio{"EnSitioGirada", 440127.5, 4474311.0, 23.0},
                                           CasoSitio{"EnSitioAlNorte", 440127.5, 4474311.0, 203.0},
                                           CasoSitio{"EnSitioConDecimales", 440012.37, 4474012.37,
                                                     113.0}),
                         [](const auto& info) { return std::string(info.param.caso); });

// --- Drawings ------------------------------------------------------------------------------

class DibujoVentana : public PruebaVentanas {
  protected:
    // The calls made since the last look, as "<operation> <id> <label or name>".
    std::vector<std::string> Nuevas() {
        std::vector<std::string> textos;
        const auto& llamadas = escena_.Llamadas();
        // The cursor vistas_ stays where the last look ended, so every expected list holds just
        // the calls of the step before it. Calling Nuevas() consumes them.
        for (; vistas_ < llamadas.size(); ++vistas_) {
            const LlamadaEscena& l = llamadas[vistas_];
            const char* operacion = l.operacion == OperacionEscena::Anadir          ? "A"
                                    : l.operacion == OperacionEscena::Actualizar    ? "U"
                                    : l.operacion == OperacionEscena::Sombreamiento ? "S"
                                    : l.operacion == OperacionEscena::Eliminar      ? "E"
                                                                                    : "?";
            // The label is left out together with its space when empty, which is why removals read
            // "E voladizo" with nothing after.
            textos.push_back(std::string(operacion) + " " + Id(l.id) +
                             (l.elemento.empty() ? "" : " " + l.elemento));
        }
        return textos;
    }

    std::string Id(int id) const {
        // Until the test sets ventana_, ids come out as plain numbers. Once it is set, ids outside
        // its four still do, and the wall's drawing is recognised that way.
        if (ventana_ == nullptr) {
            return std::to_string(id);
        }
        return id == ventana_->ObtenerIdDibujo()     ? "ventana"
               : id == ventana_->ObtenerIdOverhang() ? "voladizo"
               : id == ventana_->ObtenerIdRightFin() ? "derecha"
               : id == ventana_->ObtenerIdLeftFin()  ? "izquierda"
                                                     : std::to_string(id);
    }

    Ventana* ventana_ = nullptr;
    std::size_t vistas_ = 0;
};

// Plates are told apart in the scene by id alone, so the window takes four in a row: its own, then
// overhang, right fin and left fin. The wall's id must stay clear of the window's.
TEST_F(DibujoVentana, CuatroCodigosDeDibujoDistintos) {
    auto& pared = MuroConPuntos();
    Ventana& v = NuevaVentana(pared);
    const std::vector<int> ids = {v.ObtenerIdDibujo(), v.ObtenerIdOverhang(), v.ObtenerIdRightFin(),
                                  v.ObtenerIdLeftFin()};
    EXPECT_EQ(ids[1], ids[0] + 1);
    EXPECT_EQ(ids[2], ids[0] + 2);
    EXPECT_EQ(ids[3], ids[0] + 3);
    EXPECT_NE(ids[0], pared.ObtenerIdDibujo());
}

TEST_F(DibujoVentana, SeAnadenActualizanYQuitanConSusEtiquetas) {
    auto& pared = MuroConPuntos();
    ventana_ = &VentanaLeida(pared, std::string("X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1\n") +
                                        "OVERHANG-W = 1.6\nOVERHANG-D = 0.5\nOVERHANG-ANGLE = 90\n"
                                        "LEFT-FIN-D = 0.4\nLEFT-FIN-H = 1");
    ventana_->CalcularGeometria3D();
    EXPECT_EQ(Nuevas(), (std::vector<std::string>{"A ventana V1", "S voladizo OVERHANG",
                                                  "S izquierda LEFTFIN"}));
    const LlamadaEscena& anadida = escena_.Llamadas()[0];
    EXPECT_EQ(anadida.tipo, 4);
    EXPECT_EQ(anadida.planta, "P1");
    EXPECT_EQ(anadida.espacio, "S1");
    // The drawing points back to this very window object, not to a copy.
    EXPECT_EQ(anadida.objeto, ventana_);
    EXPECT_EQ(escena_.Llamadas()[1].tipo, 54);
    EXPECT_EQ(escena_.Llamadas()[1].espacio, "S1");

    // With nothing changed, a second calculation updates each existing drawing and adds none;
    // adding again would leave duplicates in the scene.
    ventana_->CalcularGeometria3D();
    EXPECT_EQ(Nuevas(), (std::vector<std::string>{"U ventana V1", "U voladizo OVERHANG",
                                                  "U izquierda LEFTFIN"}));

    // A zero overhang width withdraws a plate that was already drawn, while a depth alone is
    // enough to add the right fin, as RIGHT-FIN-H is never given here.
    ventana_->PonerTexto("longOW", "0");
    ventana_->PonerTexto("longRD", "0.2");
    ventana_->CalcularGeometria3D();
    EXPECT_EQ(Nuevas(), (std::vector<std::string>{"U ventana V1", "E voladizo",
                                                  "S derecha RIGHTFIN", "U izquierda LEFTFIN"}));

    // A plate that was removed has to be added anew: the expected call is "S", not "U", since the
    // scene no longer holds its id.
    ventana_->PonerTexto("longOW", "1");
    ventana_->CalcularGeometria3D();
    EXPECT_EQ(Nuevas(), (std::vector<std::string>{"U ventana V1", "S voladizo OVERHANG",
                                                  "U derecha RIGHTFIN", "U izquierda LEFTFIN"}));
    EXPECT_EQ(escena_.Dibujos().size(), 4U);

    ventana_->QuitarDibujo();
    EXPECT_TRUE(escena_.Dibujos().empty());
    const std::vector<std::string> quitadas = Nuevas();
    // Each removal is searched for separately, so their order is left free.
    for (const char* id : {"E ventana", "E voladizo", "E derecha", "E izquierda"}) {
        EXPECT_NE(std::find(quitadas.begin(), quitadas.end(), id), quitadas.end()) << id;
    }
}

// Plates that were never drawn must not be removed either, so no "E" call appears even on the
// second pass.
TEST_F(DibujoVentana, SinPlacasNadaSeAnadeNiQuitaAparteDeLaVentana) {
    auto& pared = MuroConPuntos();
    ventana_ = &VentanaLeida(pared, "X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1");
    ventana_->CalcularGeometria3D();
    ventana_->CalcularGeometria3D();
    EXPECT_EQ(Nuevas(), (std::vector<std::string>{"A ventana V1", "U ventana V1"}));
}

// The same roof does draw a window without plates. Here the overhang and fin cannot be placed, so
// the window is held back with them, though its outline is still calculated. Checking Llamadas()
// rather than Dibujos() also rules out a drawing added and then removed.
TEST_F(DibujoVentana, UnVoladizoEnUnaVentanaHorizontalNoSeDibuja) {
    auto& cubierta = MuroConPuntos({{0, 0, 3}, {5, 0, 3}, {5, 4, 3}, {0, 4, 3}});
    ventana_ = &VentanaLeida(cubierta,
                             "X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1\n"
                             "OVERHANG-W = 1\nOVERHANG-D = 0.5\nRIGHT-FIN-D = 0.3");
    ventana_->CalcularGeometria3D();
    EXPECT_TRUE(escena_.Llamadas().empty());
    EXPECT_EQ(ventana_->ObtenerContornoRightFin().NumeroPuntos(), 0);
    EsperarPuntos(PuntosDe(*ventana_->ObtenerCoordenadas()),
                  {{1, 0.8F, 3}, {2.2F, 0.8F, 3}, {2.2F, 1.8F, 3}, {1, 1.8F, 3}});
}

struct CasoSinMedida {
    const char* caso;
    const char* lineas;
    // Whether the window itself reaches the scene; its plates have no points in any of these
    // cases.
    bool dibujada;
};

class VentanaSinMedida : public PruebaVentanasCon<CasoSinMedida> {};

TEST_P(VentanaSinMedida, SusPlacasNoSePuedenColocarYNadaSeDibuja) {
    const CasoSinMedida& c = GetParam();
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, c.lineas);
    v.CalcularGeometria3D();
    EXPECT_EQ(escena_.Dibujos().size(), c.dibujada ? 1U : 0U);
    // Every recorded call is inspected, not just the drawings that remain. A direction divided by
    // a zero length would appear here as NaN or infinity.
    for (const LlamadaEscena& llamada : escena_.Llamadas()) {
        for (const Point3& p : llamada.puntos) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
    for (const Coordenadas* placa : {&v.ObtenerContornoOverhang(), &v.ObtenerContornoRightFin(),
                                     &v.ObtenerContornoLeftFin()}) {
        EXPECT_EQ(placa->NumeroPuntos(), 0);
    }
}

// A missing width or height holds the window back only when a plate depends on it. With HEIGHT = 1
// and neither width nor plates, the window is still drawn.
INSTANTIATE_TEST_SUITE_P(
    Ventana, VentanaSinMedida,
    ::testing::Values(CasoSinMedida{"SinAnchuraConVoladizo",
                                    "HEIGHT = 1\nOVERHANG-W = 1\nOVERHANG-D = 0.5", false},
                      CasoSinMedida{"SinAlturaConAletaDerecha", "WIDTH = 1\nRIGHT-FIN-D = 0.3",
                                    false},
                      CasoSinMedida{"SinMedidasConAletaIzquierda", "LEFT-FIN-D = 0.3", false},
                      CasoSinMedida{"SinAnchuraNiPlacasSeDibujaLaVentana", "HEIGHT = 1", true}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(DibujoVentana, ElMuroCalculaSuContornoYLuegoElDeSusVentanas) {
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    pared.PonerTexto("Origen", "ESPCO-V1");  // the side (0,0) -> (4,0) of S1, 2.5 high
    ventana_ = &VentanaLeida(pared, "X = 1\nY = 0.8\nWIDTH = 1.2\nHEIGHT = 1");
    // The wall goes first because the window is placed from the wall's points, which do not exist
    // before this call; the expected order of the two additions keeps that.
    pared.CalcularGeometria3DConVentanas();
    EXPECT_EQ(Nuevas(),
              (std::vector<std::string>{"A " + std::to_string(pared.ObtenerIdDibujo()) + " E1",
                                        "A ventana V1"}));
    const std::vector<Point3> muro = PuntosDe(*pared.ObtenerCoordenadas());
    ASSERT_GE(muro.size(), 3U);
    const std::vector<Point3> ventana = PuntosDe(*ventana_->ObtenerCoordenadas());
    ASSERT_EQ(ventana.size(), 4U);
    // In the wall's plane, y = 0, and 1 along its first edge from its first vertex.
    for (const Point3& p : ventana) {
        EXPECT_NEAR(p.y, 0.0F, 1e-5);
    }
    // The sum works whichever end the wall starts from: from x = 0 the window's corner is at 1,
    // from x = 4 at 3, and both are 1 away once the 0.8 of height is taken off.
    EXPECT_NEAR(std::hypot(ventana[0].x - muro[0].x, ventana[0].z - muro[0].z - 0.8F), 1.0F, 1e-5);
    EXPECT_FLOAT_EQ(Real(*ventana_, "Area"), 1.2F);
}

}  // namespace
