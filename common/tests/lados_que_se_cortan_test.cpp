#include "common/lados_que_se_cortan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Par = std::pair<std::size_t, std::size_t>;

struct CasoContorno {
    const char* nombre;
    std::vector<VerticePlano> vertices;
    std::optional<Par> lados;  // the first pair, sides from 0, as drawn at the origin
    ComoSeTocanLados como = ComoSeTocanLados::SeCortan;
};

// Where and how the outline is written: at the origin as drawn; in site coordinates turned 23
// degrees, as computed or rounded to the millimetre as files write them; either sense.
struct Variante {
    bool enSitio;
    bool alMilimetro;
    bool alReves;
};

struct Caso {
    CasoContorno contorno;
    Variante variante;
};

std::vector<VerticePlano> Colocar(std::vector<VerticePlano> v, const Variante& variante) {
    if (variante.enSitio) {
        const double giro = 23.0 * M_PI / 180.0;
        for (VerticePlano& p : v) {
            double x = 440127.485 + p.x * std::cos(giro) - p.y * std::sin(giro);
            double y = 4474311.76 + p.x * std::sin(giro) + p.y * std::cos(giro);
            if (variante.alMilimetro) {
                x = std::round(x * 1000.0) / 1000.0;
                y = std::round(y * 1000.0) / 1000.0;
            }
            p = {x, y};
        }
    }
    if (variante.alReves) {
        std::reverse(v.begin(), v.end());
    }
    return v;
}

std::vector<VerticePlano> Circulo(int n, double radio) {
    std::vector<VerticePlano> v;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        v.push_back({radio + radio * std::cos(a), radio + radio * std::sin(a)});
    }
    return v;
}

// The circle with a square loop walked inside it from its last vertex and back there.
std::vector<VerticePlano> CirculoConLazo(int n) {
    std::vector<VerticePlano> v = Circulo(n, 10.0);
    const VerticePlano p = v.back();
    for (const VerticePlano& q : std::vector<VerticePlano>{
             {p.x - 4, p.y}, {p.x - 4, p.y + 2}, {p.x - 2, p.y + 2}, {p.x - 2, p.y}, p}) {
        v.push_back(q);
    }
    return v;
}

class Lados : public ::testing::TestWithParam<Caso> {};

TEST_P(Lados, LosQueSeCruzanOVanUnoSobreOtro) {
    const CasoContorno& c = GetParam().contorno;
    const Variante& variante = GetParam().variante;
    const auto lados = BuscarLadosQueSeCortan(Colocar(c.vertices, variante));
    ASSERT_EQ(lados.has_value(), c.lados.has_value())
        << (lados ? std::to_string(lados->primero) + " y " + std::to_string(lados->segundo) : "");
    // The pair named is the drawing's wherever it stands; turned to the other sense, the sides
    // are counted from the other end. Rounded to the millimetre, sides that touched may stand a
    // little apart or a little across: the verdict holds, not how they meet.
    if (lados && !variante.alMilimetro) {
        if (!variante.alReves) {
            EXPECT_EQ(Par(lados->primero, lados->segundo), *c.lados);
        }
        EXPECT_EQ(lados->como, c.como);
    }
}

// A notch from the top of a 6 x 3 room down to `fondo` (above the floor, or below it).
std::vector<VerticePlano> Muesca(double fondo) {
    return {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, fondo}, {2, 3}, {0, 3}};
}

constexpr int kDientes = 500;

// The side of tooth k that goes down, the teeth walked from the floor's far end back.
std::size_t LadoQueBaja(int k) {
    return static_cast<std::size_t>(2 + 3 * (kDientes - 1 - k));
}

// A long floor side and a comb of teeth above it, so that the sides' boxes nest deep; one tooth,
// at a fraction of the floor's length, goes down 1.5 mm across the floor.
std::vector<VerticePlano> PeineQueCruza(double donde) {
    const double largo = 100.0;
    std::vector<VerticePlano> v = {{0, 0}, {largo, 0}};
    const int cruza = std::clamp(static_cast<int>(donde * kDientes), 0, kDientes - 1);
    for (int k = kDientes - 1; k >= 0; --k) {
        const double x = largo * (k + 0.5) / kDientes;
        v.push_back({x + 0.05, 3.0});
        v.push_back({x, k == cruza ? -0.0015 : 1.0});
        v.push_back({x - 0.05, 3.0});
    }
    return v;
}

