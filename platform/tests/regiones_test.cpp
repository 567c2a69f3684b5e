/*
 * Checks plane regions built from contours on an integer grid of thousandths: conversion to and
 * from the grid, clean-up and orientation of contours, and the boolean operations between regions.
 * Expected results come from areas worked out by hand or from a slow reference, QuitadosUnoAUno,
 * that the contour clean-up must match point for point. Outer contours are expected
 * counter-clockwise and holes clockwise, so the sign of DobleArea tells them apart. The input
 * squares are mostly clockwise, which makes AnadirContorno turn the outer ones round.
 */
#include "platform/regiones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace plataforma {
namespace {

constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

// Twice the signed area of a contour: positive when it runs counter-clockwise.
long long DobleArea(const std::vector<PuntoRejilla>& p) {
    long long suma = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PuntoRejilla& q = p[(i + 1) % p.size()];
        suma += static_cast<long long>(p[i].x) * q.y - static_cast<long long>(q.x) * p[i].y;
    }
    return suma;
}

// A square of side `lado` thousandths with its lower left corner at (x, y), clockwise.
std::vector<PuntoRejilla> CuadradoHorario(int x, int y, int lado) {
    return {{x, y}, {x, y + lado}, {x + lado, y + lado}, {x + lado, y}};
}

// The result of AnadirContorno is not looked at, so a contour without area would silently leave
// the region short of it.
RegionPlano Region(std::vector<PuntoRejilla> exterior,
                   std::optional<std::vector<PuntoRejilla>> hueco = std::nullopt) {
    RegionPlano region;
    region.AnadirContorno(std::move(exterior));
    if (hueco) {
        region.AnadirContorno(std::move(*hueco), true);
    }
    return region;
}

// ---------------------------------------------------------------------------------------------
// Grid points.

struct CasoRejilla {
    const char* nombre;
    double valor;
    std::int64_t esperado;
};

class Rejilla : public ::testing::TestWithParam<CasoRejilla> {};

