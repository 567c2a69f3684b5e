/*
 * Checks how points given in the local axes of an outline's side are placed in the outline's own
 * axes. A side text such as "V2" or "ESPCO-V2" gives a side number, LadoReferencia turns that
 * number into two vertices, and CambiarSistemaReferenciaPuntos turns and shifts the points by
 * them. The angle argument also selects the mode: within the limits it is a turn in degrees,
 * beyond them the turn comes from the side's direction. Most checks are tables of named cases, and
 * the last test runs the path from side text to placed points.
 */
#include "common/transformaciones.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Leaves room for single-precision rounding: near 5, neighbouring floats are about 4.8e-7 apart,
// so this allows some four steps.
constexpr float kTolerancia = 2e-6F;
constexpr float kPorDirecciones = 1000000000.0F;  // beyond the bounds: direction mode
constexpr float kSin = kSinDesplazamiento;
constexpr double kPi = 3.14159265358979;

// Names the cases of a parameterised table by their `nombre`.
constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

// An outline point as the space's outlines carry them: a z that the transforms never touch.
struct Punto3 {
    float x;
    float y;
    float z;
};

// ---------------------------------------------------------------------------------------------
// The transform, through the front end with the x axis as second direction.

struct CasoCambio {
    const char* nombre;
    PuntoPlano p1;
    PuntoPlano p2;
    // Degrees, clockwise when positive, as long as it lies within plus or minus kLimiteModoAngulo.
    // Beyond that on either side its size no longer matters and P1 and P2 set the turn.
    float angulo;
    // The shift is added after the turn. kSin in dx or dy means that P1's coordinate is used on
    // that axis alone, so one axis can have a given shift while the other falls back to P1.
    float dx;
    float dy;
    PuntoPlano entrada;
    PuntoPlano esperado;
};

class Cambio : public ::testing::TestWithParam<CasoCambio> {};

// The same vector is input and output, so every case of the table also exercises the transform in
// place.
TEST_P(Cambio, TransformaElPunto) {
    const CasoCambio& c = GetParam();
    std::vector<PuntoPlano> puntos{c.entrada};
    CambiarSistemaReferenciaPuntos(c.p1, c.p2, c.angulo, c.dx, c.dy, puntos, puntos);
    EXPECT_NEAR(puntos[0].x, c.esperado.x, kTolerancia) << c.nombre;
    EXPECT_NEAR(puntos[0].y, c.esperado.y, kTolerancia) << c.nombre;
}

// The length on each axis of a unit step at 45 degrees, as the diagonal cases expect it.
const float kRaizMedio = static_cast<float>(std::sqrt(0.5));

// Two cases traced. "Angulo90YDesplazamiento" turns (1, 0) clockwise to (0, -1) and adds (5, 0),
// which gives (5, -1). "LadoVerticalPuntoEnY" has a side along +y, so (0, 1) turns
// counter-clockwise to (-1, 0), and P1 = (2, 2), standing in for the missing shift, brings it to
// (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Tabla, Cambio,
    ::testing::Values(
        // Angle mode: clockwise by the degrees given, then the shift.
        CasoCambio{"Angulo90YDesplazamiento", {0, 0}, {1, 0}, 90.0F, 5.0F, 0.0F, {1, 0}, {5, -1}},
        CasoCambio{"Angulo0SoloDesplaza", {9, 9}, {3, 1}, 0.0F, 2.0F, -3.0F, {1, 1}, {3, -2}},
        CasoCambio{"AnguloMenos90", {0, 0}, {1, 0}, -90.0F, 0.0F, 0.0F, {1, 0}, {0, 1}},
        CasoCambio{"Angulo180", {0, 0}, {1, 0}, 180.0F, 0.0F, 0.0F, {2, 1}, {-2, -1}},
        CasoCambio{"XSinValorTomaLaDeP1", {7, 8}, {0, 0}, 0.0F, kSin, 4.0F, {1, 1}, {8, 5}},
        CasoCambio{"YSinValorTomaLaDeP1", {7, 8}, {0, 0}, 0.0F, 4.0F, kSin, {1, 1}, {5, 9}},
        // Direction mode: the local x axis onto P1 -> P2, counter-clockwise by its polar angle.
        CasoCambio{
            "LadoVerticalPuntoEnX", {2, 2}, {2, 3}, kPorDirecciones, kSin, kSin, {1, 0}, {2, 3}},
        CasoCambio{
            "LadoVerticalPuntoEnY", {2, 2}, {2, 3}, kPorDirecciones, kSin, kSin, {0, 1}, {1, 2}},
        CasoCambio{
            "LadoHaciaMasXSinGiro", {1, 1}, {4, 1}, kPorDirecciones, kSin, kSin, {2, 3}, {3, 4}},
        CasoCambio{"LadoA45Grados",
                   {0, 0},
                   {1, 1},
                   kPorDirecciones,
                   0.0F,
                   0.0F,
                   {1, 0},
                   {kRaizMedio, kRaizMedio}},
        CasoCambio{
            "LadoHaciaMenosX", {0, 0}, {-3, 0}, kPorDirecciones, 0.0F, 0.0F, {1, 0}, {-1, 0}},
        CasoCambio{"LadoA225Grados",
                   {0, 0},
                   {-1, -1},
                   kPorDirecciones,
                   0.0F,
                   0.0F,
                   {1, 0},
                   {-kRaizMedio, -kRaizMedio}},
        CasoCambio{
            "PorDebajoDeMenos1e8", {2, 2}, {2, 3}, -kPorDirecciones, kSin, kSin, {1, 0}, {2, 3}},
        // A vertical side pointing down turns clockwise by 90; a side of no length counts as one.
        CasoCambio{"LadoVerticalHaciaAbajo",
                   {0, 0},
                   {0, -2},
                   kPorDirecciones,
                   0.0F,
                   0.0F,
                   {1, 0},
                   {0, -1}},
        CasoCambio{
            "LadoDeLongitudNula", {3, 3}, {3, 3}, kPorDirecciones, kSin, kSin, {1, 0}, {3, 2}}),
    kPorNombre);