const CasoContorno kContornos[] = {
    {"Cuadrado", {{0, 0}, {6, 0}, {6, 3}, {0, 3}}, std::nullopt},
    {"EnL", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, std::nullopt},
    {"EnU", {{0, 0}, {10, 0}, {10, 5}, {7, 5}, {7, 2}, {3, 2}, {3, 5}, {0, 5}}, std::nullopt},
    // A vertex in the middle of a straight side, or written twice in a row.
    {"VerticeEnMedioDeUnLado", {{0, 0}, {3, 0}, {6, 0}, {6, 3}, {0, 3}}, std::nullopt},
    {"VerticeRepetidoSeguido", {{0, 0}, {6, 0}, {6, 0}, {6, 3}, {0, 3}}, std::nullopt},
    // Two rooms meeting at a corner, a vertex on another side: they touch, nothing overlaps.
    // A side of a millimetre, as a jog in a wall is written: the sides it joins are not near.
    {"LadoDeUnMilimetro", {{0, 0}, {6, 0}, {6.001, 0}, {6.001, 3}, {0, 3}}, std::nullopt},
    {"CirculoDe20000", Circulo(20000, 10.0), std::nullopt},
    // A vertex 3 mm from the floor: beyond the holgura.
    {"MuescaATresMilimetros", Muesca(0.003), std::nullopt},
    // Two rooms meeting at a corner, a figure-eight through a vertex, a vertex on another side:
    // the outline passes twice through a point.
    {"DosCuadradosPorUnaEsquina",
     {{0, 0}, {3, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}, {0, 3}},
     Par(1, 5)},
    {"OchoPorUnVertice", {{0, 0}, {2, 2}, {6, 6}, {6, 0}, {2, 2}, {0, 4}}, Par(0, 3)},
    {"VerticeSobreOtroLado", {{0, 0}, {6, 0}, {6, 6}, {3, 0}, {0, 6}}, Par(0, 2)},
    {"MuescaHastaElSuelo", Muesca(0.0), Par(0, 3)},
    // The bow-tie; a side across another by a millimetre and a half.
    {"Lazo", {{0, 0}, {4, 4}, {4, 0}, {0, 2}}, Par(0, 2)},
    {"MuescaQueCruzaMilimetroYMedio", Muesca(-0.0015), Par(0, 3)},
    // Half a millimetre short of the floor: too near, without meeting it.
    {"MuescaAMedioMilimetro", Muesca(0.0005), Par(0, 3), ComoSeTocanLados::MuyCerca},
    {"CuadradoDosVeces",
     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {6, 0}, {6, 3}, {0, 3}},
     Par(0, 3)},
    {"LazoDeMedioCuadradoDentro",
     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 3}, {0, 3}},
     Par(0, 3)},
    {"IdaYVuelta", {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {0, 3}, {6, 3}, {6, 0}}, Par(0, 3)},
    {"TramoDeOtroLado",
     {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {4, 0}, {2, 0}, {2, 3}, {0, 3}},
     Par(0, 3)},
    // A side that turns back over the one before it.
    {"Pico", {{0, 0}, {6, 0}, {6, 3}, {9, 3}, {6, 3}, {0, 3}}, Par(1, 3)},
    {"PicoSinMasCruce", {{0, 0}, {6, 0}, {6, 3}, {9, 3}, {6.5, 3}, {6.5, 4}, {0, 4}}, Par(2, 3)},
    {"CirculoDe20000ConLazo", CirculoConLazo(20000), Par(19998, 20003)},
    // The crossing near either end of a long side or in its middle, among many sides.
    {"PeineQueCruzaAlPrincipio", PeineQueCruza(0.001), Par(0, LadoQueBaja(0))},
    {"PeineQueCruzaEnMedio", PeineQueCruza(0.5), Par(0, LadoQueBaja(250))},
    {"PeineQueCruzaAlFinal", PeineQueCruza(0.999), Par(0, LadoQueBaja(499))},
};

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const CasoContorno& c : kContornos) {
        for (const Variante v : {Variante{false, false, false}, Variante{true, false, false},
                                 Variante{true, true, false}, Variante{false, false, true},
                                 Variante{true, true, true}}) {
            casos.push_back({c, v});
        }
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Tabla, Lados, ::testing::ValuesIn(Casos()), [](const auto& info) {
    const Variante& v = info.param.variante;
    return std::string(info.param.contorno.nombre) +
           (v.enSitio ? "_EnSitioGirado" : "_EnElOrigen") + (v.alMilimetro ? "AlMilimetro" : "") +
           (v.alReves ? "_AlReves" : "");
});

TEST(Lados, MenosDeTresVerticesNoTienenPar) {
    EXPECT_FALSE(BuscarLadosQueSeCortan({}));
    EXPECT_FALSE(BuscarLadosQueSeCortan({{0, 0}, {4, 0}}));
}

// No vertices enclose nothing and lie on no line they leave; the loops of a figure-eight add up
// with their signs (8 m2 for 16), which is why it is named before its area is judged.
TEST(Lados, SuperficieYAlineacion) {
    EXPECT_TRUE(VerticesAlineados({}));
    EXPECT_EQ(SuperficieEncerrada({}), 0.0);
    EXPECT_TRUE(VerticesAlineados({{440000, 4500000}, {440002, 4500001}, {440004, 4500002}}));
    EXPECT_FALSE(VerticesAlineados({{0, 0}, {6, 0}, {6, 3}}));
    EXPECT_DOUBLE_EQ(SuperficieEncerrada({{0, 0}, {6, 0}, {6, 3}, {0, 3}}), 18.0);
    EXPECT_DOUBLE_EQ(SuperficieEncerrada({{0, 0}, {2, 2}, {6, 6}, {6, 0}, {2, 2}, {0, 4}}), 8.0);
}

}  // namespace