TEST_P(Rejilla, MilesimasTruncadasHaciaCero) {
    const PuntoRejilla p = PuntoEnRejilla(GetParam().valor, -GetParam().valor);
    EXPECT_EQ(p.x, GetParam().esperado);
    // The same magnitude below zero truncates toward zero too (the ends of the range aside).
    if (std::isfinite(GetParam().valor)) {
        EXPECT_EQ(p.y, -GetParam().esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Rejilla,
    ::testing::Values(CasoRejilla{"Cero", 0.0F, 0}, CasoRejilla{"Entero", 4.0F, 4000},
                      CasoRejilla{"CasiUnaMilesima", 0.0019F, 1},
                      CasoRejilla{"MenosDeUnaMilesima", 0.0009F, 0},
                      CasoRejilla{"Decimales", 2.5F, 2500}, CasoRejilla{"MilCien", 1.1F, 1100},
                      // Site coordinates keep their millimetres: the grid is 64 bits wide and
                      // the thousandths are taken within the kilometre.
                      CasoRejilla{"Norte", 4474000.25, 4474000250},
                      CasoRejilla{"NorteConMilimetros", 4474123.456, 4474123456},
                      CasoRejilla{"Este", 440000.5, 440000500},
                      CasoRejilla{"NoNumero", std::numeric_limits<double>::quiet_NaN(), 0}),
    kPorNombre);

// Back from the grid: the whole kilometres exactly, the rest to the thousandth.
TEST(Rejilla, DeVueltaEnUnidadesDelModelo) {
    EXPECT_EQ(CoordenadaDeRejilla(4000), 4.0);
    EXPECT_EQ(CoordenadaDeRejilla(4474000250), 4474000.25);
    EXPECT_NEAR(CoordenadaDeRejilla(4474123456), 4474123.456, 1e-4);
    EXPECT_NEAR(CoordenadaDeRejilla(-2000), -2.0, 1e-6);
}

// Rounding down instead of toward zero would give -2 and -2001 here.
TEST(Rejilla, NegativosHaciaCero) {
    EXPECT_EQ(PuntoEnRejilla(-0.0019F, 0.0F).x, -1);
    EXPECT_EQ(PuntoEnRejilla(0.0F, -2.0009F).y, -2000);
}

// ---------------------------------------------------------------------------------------------
// Contours.

TEST(RegionPlano, ElExteriorGiraAntihorarioYElHuecoHorario) {
    RegionPlano region;
    ASSERT_TRUE(region.AnadirContorno(CuadradoHorario(0, 0, 10000)));
    std::vector<PuntoRejilla> antihorario{{4000, 4000}, {6000, 4000}, {6000, 6000}, {4000, 6000}};
    ASSERT_TRUE(region.AnadirContorno(antihorario, true));

    ASSERT_EQ(region.Contornos().size(), 2U);
    EXPECT_FALSE(region.Contornos()[0].hueco);
    EXPECT_GT(DobleArea(region.Contornos()[0].puntos), 0);
    EXPECT_TRUE(region.Contornos()[1].hueco);
    EXPECT_LT(DobleArea(region.Contornos()[1].puntos), 0);
    EXPECT_DOUBLE_EQ(region.Area(), 1e8 - 4e6);
}

TEST(RegionPlano, SinPuntosRepetidosNiAlineados) {
    // A square whose first point comes again at the end, with a repeated corner and two points
    // in the middle of its sides, one of them a spike back along the side.
    RegionPlano region;
    ASSERT_TRUE(region.AnadirContorno({{0, 0},
                                       {500, 0},
                                       {1000, 0},
                                       {1000, 0},
                                       {1000, 1000},
                                       {0, 1000},
                                       {0, 700},
                                       {0, 800},
                                       {0, 0}}));
    const std::vector<PuntoRejilla>& puntos = region.Contornos()[0].puntos;
    ASSERT_EQ(puntos.size(), 4U);
    // Where the contour starts is left open: four points, all on corners, together with the full
    // area mean that each corner is there once.
    for (const PuntoRejilla& p : puntos) {
        EXPECT_TRUE((p.x == 0 || p.x == 1000) && (p.y == 0 || p.y == 1000)) << p.x << ", " << p.y;
    }
    EXPECT_DOUBLE_EQ(region.Area(), 1e6);
}

// Products of grid values in site coordinates pass 64 bits.
__extension__ typedef __int128 Entero128;

// Points dropped one by one in place, each judged against its neighbours at that moment, the
// passes repeated until none drops: what the contour keeps must be exactly this.
std::vector<PuntoRejilla> QuitadosUnoAUno(std::vector<PuntoRejilla> p) {
    const auto cruz = [](const PuntoRejilla& o, const PuntoRejilla& a, const PuntoRejilla& b) {
        return static_cast<Entero128>(a.x - o.x) * (b.y - o.y) -
               static_cast<Entero128>(a.y - o.y) * (b.x - o.x);
    };
    bool quitado = true;
    // Dropping a point gives new neighbours to points already judged in this pass, so only a pass
    // that drops nothing ends the work.
    while (quitado && p.size() >= 3) {
        quitado = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3;) {
            const std::size_t n = p.size();
            // After an erase i stays put, because the next point has moved into this position and
            // must be judged against its new predecessor.
            if (cruz(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) == 0) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                quitado = true;
            } else {
                ++i;
            }
        }
    }
    return p;
}

// Small contours full of repeated and aligned points, and a circle of 20,000 points whose
// millimetres put many of them on one line, at the origin and in site coordinates.
TEST(RegionPlano, QuedanLosPuntosDeQuitarlosUnoAUno) {
    std::vector<std::vector<PuntoRejilla>> contornos;
    // A fixed seed gives the same contours on every run, so a failure can be repeated.
    unsigned semilla = 12345;
    const auto azar = [&semilla](int n) {
        semilla = semilla * 1103515245U + 12345U;
        // The high bits are used because the low bits of this kind of generator repeat after short
        // periods.
        return static_cast<int>((semilla >> 16U) % static_cast<unsigned>(n));
    };
    for (int k = 0; k < 3000; ++k) {
        // From 3 to 14 points on a 4 by 4 grid, so repeats, alignments and contours that fold back
        // on themselves are frequent.
        std::vector<PuntoRejilla> c(static_cast<std::size_t>(3 + azar(12)));
        for (PuntoRejilla& q : c) {
            q = {azar(4), azar(4)};
        }
        contornos.push_back(std::move(c));
    }
    for (const std::int64_t origen : {std::int64_t{0}, std::int64_t{440012370}}) {
        std::vector<PuntoRejilla> circulo;
        // The circumference is about 18850 grid steps for 20000 points, so rounding is bound to
        // make some neighbours coincide.
        for (int i = 0; i < 20000; ++i) {
            const double a = 2.0 * M_PI * i / 20000;
            circulo.push_back({origen + std::llround(3000.0 * std::cos(a)),
                               origen * 10 + std::llround(3000.0 * std::sin(a))});
        }
        contornos.push_back(std::move(circulo));
    }
    for (const std::vector<PuntoRejilla>& c : contornos) {
        std::vector<PuntoRejilla> esperados = QuitadosUnoAUno(c);
        // Twice the signed area of the reduced contour: zero means refusal, even with three or
        // more points left, as when two loops cancel out, and the sign gives the direction.
        const Entero128 doble = [&] {
            Entero128 suma = 0;
            for (std::size_t i = 0; i < esperados.size(); ++i) {
                const PuntoRejilla& q = esperados[(i + 1) % esperados.size()];
                suma += static_cast<Entero128>(esperados[i].x) * q.y -
                        static_cast<Entero128>(q.x) * esperados[i].y;
            }
            return suma;
        }();
        RegionPlano region;
        const bool anadido = region.AnadirContorno(c);
        ASSERT_EQ(anadido, esperados.size() >= 3 && doble != 0) << c.size();
        if (!anadido) {
            continue;
        }
        // A clockwise outer contour is stored reversed, so the reference is reversed too, with no
        // rotation: its last point becomes the first.
        if (doble < 0) {
            std::reverse(esperados.begin(), esperados.end());
        }
        EXPECT_EQ(region.Contornos()[0].puntos, esperados) << c.size();
    }
}

