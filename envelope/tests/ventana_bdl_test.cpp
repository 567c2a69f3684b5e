// The window's block: what the reader takes, COEFF lists of any length, the frame width, and the
// WINDOW and DOOR blocks written byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "envelope/ancho_marco.h"
#include "envelope/tests/ventanas_prueba.h"

namespace {

// --- Frame width ---------------------------------------------------------------------------

struct CasoMarco {
    const char* caso;
    float anchura;
    float altura;
    // Share of the opening's area taken by the frame, in percent. The table also goes outside 0 to
    // 100 to check the clamping.
    float porcentaje;
    // Expected width of a frame that is equally wide on its four sides, in the units of the
    // opening.
    float ancho;
};

class AnchoMarco : public ::testing::TestWithParam<CasoMarco> {};

// The width f solves (w - 2f)(h - 2f) = w h (1 - p/100). For 1.2 x 1 at 20 percent this is 4f² -
// 4.4f + 0.24 = 0, and the smaller root is (4.4 - 3.939543) / 8 = 0.0575571. The larger root,
// about 1.04, would be wider than half the opening.
TEST_P(AnchoMarco, CubreElPorcentajeDelHueco) {
    const CasoMarco& c = GetParam();
    EXPECT_NEAR(AnchoMarcoUniforme(c.anchura, c.altura, c.porcentaje), c.ancho, 1e-7);
}

// At 100 percent the frame closes the shorter side, so the width is half of it: 0.5 for a side of
// 1. Percentages above 100 or below 0 count as 100 and 0. An opening with a zero side must give 0;
// a NaN would fail the comparison too.
INSTANTIATE_TEST_SUITE_P(
    Ventana, AnchoMarco,
    ::testing::Values(CasoMarco{"VeintePorCiento", 1.2F, 1.0F, 20.0F, 0.0575571F},
                      CasoMarco{"SinMarco", 1.2F, 1.0F, 0.0F, 0.0F},
                      CasoMarco{"TodoMarcoEsLaMitadDelLadoCorto", 1.2F, 1.0F, 100.0F, 0.5F},
                      CasoMarco{"MasDeCienSeQuedaEnCien", 1.2F, 1.0F, 150.0F, 0.5F},
                      CasoMarco{"NegativoSeQuedaEnCero", 1.2F, 1.0F, -10.0F, 0.0F},
                      CasoMarco{"CuadradoTodoMarco", 1.0F, 1.0F, 100.0F, 0.5F},
                      CasoMarco{"SinAnchoNiAlto", 0.0F, 0.0F, 20.0F, 0.0F},
                      CasoMarco{"SinAncho", 0.0F, 1.0F, 20.0F, 0.0F}),
    [](const auto& info) { return std::string(info.param.caso); });

// Checks the width by its effect and not by a stored number: the glass is about 1.084886 x
// 0.884886 = 0.96, which leaves 0.24, the 20 percent of 1.2. The tolerance is wider than in the
// table because float rounding adds up over the products.
TEST(AnchoMarcoArea, ElMarcoCubreLaParteDelHuecoPedida) {
    const float f = AnchoMarcoUniforme(1.2F, 1.0F, 20.0F);
    const float acristalado = (1.2F - 2 * f) * (1.0F - 2 * f);
    EXPECT_NEAR(1.2F - acristalado, 0.24F, 1e-5);
}

// --- Reading -------------------------------------------------------------------------------

class LecturaVentana : public PruebaVentanas {};

// The fins get different numbers for their A, B, H and D keys, so a key stored in the wrong
// property shows up. LEFT-FIN-B is negative and must be kept with its sign.
TEST_F(LecturaVentana, CadaClaveLeidaSeGuardaEnAzul) {
    auto& pared = MuroConPuntos();
    const Ventana& v = VentanaLeida(
        pared,
        "X = 1\nY = 0.8\nSETBACK = 0.1\nHEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"\n"
        "OVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\nOVERHANG-D = 0.5\n"
        "OVERHANG-ANGLE = 60\nLEFT-FIN-A = 0.11\nLEFT-FIN-B = -0.12\nLEFT-FIN-H = 0.13\n"
        "LEFT-FIN-D = 0.14\nRIGHT-FIN-A = 0.21\nRIGHT-FIN-B = 0.22\nRIGHT-FIN-H = 0.23\n"
        "RIGHT-FIN-D = 0.24\nPOSITION-LAMAS = HORIZONTAL\nLAMAS-WIDTH = 0.05\n"
        "LAMAS-DISTANCE = 0.04\nLAMAS-ANGLE = 30\nLAMAS-TRANSMISIVITY = 0.2\n"
        "LAMAS-REFLECTIVITY = 0.3\nLINEW = 2");
    // Display name against the value read. The setback is still 0.1 here although the window has
    // slats: reading keeps it, and the zero appears when the block is written.
    const struct {
        const char* nombre;
        float valor;
    } esperados[] = {{"X", 1},
                     {"Y", 0.8F},
                     {"Retranqueo", 0.1F},
                     {"Altura", 1},
                     {"Anchura", 1.2F},
                     {"longOA", 0.2F},
                     {"longOB", 0.1F},
                     {"longOW", 1.6F},
                     {"longOD", 0.5F},
                     {"Angulo", 60},
                     {"longLA", 0.11F},
                     {"longLB", -0.12F},
                     {"longLH", 0.13F},
                     {"longLD", 0.14F},
                     {"longRA", 0.21F},
                     {"longRB", 0.22F},
                     {"longRH", 0.23F},
                     {"longRD", 0.24F},
                     {"Ancho lama", 0.05F},
                     {"Distancia lama", 0.04F},
                     {"Angulo lama", 30},
                     {"Transmisividad lama", 0.2F},
                     {"Reflectividad lama", 0.3F}};
    for (const auto& e : esperados) {
        EXPECT_EQ(Real(v, e.nombre), e.valor) << e.nombre;
        EXPECT_EQ(Color(v, e.nombre), kColorAzul) << e.nombre;
    }
    EXPECT_EQ(Texto(v, "Hueco"), "H1");
    EXPECT_EQ(Texto(v, "Tipo lama"), "HORIZONTAL");
    EXPECT_EQ(Color(v, "Nombre"), kColorAzul);
    EXPECT_EQ(Color(v, "Hueco"), kColorAzul);
    EXPECT_EQ(Color(v, "TransmisividadVerano"), kColorVerde);  // no COEFF
    // Without a COEFF list the coefficient keeps its starting value of 1 and its green colour,
    // which tells it apart from a value that was read.
    EXPECT_EQ(Real(v, "TransmisividadVerano"), 1.0F);
}

// Keys are matched whole. LAMAS-WIDTH and FRAME-WIDTH both end in WIDTH, and a search for that
// word inside the line would give the window a width of 0.05 or 0.1.
TEST_F(LecturaVentana, UnAnchoDeLamasNoEsElAnchoDeLaVentana) {
    auto& pared = MuroConPuntos();
    const Ventana& v = VentanaLeida(pared, "LAMAS-WIDTH = 0.05\nFRAME-WIDTH = 0.1\nHEIGHT = 1");
    EXPECT_EQ(Real(v, "Anchura"), 0.0F);
    EXPECT_EQ(Color(v, "Anchura"), kColorVerde);
    EXPECT_EQ(Real(v, "Ancho lama"), 0.05F);
}

struct CasoCoeficientes {
    const char* caso;
    const char* lineas;
    // This field and the next are the winter and summer transmissivities, the first two values of
    // COEFF; the conductances follow in the same winter, summer order.
    float invierno;
    float verano;
    float conductanciaInvierno;
    float conductanciaVerano;
    // One colour for the four coefficients, since the list is taken as a whole: blue when it was
    // read, green when the block has none.
    PropiedadColor color;
    // The complete list of messages expected; an empty one means that the reading must not report
    // anything.
    std::vector<std::string> errores;
};

class CoeficientesVentana : public PruebaVentanasCon<CasoCoeficientes> {};

// The four values are checked together with the messages, so a list of the wrong length cannot
// change a coefficient or raise a notice without the test seeing it.
TEST_P(CoeficientesVentana, SeTomanLosCuatroPrimeros) {
    const CasoCoeficientes& c = GetParam();
    auto& pared = MuroConPuntos();
    const Ventana& v = VentanaLeida(pared, c.lineas);
    EXPECT_EQ(Real(v, "TransmisividadInvierno"), c.invierno);
    EXPECT_EQ(Real(v, "TransmisividadVerano"), c.verano);
    EXPECT_EQ(Real(v, "ConductanciaInvierno"), c.conductanciaInvierno);
    EXPECT_EQ(Real(v, "ConductanciaVerano"), c.conductanciaVerano);
    for (const char* nombre : {"TransmisividadInvierno", "TransmisividadVerano",
                               "ConductanciaInvierno", "ConductanciaVerano"}) {
        EXPECT_EQ(Color(v, nombre), c.color) << nombre;
    }
    EXPECT_EQ(MensajesDeLaLista(), c.errores);
}

// A short list and no list are different cases. "( 0.5, 0.6 )" sets the two conductances to 0 in
// blue, while a block without COEFF leaves 1 in green. Six values raise one message and the last
// two, 0.9 and 0.1, are dropped.
INSTANTIATE_TEST_SUITE_P(
    Ventana, CoeficientesVentana,
    ::testing::Values(
        CasoCoeficientes{
            "Cuatro", "COEFF = ( 0.5, 0.6, 0.7, 0.8 )", 0.5F, 0.6F, 0.7F, 0.8F, kColorAzul, {}},
        CasoCoeficientes{
            "DosLosDemasCero", "COEFF = ( 0.5, 0.6 )", 0.5F, 0.6F, 0.0F, 0.0F, kColorAzul, {}},
        CasoCoeficientes{"SeisSeAvisa",
                         "COEFF = ( 0.5, 0.6, 0.7, 0.8, 0.9, 0.1 )\nX = 2",
                         0.5F,
                         0.6F,
                         0.7F,
                         0.8F,
                         kColorAzul,
                         {"VENTANA: V1: COEFF tiene 6 valores; se toman los cuatro primeros."}},
        CasoCoeficientes{"SinCoeff", "X = 2", 1.0F, 1.0F, 1.0F, 1.0F, kColorVerde, {}}),
    [](const auto& info) { return std::string(info.param.caso); });

// The fifth value, 0.9, must be consumed with its list and not be taken for the value of the next
// key: HEIGHT has to give 1.5 and WIDTH 2.
TEST_F(LecturaVentana, UnaListaLargaNoTocaLaClaveSiguiente) {
    auto& pared = MuroConPuntos();
    const Ventana& v =
        VentanaLeida(pared, "COEFF = ( 0.5, 0.6, 0.7, 0.8, 0.9 )\nHEIGHT = 1.5\nWIDTH = 2");
    EXPECT_EQ(Real(v, "Altura"), 1.5F);
    EXPECT_EQ(Real(v, "Anchura"), 2.0F);
}

// --- Writing -------------------------------------------------------------------------------

class EscrituraVentana : public PruebaVentanas {};

// Shared input for the writing tests. It has no left fin and no RIGHT-FIN-B, so the written block
// also shows what happens to keys that were not read. GAP names "H1", the opening that
// HuecoCompleto puts in the library.
const char* const kVentana =
    "X = 1\nY = 0.8\nSETBACK = 0.1\nHEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"\n"
    "COEFF = ( 0.5, 0.6, 0.7, 0.8 )\nOVERHANG-A = 0.2\nOVERHANG-B = 0.1\nOVERHANG-W = 1.6\n"
    "OVERHANG-D = 0.5\nOVERHANG-ANGLE = 90\nRIGHT-FIN-A = 0.1\nRIGHT-FIN-H = 1\n"
    "RIGHT-FIN-D = 0.4";

// The shading lines that both forms of a WINDOW block share, in their fixed order. Lengths that
// were not read are written as 0 and not left out, as with the left fin.
const char* const kSombras =
    "                        OVERHANG-A     =            0.2\n"
    "                        OVERHANG-B     =            0.1\n"
    "                        OVERHANG-W     =            1.6\n"
    "                        OVERHANG-D     =            0.5\n"
    "                        OVERHANG-ANGLE =             90\n"
    "                        LEFT-FIN-A     =              0\n"
    "                        LEFT-FIN-B     =              0\n"
    "                        LEFT-FIN-H     =              0\n"
    "                        LEFT-FIN-D     =              0\n"
    "                        RIGHT-FIN-A    =            0.1\n"
    "                        RIGHT-FIN-B    =              0\n"
    "                        RIGHT-FIN-H    =              1\n"
    "                        RIGHT-FIN-D    =            0.4\n";

// The comparison is byte for byte, so column widths and number formats count. COEFF is written
// with six decimals and no space before the closing bracket; the other numbers have up to seven
// significant digits. FRAME-WIDTH does not come from the input: it is worked out from the 1.2 x 1
// size and the 20 percent of frame.
TEST_F(EscrituraVentana, BloqueWindowDelProyecto) {
    HuecoCompleto(20.0F);
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    EXPECT_EQ(Escrito([&](std::ostream& s) { v.EscribirBDL(s); }),
              std::string("                  \"V1\" = WINDOW\n"
                          "                        X              =              1\n"
                          "                        Y              =            0.8\n"
                          "                        SETBACK        =            0.1\n"
                          "                        HEIGHT         =              1\n"
                          "                        WIDTH          =            1.2\n"
                          "                        GAP            = \"H1\"\n"
                          "                        COEFF = ( 0.500000, 0.600000, 0.700000, "
                          "0.800000)\n"
                          "                        GLASS-TYPE     = \"Doble 4-6-4\"\n"
                          "                        FRAME-WIDTH   =     0.05755711\n"
                          "                        FRAME-CONDUCT =            2.2\n"
                          "                        FRAME-ABS     =            0.7\n"
                          "                        INF-COEF       =             27\n") +
                  kSombras + "                        ..\n");
    EXPECT_NE(Fichero().find("VENTANA   =bien"), std::string::npos);
}

// Slats cancel the setback in the output: 0.1 was read, 0 is written. Their six lines come after
// the last fin and before the closing dots, and the text compared is continuous so that nothing
// can slip in between.
TEST_F(EscrituraVentana, ConLamasElRetranqueoEsCeroYSeEscribenLasLamas) {
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared,
                              "SETBACK = 0.1\nGAP = \"Ninguno\"\nPOSITION-LAMAS = VERTICAL\n"
                              "LAMAS-WIDTH = 0.05\nLAMAS-DISTANCE = 0.04\n"
                              "LAMAS-ANGLE = 30\nLAMAS-TRANSMISIVITY = 0.2\n"
                              "LAMAS-REFLECTIVITY = 0.3");
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDL(s); });
    EXPECT_NE(bloque.find("                        SETBACK        =              0\n"),
              std::string::npos);
    EXPECT_NE(bloque.find("                        LEFT-FIN-D     =              0\n"
                          "                        RIGHT-FIN-A    =              0\n"
                          "                        RIGHT-FIN-B    =              0\n"
                          "                        RIGHT-FIN-H    =              0\n"
                          "                        RIGHT-FIN-D    =              0\n"
                          "                        POSITION-LAMAS      = VERTICAL\n"
                          "                        LAMAS-WIDTH         =           0.05\n"
                          "                        LAMAS-DISTANCE      =           0.04\n"
                          "                        LAMAS-ANGLE         =             30\n"
                          "                        LAMAS-TRANSMISIVITY =            0.2\n"
                          "                        LAMAS-REFLECTIVITY  =            0.3\n"
                          "                        ..\n"),
              std::string::npos)
        << bloque;
    // Without an opening type of the library: no glazing, frame or permeability lines.
    EXPECT_EQ(bloque.find("GLASS-TYPE"), std::string::npos);
    EXPECT_EQ(bloque.find("INF-COEF"), std::string::npos);
}