// The limits belong to the angle mode. Two different reference sides must therefore give exactly
// the same point at the limit, while the next float outwards already makes the side count.
TEST(CambiarSistemaReferencia, LosLimitesMismosSonGrados) {
    for (const float limite : {kLimiteModoAngulo, -kLimiteModoAngulo}) {
        // Taken as degrees, the reference side plays no part...
        std::array<PuntoPlano, 1> a{{{1, 0}}};
        std::array<PuntoPlano, 1> b{{{1, 0}}};
        CambiarSistemaReferenciaPuntos({2, 2}, {2, 3}, limite, 0.0F, 0.0F, a, a);
        CambiarSistemaReferenciaPuntos({0, 0}, {-5, 1}, limite, 0.0F, 0.0F, b, b);
        EXPECT_EQ(a[0].x, b[0].x);
        EXPECT_EQ(a[0].y, b[0].y);
        // ...and the turn is the angle in radians, as single precision has it.
        const double giro = static_cast<double>(limite * kGradosARadianes);
        // A clockwise turn takes (1, 0) to (cos, -sin), hence the minus sign on y.
        EXPECT_NEAR(a[0].x, std::cos(giro), kTolerancia);
        EXPECT_NEAR(a[0].y, -std::sin(giro), kTolerancia);

        // The next float beyond the bound asks for the direction mode.
        const float fuera =
            std::nextafter(limite, limite > 0 ? std::numeric_limits<float>::infinity()
                                              : -std::numeric_limits<float>::infinity());
        // In direction mode the side from (2, 2) to (2, 3) turns (1, 0) to (0, 1), and the missing
        // shift adds P1, which gives (2, 3).
        std::array<PuntoPlano, 1> c{{{1, 0}}};
        CambiarSistemaReferenciaPuntos({2, 2}, {2, 3}, fuera, kSin, kSin, c, c);
        EXPECT_NEAR(c[0].x, 2.0F, kTolerancia);
        EXPECT_NEAR(c[0].y, 3.0F, kTolerancia);
    }
}

TEST(CambiarSistemaReferencia, SegundaDireccionDistintaDelEjeX) {
    // Both directions along +y: no turn, only the shift to P1.
    std::vector<PuntoPlano> puntos{{1, 2}};
    // The turn depends on the first direction relative to the second. Measured against the x axis
    // instead, the same side would turn (1, 2) to (-2, 1) and end at (3, 6), not at (6, 7).
    CambiarSistemaReferencia(PuntoPlano{5, 5}, PuntoPlano{5, 9}, PuntoPlano{0, 0}, PuntoPlano{0, 1},
                             kPorDirecciones, kSin, kSin, puntos, puntos);
    EXPECT_NEAR(puntos[0].x, 6.0F, kTolerancia);
    EXPECT_NEAR(puntos[0].y, 7.0F, kTolerancia);
}

