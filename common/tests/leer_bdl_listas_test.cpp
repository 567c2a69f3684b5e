// Lists: fixed-length and counted number lists, repeat marks, text lists, vertices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"
#include "platform/mensajes.h"

namespace {

using prueba_bdl::FatalMotor;
using prueba_bdl::Lector;
using prueba_bdl::LectorValores;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Feeds short BDL texts to the list and vertex readers of LeerBDL and checks the returned number
// together with the filled vector. Counted readers give the number of entries, fixed-length ones
// give 0 and fill the length asked for, and an absent key gives -1. The variants part mainly on
// repeat marks and on lists without parentheses. Vertices take two steps: ContarVertices gives the
// size, then LeerVertices fills a vector the caller has sized. Counting runs to the end of the
// reader's text, so a polygon inside a project is first cut out with CrearDeObjeto.
constexpr VarianteLector kAmbas[] = {VarianteLector::Aerovia, VarianteLector::Termadex};

// One text read at a fixed length n. A shorter list is padded with its last entry and a longer one
// is cut, so valores has n elements.
struct CasoFija {
    const char* nombre;
    const char* texto;
    int n;
    std::vector<float> valores;
};

// Crosses the table with both variants, so a row states behaviour they share. A leading repeat
// mark, where they differ, has tests of its own.
class ListaFija : public ::testing::TestWithParam<std::tuple<CasoFija, VarianteLector>> {};

TEST_P(ListaFija, GivesExactlyNEntries) {
    const auto& [caso, variante] = GetParam();
    std::vector<float> valores;
    // The result is a status, 0 for success, and not the number of entries that LeerListaReales
    // gives.
    ASSERT_EQ(LectorValores(caso.texto, variante)->LeerListaRealesFija("V ", caso.n, valores), 0);
    EXPECT_THAT(valores, ElementsAreArray(caso.valores));
}

// The first row, traced: 1 is read, &D copies the 1 before it, 3 is read, and the two places left
// take the 3, which gives 1, 1, 3, 3, 3.
const CasoFija kFijas[] = {
    {"RepeatAndTail", "V = ( 1, &D, 3 )\n", 5, {1, 1, 3, 3, 3}},
    {"LowerCaseRepeat", "V = ( 1, &d, 2,\n  3 )\n", 4, {1, 1, 2, 3}},
    {"ShorterThanList", "V = ( 1, 2, 3, 4 )", 2, {1, 2}},
    {"LastAgainstParenthesis", "V = (1,2,3)", 3, {1, 2, 3}},
    {"OneEntryRepeated", "V = ( 0.5 )", 3, {0.5F, 0.5F, 0.5F}},
    // The tail repeats the list's own last entry, never a number of a later key.
    {"StopsAtItsParenthesis", "V = ( 1, 2 )\n  W = ( 7, 8, 9 )\n", 4, {1, 2, 2, 2}},
    {"StopsBeforeLaterCommas", "V = ( 10 ) \n W = 7, 8", 3, {10, 10, 10}},
};

// Seven rows by two variants give fourteen tests. The name joins row and variant because gtest
// wants unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ListaFija,
                         ::testing::Combine(::testing::ValuesIn(kFijas),
                                            ::testing::ValuesIn(kAmbas)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    prueba_bdl::Nombre(std::get<1>(info.param));
                         });

TEST(ListaFija, DaySchedulesReadWithTheirKey) {
    const char* texto =
        "\"D1\" = DAY-SCHEDULE-PD\n  VALUES = ( 15, &D, &D, &D, &D, &D, &D, 20, 21 )\n  ..\n";
    for (const auto variante : kAmbas) {
        std::vector<float> valores;
        // Nine entries are written and ten asked for: 15 and its six marks fill seven places, 20
        // and 21 follow, and the tenth repeats 21.
        ASSERT_EQ(Lector(texto, variante)->LeerListaRealesFija("VALUES", 10, valores), 0);
        EXPECT_THAT(valores, ElementsAre(15, 15, 15, 15, 15, 15, 15, 20, 21, 21));
    }
}

TEST(ListaFija, AbsentKey) {
    for (const auto variante : kAmbas) {
        std::vector<float> valores;
        // The text does hold a list of the right length, but under another key, so the answer must
        // be -1 and not that list.
        EXPECT_EQ(LectorValores("W = ( 1, 2 )", variante)->LeerListaRealesFija("V ", 2, valores),
                  -1);
    }
}