// The counterpart of the test with slats: the setback keeps its 0.1. "H7" is not in the library,
// so the block is still written, without frame lines, and one message says that the window is
// badly defined.
TEST_F(EscrituraVentana, SinLamasNiHuecoDeLaLibreria) {
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, "SETBACK = 0.1\nGAP = \"H7\"");
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDL(s); });
    EXPECT_NE(bloque.find("                        SETBACK        =            0.1\n"),
              std::string::npos);
    EXPECT_EQ(bloque.find("LAMAS"), std::string::npos);
    EXPECT_EQ(bloque.find("FRAME-WIDTH"), std::string::npos);
    EXPECT_EQ(MensajesDeLaLista(), std::vector<std::string>{"VENTANA: V1 ventana mal definida"});
}

// Frame width and frame properties have different sources. The width follows from the window's
// size and the opening's percentage, so it is written even after the library frame is removed;
// conductance and absorptivity belong to that frame and their lines disappear. The expected text
// puts INF-COEF right after FRAME-WIDTH to prove it.
TEST_F(EscrituraVentana, SinSuMarcoEnLaLibreriaNoHayConductanciaNiAbsortividadDeMarco) {
    HuecoCompleto();
    // Removes the first frame in the container, the one HuecoCompleto has just added.
    marcos_.QuitarHijo(marcos_.ObtenerHijo(0));
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDL(s); });
    EXPECT_NE(bloque.find("FRAME-WIDTH   =     0.05755711\n"
                          "                        INF-COEF       =             27\n"),
              std::string::npos)
        << bloque;
}