TEST(CambiarSistemaReferencia, SobreSiMismaComoEnOtraListaYSinTocarLaZ) {
    const std::vector<Punto3> entrada{{1, 0, 10}, {0, 1, 11}, {3, -2, 12}};
    // One point longer than the input, with z values of its own, to show which parts of the output
    // are left alone.
    std::vector<Punto3> aparte{{0, 0, 90}, {0, 0, 91}, {0, 0, 92}, {7, 7, 93}};
    std::vector<Punto3> misma = entrada;

    CambiarSistemaReferenciaPuntos({2, 2}, {2, 3}, kPorDirecciones, kSin, kSin, aparte, entrada);
    CambiarSistemaReferenciaPuntos({2, 2}, {2, 3}, kPorDirecciones, kSin, kSin, misma, misma);

    for (std::size_t i = 0; i < entrada.size(); ++i) {
        // Equality is exact on purpose: in place, both coordinates of a point must be read before
        // either is written. A y computed from the new x would make the two lists differ.
        EXPECT_EQ(misma[i].x, aparte[i].x);
        EXPECT_EQ(misma[i].y, aparte[i].y);
        EXPECT_EQ(misma[i].z, entrada[i].z);       // the input's z stays
        EXPECT_EQ(aparte[i].z, 90.0F + float(i));  // the output keeps its own z
    }
    // Points beyond the input's count are not written.
    EXPECT_EQ(aparte[3].x, 7.0F);
    EXPECT_EQ(aparte[3].y, 7.0F);
    // The third point, traced: (3, -2) turns counter-clockwise to (2, 3), and P1 = (2, 2) takes it
    // to (4, 5).
    EXPECT_NEAR(aparte[2].x, 4.0F, kTolerancia);
    EXPECT_NEAR(aparte[2].y, 5.0F, kTolerancia);
}

TEST(CambiarSistemaReferencia, LosPrimerosNPuntos) {
    std::vector<PuntoPlano> puntos{{1, 0}, {1, 0}, {1, 0}};
    // The transform has no count argument, so a caller limits it by passing a shorter span. The
    // third point lies outside the span and keeps its x of 1.
    const std::span<PuntoPlano> dos = std::span(puntos).first(2);
    CambiarSistemaReferenciaPuntos({0, 0}, {1, 0}, 0.0F, 1.0F, 1.0F, dos, dos);
    EXPECT_EQ(puntos[0].x, 2.0F);
    EXPECT_EQ(puntos[1].x, 2.0F);
    EXPECT_EQ(puntos[2].x, 1.0F);
}

// The sizes must be compared before the first write. Had the one point that fits been written
// before the throw, its x would be 1 + 1 = 2 instead of 0.
TEST(CambiarSistemaReferencia, UnaSalidaMasCortaSeRechazaSinEscribir) {
    const std::vector<PuntoPlano> entrada{{1, 1}, {2, 2}};
    std::vector<PuntoPlano> salida{{0, 0}};
    EXPECT_THROW(CambiarSistemaReferenciaPuntos({0, 0}, {1, 0}, 0.0F, 1.0F, 1.0F, salida, entrada),
                 std::invalid_argument);
    EXPECT_EQ(salida[0].x, 0.0F);
}

// ---------------------------------------------------------------------------------------------
// Direction angle.

struct CasoDireccion {
    const char* nombre;
    float dx;
    float dy;
    // In radians, and not brought into a single turn: the table expects values from pi/2 up to 9
    // pi/4.
    double angulo;
};

class Direccion : public ::testing::TestWithParam<CasoDireccion> {};

TEST_P(Direccion, PiMenosElAnguloPolar) {
    EXPECT_NEAR(AnguloDireccion(GetParam().dx, GetParam().dy), GetParam().angulo, 1e-6);
}

// To the left of the y axis the result is a full turn more than pi minus the polar angle. For (-1,
// 1) the polar angle is 3 pi/4, which leaves pi/4, and 9 pi/4 is expected. The direction is the
// same, but the raw number is compared, so a normalised result would fail. The null direction
// counts as -y, which agrees with the zero-length side of the transform's table turning clockwise
// by 90.
INSTANTIATE_TEST_SUITE_P(Tabla, Direccion,
                         ::testing::Values(CasoDireccion{"MasX", 1, 0, kPi},
                                           CasoDireccion{"MasY", 0, 1, kPi / 2},
                                           CasoDireccion{"MenosY", 0, -1, 3 * kPi / 2},
                                           CasoDireccion{"Nulo", 0, 0, 3 * kPi / 2},
                                           CasoDireccion{"MenosX", -1, 0, 2 * kPi},
                                           CasoDireccion{"PrimerCuadrante", 1, 1, 3 * kPi / 4},
                                           CasoDireccion{"CuartoCuadrante", 1, -1, 5 * kPi / 4},
                                           CasoDireccion{"SegundoCuadrante", -1, 1, 9 * kPi / 4},
                                           CasoDireccion{"TercerCuadrante", -1, -1, 7 * kPi / 4}),
                         kPorNombre);