// A mark in first place has no earlier entry to copy, so it reads as 0. The 2 after it is read as
// usual and also pads the third place.
TEST(ListaFija, AeroviaTakesZeroForALeadingRepeatMark) {
    std::vector<float> valores;
    ASSERT_EQ(LectorValores("V = ( &D, 2 )")->LeerListaRealesFija("V", 3, valores), 0);
    EXPECT_THAT(valores, ElementsAre(0, 2, 2));
}

// The expected message names the key that was asked for. A try block is used because EXPECT_THROW
// checks the type of an exception but not its text.
TEST(ListaFija, TermadexEndsTheRunOnALeadingRepeatMark) {
    const auto lector = LectorValores("VALORES = ( &D, 2 )", VarianteLector::Termadex);
    std::vector<float> valores;
    try {
        lector->LeerListaRealesFija("VALORES", 3, valores);
        // Reached only if the call returns; without it the test would pass having checked nothing.
        ADD_FAILURE() << "no fatal error";
    } catch (const FatalMotor& e) {
        EXPECT_STREQ(e.what(), "El schedule VALORES esta mal definido");
    }
}

TEST(ListaFija, TermadexWithoutHookThrowsLectorFatal) {
    OpcionesLector opciones;
    // Only the variant is set, so there is no hook to take the fatal error and the reader throws
    // LectorFatal itself.
    opciones.variante = VarianteLector::Termadex;
    const auto lector = LeerBDL::CrearDeTexto(prueba_bdl::TrasComentario("V = ( &d )"), opciones);
    std::vector<float> valores;
    EXPECT_THROW(lector->LeerListaRealesFija("V", 2, valores), LectorFatal);
}

// The mark touches the closing parenthesis with no blank between. It still copies the 2, and the
// fourth place is padding, hence 2 three times.
TEST(ListaFija, TermadexSeesARepeatMarkAgainstTheParenthesis) {
    std::vector<float> valores;
    ASSERT_EQ(LectorValores("V = ( 1, 2, &D)", VarianteLector::Termadex)
                  ->LeerListaRealesFija("V", 4, valores),
              0);
    EXPECT_THAT(valores, ElementsAre(1, 2, 2, 2));
}

// resultado is the number of entries, or -1 for an absent key. The expected values are held per
// variant because repeat marks read differently.
struct CasoLista {
    const char* nombre;
    const char* texto;
    int resultado;
    std::vector<float> aerovia;
    std::vector<float> termadex;
};

class ListaReales : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaReales, CountsEntriesInsideTheParentheses) {
    const CasoLista& caso = GetParam();
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        std::vector<float> valores;
        EXPECT_EQ(LectorValores(caso.texto, variante)->LeerListaReales("L ", valores),
                  caso.resultado);
        // An absent key leaves no entries to compare, so there only the return value is checked.
        if (caso.resultado > 0) {
            EXPECT_THAT(valores,
                        ElementsAreArray(variante == VarianteLector::Aerovia ? caso.aerovia
                                                                             : caso.termadex));
        }
    }
}