// A glazing called "Otro" does not identify a glass, so the written name joins it to the opening's
// name: "Otro" and "H1" give "Otro_H1".
TEST_F(EscrituraVentana, UnAcristalamientoOtroTomaElNombreDelHueco) {
    ItemDePrueba& hueco = HuecoCompleto();
    hueco.textos["Acristalamiento"] = "Otro";
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    EXPECT_NE(Escrito([&](std::ostream& s) {
                  v.EscribirBDL(s);
              }).find("                        GLASS-TYPE     = \"Otro_H1\"\n"),
              std::string::npos);
}

// This form describes the glass without its frame. With f = 0.0575571 the corner moves inwards, X
// = 1 + f = 1.057557 and Y = 0.8 + f = 0.8575571, and each side loses 2f: 1 becomes 0.8848858 and
// 1.2 becomes 1.084886. GAP, COEFF, FRAME-ABS and INF-COEF are not part of it, and the two frame
// lines have a smaller indent than the rest.
TEST_F(EscrituraVentana, FormaGeometricaDeUnaVentanaSoloLoAcristalado) {
    HuecoCompleto(20.0F);
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    EXPECT_EQ(Escrito([&](std::ostream& s) { v.EscribirBDLGeometria(s); }),
              std::string("                  \"V1\" = WINDOW\n"
                          "                        X              =       1.057557\n"
                          "                        Y              =      0.8575571\n"
                          "                        SETBACK        =            0.1\n"
                          "                        HEIGHT         =      0.8848858\n"
                          "                        WIDTH          =       1.084886\n"
                          "                        GLASS-TYPE     = \"Doble 4-6-4\"\n"
                          "                  FRAME-WIDTH   =     0.05755711\n"
                          "                  FRAME-CONDUCT =            2.2\n") +
                  kSombras + "                        ..\n");
    // The library frame keeps the width it was written with.
    EXPECT_FLOAT_EQ(Real(*marcos_.ObtenerHijo(0), "frameWidth"), 0.0575571F);
}

