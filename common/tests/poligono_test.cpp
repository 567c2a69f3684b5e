/*
 * Exercises Poligono, a named outline whose vertices each carry a visibility flag, by filling it
 * from a POLYGON block, from properties set by name or from typed text. Llenar and Leer build the
 * outline; Vertices, Visibles and Escrito take it out again, so many tests compare the whole state
 * at once. Other suites measure it: which side or vertex lies under a point, whether it crosses
 * itself, its area, and whether its coordinates can be measured at all. The messages recorded by
 * the fixture tell a silent refusal from a reported one.
 */
#include "common/poligono.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/contenedor.h"
#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "common/tipos_comunes.h"
#include "platform/numeros_usuario.h"

namespace {

// GoogleTest builds the test name from this text, so the nombre of each case must be unique within
// its table and hold no spaces or punctuation.
constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

using Plano2 = std::pair<float, float>;

// The count goes first because it sizes the outline, and the indexed setters ignore an index
// outside it. Vertices made this way start with Visible false, whereas those read from a block
// without a VISIBLE line start true.
void Llenar(Poligono& poligono, const std::vector<Plano2>& vertices) {
    poligono.PonerEntero("nVertices", static_cast<int>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        poligono.PonerRealIndexado("X", static_cast<int>(i), vertices[i].first);
        poligono.PonerRealIndexado("Y", static_cast<int>(i), vertices[i].second);
    }
}

// Narrows the coordinates to float, which is exact enough for the small outlines here. Coordinates
// of a real site would lose their centimetres, so that test calls XVertice and YVertice directly.
std::vector<Plano2> Vertices(const Poligono& poligono) {
    std::vector<Plano2> vertices;
    for (int i = 0; i < poligono.NumeroVertices(); ++i) {
        vertices.emplace_back(poligono.XVertice(i), poligono.YVertice(i));
    }
    return vertices;
}

std::vector<bool> Visibles(const Poligono& poligono) {
    std::vector<bool> visibles;
    poligono.ObtenerVectorLogico("Visible", visibles);
    return visibles;
}

std::string Escrito(Poligono& poligono) {
    std::ostringstream salida;
    poligono.EscribirBDL(salida);
    return salida.str();
}

// The outline read from the POLYGON block of that name in a project text.
void Leer(Poligono& poligono, const std::string& texto) {
    // The whole project text is parsed first and the block is then picked by its type and name, so
    // the polygon must already bear the name used in the text.
    const auto proyecto = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
    bool encontrado = false;
    const auto bloque =
        LeerBDL::CrearDeObjeto(*proyecto, "POLYGON ", poligono.ObtenerNombre(), encontrado);
    // A failed ASSERT leaves only this helper, which is why it returns void; the calling test goes
    // on with the polygon unread.
    ASSERT_TRUE(encontrado);
    poligono.LeerDeBDL(*bloque);
}

// Four by three, area 12, counter-clockwise from the origin. Sides are numbered by their first
// vertex: 0 bottom, 1 right, 2 top, and 3 the closing side on the left.
const std::vector<Plano2> kRectangulo{{0, 0}, {4, 0}, {4, 3}, {0, 3}};

// ---------------------------------------------------------------------------------------------
// The POLYGON block.

TEST_F(PruebaModelo, BloqueEscrito) {
    Poligono t("T");
    // Between 2^20 and 2^21 a float moves in steps of 0.125, so 1234567.8F is really 1234567.75
    // and is written as 1234567.750. The other values are short enough to be written without
    // padding zeros.
    Llenar(t, {{0, 0}, {1, 0}, {0, 1}, {2.5F, -3}, {1234567.8F, 0.0001F}});
    EXPECT_EQ(Escrito(t),
              "\"T\" = POLYGON\n"
              "    V1   =( 0, 0 )\n"
              "    V2   =( 1, 0 )\n"
              "    V3   =( 0, 1 )\n"
              "    V4   =( 2.5, -3 )\n"
              "    V5   =( 1234567.750, 0.0001 )\n"
              "    ..\n");
}

// Single precision steps 0.5 m at a northing of 4.5e6 m: an outline in site coordinates keeps the
// centimetres it was read with, is measured with them, and writes them back.
TEST_F(PruebaModelo, CoordenadasDeSitioConservanLosCentimetros) {
    Poligono p("P");
    Leer(p,
         "\"P\" = POLYGON\n    V1   =( 440012.37, 4474012.37 )\n"
         "    V2   =( 440016.5, 4474012.37 )\n    V3   =( 440016.5, 4474017.49 )\n    ..\n");
    EXPECT_DOUBLE_EQ(p.XVertice(0), 440012.37);
    EXPECT_DOUBLE_EQ(p.YVertice(2), 4474017.49);
    // The legs measure 4.13 and 5.12, so the area is about 10.573. In single precision the two
    // northings would round to 4474012.5 and 4474017.5, the second leg would shrink to 5, and the
    // result would miss this tolerance by far.
    EXPECT_NEAR(p.ObtenerAreaPoligono(), 0.5 * 4.13 * 5.12, 1e-3);
    // The two ways of computing the area have to agree with each other to one part in a million.
    EXPECT_NEAR(p.AreaPorVertices(), p.ObtenerAreaPoligono(), 1e-6 * p.ObtenerAreaPoligono());
    EXPECT_EQ(Escrito(p),
              "\"P\" = POLYGON\n"
              "    V1   =( 440012.370, 4474012.370 )\n"
              "    V2   =( 440016.5, 4474012.370 )\n"
              "    V3   =( 440016.5, 4474017.490 )\n"
              "    ..\n");
}

// The vertices hold only the V lines; the test puts the header before them and the closing dots
// after.
struct CasoMedidas {
    const char* nombre;
    std::string vertices;
    Poligono::Medidas medidas;
};

class MedidasFinitas : public PruebaModeloCon<CasoMedidas> {};

constexpr auto kValidas = Poligono::Medidas::Validas;
constexpr auto kNoFinitas = Poligono::Medidas::NoFinitas;
constexpr auto kFuera = Poligono::Medidas::FueraDelMapa;

// Vertices near the largest double are numbers, but the sides and the area measured from them
// are not; vertices beyond the map's limit become infinities in single precision.
TEST_P(MedidasFinitas, PuntosLongitudesYArea) {
    Poligono p("P");
    Leer(p, "\"P\" = POLYGON\n" + GetParam().vertices + "    ..\n");
    EXPECT_EQ(p.ComprobarMedidas(), GetParam().medidas);
    // The yes-or-no answer is true for Validas alone, so an outline off the map fails it too, even
    // though its numbers are finite in double precision.
    EXPECT_EQ(p.MedidasFinitas(), GetParam().medidas == Poligono::Medidas::Validas);
}

// NoFinitas takes precedence over FueraDelMapa: 1e308 is also far off the map, yet it is reported
// as not finite. In LadoInfinito the side from -1e308 to 1e308 would be 2e308 long, above the
// largest double of about 1.8e308. The map's limit is 100000000 either way and is itself allowed,
// while 100000000.01 is out. An outline without vertices counts as valid.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MedidasFinitas,
    ::testing::Values(
        CasoMedidas{"EnSitio",
                    "    V1 =( 440012.37, 4474012.37 )\n    V2 =( 440016.5, 4474012.37 )\n"
                    "    V3 =( 440016.5, 4474017.49 )\n",
                    kValidas},
        CasoMedidas{"SinVertices", "", kValidas},
        CasoMedidas{"AreaInfinita",
                    "    V1 =( 0, 0 )\n    V2 =( 1e308, 0 )\n    V3 =( 6, 3 )\n"
                    "    V4 =( 0, 3 )\n",
                    kNoFinitas},
        CasoMedidas{"LadoInfinito",
                    "    V1 =( -1e308, 0 )\n    V2 =( 1e308, 0 )\n    V3 =( 0, 1e-300 )\n",
                    kNoFinitas},
        CasoMedidas{"LadoInfinitoEnVertical",
                    "    V1 =( 0, -1.5e308 )\n    V2 =( 0, 1.5e308 )\n    V3 =( 1e-300, 0 )\n",
                    kNoFinitas},
        // Finite in double precision, but no site lies there and single precision cannot
        // measure it.
        CasoMedidas{"MasAllaDeLaSimple",
                    "    V1 =( 0, 0 )\n    V2 =( 3.5e38, 0 )\n    V3 =( 6, 3 )\n", kFuera},
        CasoMedidas{"LejosEnLasDos",
                    "    V1 =( 0, 0 )\n    V2 =( 1e100, 0 )\n    V3 =( 0, 1e100 )\n", kFuera},
        CasoMedidas{"LejosEnX", "    V1 =( 1e20, 0 )\n    V2 =( 1e20, 6 )\n    V3 =( 1e20, 3 )\n",
                    kFuera},
        CasoMedidas{"LejosEnY", "    V1 =( 0, 0 )\n    V2 =( 6, 0 )\n    V3 =( 6, -1e13 )\n",
                    kFuera},
        CasoMedidas{"JustoFuera",
                    "    V1 =( 0, 0 )\n    V2 =( 100000000.01, 0 )\n    V3 =( 6, 3 )\n", kFuera},
        CasoMedidas{"EnElLimite",
                    "    V1 =( -100000000, -100000000 )\n    V2 =( 100000000, -100000000 )\n"
                    "    V3 =( 100000000, 100000000 )\n",
                    kValidas}),
    kPorNombre);