// Places decide the count, not readable numbers: in the last row inf, NAN, 1e39 and 0x10 each take
// a place and stay 0, so six are counted and the 6 still lands at index 5. 1e39 is above the
// largest float, about 3.4e38. The variants are looped inside the test, so the test name needs
// only the row.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListaReales,
    ::testing::Values(CasoLista{"TwoEntries", "L = ( 2.5, 4 )\n", 2, {2.5F, 4}, {2.5F, 4}},
                      CasoLista{"Compact", "L = (1,2,3)", 3, {1, 2, 3}, {1, 2, 3}},
                      CasoLista{"AcrossLines", "L = ( 1,\r\n  2 )\r\n", 2, {1, 2}, {1, 2}},
                      // The engine marks a repeat with -1 instead of repeating.
                      CasoLista{"RepeatMark", "L = ( 1, &D, 3 )", 3, {1, 1, 3}, {1, -1, 3}},
                      CasoLista{"LeadingRepeatMark", "L = ( &d, 2 )", 2, {0, 2}, {-1, 2}},
                      // A one-entry list has one entry, whatever commas follow later in the text.
                      CasoLista{
                          "OneEntryThenAnotherList", "L = ( 5 )\n  M = ( 1, 2 )\n", 1, {5}, {5}},
                      CasoLista{"AbsentKey", "M = ( 1, 2 )", -1, {}, {}},
                      // Entries that are not numbers keep the zero they start with.
                      CasoLista{"InfinityNanAndOverflow",
                                "L = ( 1, inf, NAN, 1e39, 0x10, 6 )",
                                6,
                                {1, 0, 0, 0, 0, 6},
                                {1, 0, 0, 0, 0, 6}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// With no comma and no number the count is still 1, so a result of 1 does not prove that a number
// was written.
TEST(ListaReales, AnEmptyListCountsOneEntry) {
    for (const auto variante : kAmbas) {
        std::vector<float> valores;
        EXPECT_EQ(LectorValores("L = ( )", variante)->LeerListaReales("L", valores), 1);
        EXPECT_EQ(valores.size(), 1U);
    }
}

// Marks work in either case: 4, &D, &d, 7 reads 4, 4, 4, 7. The next read shrinks the same vector
// to two entries, so a successful read replaces what was there.
TEST(ListaEnteros, RepeatMarksAndCount) {
    std::vector<int> valores;
    ASSERT_EQ(LectorValores("A = ( 4, &D, &d, 7 )\n  B = ( 9 )\n")->LeerListaEnteros("A", valores),
              4);
    EXPECT_THAT(valores, ElementsAre(4, 4, 4, 7));
    ASSERT_EQ(LectorValores("A = ( 1, 2 )\n  B = ( 3, 4 )\n")->LeerListaEnteros("A", valores), 2);
    EXPECT_THAT(valores, ElementsAre(1, 2));
    EXPECT_EQ(LectorValores("B = ( 1 )")->LeerListaEnteros("A", valores), -1);
}

// For integers a leading mark is refused with 0 entries and one message, whereas the real lists of
// Aerovia take a 0 and go on.
TEST(ListaEnteros, LeadingRepeatMarkIsRefusedWithAMessage) {
    plataforma::MensajesRegistrados mensajes;
    OpcionesLector opciones;
    // The options carry a plain pointer, used when the list is read, so the recorder has to
    // outlive the reader. It is declared first and therefore destroyed last.
    opciones.mensajes = &mensajes;
    const auto lector =
        LeerBDL::CrearDeTexto(prueba_bdl::TrasComentario("MONTH = ( &D, 12 )"), opciones);
    std::vector<int> valores;
    EXPECT_EQ(lector->LeerListaEnteros("MONTH", valores), 0);
    // The size is asserted first because the next two lines index the record.
    ASSERT_EQ(mensajes.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes.Llamadas()[0].texto, "El schedule está mal definido");
    EXPECT_EQ(mensajes.Llamadas()[0].titulo, "Error");

    // Without a message service the refusal is silent.
    EXPECT_EQ(LectorValores("MONTH = ( &D, 12 )")->LeerListaEnteros("MONTH", valores), 0);
}

// Entries keep their quotes and the result is their number. The comma in "a,b" belongs to the name
// and does not split it, and the list of Z, beyond the closing parenthesis, is not taken in.
TEST(ListaTextos, QuotedEntriesUpToTheClosingParenthesis) {
    struct Caso {
        const char* texto;
        std::vector<std::string> valores;
    };
    const Caso casos[] = {
        {"W = ( \"d1\", \"d2\" )\n", {"\"d1\"", "\"d2\""}},
        {"W = (\"a\",\"b\",\"c\")", {"\"a\"", "\"b\"", "\"c\""}},
        {"W = ( \"solo\" )\n  Z = ( \"no\" )\n", {"\"solo\""}},
        {"W = ( \"MURO X\", \"a,b\" )\n  Z = ( \"no\" )\n", {"\"MURO X\"", "\"a,b\""}},
        {"W = ( \"a\",\r\n  \"b\" )\r\n", {"\"a\"", "\"b\""}},
    };
    for (const auto variante : kAmbas) {
        for (const Caso& caso : casos) {
            std::vector<std::string> valores;
            EXPECT_EQ(LectorValores(caso.texto, variante)->LeerListaTextos("W", valores),
                      static_cast<int>(caso.valores.size()))
                << caso.texto;
            EXPECT_EQ(valores, caso.valores) << caso.texto;
        }
        std::vector<std::string> valores;
        EXPECT_EQ(LectorValores("Z = ( \"a\" )", variante)->LeerListaTextos("W", valores), -1);
    }
}

// L gives 3 and M gives 2 from the same reader, so reading one key does not disturb the search for
// the next, and the vector shrinks to fit.
TEST(ListaContada, TermadexReadsEveryEntryWithoutRepeatMarks) {
    std::vector<float> valores;
    auto lector = LectorValores("L = ( 1.5, 2, 3 )\n  M = ( 4, 5 )\n", VarianteLector::Termadex);
    ASSERT_EQ(lector->LeerListaRealesContada("L", valores), 3);
    EXPECT_THAT(valores, ElementsAre(1.5F, 2, 3));
    ASSERT_EQ(lector->LeerListaRealesContada("M", valores), 2);
    EXPECT_THAT(valores, ElementsAre(4, 5));

    // One entry followed by a list that has a comma: the count must stay 1 and not pick up the
    // comma of M.
    lector = LectorValores("L = ( 5 )\n  M = ( 1, 2 )\n", VarianteLector::Termadex);
    ASSERT_EQ(lector->LeerListaRealesContada("L", valores), 1);
    EXPECT_THAT(valores, ElementsAre(5));
    EXPECT_EQ(lector->LeerListaRealesContada("N", valores), -1);
}

// A list is its key's own value. Written without parentheses, the desktop program's build reads
// no list (kNoEsNumero, the values as they were), never the next key's; the engine's build reads
// on to the next "(", as it always has. A list that opens on the next line is the key's own.
TEST(ListaSinParentesis, NuncaEsLaListaDeLaClaveSiguiente) {
    // Both spellings of the equals sign go through the same checks, as the result must not depend
    // on the blanks around it.
    for (const char* igual : {" = ", "="}) {
        SCOPED_TRACE(igual);
        const std::string numeros = std::string("L") + igual + "0.5, 0.5\n  M = ( 9, 9 )\n";
        const std::string textos = std::string("W") + igual + "\"a\", \"b\"\n  Z = ( \"no\" )\n";
        const auto aerovia = LectorValores(numeros);
        // The 7 is a marker: three refused reads in a row must leave it alone, so the vector is
        // neither cleared nor resized.
        std::vector<float> reales{7};
        EXPECT_EQ(aerovia->LeerListaReales("L", reales), LeerBDL::kNoEsNumero);
        EXPECT_EQ(aerovia->LeerListaRealesFija("L", 3, reales), LeerBDL::kNoEsNumero);
        EXPECT_EQ(aerovia->LeerListaRealesContada("L", reales), LeerBDL::kNoEsNumero);
        EXPECT_THAT(reales, ElementsAre(7));
        std::vector<int> enteros{7};
        EXPECT_EQ(aerovia->LeerListaEnteros("L", enteros), LeerBDL::kNoEsNumero);
        EXPECT_THAT(enteros, ElementsAre(7));
        std::vector<std::string> nombres{"x"};
        EXPECT_EQ(LectorValores(textos)->LeerListaTextos("W", nombres), LeerBDL::kNoEsNumero);
        EXPECT_THAT(nombres, ElementsAre("x"));

        // The same text in the other variant: the search runs on from L to the parenthesis of M,
        // so the markers are replaced by the two nines.
        const auto termadex = LectorValores(numeros, VarianteLector::Termadex);
        EXPECT_EQ(termadex->LeerListaReales("L", reales), 2);
        EXPECT_THAT(reales, ElementsAre(9, 9));
        EXPECT_EQ(termadex->LeerListaEnteros("L", enteros), 2);
        EXPECT_THAT(enteros, ElementsAre(9, 9));
        EXPECT_EQ(LectorValores(textos, VarianteLector::Termadex)->LeerListaTextos("W", nombres),
                  1);
        EXPECT_THAT(nombres, ElementsAre("\"no\""));

        // A line break between the equals sign and the parenthesis is not a missing parenthesis:
        // both variants read 1, 2 and leave the 9 of M out.
        for (const auto variante : kAmbas) {
            EXPECT_EQ(
                LectorValores(std::string("L") + igual + "\n  ( 1, 2 )\n  M = ( 9 )\n", variante)
                    ->LeerListaReales("L", reales),
                2);
            EXPECT_THAT(reales, ElementsAre(1, 2));
        }
    }
}

// No two corners of this 5.5 by 4.25 rectangle are equal, so a skipped or swapped vertex changes
// the result.
const char* const kPoligono =
    "\"E1_Poligono\" = POLYGON\n"
    "  V1 = ( 0, 0 )\n"
    "  V2 = ( 5.5, 0 )\n"
    "  V3 = ( 5.5, 4.25 )\n"
    "  V4 = ( 0, 4.25 )\n"
    "  ..\n";

TEST(Vertices, CountAndReadFromV1) {
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kPoligono, variante);
        ASSERT_EQ(lector->ContarVertices(), 4);
        std::vector<VerticeBDL> puntos(4);
        lector->LeerVertices(puntos, 4);
        ASSERT_EQ(puntos.size(), 4U);
        // Exact comparison works because 5.5 and 4.25 are sums of powers of two, which a float
        // holds without rounding.
        const float esperados[4][2] = {{0, 0}, {5.5F, 0}, {5.5F, 4.25F}, {0, 4.25F}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(puntos[i].x, esperados[i][0]) << i;
            EXPECT_EQ(puntos[i].y, esperados[i][1]) << i;
        }
    }
}