// Vertical directions must give these exact floats, whatever their length, so no tolerance is
// used. A negative zero in x has to count as zero too, not as a direction to the left.
TEST(AnguloDireccion, ConstantesDeUnaDireccionVertical) {
    EXPECT_EQ(AnguloDireccion(0.0F, 2.0F), 1.5707964F);
    EXPECT_EQ(AnguloDireccion(0.0F, -2.0F), 4.712389F);
    EXPECT_EQ(AnguloDireccion(-0.0F, 2.0F), 1.5707964F);
}

// ---------------------------------------------------------------------------------------------
// Side texts.

struct CasoLado {
    const char* nombre;
    const char* texto;
    // The number of vertices of the outline, which is also its number of sides and so the highest
    // side number accepted.
    int vertices;
    // Empty when the text names no side of this outline, whether it is malformed or out of range.
    std::optional<int> numero;
};

class Lado : public ::testing::TestWithParam<CasoLado> {};

TEST_P(Lado, NumeroDelLado) {
    EXPECT_EQ(NumeroLado(GetParam().texto, GetParam().vertices), GetParam().numero)
        << '"' << GetParam().texto << "\" sobre " << GetParam().vertices << " vértices";
}

// "V0" is an exact text, accepted even with no vertices. Other numbers must lie between 1 and the
// vertex count, so "V00" and "ESPCO-V0" give no side although "V01" is side 1. "V9999999999" does
// not fit in an int and has to be refused, not wrapped into some valid number.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Lado,
    ::testing::Values(
        // The identity side, on any outline.
        CasoLado{"V0", "V0", 3, 0}, CasoLado{"V0SinVertices", "V0", 0, 0},
        CasoLado{"V1", "V1", 3, 1}, CasoLado{"V3DeTres", "V3", 3, 3},
        CasoLado{"V12DeDoce", "V12", 12, 12},
        CasoLado{"V01", "V01", 3, 1},  // digits, whatever their zeros
        CasoLado{"Espco1", "ESPCO-V1", 3, 1}, CasoLado{"Espco12", "ESPCO-V12", 12, 12},
        CasoLado{"Space3", "SPACE-V3", 3, 3},
        // Every digit is read: a side beyond 99 is that side, never the first two digits.
        CasoLado{"Espco123", "ESPCO-V123", 150, 123}, CasoLado{"V123", "V123", 150, 123},
        // Out of range: no side.
        CasoLado{"V4DeTres", "V4", 3, std::nullopt},
        CasoLado{"Espco123DeDoce", "ESPCO-V123", 12, std::nullopt},
        CasoLado{"V1SinVertices", "V1", 0, std::nullopt}, CasoLado{"V00", "V00", 3, std::nullopt},
        CasoLado{"Espco0", "ESPCO-V0", 3, std::nullopt},
        // Not a side text: no side.
        CasoLado{"Vacio", "", 3, std::nullopt}, CasoLado{"SoloV", "V", 3, std::nullopt},
        CasoLado{"Minuscula", "v1", 3, std::nullopt}, CasoLado{"Letra", "VX", 3, std::nullopt},
        CasoLado{"LetraFinal", "V1a", 3, std::nullopt},
        CasoLado{"Negativo", "V-1", 3, std::nullopt},
        CasoLado{"BlancoInicial", " V1", 3, std::nullopt},
        CasoLado{"EspcoSinNumero", "ESPCO-V", 3, std::nullopt},
        CasoLado{"BlancoFinal", "ESPCO-V1 ", 3, std::nullopt},
        CasoLado{"PrefijoCorto", "ESPC-V1", 3, std::nullopt},
        CasoLado{"SinV", "ESPCO-X1", 3, std::nullopt},
        CasoLado{"LetraEntreDigitos", "ESPCO-V1X2", 3, std::nullopt},
        CasoLado{"DemasiadosDigitos", "V9999999999", 3, std::nullopt},
        CasoLado{"Techo", "TECHO", 3, std::nullopt}, CasoLado{"Suelo", "SUELO", 3, std::nullopt},
        CasoLado{"Ninguno", "Ninguno", 3, std::nullopt}),
    kPorNombre);

struct CasoExtremos {
    const char* nombre;
    const char* texto;
    int vertices;
    std::optional<std::pair<int, int>> indices;  // start and end vertex; -1 for the "V0" ends
};

class Extremos : public ::testing::TestWithParam<CasoExtremos> {};