TEST_F(PruebaModelo, ElVerticeDiezOcupaLasDosColumnas) {
    Poligono p("P");
    Llenar(p, std::vector<Plano2>(10, {7, 7}));
    const std::string texto = Escrito(p);
    // The label is padded to a fixed width, so V10 takes up one of the spaces that follow V9 and
    // the equals signs stay aligned.
    EXPECT_NE(texto.find("\n    V9   =( 7, 7 )\n    V10  =( 7, 7 )\n    ..\n"), std::string::npos);
}

TEST_F(PruebaModelo, SinTresVerticesNoSeEscribeNada) {
    // Below three vertices there is no outline, and not even the header is written.
    for (int n : {0, 1, 2}) {
        Poligono p("P");
        Llenar(p, std::vector<Plano2>(static_cast<std::size_t>(n), {1, 1}));
        EXPECT_EQ(Escrito(p), "") << n;
    }
    Poligono sinNombre("");
    Llenar(sinNombre, kRectangulo);
    // An empty name, unlike a missing vertex, does not stop the writing; the first 13 characters
    // are the whole header line.
    EXPECT_EQ(Escrito(sinNombre).substr(0, 13), "\"\" = POLYGON\n");
}

struct CasoLectura {
    const char* nombre;
    const char* bloque;  // the block of "P" and what follows it in the project
    std::vector<Plano2> vertices;
    std::vector<bool> visibles;
};