// Either way round, and in site coordinates, where the products of grid values pass 64 bits.
TEST(RegionPlano, AreaDeUnContornoEnCualquierSentido) {
    const std::vector<PuntoRejilla> antihorario{{440012370, 4474012370},
                                                {440016370, 4474012370},
                                                {440016370, 4474016370},
                                                {440012370, 4474016370}};
    const std::vector<PuntoRejilla> horario(antihorario.rbegin(), antihorario.rend());
    EXPECT_DOUBLE_EQ(AreaDeContorno(antihorario), 16e6);
    EXPECT_DOUBLE_EQ(AreaDeContorno(horario), 16e6);
    EXPECT_DOUBLE_EQ(AreaDeContorno({}), 0.0);
}

// Aligned points, fewer than three points and no points are all refused, and a refusal leaves the
// region empty.
TEST(RegionPlano, UnContornoSinAreaNoSeAnade) {
    RegionPlano region;
    EXPECT_FALSE(region.AnadirContorno({{0, 0}, {1000, 0}, {2000, 0}}));
    EXPECT_FALSE(region.AnadirContorno({{0, 0}, {1000, 1000}}));
    EXPECT_FALSE(region.AnadirContorno({}));
    EXPECT_TRUE(region.Vacia());
    EXPECT_DOUBLE_EQ(region.Area(), 0.0);
}

// ---------------------------------------------------------------------------------------------
// Operations.

struct CasoOperacion {
    const char* nombre;
    RegionPlano primera;
    RegionPlano segunda;
    int operacion;
    // Without a value the operation must still report estado 0, but with a null region.
    std::optional<double> area;  // none: no region
};

class Operacion : public ::testing::TestWithParam<CasoOperacion> {};

// An empty result is not an error. The ASSERT on the pointer has to come before the area, as it
// ends the test when a region is missing where one was expected.
TEST_P(Operacion, AreaDelResultado) {
    const CasoOperacion& c = GetParam();
    const ResultadoRegion r = OperarRegiones(c.primera, c.segunda, c.operacion);
    EXPECT_EQ(r.estado, 0);
    ASSERT_EQ(r.region != nullptr, c.area.has_value());
    if (!r.region) {
        return;
    }
    EXPECT_DOUBLE_EQ(r.region->Area(), *c.area);
    for (const ContornoRegion& contorno : r.region->Contornos()) {
        // The hueco flag must agree with the direction: holes clockwise, everything else
        // counter-clockwise.
        EXPECT_EQ(DobleArea(contorno.puntos) < 0, contorno.hueco);
    }
}

const RegionPlano kUnidad = Region(CuadradoHorario(0, 0, 1000));
// Shares the strip from x = 500 to 1000 with kUnidad, an area of 500000.
const RegionPlano kMitadSolapada = Region(CuadradoHorario(500, 0, 1000));
const RegionPlano kAparte = Region(CuadradoHorario(2000, 0, 1000));
const RegionPlano kVacia;
const RegionPlano kConHueco =
    Region(CuadradoHorario(0, 0, 10000), CuadradoHorario(4000, 4000, 2000));