// The list of L lies before V1 and is left out; V1, V2 and W make 3. With no V1 the count is 0,
// even though a list is there.
TEST(Vertices, CountIsEveryParenthesisAfterTheFirstV1) {
    // Not only vertex lines: callers count inside a cut polygon.
    EXPECT_EQ(LectorValores("L = ( 9 )\n  V1 = ( 0, 0 )\n  V2 = ( 1, 1 )\n  ..\n  W = ( 2 )\n")
                  ->ContarVertices(),
              3);
    EXPECT_EQ(LectorValores("L = ( 1, 2 )")->ContarVertices(), 0);
}

TEST(Vertices, ACoordinateThatIsNotANumberKeepsItsValue) {
    // The points start at 7 so that an untouched coordinate can be seen: inf leaves x of the first
    // point, and 1e39, too big for a float, leaves y of the second. The other number of each pair
    // is still read.
    std::vector<VerticeBDL> puntos(2, VerticeBDL{7.0F, 7.0F});
    LectorValores("V1 = ( inf, 1 )\n  V2 = ( 2, 1e39 )\n")->LeerVertices(puntos, 2);
    EXPECT_EQ(puntos[0].x, 7.0F);
    EXPECT_EQ(puntos[0].y, 1.0F);
    EXPECT_EQ(puntos[1].x, 2.0F);
    EXPECT_EQ(puntos[1].y, 7.0F);
}