class Lectura : public PruebaModeloCon<CasoLectura> {};

TEST_P(Lectura, VerticesYVisibles) {
    Poligono p("P");
    // Seven vertices are there beforehand, so any the reading failed to discard would show up;
    // after SinVertices the outline must be empty.
    p.PonerEntero("nVertices", 7);
    Leer(p, GetParam().bloque);
    EXPECT_EQ(Vertices(p), GetParam().vertices);
    EXPECT_EQ(Visibles(p), GetParam().visibles);
}

// Vertices are taken in the order of their lines and a third coordinate is dropped. The VISIBLE
// list is matched to them by position and may come before them, when their number is not yet
// known. Vertices it does not reach are visible, as all of them are when the list is absent.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Lectura,
    ::testing::Values(
        CasoLectura{"Escrito",
                    "\"P\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 4, 0 )\n"
                    "    V3   =( 4, 3 )\n    ..\n",
                    {{0, 0}, {4, 0}, {4, 3}},
                    {true, true, true}},
        // The numbers behind the V play no part.
        CasoLectura{"NumeradosV1V2V5",
                    "\"P\" = POLYGON\n V1 = ( 1.5, 2 )\n V2 = ( 3, 2 )\n V5 = ( 3, -7.25 )\n ..\n",
                    {{1.5F, 2}, {3, 2}, {3, -7.25F}},
                    {true, true, true}},
        CasoLectura{
            "TerceraCoordenada",
            "\"P\" = POLYGON\n V1 = ( 1, 2, 9 )\n V2 = ( 3, 4, 9 )\n V3 = ( 5, 6, 9 )\n ..\n",
            {{1, 2}, {3, 4}, {5, 6}},
            {true, true, true}},
        CasoLectura{"VisibleDelante",
                    "\"P\" = POLYGON\n VISIBLE = ( 1, 0, 1 )\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n"
                    " V3 = ( 0, 1 )\n ..\n",
                    {{0, 0}, {1, 0}, {0, 1}},
                    {true, false, true}},
        // A list shorter than the outline leaves the rest visible, a longer one is cut.
        CasoLectura{"VisibleCorto",
                    "\"P\" = POLYGON\n VISIBLE = ( 0 )\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n"
                    " V3 = ( 0, 1 )\n ..\n",
                    {{0, 0}, {1, 0}, {0, 1}},
                    {false, true, true}},
        CasoLectura{"VisibleLargo",
                    "\"P\" = POLYGON\n VISIBLE = ( 1, 1, 0, 0, 0 )\n V1 = ( 0, 0 )\n"
                    " V2 = ( 1, 0 )\n V3 = ( 0, 1 )\n ..\n",
                    {{0, 0}, {1, 0}, {0, 1}},
                    {true, true, false}},
        // The next block's vertices are not this one's.
        CasoLectura{"OtroBloqueDetras",
                    "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 1, 0 )\n V3 = ( 0, 1 )\n ..\n"
                    "\"Q\" = POLYGON\n V1 = ( 5, 5 )\n V2 = ( 6, 5 )\n V3 = ( 5, 6 )\n ..\n",
                    {{0, 0}, {1, 0}, {0, 1}},
                    {true, true, true}},
        CasoLectura{"SinVertices", "\"P\" = POLYGON\n ..\n", {}, {}}),
    kPorNombre);

