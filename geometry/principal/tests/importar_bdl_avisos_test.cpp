// What the import finds wrong in the text itself: damaged headers, a text cut inside a block,
// line numbers and outlines that enclose no surface.

#include "geometry/principal/importar_bdl_avisos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/poligono.h"
#include "enclosures/contorno_degenerado.h"

namespace {

// Runs the text checks of the import on small hand-written texts, then the outline check on lists
// of vertices. The text checks cover damaged headers, keys left outside every block, repeated
// keys, line numbers and a last block that is not closed. They answer with offsets into the text,
// which the tests work out again with find instead of writing them as numbers. The outline table
// feeds two tests, one on the plain vertices and one on a Poligono built from them, so the two
// judgements cannot drift apart unnoticed.
struct CasoCabecera {
    const char* nombre;
    std::string linea;
    bool danada;
    // Compared only when danada is true; the sound rows carry a value that no check reads.
    NivelCabecera nivel;
};

class Cabecera : public ::testing::TestWithParam<CasoCabecera> {};

// Sets the line under test between a comment and a key with its closing dots, so it is judged
// inside a plausible text and does not start at offset 0.
TEST_P(Cabecera, DanadaONo) {
    const CasoCabecera& c = GetParam();
    // The first line takes 11 characters with its line break, so a damaged header without
    // indentation is expected at offset 11.
    const std::string texto = "$ proyecto\n" + c.linea + "\n   AREA = 3\n   ..\n";
    const auto danadas = BuscarCabecerasDanadas(texto);
    if (!c.danada) {
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(danadas.empty()) << danadas.front().linea;
        return;
    }
    // Must stop the test on a mismatch, because the next lines index element 0.
    ASSERT_EQ(danadas.size(), 1U);
    EXPECT_EQ(danadas[0].nivel, c.nivel);
    // The position is that of the header's first character that is not a blank, not that of the
    // start of its line.
    EXPECT_EQ(danadas[0].posicion, texto.find(c.linea.substr(c.linea.find_first_not_of(' '))));
}

using N = NivelCabecera;

// A word one letter away from a header word counts as damaged and takes that word's level: FLOR
// gives Planta, EXTERIOR-WALK gives Cerramiento. DOOR is another word altogether and LOCATION =
// SPACE-V1 is a key, so neither is reported. Case matters too, as "space" and "Roof" show. The two
// rows with a NUL pass the length 17 explicitly, because a string built from the bare literal
// would end at the NUL and test a shorter line.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Cabecera,
    ::testing::Values(
        CasoCabecera{"Buena", "\"Cocina\" = SPACE", false, N::Espacio},
        CasoCabecera{"BuenaSangrada", "   \"Cocina 1\" = WINDOW", false, N::Ventana},
        CasoCabecera{"OtraPalabra", "\"Puerta\" = DOOR", false, N::Espacio},
        CasoCabecera{"Clave", "   LOCATION = SPACE-V1", false, N::Espacio},
        CasoCabecera{"Comentario", "$ \"Cocina\" = space", false, N::Espacio},
        CasoCabecera{"Minusculas", "\"Cocina\" = space", true, N::Espacio},
        CasoCabecera{"LetraDeMas", "\"Cocina\" = SPACEE", true, N::Espacio},
        CasoCabecera{"LetraDeMenos", "\"P2\" = FLOR", true, N::Planta},
        CasoCabecera{"LetraCambiada", "\"M1\" = EXTERIOR-WALK", true, N::Cerramiento},
        CasoCabecera{"SinComillas", "Cocina = SPACE", true, N::Espacio},
        CasoCabecera{"UnaComilla", "\"Cocina = SPACE", true, N::Espacio},
        CasoCabecera{"SinBlancos", "\"Cocina\"=SPACE", true, N::Espacio},
        CasoCabecera{"AlgoDetras", "\"V1\" = WINDOW x", true, N::Ventana},
        CasoCabecera{"Nul", std::string("\"Coc\0ina\" = SPACE", 17), true, N::Espacio},
        CasoCabecera{"NulEnLaPalabra", std::string("\"Cocina\" = SPA\0CE", 17), true, N::Espacio},
        CasoCabecera{"Tejado", "\"R1\" = Roof", true, N::Cerramiento}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Three of the four headers are damaged, in the order wall, floor, space; E1 is sound and must not
// be counted.
TEST(CabecerasDanadas, LaSiguienteDeUnNivelOMasExterior) {
    const std::string texto =
        "\"E1\" = SPACE\n ..\n\"M1\" = EXTERIOR-WALK\n ..\n\"P2\" = FLOR\n ..\n\"E2\" = space\n "
        "..\n";
    const auto danadas = BuscarCabecerasDanadas(texto);
    ASSERT_EQ(danadas.size(), 3U);
    // A damaged wall header is itself of the level asked for, so the first one found is M1.
    EXPECT_EQ(SiguienteCabeceraDanada(danadas, 0, NivelCabecera::Cerramiento),
              texto.find("\"M1\""));
    // For a space the wall M1 is further in and is passed over; the floor P2 is further out and
    // stops the search, ahead of the space E2.
    EXPECT_EQ(SiguienteCabeceraDanada(danadas, 0, NivelCabecera::Espacio), texto.find("\"P2\""));
    EXPECT_EQ(SiguienteCabeceraDanada(danadas, 0, NivelCabecera::Planta), texto.find("\"P2\""));
    // The search begins after the given position, so P2 does not find itself, and E2 lies further
    // in than a floor: nothing is left.
    EXPECT_EQ(SiguienteCabeceraDanada(danadas, texto.find("\"P2\""), NivelCabecera::Planta),
              std::string::npos);
}

struct CasoSinCabecera {
    const char* nombre;
    std::string texto;
    std::vector<std::string> lineas;  // the first line of each body found
    // Runs parallel to lineas and must have the same length, since the test indexes both with one
    // counter.
    std::vector<NivelCabecera> niveles;
};

class SinCabecera : public ::testing::TestWithParam<CasoSinCabecera> {};

// Each body that lost its header must be reported once, at its first key, with the level its keys
// point to.
TEST_P(SinCabecera, ClavesFueraDeTodoBloque) {
    const CasoSinCabecera& c = GetParam();
    const auto sueltos = BuscarBloquesSinCabecera(c.texto);
    // An assertion and not an expectation, because the loop below uses the size of the result to
    // index the expected vectors.
    ASSERT_EQ(sueltos.size(), c.lineas.size());
    for (std::size_t i = 0; i < sueltos.size(); ++i) {
        EXPECT_EQ(sueltos[i].linea, c.lineas[i]);
        // find gives the first match, so a row's expected line must not occur earlier in its own
        // text.
        EXPECT_EQ(sueltos[i].posicion, c.texto.find(c.lineas[i]));
        EXPECT_EQ(sueltos[i].nivel, c.niveles[i]);
    }
}

// Rows that expect a finding begin with this floor, because keys before the first floor do not
// count. Its polygon is "PP" so that searching for POLYGON = "P" passes over it and lands on the
// stray key.
const std::string kPlanta = "\"P1\" = FLOOR\n POLYGON = \"PP\"\n ..\n";

// With no header to read, the level comes from the keys. In PlantaMuroYVentana, POLYGON with
// FLOOR-HEIGHT means a floor, LOCATION a wall and X a window; in Espacio, TYPE with POLYGON means
// a space. Closing dots may stand on the key's own line, as in LOCATION = SPACE-V1 .., and still
// end the body. Comments, END and SET-DEFAULT blocks are not stray keys, and a block with an
// unknown word such as "A" = B still owns its contents.
INSTANTIATE_TEST_SUITE_P(
    Tabla, SinCabecera,
    ::testing::Values(
        CasoSinCabecera{"Ninguno",
                        kPlanta + "$ A = 1\n\"E1\" = SPACE\n POLYGON = \"P\"\n ..\nEND ..\n"
                                  "SET-DEFAULT FOR WINDOW\n HEIGHT = 1 ..\n\"M1\" = "
                                  "EXTERIOR-WALL ..\n",
                        {},
                        {}},
        CasoSinCabecera{"AntesDeLaPrimeraPlantaNoCuenta",
                        "TEMPLARY = USER\n\"M\" = MATERIAL\n ..\n" + kPlanta,
                        {},
                        {}},
        CasoSinCabecera{"Espacio",
                        kPlanta + "\"E1\" = SPACE\n ..\n TYPE = CONDITIONED\n POLYGON = \"P\"\n"
                                  " ..\n\"M1\" = EXTERIOR-WALL\n ..\n",
                        {"TYPE = CONDITIONED"},
                        {NivelCabecera::Espacio}},
        CasoSinCabecera{
            "PlantaMuroYVentana",
            kPlanta + "\"A\" = B\n ..\n POLYGON = \"P\"\n FLOOR-HEIGHT = 3\n ..\n"
                      " LOCATION = SPACE-V1 ..\n X = 1\n ..\n",
            {"POLYGON = \"P\"", "LOCATION = SPACE-V1 ..", "X = 1"},
            {NivelCabecera::Planta, NivelCabecera::Cerramiento, NivelCabecera::Ventana}},
        // The next header ends a body that lost its header and its "..".
        CasoSinCabecera{"HastaLaSiguienteCabecera",
                        kPlanta + "\"E1\" = SPACE\n ..\n X = 1\n\"M1\" = EXTERIOR-WALL\n"
                                  " LOCATION = SPACE-V1\n ..\n",
                        {"X = 1"},
                        {NivelCabecera::Ventana}},
        // A damaged header is reported as such, and its keys are inside its block.
        CasoSinCabecera{
            "CabeceraDanada", kPlanta + "Cocina = SPACE\n POLYGON = \"P\"\n ..\n", {}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Guards the sign that two elements have run together in one block: a key written a second time
// before the closing dots.
TEST(ClaveRepetida, LaPrimeraQueSeEscribeDosVeces) {
    // The second POLYGON stands after the closing dots, outside the block, so it is no repetition.
    EXPECT_EQ(BuscarClaveRepetida("SPACE\n POLYGON = \"A\"\n TYPE = X\n ..\n POLYGON = \"B\"\n"),
              std::nullopt);
    // A key inside a comment line does not count as the first of a pair.
    EXPECT_EQ(BuscarClaveRepetida("\"E1\" = SPACE\n $ POLYGON = 1\n POLYGON = 2\n .."),
              std::nullopt);
    // Both keys occur twice, but X completes its pair on the fourth line and POLYGON on the fifth,
    // so X is the one named. The second X has no blank before the equals sign and must still be
    // recognised.
    const std::string bloque = "SPACE\n X = 1\n POLYGON = \"A\"\n X= 2\n POLYGON = \"B\"\n ..";
    const auto repetida = BuscarClaveRepetida(bloque);
    ASSERT_TRUE(repetida.has_value());
    EXPECT_EQ(repetida->clave, "X");
    // The position is that of the second writing, the place where a header may be missing.
    EXPECT_EQ(repetida->posicion, bloque.find("X= 2"));
}

TEST(LineasDelTexto, CrLfCuentaUnaVezComoLoDejaElLector) {
    // The reader writes CR LF as blank, CR, blank, blank, LF, blank.
    const std::string texto = "a \r  \n b \r  \n c \n d \r e";
    const LineasDelTexto lineas(texto);
    EXPECT_EQ(lineas.Linea(0), 1);
    EXPECT_EQ(lineas.Linea(texto.find('b')), 2);
    EXPECT_EQ(lineas.Linea(texto.find('c')), 3);
    // A lone LF is a break of its own.
    EXPECT_EQ(lineas.Linea(texto.find('d')), 4);
    EXPECT_EQ(lineas.Linea(texto.find('e')), 5);
}

// The answer is the header line of the block left open, without its indentation, or nothing when
// the last block is closed.
TEST(BloqueSinCerrar, SoloCuandoElUltimoBloqueNoTieneCierre) {
    // A comment after the closing dots opens no block.
    EXPECT_EQ(BloqueSinCerrar("\"E1\" = SPACE\n AREA = 3\n ..\n$ fin\n"), std::nullopt);
    // Only the last block is open here; the closed space before it is not named.
    EXPECT_EQ(BloqueSinCerrar("\"E1\" = SPACE\n ..\n \"M1\" = EXTERIOR-WALL\n X = 3\n"),
              "\"M1\" = EXTERIOR-WALL");
    // The text may also end without a line break.
    EXPECT_EQ(BloqueSinCerrar("\"E1\" = SPACE\n X = 3"), "\"E1\" = SPACE");
}

struct CasoContorno {
    const char* nombre;
    std::vector<VerticePlano> vertices;
    const char* defecto;  // nullptr: sound
};

class Contorno : public ::testing::TestWithParam<CasoContorno> {};

TEST_P(Contorno, DefectoDeContorno) {
    const CasoContorno& c = GetParam();
    const auto defecto = DefectoDeContorno(c.vertices);
    if (c.defecto == nullptr) {
        // Dereferencing is harmless when there is no defect, because the message is built only if
        // the comparison fails.
        EXPECT_EQ(defecto, std::nullopt) << *defecto;
    } else {
        ASSERT_TRUE(defecto.has_value());
        // Rows give only the beginning of the message, so wording that follows it may change
        // without touching the table. Sides are numbered from 1, side 1 running from the first
        // vertex to the second.
        EXPECT_TRUE(defecto->starts_with(c.defecto)) << *defecto;
    }
}

// The wall generation judges the outline as the load does: it refuses what the load names and
// lays walls on what the load takes.
TEST_P(Contorno, LaGeneracionLoJuzgaIgual) {
    const CasoContorno& c = GetParam();
    if (c.vertices.size() < 3) {
        return;  // the generation removes such a space: nothing to compare
    }
    Poligono poligono("C");
    poligono.PonerEntero("nVertices", static_cast<int>(c.vertices.size()));
    for (std::size_t i = 0; i < c.vertices.size(); ++i) {
        poligono.PonerVerticeExacto(static_cast<int>(i), c.vertices[i].x, c.vertices[i].y);
    }
    // This call takes the polygon and returns an enumerated value, not a message, so most rows can
    // only be compared on whether there is a defect at all.
    const DefectoContorno defecto = ::DefectoDeContorno(poligono);
    EXPECT_EQ(defecto == DefectoContorno::Ninguno, c.defecto == nullptr)
        << static_cast<int>(defecto);
    // Crossing is the one defect compared by kind. The row with sides half a millimetre apart
    // starts with other words and is held only to "not sound".
    if (c.defecto != nullptr && std::string_view(c.defecto).starts_with("se corta")) {
        EXPECT_EQ(defecto, DefectoContorno::LadosQueSeCruzan);
    }
}

// Site coordinates: 4.5e6 m north, 4.4e5 m east.
constexpr double kX = 440000.0;
// At this size neighbouring doubles are about 1e-9 m apart, but the product of the two coordinates
// is near 2e12, where they are about 2.4e-4 apart. An area summed from such raw products could not
// tell a square of 1e-6 m2 from nothing, which is what the rows on the map put to the test.
constexpr double kY = 4500000.0;

// Walks the circle anticlockwise and does not repeat the first point at the end. With a radius of
// 10 m and 1000 vertices each side is about 63 mm, well above the 2 mm at which sides are reported
// as too close.
std::vector<VerticePlano> Circulo(int n) {
    std::vector<VerticePlano> v;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        v.push_back({kX + 10.0 * std::cos(a), kY + 10.0 * std::sin(a)});
    }
    return v;
}

// The first crossing pair is the one named. In Lazo side 1 follows y = x and side 3 follows y = 2
// - x/2, so they meet at x = 4/3. In DosVeces side 4 ends at the corner where side 1 starts, so
// the pair is 1 and 4 although sides 1 and 5 coincide. The smallest accepted area lies between
// DiminutoEnElMapa, 1e-8 m2, and UnMilimetroCuadrado, 1e-6 m2; the latter is sound even though its
// opposite sides are only 1 mm apart.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Contorno,
    ::testing::Values(
        CasoContorno{"Cuadrado", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, nullptr},
        CasoContorno{
            "CuadradoEnElMapa", {{kX, kY}, {kX + 4, kY}, {kX + 4, kY + 3}, {kX, kY + 3}}, nullptr},
        CasoContorno{"EnL", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, nullptr},
        CasoContorno{"MilVertices", Circulo(1000), nullptr},
        CasoContorno{"Vacio", {}, "tiene menos de tres"},
        CasoContorno{"DosVertices", {{0, 0}, {4, 0}}, "tiene menos de tres"},
        CasoContorno{"Alineados", {{0, 0}, {2, 0}, {4, 0}, {1, 0}}, "no encierra superficie"},
        CasoContorno{"AlineadosEnElMapa",
                     {{kX, kY}, {kX + 2, kY + 1}, {kX + 4, kY + 2}},
                     "no encierra superficie"},
        CasoContorno{
            "Lazo", {{0, 0}, {4, 4}, {4, 0}, {0, 2}}, "se corta a s\xED mismo (lados 1 y 3)"},
        // Its two loops cancel out to no area: it is named for crossing itself all the same.
        CasoContorno{"LazoSimetrico",
                     {{0, 0}, {4, 3}, {4, 0}, {0, 3}},
                     "se corta a s\xED mismo (lados 1 y 3)"},
        CasoContorno{"LazoSimetricoEnElMapa",
                     {{kX, kY}, {kX + 4, kY + 3}, {kX + 4, kY}, {kX, kY + 3}},
                     "se corta a s\xED mismo (lados 1 y 3)"},
        CasoContorno{
            "Diminuto", {{0, 0}, {1e-7, 0}, {1e-7, 1e-7}, {0, 1e-7}}, "no encierra superficie"},
        CasoContorno{"DiminutoEnElMapa",
                     {{kX, kY}, {kX + 1e-4, kY}, {kX + 1e-4, kY + 1e-4}, {kX, kY + 1e-4}},
                     "no encierra superficie"},
        // Sides along one another: walked twice, a loop retraced inside, a side turning back.
        CasoContorno{"DosVeces",
                     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {6, 0}, {6, 3}, {0, 3}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"DosVecesEnElMapa",
                     {{kX, kY},
                      {kX + 6, kY},
                      {kX + 6, kY + 3},
                      {kX, kY + 3},
                      {kX, kY},
                      {kX + 6, kY},
                      {kX + 6, kY + 3},
                      {kX, kY + 3}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"LazoDentro",
                     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 3}, {0, 3}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"Pico",
                     {{0, 0}, {6, 0}, {6, 3}, {9, 3}, {6, 3}, {0, 3}},
                     "se corta a s\xED mismo (lados 2 y 4)"},
        // Through one point twice: two rooms meeting at a corner, a figure-eight.
        CasoContorno{"DosCuadradosPorUnaEsquina",
                     {{0, 0}, {3, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}, {0, 3}},
                     "se corta a s\xED mismo (lados 2 y 6)"},
        CasoContorno{"OchoPorUnVertice",
                     {{0, 0}, {2, 2}, {6, 6}, {6, 0}, {2, 2}, {0, 4}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"OchoPorUnVerticeEnElMapa",
                     {{kX, kY},
                      {kX + 2, kY + 2},
                      {kX + 6, kY + 6},
                      {kX + 6, kY},
                      {kX + 2, kY + 2},
                      {kX, kY + 4}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        // A side across another by 1.5 mm; a vertex half a millimetre short of a side, or 3 mm.
        CasoContorno{"CruzaMilimetroYMedio",
                     {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, -0.0015}, {2, 3}, {0, 3}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"CruzaMilimetroYMedioEnElMapa",
                     {{kX, kY},
                      {kX + 6, kY},
                      {kX + 6, kY + 3},
                      {kX + 4, kY + 3},
                      {kX + 3, kY - 0.0015},
                      {kX + 2, kY + 3},
                      {kX, kY + 3}},
                     "se corta a s\xED mismo (lados 1 y 4)"},
        CasoContorno{"AMedioMilimetro",
                     {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, 0.0005}, {2, 3}, {0, 3}},
                     "tiene dos lados que pasan a menos de 2 mm uno de otro sin tocarse (lados 1 "
                     "y 4)"},
        CasoContorno{"ATresMilimetros",
                     {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {3, 0.003}, {2, 3}, {0, 3}},
                     nullptr},
        CasoContorno{"UnMilimetroCuadrado",
                     {{kX, kY}, {kX + 1e-3, kY}, {kX + 1e-3, kY + 1e-3}, {kX, kY + 1e-3}},
                     nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