// Blanks and line breaks around a number carry no meaning, so V2, spread over three lines with a
// blank before its comma, still gives 3 and 4.75.
TEST(Vertices, CompactAndMultilineLists) {
    const auto lector = LectorValores("V1 = (1.5,-2)\n  V2 = (\n  3 ,\n  4.75 )\n");
    ASSERT_EQ(lector->ContarVertices(), 2);
    std::vector<VerticeBDL> puntos(2);
    lector->LeerVertices(puntos, 2);
    EXPECT_EQ(puntos[0].x, 1.5F);
    EXPECT_EQ(puntos[0].y, -2.0F);
    EXPECT_EQ(puntos[1].x, 3.0F);
    EXPECT_EQ(puntos[1].y, 4.75F);
}

// A row varies only what surrounds the vertices, the name and the comment lines; the four corners
// are fixed in Cortado.
struct CasoContorno {
    const char* nombre;
    const char* cabecera;    // the polygon's quoted name
    const char* comentario;  // a line after the header ("" for none)
    const char* entre;       // a line between V2 and V3 ("" for none)
};

class ContornoEscrito : public ::testing::TestWithParam<std::tuple<CasoContorno, VarianteLector>> {
  protected:
    // A 5 x 4 rectangle under the case's name and comments, cut out of a project as both
    // programs cut it.
    static std::unique_ptr<LeerBDL> Cortado(const CasoContorno& c, VarianteLector variante) {
        // Another polygon of three vertices stands in front, with coordinates of 9 and 8, so a cut
        // that began there would give other corners and another count.
        const std::string texto = std::string(
                                      "$ proyecto\n\"Otro\" = POLYGON\n  V1 = ( 9, 9 )\n"
                                      "  V2 = ( 9, 8 )\n  V3 = ( 8, 8 )\n  ..\n") +
                                  c.cabecera + " = POLYGON\n" + c.comentario +
                                  "  V1 = ( 0, 0 )\n  V2 = ( 5, 0 )\n" + c.entre +
                                  "  V3 = ( 5, 4 )\n  V4 = ( 0, 4 )\n  ..\n";
        // The project reader ends with this method, so the block that is returned has to stay
        // readable without it.
        const auto proyecto = Lector(texto, variante);
        bool encontrado = false;
        auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "POLYGON", c.cabecera, encontrado);
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile
        // in a method that returns one.
        EXPECT_TRUE(encontrado) << texto;
        return bloque;
    }
};