TEST_F(PruebaModelo, EscritoYLeidoDaLosMismosVertices) {
    Poligono original("Planta baja");
    Llenar(original, {{0, 0}, {12.34568F, 0}, {12.34568F, -3.5F}, {0.125F, 7}});
    original.PonerLogicoIndexado("Visible", 1, false);
    const std::string texto = Escrito(original);

    Poligono leido("Planta baja");
    Leer(leido, texto);
    // Exact equality works because the writer gives enough digits for 12.34568F to come back as
    // the same float.
    EXPECT_EQ(Vertices(leido), Vertices(original));
    // Visibility does not travel in the written block. All flags of the original are false, but
    // its text has no VISIBLE line, so the outline read from it has them all true.
    EXPECT_EQ(Visibles(leido), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Escrito(leido), texto);
}

// ---------------------------------------------------------------------------------------------
// Side and vertex under a point.

struct CasoLado {
    const char* nombre;
    std::vector<Plano2> vertices;
    float x;
    float y;
    int lado;
};

class LadoDelContorno : public PruebaModeloCon<CasoLado> {};

TEST_P(LadoDelContorno, LadoBajoElPunto) {
    Poligono p("P");
    Llenar(p, GetParam().vertices);
    EXPECT_EQ(p.ComprobarLados(GetParam().x, GetParam().y), GetParam().lado);
}

// Side 1 runs from (4, 0) to (0, 3), an ordinary slanted side of length 5.
const std::vector<Plano2> kTrianguloInclinado{{0, 0}, {4, 0}, {0, 3}};
// Here the slanted side of length 5 is the closing one, number 2, from (4, 3) back to (0, 0).
const std::vector<Plano2> kTrianguloCierre{{0, 0}, {4, 0}, {4, 3}};

INSTANTIATE_TEST_SUITE_P(
    Tabla, LadoDelContorno,
    ::testing::Values(CasoLado{"NivelDentro", kRectangulo, 2, 0.005F, 0},
                      // A level side allows only 0.01 across it.
                      CasoLado{"NivelFuera", kRectangulo, 2, 0.05F, -1},
                      CasoLado{"Vertical", kRectangulo, 4.05F, 1.5F, 1},
                      CasoLado{"VerticalFuera", kRectangulo, 4.15F, 1.5F, -1},
                      CasoLado{"Superior", kRectangulo, 2, 3.005F, 2},
                      CasoLado{"CierreVertical", kRectangulo, 0.05F, 1.5F, 3},
                      CasoLado{"Centro", kRectangulo, 2, 1.5F, -1},
                      CasoLado{"MasAllaDelExtremo", kRectangulo, 4.5F, 0, -1},
                      CasoLado{"VerticeCompartido", kRectangulo, 4, 0, 0},
                      CasoLado{"Inclinado", kTrianguloInclinado, 2.03F, 1.54F, 1},
                      CasoLado{"CierreInclinado", kTrianguloCierre, 2, 1.5F, 2},
                      // The closing side allows only 0.003.
                      CasoLado{"CierreInclinadoFuera", kTrianguloCierre, 2.03F, 1.46F, -1},
                      CasoLado{"DosVertices", {{0, 0}, {4, 0}}, 2, 0, -1},
                      // A side whose ends coincide holds no point, not even its own end.
                      CasoLado{"LadoSinLongitud", {{0, 0}, {0, 0}, {4, 0}, {4, 3}}, 0, 0, 1}),
    kPorNombre);