// An opening flagged as a door changes the keyword to DOOR and takes its construction from the
// opening's "Marco" text. The size is still reduced by the frame, as for a window, but Y, the
// setback, the glazing and the shading lines are left out.
TEST_F(EscrituraVentana, FormaGeometricaDeUnaPuerta) {
    ItemDePrueba& hueco = HuecoCompleto(20.0F);
    hueco.logicos["esPuerta"] = true;
    hueco.textos["Marco"] = "Puerta de madera";
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    EXPECT_EQ(Escrito([&](std::ostream& s) { v.EscribirBDLGeometria(s); }),
              "                  \"V1\" = DOOR\n"
              "                        CONSTRUCTION     = \"Puerta de madera\"\n"
              "                        X              =       1.057557\n"
              "                        HEIGHT         =      0.8848858\n"
              "                        WIDTH          =       1.084886\n"
              "                        ..\n");
}

// With a frame of 100 percent f is 0.5, so the height is 1 - 2 x 0.5 = 0 and the width 1.2 - 1 =
// 0.2. The height sits exactly on the limit, where a rounding error could write a tiny negative
// number instead of 0.
TEST_F(EscrituraVentana, LoAcristaladoNuncaEsNegativo) {
    HuecoCompleto(100.0F);
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, "HEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"");
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDLGeometria(s); });
    EXPECT_NE(bloque.find("                        HEIGHT         =              0\n"
                          "                        WIDTH          =            0.2\n"),
              std::string::npos)
        << bloque;
}