// The vertices start at the V1 key: "V1" and "(" in the polygon's name or in a comment line are
// never a vertex, so each case reads as its clean twin, the same four corners.
TEST_P(ContornoEscrito, SoloLosVerticesEscritos) {
    const auto& [caso, variante] = GetParam();
    const auto bloque = Cortado(caso, variante);
    // The twin goes through the same cut, so a difference between the two can come only from the
    // name or the comments.
    const auto gemelo = Cortado({"Limpio", "\"P\"", "", ""}, variante);
    // Any further parenthesis taken as a vertex, such as the one in "V1 (copia)", would make this
    // 5.
    ASSERT_EQ(bloque->ContarVertices(), 4) << prueba_bdl::Texto(*bloque);
    EXPECT_EQ(gemelo->ContarVertices(), 4);
    std::vector<VerticeBDLExacto> puntos(4);
    std::vector<VerticeBDLExacto> delGemelo(4);
    bloque->LeerVertices(puntos, 4);
    gemelo->LeerVertices(delGemelo, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(puntos[i].x, delGemelo[i].x) << i;
        EXPECT_EQ(puntos[i].y, delGemelo[i].y) << i;
    }
    // Fixed numbers for one corner, because two readings that were wrong in the same way would
    // still agree with each other.
    EXPECT_EQ(delGemelo[2].x, 5.0);
    EXPECT_EQ(delGemelo[2].y, 4.0);
}

// Eight rows by two variants. In ComentarioSangrado the text after the dollar sign is shaped just
// like a vertex line; taking it would put the first corner at 7, 7 instead of 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ContornoEscrito,
    ::testing::Combine(
        ::testing::Values(
            CasoContorno{"Limpio", "\"P\"", "", ""},
            CasoContorno{"ComentarioTrasCabecera", "\"P\"", "$ V1 es la esquina (suroeste)\n", ""},
            CasoContorno{"ComentarioSangrado", "\"P\"", "\t $ V1 = ( 7, 7 )\n", ""},
            CasoContorno{"ComentarioEntreVertices", "\"P\"", "", "  $ V3 (la esquina), 7\n"},
            CasoContorno{"NombreConV1", "\"P-Cocina V1 (b)\"", "", ""},
            CasoContorno{"NombreTrasGuion", "\"Cocina-V1 (A)\"", "", ""},
            CasoContorno{"NombreEmpiezaPorV1", "\"V1 (copia)\"", "", ""},
            CasoContorno{"ComentariosConTabuladores", "\"V1 (copia)\"", "$ (x)\n",
                         "\t$\t( 1, 1 )\n"}),
        ::testing::ValuesIn(kAmbas)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nombre) + "_" +
               prueba_bdl::Nombre(std::get<1>(info.param));
    });

// V1 as the value of X is not the key, or its parenthesis would raise the count to 3. The real key
// stands between tabs, which serve as blanks.
TEST(Vertices, ElV1DeUnaClaveEnteraConTabuladores) {
    for (const auto variante : kAmbas) {
        const auto lector =
            LectorValores("X = V1 (nada)\n\tV1\t=\t( 1, 2 )\n  V2 = ( 3, 4 )\n", variante);
        ASSERT_EQ(lector->ContarVertices(), 2) << prueba_bdl::Nombre(variante);
        std::vector<VerticeBDL> puntos(2);
        lector->LeerVertices(puntos, 2);
        EXPECT_EQ(puntos[0].x, 1.0F);
        EXPECT_EQ(puntos[1].y, 4.0F);
    }
}

// Here x and y do not hold one axis each: x takes the numbers of the key asked for and y those of
// the next vertex. For V2 that is (5.5, 0) and (5.5, 4.25), the two ends of one side. The 2 is how
// many numbers are read from each list.
TEST(Coordenadas, TermadexReadsTheKeysListAndTheNext) {
    const auto lector = Lector(kPoligono, VarianteLector::Termadex);
    std::vector<float> x;
    std::vector<float> y;
    ASSERT_EQ(lector->LeerCoordenadas("V2", 2, x, y), 0);
    EXPECT_THAT(x, ElementsAre(5.5F, 0));
    EXPECT_THAT(y, ElementsAre(5.5F, 4.25F));
    // The last vertex closes on V1.
    ASSERT_EQ(lector->LeerCoordenadas("V4", 2, x, y), 0);
    EXPECT_THAT(x, ElementsAre(0, 4.25F));
    EXPECT_THAT(y, ElementsAre(0, 0));
    EXPECT_EQ(lector->LeerCoordenadas("V9", 2, x, y), -1);
}