TEST_F(PruebaModelo, VerticeBajoElPunto) {
    Poligono p("P");
    Llenar(p, {{0, 0}, {1, 0}, {1.005F, 0}, {1, 1}});
    int indice = 99;
    // The first vertex within reach wins, not the nearest: vertex 1 is 0.004 away and vertex 2
    // only 0.001, yet the answer is 1.
    const Point3* vertice = p.BuscarVerticeCercano(1.004F, 0, indice);
    ASSERT_NE(vertice, nullptr);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(vertice->x, 1.0F);

    // The reach is 0.01 from the vertex, so -0.0101 just misses vertex 0 and -0.0099 just finds
    // it. A miss also resets the index to -1, so a caller cannot go on using the previous one.
    EXPECT_EQ(p.BuscarVerticeCercano(-0.0101F, 0, indice), nullptr);
    EXPECT_EQ(indice, -1);
    EXPECT_NE(p.BuscarVerticeCercano(-0.0099F, 0, indice), nullptr);
    EXPECT_EQ(indice, 0);
}

// ---------------------------------------------------------------------------------------------
// Crossing test and area.

struct CasoForma {
    const char* nombre;
    std::vector<Plano2> vertices;
    int cruce;
    float area;
};

class Forma : public PruebaModeloCon<CasoForma> {};

TEST_P(Forma, CruceYArea) {
    Poligono p("P");
    Llenar(p, GetParam().vertices);
    EXPECT_EQ(p.ComprobarPoligono(), GetParam().cruce);
    // The area comes out positive whichever way the vertices run, and both computations have to
    // give it.
    EXPECT_NEAR(p.ObtenerAreaPoligono(), GetParam().area, 1e-5F);
    EXPECT_NEAR(p.AreaPorVertices(), GetParam().area, 1e-5);
    EXPECT_TRUE(Textos().empty());
}