// The outline is a callback that notes each index asked for, so the test sees which vertices are
// read as well as the side returned.
TEST_P(Extremos, ExtremosDelLadoSinLeerFueraDelContorno) {
    const CasoExtremos& c = GetParam();
    std::vector<int> leidos;
    const auto vertice = [&](int i) {
        leidos.push_back(i);
        // Vertex i is (i, 10 i): a wrong index or swapped coordinates would show in the values.
        return PuntoPlano{static_cast<float>(i), static_cast<float>(10 * i)};
    };
    const std::optional<LadoPlano> lado = LadoReferencia(c.texto, c.vertices, vertice);
    // Runs before the assertion below, which would end the test and hide a read outside the
    // outline.
    for (const int i : leidos) {
        EXPECT_TRUE(i >= 0 && i < c.vertices) << i;
    }
    ASSERT_EQ(lado.has_value(), c.indices.has_value()) << c.texto;
    // A refused text must be refused before the outline is consulted.
    if (!lado) {
        EXPECT_TRUE(leidos.empty());
        return;
    }
    const auto [inicio, fin] = *c.indices;
    // "V0" gives the fixed side from (0, 0) to (1, 0) without reading a vertex, which is why it
    // works on an empty outline. As a reference side it neither turns nor shifts.
    if (inicio < 0) {
        EXPECT_TRUE(leidos.empty());
        EXPECT_EQ(lado->inicio.x, 0.0F);
        EXPECT_EQ(lado->inicio.y, 0.0F);
        EXPECT_EQ(lado->fin.x, 1.0F);
        EXPECT_EQ(lado->fin.y, 0.0F);
        return;
    }
    EXPECT_EQ(lado->inicio.x, float(inicio));
    EXPECT_EQ(lado->inicio.y, float(10 * inicio));
    EXPECT_EQ(lado->fin.x, float(fin));
    EXPECT_EQ(lado->fin.y, float(10 * fin));
}

// Side n starts at vertex n - 1 and ends at vertex n, except that the last side ends at vertex 0.
// "ESPCO-V12" therefore runs from 11 to 0 on twelve vertices, but from 11 to 12 on twenty.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Extremos,
    ::testing::Values(CasoExtremos{"V0", "V0", 3, std::pair{-1, -1}},
                      CasoExtremos{"V0SinVertices", "V0", 0, std::pair{-1, -1}},
                      CasoExtremos{"V1", "V1", 3, std::pair{0, 1}},
                      CasoExtremos{"V2", "V2", 3, std::pair{1, 2}},
                      // The closing side of a triangle, back to vertex 0.
                      CasoExtremos{"V3DeTres", "V3", 3, std::pair{2, 0}},
                      CasoExtremos{"Espco12DeDoce", "ESPCO-V12", 12, std::pair{11, 0}},
                      CasoExtremos{"Espco12DeVeinte", "ESPCO-V12", 20, std::pair{11, 12}},
                      CasoExtremos{"Space2", "SPACE-V2", 4, std::pair{1, 2}},
                      CasoExtremos{"V4DeTres", "V4", 3, std::nullopt},
                      CasoExtremos{"EspcoSinNumero", "ESPCO-V", 3, std::nullopt},
                      CasoExtremos{"V1SinVertices", "V1", 0, std::nullopt}),
    kPorNombre);

// A reference side from an outline drives the transform as the outline front end will.
TEST(LadoReferencia, ElLadoDeUnContornoColocaLosPuntos) {
    const std::vector<PuntoPlano> cuadrado{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    // The lambda indexes without a check, so the count passed must match the size of cuadrado and
    // LadoReferencia must stay within it.
    const auto lado = LadoReferencia("ESPCO-V2", 4, [&](int i) { return cuadrado[i]; });
    ASSERT_TRUE(lado);
    std::vector<PuntoPlano> puntos{{1, 0}, {0, 1}};
    // With both shifts missing, the start of the side becomes the local origin: (1, 0) turns to
    // (0, 1) and lands on (4, 1).
    CambiarSistemaReferenciaPuntos(lado->inicio, lado->fin, kPorDirecciones, kSin, kSin, puntos,
                                   puntos);
    // Side 2 runs from (4, 0) up to (4, 3): local x is +y there, local y is -x.
    EXPECT_NEAR(puntos[0].x, 4.0F, kTolerancia);
    EXPECT_NEAR(puntos[0].y, 1.0F, kTolerancia);
    EXPECT_NEAR(puntos[1].x, 3.0F, kTolerancia);
    EXPECT_NEAR(puntos[1].y, 0.0F, kTolerancia);
}

}  // namespace