// In site coordinates the double reading keeps the centimetres the float one rounds to 0.5 m.
TEST(Coordenadas, DoubleReadingKeepsSiteCoordinates) {
    // With three vertices V3 is the last one, so its second list wraps round to V1.
    const auto lector = Lector(
        "\"P\" = POLYGON\n   V1 = ( 440127.5, 4474311.76 )\n   V2 = ( 440133.5, 4474311.76 )\n"
        "   V3 = ( 440133.5, 4474317.74 )\n   ..\n",
        VarianteLector::Termadex);
    std::vector<double> x;
    std::vector<double> y;
    ASSERT_EQ(lector->LeerCoordenadas("V2", 2, x, y), 0);
    EXPECT_THAT(x, ElementsAre(440133.5, 4474311.76));
    EXPECT_THAT(y, ElementsAre(440133.5, 4474317.74));
    ASSERT_EQ(lector->LeerCoordenadas("V3", 2, x, y), 0);
    EXPECT_THAT(y, ElementsAre(440127.5, 4474311.76));
    EXPECT_EQ(lector->LeerCoordenadas("V9", 2, x, y), -1);
    // V2 is read again because the reading of V3 has replaced x and y.
    ASSERT_EQ(lector->LeerCoordenadas("V2", 2, x, y), 0);
    // Between 2^22 and 2^23 floats lie 0.5 apart, so 4474317.74 and 4474311.76 become 4474317.5
    // and 4474312, and the side of 5.98 shrinks to 5.5. Doubles lie about 1e-9 apart there, hence
    // the tolerance.
    EXPECT_NEAR(y[1] - x[1], 5.98, 1e-9);  // 5.5 in single precision
}

// Lists cut short: the reader reads to the end of the text or stops, and never makes numbers up.
TEST(ListasSinCerrar, ReadOnlyWhatIsThere) {
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        const auto lector = LectorValores("L = ( 1, 2, 3", variante);
        std::vector<float> reales;
        const int n = lector->LeerListaReales("L", reales);
        // Only an upper limit is set, as a reader may give up on an unclosed list; the entries it
        // does give must be right.
        ASSERT_LE(n, 3);
        // The second condition keeps the index inside the vector whatever count came back, and a
        // negative count skips the loop.
        for (int i = 0; i < n && i < static_cast<int>(reales.size()); ++i) {
            EXPECT_EQ(reales[i], static_cast<float>(i + 1));
        }
        // The fixed length is still met: the end of the text ends the list, and the last entry, 3,
        // fills the two places left.
        ASSERT_EQ(lector->LeerListaRealesFija("L", 5, reales), 0);
        ASSERT_EQ(reales.size(), 5U);
        EXPECT_THAT(reales, ElementsAre(1, 2, 3, 3, 3));

        std::vector<int> enteros;
        EXPECT_LE(lector->LeerListaEnteros("L", enteros), 3);
        std::vector<std::string> textos;
        // The second name has no closing quote, so it may be counted or not. The first is complete
        // and must be exact if anything is returned.
        const int t = LectorValores("W = ( \"a\", \"b", variante)->LeerListaTextos("W", textos);
        EXPECT_LE(t, 2);
        if (t >= 1) {
            EXPECT_EQ(textos[0], "\"a\"");
        }
        // No parenthesis at all after the key.
        EXPECT_LE(LectorValores("L = 5", variante)->LeerListaReales("L", reales), 1);
        EXPECT_LE(LectorValores("W = \"a\"", variante)->LeerListaTextos("W", textos), 1);
        // An open parenthesis counts as a vertex even when nothing closes it. Its y is missing, so
        // only x is checked below.
        EXPECT_EQ(LectorValores("V1 = ( 4", variante)->ContarVertices(), 1);
        std::vector<VerticeBDL> puntos(1);
        LectorValores("V1 = ( 4", variante)->LeerVertices(puntos, 1);
        EXPECT_EQ(puntos[0].x, 4.0F);
    }
}

}  // namespace