// The L is a square of side 2 less a corner of side 1, hence 3; it starts at the inner corner,
// which turns the opposite way from the others. In Lazo the sides 0-1 and 2-3 cross at (1, 1), and
// its two halves run in opposite directions, so their areas cancel to 0. Fewer than three vertices
// give no crossing and no area, without any message.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Forma,
    ::testing::Values(
        CasoForma{"Rectangulo", kRectangulo, 0, 12},
        CasoForma{"RectanguloAlReves", {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 0, 12},
        CasoForma{"LConElPrimeroEnLaEsquinaInterior",
                  {{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}},
                  0,
                  3},
        // Vertex 0 in the middle of a straight side: the retrying preparation finds the plane.
        CasoForma{"PrimeroEnMedioDeUnLado", {{2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, 0, 12},
        CasoForma{"Lazo", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 1, 0},
        // An upright side crossing a level one counts.
        CasoForma{"VerticalCruzaNivel", {{0, 1}, {4, 1}, {2, 3}, {2, -1}}, 1, 0},
        CasoForma{"DosVertices", {{0, 0}, {4, 0}}, 0, 0}, CasoForma{"Vacio", {}, 0, 0}),
    kPorNombre);

// ---------------------------------------------------------------------------------------------
// Vertex access and properties.

TEST_F(PruebaModelo, UnVerticeQueNoExisteDaUnMensajeYCero) {
    Poligono p("P");
    Llenar(p, kRectangulo);
    // The index one past the last vertex and a negative one, the two edges of the valid range 0 to
    // 3.
    for (const int i : {4, -1}) {
        float x = 9.0F;
        float y = 9.0F;
        p.ObtenerVertice(i, x, y);
        EXPECT_EQ(x, 0.0F);
        EXPECT_EQ(y, 0.0F);
        EXPECT_EQ(p.XVertice(i), 0.0F);
    }
    // Four calls were given a bad index but only two messages came out, one per round: of the two
    // accessors only one reports, while both answer zero.
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "Se ha solicitado un vértice que no pertenece al poligono ");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_EQ(mensajes_.Llamadas()[0].icono, plataforma::Icono::Ninguno);

    float x = 0.0F;
    float y = 0.0F;
    p.ObtenerVertice(2, x, y);
    EXPECT_EQ(x, 4.0F);
    EXPECT_EQ(y, 3.0F);
    EXPECT_EQ(mensajes_.Llamadas().size(), 2U);
}

TEST_F(PruebaModelo, LosSettersFueraDelContornoNoCambianNada) {
    Poligono p("P");
    Llenar(p, kRectangulo);
    // Index 4 is the first one past the end. The typed "8" is a valid number, so what is refused
    // here is the index alone, and without a message.
    for (const int i : {-1, 4, 100}) {
        p.PonerRealIndexado("X", i, 8);
        p.PonerLogicoIndexado("Visible", i, true);
        p.PonerTextoValidado("Y", i, "8");
    }
    EXPECT_EQ(Vertices(p), kRectangulo);
    EXPECT_EQ(Visibles(p), (std::vector<bool>(4, false)));
    EXPECT_TRUE(Textos().empty());
}

struct CasoTecleado {
    const char* nombre;
    char separador;
    const char* texto;
    float valor;
    bool mensaje;
};

class Tecleado : public PruebaModeloCon<CasoTecleado> {};

TEST_P(Tecleado, CoordenadaTecleada) {
    // The separator has to be in place before the text is handed over, since it decides how "2,5"
    // is read.
    plataforma::PonerSeparadorDecimal(GetParam().separador);
    Poligono p("P");
    Llenar(p, kRectangulo);
    p.PonerTextoValidado("X", 1, GetParam().texto);
    // The vertex had x = 4 beforehand, so a rejected text does not keep the old coordinate: it
    // leaves 0 and one message.
    EXPECT_EQ(p.XVertice(1), GetParam().valor);
    EXPECT_EQ(p.YVertice(1), 0.0F);
    EXPECT_EQ(mensajes_.Llamadas().size(), GetParam().mensaje ? 1U : 0U);
}

// The lower limit is inclusive: -1000000 is stored and -1000001 is refused. Text that is no number
// and a number out of range end the same way.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Tecleado,
    ::testing::Values(CasoTecleado{"Punto", '.', "2.5", 2.5F, false},
                      CasoTecleado{"Coma", ',', "2,5", 2.5F, false},
                      CasoTecleado{"NoEsNumero", '.', "abc", 0.0F, true},
                      CasoTecleado{"SobreElMaximo", '.', "2000000", 0.0F, true},
                      CasoTecleado{"BajoElMinimo", '.', "-1000001", 0.0F, true},
                      CasoTecleado{"ElMinimo", '.', "-1000000", -1000000.0F, false}),
    kPorNombre);

TEST_F(PruebaModelo, TrasUnaCoordenadaRechazadaYBorrarElErrorUnaBuenaNoLoRepite) {
    Poligono p("P");
    Llenar(p, kRectangulo);
    p.PonerTextoValidado("X", 1, "abc");
    EXPECT_TRUE(p.ErrorAcumulado());
    // The error is cleared by hand before the next entry, so the later check shows that a good
    // value does not raise it again.
    p.BorrarErrorAcumulado();
    p.PonerTextoValidado("X", 1, "4");
    EXPECT_FALSE(p.ErrorAcumulado());
    EXPECT_EQ(p.XVertice(1), 4.0F);
}

