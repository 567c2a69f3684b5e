/*
 * Checks window openings from plain geometry up to whole windows read from BDL text. The Hueco
 * tests call free functions for areas, limit verdicts, corners in space and containment in a wall
 * outline, without any context. The VentanaTest cases go through a fixture that installs a message
 * store, builds a window from a few keys plus defaults, and then reads its fields or the messages
 * its limit checks leave. Keys missing from the text fall back to the defaults, which is why many
 * expected numbers come from there.
 */
#include "engine/checks/ventana.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "engine/checks/hueco.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {
namespace {

TEST(Hueco, AreasPorAnchoDeMarco) {
    struct Caso {
        float ancho, alto, marco;
        float total, acristalada, perimetro, fraccionMarco;
    };
    // The frame perimeter is that of the opening, not of the glass: 2 x (1.0 + 1.2) = 4.4, and it
    // drops to 0 without a frame. In the last case both glass sides would be 0.8 - 1.0 = -0.2,
    // whose product 0.04 would pass for glass.
    const std::array<Caso, 4> casos = {{
        // 1.0 × 1.2, frame 0.1: glass 0.8 × 1.0 = 0.8; frame 0.4 = 1/3; perimeter 4.4.
        {1.0F, 1.2F, 0.1F, 1.2F, 0.8F, 4.4F, 1.0F / 3.0F},
        // Door 0.8 × 2.0, frame 0.25: glass 0.3 × 1.5 = 0.45 of 1.6; frame share 0.71875.
        {0.8F, 2.0F, 0.25F, 1.6F, 0.45F, 5.6F, 0.71875F},
        // No frame: all glass, no frame perimeter.
        {1.0F, 1.0F, 0.0F, 1.0F, 1.0F, 0.0F, 0.0F},
        // A frame wider than half the opening leaves no glass (never a negative or a
        // positive product of two negative sides).
        {0.8F, 0.8F, 0.5F, 0.64F, 0.0F, 3.2F, 1.0F},
    }};
    for (const Caso& c : casos) {
        const AreasHueco a = CalcularAreasHueco(c.ancho, c.alto, c.marco);
        EXPECT_NEAR(a.total, c.total, 1e-5F);
        EXPECT_NEAR(a.acristalada, c.acristalada, 1e-5F);
        EXPECT_NEAR(a.perimetroMarco, c.perimetro, 1e-5F);
        EXPECT_NEAR(a.fraccionMarco, c.fraccionMarco, 1e-5F);
        EXPECT_NEAR(a.fraccionAcristalada + a.fraccionMarco, 1.0F, 1e-5F);
    }
    // A share of exactly one half is still a window.
    EXPECT_TRUE(EsPuertaOpacaPorMarco(0.71875F));
    EXPECT_FALSE(EsPuertaOpacaPorMarco(0.5F));
    // Frame transmittance is capped at 5.88; lower values go through unchanged.
    EXPECT_FLOAT_EQ(TransmitanciaMarco(7.0F), 5.88F);
    EXPECT_FLOAT_EQ(TransmitanciaMarco(2.2F), 2.2F);
}

TEST(Hueco, VeredictosDeLimite) {
    // 1/3 · 2.2 + 2/3 · 2.8 = 0.7333 + 1.8667 = 2.6 W/m2K.
    EXPECT_NEAR(TransmitanciaHueco(1.0F / 3.0F, 2.2F, 2.0F / 3.0F, 2.8F), 2.6F, 1e-5F);
    // A value equal to its limit complies, here and for permeability below.
    const VeredictoHueco igual = VeredictoTransmitanciaHueco("\"V\"", 3.1F, 3.1F);
    EXPECT_TRUE(igual.cumple);
    const VeredictoHueco alto = VeredictoTransmitanciaHueco("\"V\"", 3.114F, 3.1F);
    EXPECT_FALSE(alto.cumple);
    EXPECT_EQ(alto.mensaje, "\"V\": Uventana = 3.11W/m2K Ulimite = 3.10W/m2K");
    EXPECT_TRUE(VeredictoPermeabilidad("\"V\"", 27.0F, 27.0F).cumple);
    const VeredictoHueco p = VeredictoPermeabilidad("\"V\"", 50.0F, 27.0F);
    EXPECT_FALSE(p.cumple);
    EXPECT_EQ(p.mensaje, "\"V\": Permeabilidad = 50.00 Permeabilidad_limite = 27.00");
}

TEST(Hueco, EsquinasEnElPlanoDelMuro) {
    // A vertical wall from (1, 2) along +y at level 3: X 0.5, Y 1, 2 wide and 1.5 high.
    BaseMuroHueco base;
    // The wall vector (0, 4) gives a direction and is not a unit vector: X = 0.5 moves the corner
    // half a metre, to y = 2.5, and not 0.5 x 4. At an inclination of a right angle the height
    // goes wholly into z, 3 + 1 = 4.
    base.ox = 1.0F;
    base.oy = 2.0F;
    base.vx = 0.0F;
    base.vy = 4.0F;
    base.inclinacion = 1.5707964F;
    base.z0 = 3.0F;
    const auto e = EsquinasHueco(base, 0.5F, 1.0F, 2.0F, 1.5F);
    EXPECT_NEAR(e[0].x, 1.0F, 1e-5F);
    EXPECT_NEAR(e[0].y, 2.5F, 1e-5F);
    EXPECT_NEAR(e[0].z, 4.0F, 1e-5F);
    // Index 2 is the corner diagonally opposite index 0: y = 2 + 0.5 + 2 and z = 3 + 1 + 1.5.
    EXPECT_NEAR(e[2].y, 4.5F, 1e-5F);
    EXPECT_NEAR(e[2].z, 5.5F, 1e-5F);
}

// Openings against a 6 x 3 wall and against an L-shaped outline (6 x 4 less its top-right
// 3 x 2 corner), and a U whose notch (x 2..4, y 1..4) cuts between openings with all their
// corners inside.
TEST(Hueco, DentroDeSuContornoConUnCentimetroDeHolgura) {
    const std::vector<Punto2> muro = {{0, 0}, {6, 0}, {6, 3}, {0, 3}};
    const std::vector<Punto2> ele = {{0, 0}, {6, 0}, {6, 2}, {3, 2}, {3, 4}, {0, 4}};
    const std::vector<Punto2> u = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
    const float nan = std::nanf("");
    struct Caso {
        const char* que;
        const std::vector<Punto2>* contorno;
        float x, y, ancho, alto;
        bool dentro;
    };
    // The numbers are the opening's lower start corner, then width and height, in the wall's own
    // plane. Past the end means 4.02 + 2.0 = 6.02 against 6, and past the top 1.62 + 1.4 = 3.02
    // against 3. Corner checks alone are not enough: over the notch the opening spans x 1..5 at y
    // 2..3, with its four corners in the legs of the U and its middle outside. Under the notch it
    // reaches y = 1.0 and just touches it.
    const Caso casos[] = {
        {"well inside", &muro, 1.0F, 0.9F, 2.0F, 1.4F, true},
        {"the whole wall", &muro, 0.0F, 0.0F, 6.0F, 3.0F, true},
        {"1 cm past each side", &muro, -0.01F, -0.01F, 6.02F, 3.02F, true},
        {"2 cm past the start", &muro, -0.02F, 0.9F, 2.0F, 1.4F, false},
        {"2 cm past the end", &muro, 4.02F, 0.9F, 2.0F, 1.4F, false},
        {"2 cm past the top", &muro, 1.0F, 1.62F, 2.0F, 1.4F, false},
        {"2 cm below the base", &muro, 1.0F, -0.02F, 2.0F, 1.4F, false},
        {"X = 30 on a 6 m wall", &muro, 30.0F, 0.9F, 2.0F, 1.4F, false},
        {"20 m up a 3 m wall", &muro, 1.0F, 20.0F, 2.0F, 1.4F, false},
        {"14 m tall on a 3 m wall", &muro, 1.0F, 0.9F, 2.0F, 14.0F, false},
        {"wider than the wall", &muro, 0.0F, 0.0F, 7.0F, 1.0F, false},
        {"a sliver 1 cm wide inside", &muro, 3.0F, 1.0F, 0.01F, 1.0F, true},
        {"not a number", &muro, nan, 0.9F, 2.0F, 1.4F, false},
        {"infinite height", &muro, 1.0F, 0.9F, 2.0F, INFINITY, false},
        {"in the L's lower leg", &ele, 3.5F, 0.5F, 2.0F, 1.0F, true},
        {"in the L's upper leg", &ele, 0.5F, 2.5F, 2.0F, 1.0F, true},
        {"in the L's missing corner", &ele, 4.0F, 2.5F, 1.0F, 1.0F, false},
        {"across the L's inner corner", &ele, 2.0F, 1.0F, 2.0F, 2.0F, false},
        {"over the U's notch", &u, 1.0F, 2.0F, 4.0F, 1.0F, false},
        {"under the U's notch", &u, 1.0F, 0.2F, 4.0F, 0.8F, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.dentro, HuecoDentroDeContorno(*c.contorno, c.x, c.y, c.ancho, c.alto)) << c.que;
    }
    // An outline that is not one has no inside.
    const std::vector<Punto2> linea = {{0, 0}, {6, 0}};
    // The opening has no height and lies on the line itself, and is still refused.
    EXPECT_FALSE(HuecoDentroDeContorno(linea, 1.0F, 0.0F, 1.0F, 0.0F));
}

// The film coefficients add up to 20 + 5 = 25 outside and 3 + 4.7 = 7.7 inside, the pair the tests
// pass to the methods that take films. The frame of 0.1 with 2.2 and the permeability of 27 apply
// where a window's text has no key for them. AT_DATA_DIR has to be defined by the build.
DefectosVentana Defectos() {
    DefectosVentana d;
    d.hcExt = 20.0F;
    d.hrExt = 5.0F;
    d.hcInt = 3.0F;
    d.hrInt = 4.7F;
    d.spacerType = "ALUMINIUM";
    d.frameWidth = 0.1F;
    d.frameAbs = 0.7F;
    d.frameConduct = 2.2F;
    d.permeabilidad = 27.0F;
    d.bibliotecaVidrios = std::filesystem::path(AT_DATA_DIR) / "BDLLIB.DAT";
    d.contextoVidrio = {3.0F, 4.7F, false, {}};
    return d;
}

DefectosElemento DefectosElem() {
    DefectosElemento d;
    d.hcInt = 3.0F;
    d.hrInt = 4.7F;
    d.numHoras = 2;
    return d;
}

// The first glass carries its own conductance; the second has just a code, which is looked up in
// the library file named in the defaults.
const char* kVidrios =
    "\"Simple\" = GLASS-TYPE\n TYPE = SHADING-COEFFICIENT\n SHADING-COEF = 0.8\n"
    " GLASS-CONDUCTANCE = 2.8\n ..\n"
    "\"Doble\" = GLASS-TYPE\n TYPE = GLASS-TYPE-CODE\n GLASS-TYPE-CODE = 2001\n ..\n";

// GoogleTest makes a new fixture object for each test, so the message counts start at zero.
// TearDown runs before the members are destroyed, which clears the context while global_ still
// exists.
class VentanaTest : public ::testing::Test {
  protected:
    void SetUp() override { PonerGlobal2Motor(&global_); }
    void TearDown() override { ReiniciarContextoMotor(); }