// Lies strictly inside the hole of kConHueco, which runs from 4000 to 6000 on both axes, so the
// two share no area.
const RegionPlano kEnElHueco = Region(CuadradoHorario(4500, 4500, 1000));

// The areas follow from the overlap of 500000 between two squares of 1000000: the union is 2000000
// - 500000 and the exclusive or takes the overlap away once more, leaving 1000000. Filling part of
// the hole adds the whole small square, 96000000 + 1000000.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Operacion,
    ::testing::Values(
        CasoOperacion{"InterseccionSolapada", kUnidad, kMitadSolapada, kInterseccionRegiones, 5e5},
        CasoOperacion{"InterseccionAparte", kUnidad, kAparte, kInterseccionRegiones, std::nullopt},
        CasoOperacion{"UnionSolapada", kUnidad, kMitadSolapada, kUnionRegiones, 1.5e6},
        CasoOperacion{"UnionAparte", kUnidad, kAparte, kUnionRegiones, 2e6},
        CasoOperacion{"DiferenciaSolapada", kUnidad, kMitadSolapada, kDiferenciaRegiones, 5e5},
        CasoOperacion{"DiferenciaContenida", kMitadSolapada, Region(CuadradoHorario(0, 0, 3000)),
                      kDiferenciaRegiones, std::nullopt},
        CasoOperacion{"XorSolapada", kUnidad, kMitadSolapada, kXorRegiones, 1e6},
        CasoOperacion{"ConHuecoPorCuadradoEnElHueco", kConHueco, kEnElHueco, kInterseccionRegiones,
                      std::nullopt},
        CasoOperacion{"HuecoAbiertoEnUnCuadrado", Region(CuadradoHorario(0, 0, 10000)),
                      Region(CuadradoHorario(4000, 4000, 2000)), kDiferenciaRegiones, 9.6e7},
        CasoOperacion{"ConHuecoMasCuadradoEnElHueco", kConHueco, kEnElHueco, kUnionRegiones,
                      9.6e7 + 1e6},
        // An empty region: union and exclusive or copy the other one; intersection gives none,
        // and so does a difference from an empty first region.
        CasoOperacion{"VaciaUnion", kVacia, kUnidad, kUnionRegiones, 1e6},
        CasoOperacion{"VaciaXor", kVacia, kUnidad, kXorRegiones, 1e6},
        CasoOperacion{"VaciaInterseccion", kVacia, kUnidad, kInterseccionRegiones, std::nullopt},
        CasoOperacion{"VaciaDiferencia", kVacia, kUnidad, kDiferenciaRegiones, std::nullopt},
        CasoOperacion{"UnionConVacia", kUnidad, kVacia, kUnionRegiones, 1e6},
        CasoOperacion{"XorConVacia", kUnidad, kVacia, kXorRegiones, 1e6},
        CasoOperacion{"DiferenciaConVacia", kUnidad, kVacia, kDiferenciaRegiones, 1e6},
        CasoOperacion{"InterseccionConVacia", kUnidad, kVacia, kInterseccionRegiones, std::nullopt},
        CasoOperacion{"DosVacias", kVacia, kVacia, kUnionRegiones, std::nullopt}),
    kPorNombre);

// Cutting a square out of the middle must give one outer contour and one hole, four points each,
// rather than a single contour joined by a seam.
TEST(OperarRegiones, LaDiferenciaDejaUnHuecoHorario) {
    const ResultadoRegion r =
        OperarRegiones(Region(CuadradoHorario(0, 0, 10000)),
                       Region(CuadradoHorario(4000, 4000, 2000)), kDiferenciaRegiones);
    ASSERT_TRUE(r.region);
    ASSERT_EQ(r.region->Contornos().size(), 2U);
    int huecos = 0;
    for (const ContornoRegion& contorno : r.region->Contornos()) {
        huecos += contorno.hueco ? 1 : 0;
        EXPECT_EQ(contorno.puntos.size(), 4U);
    }
    EXPECT_EQ(huecos, 1);
}

// Here estado is 1, which tells an unknown code apart from a valid operation whose result is
// empty, where the region is null as well but estado is 0.
TEST(OperarRegiones, UnCodigoDesconocidoNoDaRegion) {
    for (const int codigo : {-1, 4, 99}) {
        const ResultadoRegion r = OperarRegiones(kUnidad, kMitadSolapada, codigo);
        EXPECT_EQ(r.estado, 1) << codigo;
        EXPECT_FALSE(r.region) << codigo;
    }
}

}  // namespace
}  // namespace plataforma