TEST_F(PruebaModelo, NumeroPuntosConserva) {
    Poligono p("P");
    Llenar(p, kRectangulo);
    p.PonerLogicoIndexado("Visible", 0, true);
    // Growing keeps the existing points and their flags and adds hidden vertices at the origin.
    p.PonerValorTexto("Numero puntos", "6");
    EXPECT_EQ(Vertices(p), (std::vector<Plano2>{{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {0, 0}}));
    EXPECT_EQ(Visibles(p), (std::vector<bool>{true, false, false, false, false, false}));
    // The leading digits count and the rest is ignored, so "2x" means 2, and shrinking keeps the
    // first two points. Text without leading digits and negative numbers both give an empty
    // outline.
    p.PonerValorTexto("Numero puntos", "2x");
    EXPECT_EQ(Vertices(p), (std::vector<Plano2>{{0, 0}, {4, 0}}));
    p.PonerValorTexto("Numero puntos", "abc");
    EXPECT_EQ(p.NumeroVertices(), 0);
    p.PonerValorTexto("Numero puntos", "-3");
    EXPECT_EQ(p.NumeroVertices(), 0);
}

TEST_F(PruebaModelo, NVerticesCeroDejaUnContornoVacioQueVuelveACrecer) {
    Poligono p("P");
    Llenar(p, kRectangulo);
    p.PonerEntero("nVertices", 0);
    EXPECT_EQ(p.NumeroVertices(), 0);
    EXPECT_EQ(Escrito(p), "");
    // The old coordinates do not come back: the three new vertices are all at the origin, not at
    // the rectangle's first corners.
    p.PonerEntero("nVertices", 3);
    EXPECT_EQ(Vertices(p), (std::vector<Plano2>{{0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(PruebaModelo, PropiedadesPorNombre) {
    Poligono p("Salon");
    Llenar(p, kRectangulo);
    EXPECT_EQ(p.ObtenerTipo(), 9);

    int entero = 42;
    p.ObtenerEntero("Numero puntos", entero);
    EXPECT_EQ(entero, 4);
    // Setting "Contorno" has no effect, and asking for it overwrites the 4 held in entero with -1.
    // This differs from ObjetoBase, whose integer getter leaves the variable alone.
    p.PonerEntero("Contorno", 7);
    p.ObtenerEntero("Contorno", entero);
    EXPECT_EQ(entero, -1);
    // Property names are case-sensitive, so the lower-case spelling does not give the count of 4.
    p.ObtenerEntero("numero puntos", entero);
    EXPECT_EQ(entero, -1);

    std::string texto = "sin tocar";
    p.ObtenerTextoPorReferencia("Numero puntos", texto);
    EXPECT_EQ(texto, "4");
    p.ObtenerTextoPorReferencia("Nombre", texto);
    EXPECT_EQ(texto, "Salon");
    // For text an unknown name leaves the variable as it was, so it still holds the answer of the
    // previous call.
    p.ObtenerTextoPorReferencia("Otro", texto);
    EXPECT_EQ(texto, "Salon");

    // The vector is resized to three values per vertex, but only x and y are written: the 9 in the
    // first z slot survives, and the slots added are 0.
    std::vector<float> vector{0, 0, 9};
    p.ObtenerVector("Vertices", vector);
    EXPECT_EQ(vector, (std::vector<float>{0, 0, 9, 4, 0, 0, 4, 3, 0, 0, 3, 0}));

    void* puntero = nullptr;
    p.ObtenerPuntero("Enfriamiento", puntero);
    ASSERT_NE(puntero, nullptr);
    // A void pointer carries no type, so the caller has to know that an int lies behind this name.
    EXPECT_EQ(*static_cast<const int*>(puntero), 3);

    // The single true is replaced, not extended: the result has one false per vertex.
    std::vector<bool> lineas{true};
    p.ObtenerVectorLogico("Lineas contorno", lineas);
    EXPECT_EQ(lineas, (std::vector<bool>(4, false)));
}

TEST_F(PruebaModelo, CopiaSoloLosVertices) {
    Poligono original("A");
    Llenar(original, kRectangulo);
    original.PonerLogicoIndexado("Visible", 2, true);
    Poligono copia("B");
    Llenar(copia, {{9, 9}});
    // The target grows from one vertex to four and keeps its own name. The true flag of vertex 2
    // is not copied.
    copia.CopiarDe(original);
    EXPECT_EQ(Vertices(copia), kRectangulo);
    EXPECT_EQ(copia.ObtenerNombre(), "B");
    EXPECT_EQ(Visibles(copia), (std::vector<bool>(4, false)));

    ObjetoBase otro("C");
    // A source that is not a polygon has no vertices to give, and the outline stays as it was
    // instead of being emptied.
    copia.CopiarDe(otro);
    EXPECT_EQ(Vertices(copia), kRectangulo);
}

TEST_F(PruebaModelo, LaFabricaCreaContornos) {
    // The kinds must be registered before a container is asked to create a child by its type.
    RegistrarTiposComunes();
    Contenedor lista("ListaPoligonos");
    EXPECT_EQ(lista.CrearHijoConNombre("Salon", kTipoPoligono, false), "Salon");
    // The search returns the base type, so the cast is what proves that the factory built a
    // Poligono.
    auto* salon = dynamic_cast<Poligono*>(lista.BuscarPorNombre("Salon"));
    ASSERT_NE(salon, nullptr);
    EXPECT_EQ(salon->NumeroVertices(), 0);
}

}  // namespace