    std::unique_ptr<Ventana> Crear(const std::string& claves) {
        // The keys must end with a line break, as the block's closing dots follow directly. A
        // second call replaces lector_ and destroys the earlier reader, so finish with one window
        // before creating the next.
        lector_ = LeerBDL::CrearDeTexto("\"V1\" = WINDOW\n" + claves + " ..\n" + kVidrios);
        // Area and perimeter of a 1.0 by 1.2 window, passed unchanged whatever WIDTH and HEIGHT
        // the keys give.
        const std::array<float, 2> medidas = {1.2F, 4.4F};
        const std::array<int, 2> caras = {5, -1};
        return std::make_unique<Ventana>(1, "\"V1\"", 2, medidas, caras, lector_.get(), Defectos(),
                                         DefectosElem());
    }

    Global2 global_{"Error.log"};
    std::unique_ptr<LeerBDL> lector_;
};

TEST_F(VentanaTest, UDeMarcoYVidrio) {
    // No frame keys, so the frame is the default one: 0.1 wide with 2.2, a third of the area.
    auto v = Crear(" GLASS-TYPE = \"Simple\"\n WIDTH = 1.0\n HEIGHT = 1.2\n");
    EXPECT_EQ(v->tipo, "window");
    EXPECT_NEAR(v->areaTotal, 1.2F, 1e-6F);
    EXPECT_NEAR(v->areaAcristalada, 0.8F, 1e-6F);
    // 1/3 · 2.2 + 2/3 · 2.8 = 2.6 W/m2K; UA = 2.6 · 1.2 = 3.12 W/K.
    EXPECT_NEAR(v->Transmitancia(), 2.6F, 1e-4F);
    float ua = 0.0F;
    v->DameUAConPeliculas(ua, 25.0F, 7.7F);
    EXPECT_NEAR(ua, 3.12F, 1e-3F);
    EXPECT_FLOAT_EQ(v->DamePermeabilidad(), 27.0F);
    // The default ALUMINIUM spacer yields an object, while WOOD in a later test leaves the pointer
    // null.
    EXPECT_NE(v->espaciador, nullptr);
    EXPECT_FALSE(v->lamasDadas);
    // 2.6 is under 3.1 and 27 equals its limit, so nothing is recorded. The second call breaks
    // both limits: transmittance goes to list 0 and permeability to list 3.
    v->ComprobarLimitesHueco(3.1F, 25.0F, 7.7F, 27.0F);
    EXPECT_EQ(global_.NumMensajes(0), 0);
    EXPECT_EQ(global_.NumMensajes(3), 0);
    v->ComprobarLimitesHueco(2.5F, 25.0F, 7.7F, 20.0F);
    // ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(global_.NumMensajes(0), 1);
    EXPECT_EQ(global_.Mensajes(0)[0], "\"V1\": Uventana = 2.60W/m2K Ulimite = 2.50W/m2K");
    ASSERT_EQ(global_.NumMensajes(3), 1);
    EXPECT_EQ(global_.Mensajes(3)[0], "\"V1\": Permeabilidad = 27.00 Permeabilidad_limite = 20.00");
}

TEST_F(VentanaTest, VidrioDeLaBiblioteca) {
    // Frame 5.88 (capped) × 1/3 + 2.85 × 2/3 = 1.96 + 1.9 = 3.86 W/m2K.
    auto v = Crear(
        " GLASS-TYPE = \"Doble\"\n WIDTH = 1.0\n HEIGHT = 1.2\n FRAME-WIDTH = 0.1\n"
        " FRAME-CONDUCT = 7.0\n");
    // Without the cap the total would be 7.0 / 3 + 1.9 = 4.23.
    EXPECT_FLOAT_EQ(v->uMarco, 5.88F);
    EXPECT_NEAR(v->Transmitancia(), 3.86F, 1e-4F);
}

TEST_F(VentanaTest, PuertasOpacas) {
    // A frame over half the area: an opaque door, permeability 60 and no permeability check.
    auto puerta = Crear(
        " GLASS-TYPE = \"Simple\"\n WIDTH = 0.8\n HEIGHT = 2.0\n FRAME-WIDTH = 0.25\n"
        " INF-COEF = 27\n");
    EXPECT_EQ(puerta->tipo, "puertaOpaca");
    // The door's 60 replaces the 27 given in INF-COEF. Against the limit of 27 below it would
    // fail, so the empty list shows that doors skip that check.
    EXPECT_FLOAT_EQ(puerta->DamePermeabilidad(), 60.0F);
    puerta->ComprobarLimitesHueco(10.0F, 25.0F, 7.7F, 27.0F);
    EXPECT_EQ(global_.NumMensajes(3), 0);
    // INF-COEF 60 makes a door whatever the frame.
    auto otra = Crear(" GLASS-TYPE = \"Simple\"\n WIDTH = 1.0\n HEIGHT = 1.2\n INF-COEF = 60\n");
    EXPECT_EQ(otra->tipo, "puertaOpaca");
}

TEST_F(VentanaTest, MultiplicadoresYEspaciador) {
    auto v = Crear(
        " GLASS-TYPE = \"Simple\"\n WIDTH = 1.0\n HEIGHT = 1.2\n COEFF = ( 0.5, 0.6 )\n"
        " SPACER-TYPE = WOOD\n");
    // COEFF gives the solar multiplier for winter first and for summer second; with two values the
    // winter resistance multiplier stays at 1.
    EXPECT_FLOAT_EQ(v->vidrio->multiplicadorSolarInvierno, 0.5F);
    EXPECT_FLOAT_EQ(v->vidrio->multiplicadorSolarVerano, 0.6F);
    EXPECT_FLOAT_EQ(v->vidrio->multiplicadorResistenciaInvierno, 1.0F);
    EXPECT_EQ(v->espaciador, nullptr);
    // Shrinking by 0.24 m2 at height 1.2 takes 0.2 m of width: 0.8 × 1.2.
    v->AnadirArea(-0.24F);
    EXPECT_NEAR(v->ancho, 0.8F, 1e-6F);
    // The frame keeps its 0.1 on each side as the width shrinks: (0.8 - 0.2) x (1.2 - 0.2) = 0.6.
    EXPECT_NEAR(v->areaAcristalada, 0.6F, 1e-6F);
}

TEST_F(VentanaTest, VentanasMalDefinidasSonFatales) {
    struct Caso {
        std::string claves;
        std::string mensaje;
    };
    // Messages are compared whole, including how the number is printed: 0 and -1.5, without
    // padding zeros. The last case has two faults and fixes which one is reported.
    const std::vector<Caso> casos = {
        {" WIDTH = 1.0\n HEIGHT = 1.2\n", "Ventana mal definida, falta clave GLASS-TYPE"},
        {" GLASS-TYPE = \"Nada\"\n WIDTH = 1.0\n HEIGHT = 1.2\n", "No se encuentra: \"Nada\""},
        {" GLASS-TYPE = \"Simple\"\n HEIGHT = 1.2\n", "Ventana mal definida falta WIDTH"},
        {" GLASS-TYPE = \"Simple\"\n WIDTH = 1.0\n", "Ventana mal definida falta HEIGHT"},
        // A size that is given but not positive is not missing.
        {" GLASS-TYPE = \"Simple\"\n WIDTH = 0\n HEIGHT = 1.2\n",
         "Ventana mal definida \"V1\": WIDTH = 0 y debe ser >0"},
        {" GLASS-TYPE = \"Simple\"\n WIDTH = 1.0\n HEIGHT = -1.5\n",
         "Ventana mal definida \"V1\": HEIGHT = -1.5 y debe ser >0"},
        // A missing key is named before a value that is wrong.
        {" GLASS-TYPE = \"Simple\"\n WIDTH = 0\n", "Ventana mal definida falta HEIGHT"},
    };
    for (const Caso& c : casos) {
        try {
            Crear(c.claves);
            // ADD_FAILURE records the miss without returning, so the remaining cases still run.
            ADD_FAILURE() << c.mensaje;
        } catch (const ErrorFatal& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

}  // namespace
}  // namespace motor