// At 150 percent the equation for the width has no real root: 4.4² - 4 x 4 x 1.8 = -9.44, whose
// square root is NaN. Clamping to 100 first gives 0.5, and the search for "nan" guards the rest of
// the block.
TEST_F(EscrituraVentana, UnPorcentajeDeMarcoMayorQueCienEsCien) {
    HuecoCompleto(150.0F);
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, "HEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"");
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDL(s); });
    EXPECT_NE(bloque.find("                        FRAME-WIDTH   =            0.5\n"),
              std::string::npos)
        << bloque;
    EXPECT_EQ(bloque.find("nan"), std::string::npos);
}

// Writes a window, reads that text into a second one and writes again. This also proves that the
// reader accepts the writer's own format, such as the COEFF list closed without a space, and that
// the derived frame lines do not disturb the values read.
TEST_F(EscrituraVentana, LeidoYEscritoSeConserva) {
    HuecoCompleto(20.0F);
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, kVentana);
    const std::string bloque = Escrito([&](std::ostream& s) { v.EscribirBDL(s); });
    // The block is put behind a "$" line to form a small project text, from which the WINDOW named
    // "V1" is then cut out.
    const auto proyecto = LeerBDL::CrearDeTexto("$\n" + bloque);
    bool encontrado = false;
    const auto leido = LeerBDL::CrearDeObjeto(*proyecto, "WINDOW", "V1", encontrado);
    ASSERT_TRUE(encontrado);
    Ventana& otra = NuevaVentana(pared, "V2");
    otra.LeerDeBDL(*leido);
    const std::string otroBloque = Escrito([&](std::ostream& s) { otra.EscribirBDL(s); });
    // The first line holds the window's name, V1 in one block and V2 in the other, so the
    // comparison starts at the first line break.
    EXPECT_EQ(otroBloque.substr(otroBloque.find('\n')), bloque.substr(bloque.find('\n')));
}

}  // namespace
