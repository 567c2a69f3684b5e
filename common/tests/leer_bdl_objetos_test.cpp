// Headers, object walks, ranges and cuts.

#include <gtest/gtest.h>

#include <string>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"

namespace {

using prueba_bdl::Lector;
using prueba_bdl::Texto;

// Finds objects in BDL texts by the shape of their header and checks the names, positions and
// counts that come back. BuscarObjeto and its relatives turn a keyword and a name into a range
// from inicio to fin, where npos stands for the end of the text. ContarObjetosHasta counts headers
// inside such a range, and a walk begun with PonerCursor(inicio) names them. The walk moves a
// cursor kept in the reader and is given no end, so the count has to limit it. CrearDeObjeto
// instead cuts one object out as a reader of its own.
constexpr VarianteLector kAmbas[] = {VarianteLector::Aerovia, VarianteLector::Termadex};

// P1 is followed by the spaces E1 and E2, and P2 by E3. Decoys lie between: FLOOR in a comment, a
// quoted value followed by = SPACE, and SPACE-CONDITIONS, which begins like SPACE.
const char* const kPlantas =
    "\"P1\" = FLOOR\n"
    "  Z = 0\n"
    "  ..\n"
    "\"E1\" = SPACE\n"
    "  HEIGHT = 2.5\n"
    "  ..\n"
    "$ la FLOOR siguiente\n"
    "\"E2\" = SPACE\n"
    "  SHAPE = \"FLOOR\" = SPACE\n"
    "  ..\n"
    "\"C1\" = SPACE-CONDITIONS\n"
    "  ..\n"
    "\"P2\" = FLOOR\n"
    "  Z = 3\n"
    "  ..\n"
    "\"E3\" = SPACE\n"
    "  ..\n";

// Position of a text in the loaded form of a source text.
std::size_t Posicion(const LeerBDL& lector, const std::string& que) {
    // Gives the first occurrence, so a text that appears more than once needs its context, such as
    // "P2" together with its keyword. Loading folds blanks, so offsets counted in the source text
    // need not hold.
    return lector.Contenido()->find(que);
}

TEST(Cabeceras, CountedByTheirShape) {
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kPlantas, variante);
        // The line end after FLOOR serves as the blank of the keyword. The FLOOR in the comment
        // has no quoted name and equals sign before it, so 2 and not 3.
        EXPECT_EQ(lector->ContarClave("FLOOR "), 2);
        // The quoted value shaped like a header counts as one: only the shape is examined.
        EXPECT_EQ(lector->ContarClave("SPACE "), 4);
        EXPECT_EQ(lector->ContarClave("SPACE-CONDITIONS "), 1);
        // CONDITIONS does occur in the text, but behind a hyphen, as the tail of a longer keyword.
        EXPECT_EQ(lector->ContarClave("CONDITIONS "), 0);
        EXPECT_EQ(lector->ContarClave("floor "), 0);
        EXPECT_EQ(lector->ContarClave("WINDOW "), 0);
    }
}

TEST(Cabeceras, KeywordWithoutTrailingBlankAlsoCountsLongerKeywords) {
    const auto lector = Lector(kPlantas);
    // Without the blank the keyword matches as a prefix: the four SPACE headers and the
    // SPACE-CONDITIONS of C1 make 5.
    EXPECT_EQ(lector->ContarClave("SPACE"), 5);
}

// cuenta is the number of headers found when the keyword is asked for with its trailing blank.
struct CasoForma {
    const char* texto;
    int cuenta;
};

TEST(Cabeceras, ShapeTable) {
    // Counting back from the keyword, the shape is a blank at 1, an equals sign at 2, any
    // character at 3 and a quote at 4. In "E1"= SPACE the quote stands at 3 and the header is
    // missed; in "E1"x= SPACE it stands at 4 and the header counts.
    const CasoForma casos[] = {
        {"\"E1\" = SPACE \n", 1},
        {"\"E1\"x= SPACE \n", 1},   // the character before "=" is not examined
        {"\"E1\" =  SPACE \n", 1},  // folded to one blank
        {"\"E1\"= SPACE \n", 0},    // quote three characters before
        {"\"E1\" =SPACE \n", 0},    // no blank before the keyword
        {"E1 = SPACE \n", 0},       // no quote
        {"X = WEEK-SPACE \n", 0},   // inside a longer keyword
        {"SET-DEFAULT FOR SPACE \n", 0},
        {"\"E1\" = SPACE\r\n\"E2\" = SPACE\r\n", 2},
        {"\"E1\" = SPACE", 0},  // no blank after: not the keyword "SPACE "
    };
    for (const CasoForma& caso : casos) {
        EXPECT_EQ(Lector(caso.texto)->ContarClave("SPACE "), caso.cuenta) << caso.texto;
    }
}

TEST(SiguienteObjeto, WalksTheHeadersInTextOrder) {
    const auto lector = Lector(kPlantas);
    lector->Rebobinar();
    EXPECT_EQ(lector->SiguienteObjeto("FLOOR "), "P1");
    // The cursor stays one past the first letter of the keyword. Left on that letter, it would
    // make the next search find the same header again.
    EXPECT_EQ(lector->ObtenerCursor(), Posicion(*lector, "FLOOR") + 1);
    EXPECT_EQ(lector->SiguienteObjeto("FLOOR "), "P2");
    // FLOOR begins 7 characters after the opening quote of "P2", so 8 is one past its first
    // letter.
    EXPECT_EQ(lector->ObtenerCursor(), Posicion(*lector, "\"P2\" = FLOOR") + 8);
    // An empty name marks the end of the walk.
    EXPECT_EQ(lector->SiguienteObjeto("FLOOR "), "");
}

TEST(SiguienteObjeto, TermadexAnswersTheNameInQuotes) {
    const auto lector = Lector(kPlantas, VarianteLector::Termadex);
    lector->Rebobinar();
    EXPECT_EQ(lector->SiguienteObjeto("SPACE "), "\"E1\"");
    EXPECT_EQ(lector->SiguienteObjeto("SPACE "), "\"E2\"");
    // The value of SHAPE is followed by = SPACE, so the walk meets it as an object named FLOOR, in
    // step with the count of 4 for this text.
    EXPECT_EQ(lector->SiguienteObjeto("SPACE "), "\"FLOOR\"");
    EXPECT_EQ(lector->SiguienteObjeto("SPACE "), "\"E3\"");
}

TEST(SiguienteObjeto, NamesWithBlanksAndCodePageBytes) {
    // F3 is a single byte above ASCII and not valid UTF-8 before an n, so it must pass through
    // unconverted. The n is no hex digit, so the escape ends where it should.
    const auto lector = Lector("\"MURO X 1\" = EXTERIOR-WALL\n..\n\"Sal\xF3n\" = EXTERIOR-WALL\n");
    lector->Rebobinar();
    EXPECT_EQ(lector->SiguienteObjeto("EXTERIOR-WALL "), "MURO X 1");
    EXPECT_EQ(lector->SiguienteObjeto("EXTERIOR-WALL "), "Sal\xF3n");
}

// The end is told by the return value, and the caller's name stays at P2, where SiguienteObjeto
// would answer an empty name.
TEST(SiguienteNombreObjeto, LeavesTheNameAsItWasAtTheEnd) {
    const auto lector = Lector(kPlantas);
    lector->Rebobinar();
    std::string nombre = "previo";
    EXPECT_TRUE(lector->SiguienteNombreObjeto("FLOOR ", nombre));
    EXPECT_EQ(nombre, "P1");
    EXPECT_TRUE(lector->SiguienteNombreObjeto("FLOOR ", nombre));
    EXPECT_EQ(nombre, "P2");
    EXPECT_FALSE(lector->SiguienteNombreObjeto("FLOOR ", nombre));
    EXPECT_EQ(nombre, "P2");
}

// A header belongs to the walk when its keyword lies at or after the cursor; its name may lie
// before it.
TEST(SiguienteNombreObjeto, StartsAtTheCursor) {
    const auto lector = Lector(kPlantas);
    std::string nombre;
    lector->PonerCursor(Posicion(*lector, "\"E3\""));
    EXPECT_TRUE(lector->SiguienteNombreObjeto("SPACE ", nombre));
    EXPECT_EQ(nombre, "E3");
    // A cursor on the keyword itself still finds that header.
    lector->PonerCursor(Posicion(*lector, "FLOOR"));
    EXPECT_TRUE(lector->SiguienteNombreObjeto("FLOOR ", nombre));
    EXPECT_EQ(nombre, "P1");
}

TEST(BuscarObjeto, RangeFromTheNameToTheNextHeaderOfTheKeyword) {
    const auto lector = Lector(kPlantas);
    std::size_t inicio = 0;
    std::size_t fin = 0;
    ASSERT_TRUE(lector->BuscarObjeto("FLOOR", "P1", inicio, fin));
    // inicio is the first letter of the name, just after the opening quote. fin is the first
    // letter of the next FLOOR keyword, so the range also takes in the quoted name of P2.
    EXPECT_EQ(inicio, Posicion(*lector, "P1\""));
    // The comment and the quoted value holding FLOOR are passed over.
    EXPECT_EQ(fin, Posicion(*lector, "\"P2\" = FLOOR") + 7);
    // E1, E2 and the quoted value make 3; E3 comes after fin.
    EXPECT_EQ(lector->ContarObjetosHasta(inicio, fin, "SPACE "), 3);

    ASSERT_TRUE(lector->BuscarObjeto("FLOOR", "P2", inicio, fin));
    EXPECT_EQ(inicio, Posicion(*lector, "P2\""));
    // No FLOOR header follows P2, so its range has no end but that of the text.
    EXPECT_EQ(fin, LeerBDL::npos);
    EXPECT_EQ(lector->ContarObjetosHasta(inicio, fin, "SPACE "), 1);

    EXPECT_FALSE(lector->BuscarObjeto("FLOOR", "P3", inicio, fin));
    // P1 exists, but as a FLOOR: name and keyword have to match in the same header.
    EXPECT_FALSE(lector->BuscarObjeto("SPACE", "P1", inicio, fin));
}

TEST(BuscarObjeto, SpacesOfAFloorAreReadInOrderFromItsStart) {
    const auto lector = Lector(kPlantas);
    std::size_t inicio = 0;
    std::size_t fin = 0;
    ASSERT_TRUE(lector->BuscarObjeto("FLOOR", "P1", inicio, fin));
    // The cursor starts inside the header of P1, but the walk asks for SPACE, so the first name it
    // gives is E1.
    lector->PonerCursor(inicio);
    std::string nombre;
    ASSERT_TRUE(lector->SiguienteNombreObjeto("SPACE ", nombre));
    EXPECT_EQ(nombre, "E1");
    ASSERT_TRUE(lector->SiguienteNombreObjeto("SPACE ", nombre));
    EXPECT_EQ(nombre, "E2");
}

TEST(ContarObjetosHasta, CountsHeadersBetweenTwoPositions) {
    const auto lector = Lector(kPlantas);
    const std::size_t e2 = Posicion(*lector, "\"E2\"");
    const std::size_t p2 = Posicion(*lector, "\"P2\"");
    EXPECT_EQ(lector->ContarObjetosHasta(0, LeerBDL::npos, "SPACE "), 4);
    EXPECT_EQ(lector->ContarObjetosHasta(0, e2, "SPACE "), 1);
    // E2 itself and the quoted value inside it make 2, as the header at the start of the range
    // belongs to it.
    EXPECT_EQ(lector->ContarObjetosHasta(e2, p2, "SPACE "), 2);
    EXPECT_EQ(lector->ContarObjetosHasta(p2, LeerBDL::npos, "SPACE "), 1);
    // Equal ends make an empty range, even with a header right at that position.
    EXPECT_EQ(lector->ContarObjetosHasta(p2, p2, "SPACE "), 0);
}

// A window belongs to the wall it follows, with nothing in its text to name that wall, so it can
// only be found by position. W1 has V1 and V2, W2 has V3, R1 has V4, I1 has none and W3 has V5.
// The comment with EXTERIOR-WALL stands between V1 and V2 and must not end the range of W1.
const char* const kMuros =
    "\"E1\" = SPACE\n"
    "  ..\n"
    "\"W1\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V1\" = WINDOW\n"
    "  ..\n"
    "$ EXTERIOR-WALL sin huecos debajo\n"
    "\"V2\" = WINDOW\n"
    "  ..\n"
    "\"W2\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V3\" = WINDOW\n"
    "  ..\n"
    "\"R1\" = ROOF\n"
    "  ..\n"
    "\"V4\" = WINDOW\n"
    "  ..\n"
    "\"I1\" = INTERIOR-WALL\n"
    "  ..\n"
    "\"W3\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V5\" = WINDOW\n"
    "  ..\n";

// A wall looked up under its own keyword, with the windows expected before the header that ends
// its range.
struct CasoMuro {
    const char* palabra;
    const char* nombre;
    const char* final;  // header that ends the range; nullptr: the end of the text
    int ventanas;
};

// The kinds that end a range are not passed in: EXTERIOR-WALL, INTERIOR-WALL and ROOF all do,
// whichever comes first, so R1 ends at I1 and not at the later W3.
TEST(BuscarObjetoHastaMuro, AWallsWindowsAreThoseBeforeTheNextWallOrRoof) {
    const auto lector = Lector(kMuros);
    const CasoMuro casos[] = {
        {"EXTERIOR-WALL", "W1", "\"W2\" = ", 2}, {"EXTERIOR-WALL", "W2", "\"R1\" = ", 1},
        {"ROOF", "R1", "\"I1\" = ", 1},          {"INTERIOR-WALL", "I1", "\"W3\" = ", 0},
        {"EXTERIOR-WALL", "W3", nullptr, 1},
    };
    for (const CasoMuro& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::size_t inicio = 0;
        std::size_t fin = 0;
        ASSERT_TRUE(lector->BuscarObjetoHastaMuro(caso.palabra, caso.nombre, inicio, fin));
        EXPECT_EQ(inicio, Posicion(*lector, std::string(caso.nombre) + "\" = "));
        if (caso.final != nullptr) {
            // final stops at the blank before the keyword, so its position plus its length is the
            // keyword's first letter, where fin must point.
            EXPECT_EQ(fin, Posicion(*lector, caso.final) + std::string(caso.final).size());
        } else {
            EXPECT_EQ(fin, LeerBDL::npos);
        }
        EXPECT_EQ(lector->ContarObjetosHasta(inicio, fin, "WINDOW "), caso.ventanas);
    }
    std::size_t inicio = 0;
    std::size_t fin = 0;
    EXPECT_FALSE(lector->BuscarObjetoHastaMuro("EXTERIOR-WALL", "W9", inicio, fin));
}

TEST(BuscarObjetoHasta, TermadexEndsAtTheNearerKeyword) {
    const auto lector = Lector(kMuros, VarianteLector::Termadex);
    std::size_t inicio = 0;
    std::size_t fin = 0;
    // The range ends at the object's own keyword or at the second one. After W2 the roof R1 comes
    // before the wall W3, so R1 ends it.
    ASSERT_TRUE(lector->BuscarObjetoHasta("EXTERIOR-WALL", "ROOF", "W2", inicio, fin));
    EXPECT_EQ(inicio, Posicion(*lector, "W2\""));
    EXPECT_EQ(fin, Posicion(*lector, "\"R1\" = ROOF") + 7);

    // The other keyword lies further than the next wall.
    ASSERT_TRUE(lector->BuscarObjetoHasta("EXTERIOR-WALL", "INTERIOR-WALL", "W1", inicio, fin));
    EXPECT_EQ(fin, Posicion(*lector, "\"W2\" = EXTERIOR-WALL") + 7);
    EXPECT_EQ(lector->ContarObjetosHasta(inicio, fin, "WINDOW "), 2);

    // R1 lies before W3 and no wall or roof follows, so nothing ends the range: only headers after
    // the object matter.
    ASSERT_TRUE(lector->BuscarObjetoHasta("EXTERIOR-WALL", "ROOF", "W3", inicio, fin));
    EXPECT_EQ(fin, LeerBDL::npos);
}

// As BuscarObjetoHasta, but with two further keywords. From W2 the roof R1 is nearer than I1, and
// from R1 the interior wall I1 is nearer than W3.
TEST(BuscarObjetoEntre, TermadexKeepsTheNearerOfTwoEnds) {
    const auto lector = Lector(kMuros, VarianteLector::Termadex);
    std::size_t inicio = 0;
    std::size_t fin = 0;
    ASSERT_TRUE(
        lector->BuscarObjetoEntre("EXTERIOR-WALL", "INTERIOR-WALL", "ROOF", "W2", inicio, fin));
    EXPECT_EQ(inicio, Posicion(*lector, "W2\""));
    EXPECT_EQ(fin, Posicion(*lector, "\"R1\" = ROOF") + 7);
    ASSERT_TRUE(
        lector->BuscarObjetoEntre("ROOF", "EXTERIOR-WALL", "INTERIOR-WALL", "R1", inicio, fin));
    EXPECT_EQ(fin, Posicion(*lector, "\"I1\" = INTERIOR-WALL") + 7);
    EXPECT_FALSE(
        lector->BuscarObjetoEntre("EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "W9", inicio, fin));
}

// Names that hold the keywords of the other wall kinds, the wall's own and later ones.
const char* const kMurosConPalabras =
    "\"E1\" = SPACE\n"
    "  ..\n"
    "\"M-ROOF-1\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V1\" = WINDOW\n"
    "  ..\n"
    "\"V2\" = WINDOW\n"
    "  ..\n"
    "\"PARED INTERIOR-WALL\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V3\" = WINDOW\n"
    "  ..\n"
    "\"ROOF-2\" = ROOF\n"
    "  ..\n"
    "\"V4\" = WINDOW\n"
    "  ..\n"
    "\"I-ROOF\" = INTERIOR-WALL\n"
    "  ..\n"
    "\"V5\" = WINDOW\n"
    "  ..\n"
    "\"W4\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V6\" = WINDOW\n"
    "  ..\n";

// One wall for three searches, which are told of none, both or the first of the other kinds.
struct CasoMuroConPalabras {
    const char* palabra;
    const char* otra1;  // the other two wall kinds, as the engine passes them
    const char* otra2;
    const char* nombre;
    const char* final;  // header that ends the range; nullptr: the end of the text
    int ventanas;
};

TEST(RangosDeMuro, KeywordsInsideNamesDoNotEndARange) {
    const CasoMuroConPalabras casos[] = {
        {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "M-ROOF-1", "\"PARED INTERIOR-WALL\" = ", 2},
        {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "PARED INTERIOR-WALL", "\"ROOF-2\" = ", 1},
        {"ROOF", "EXTERIOR-WALL", "INTERIOR-WALL", "ROOF-2", "\"I-ROOF\" = ", 1},
        {"INTERIOR-WALL", "EXTERIOR-WALL", "ROOF", "I-ROOF", "\"W4\" = ", 1},
        {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "W4", nullptr, 1},
    };
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kMurosConPalabras, variante);
        for (const CasoMuroConPalabras& caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + " " + prueba_bdl::Nombre(variante));
            const std::size_t esperado = caso.final == nullptr ? LeerBDL::npos
                                                               : Posicion(*lector, caso.final) +
                                                                     std::string(caso.final).size();
            // Index 0 is BuscarObjetoHastaMuro, 1 is BuscarObjetoEntre with both other kinds and 2
            // is BuscarObjetoHasta with only the first of them.
            std::size_t inicio[3] = {};
            std::size_t fin[3] = {};
            ASSERT_TRUE(
                lector->BuscarObjetoHastaMuro(caso.palabra, caso.nombre, inicio[0], fin[0]));
            ASSERT_TRUE(lector->BuscarObjetoEntre(caso.palabra, caso.otra1, caso.otra2, caso.nombre,
                                                  inicio[1], fin[1]));
            ASSERT_TRUE(lector->BuscarObjetoHasta(caso.palabra, caso.otra1, caso.nombre, inicio[2],
                                                  fin[2]));
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(inicio[i], Posicion(*lector, std::string(caso.nombre) + "\" = "));
            }
            // Index 2 is left out because its range may hold more windows. For ROOF-2 it knows
            // only EXTERIOR-WALL as the other kind, so it passes I-ROOF, ends at W4 and holds V4
            // and V5 instead of V4 alone.
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(fin[i], esperado);
                EXPECT_EQ(lector->ContarObjetosHasta(inicio[i], fin[i], "WINDOW"), caso.ventanas);
            }
            // With one other kind only the end may lie further, never before.
            EXPECT_GE(fin[2], esperado);
        }
    }
}

TEST(RangosDeMuro, AWallNamedAfterAnotherKeywordWalksItsOwnWindows) {
    const auto lector = Lector(kMurosConPalabras, VarianteLector::Termadex);
    std::size_t inicio = 0;
    std::size_t fin = 0;
    ASSERT_TRUE(lector->BuscarObjetoEntre("EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "M-ROOF-1",
                                          inicio, fin));
    // The count limits the walk that follows: a third call would go on to V3, which belongs to the
    // next wall.
    const int n = lector->ContarObjetosHasta(inicio, fin, "WINDOW");
    ASSERT_EQ(n, 2);
    lector->PonerCursor(inicio);
    EXPECT_EQ(lector->SiguienteObjeto("WINDOW"), "\"V1\"");
    EXPECT_EQ(lector->SiguienteObjeto("WINDOW"), "\"V2\"");
}

// A name that also stands elsewhere: as a value, as another keyword's object, holding "=".
const char* const kNombresRepetidos =
    "\"E2\" = WINDOW\n"
    "  ..\n"
    "\"E1\" = SPACE\n"
    "  NEXT-TO = \"E2\"\n"
    "  HEIGHT = 3\n"
    "  ..\n"
    "\"E2\" = SPACE\n"
    "  ..\n"
    "\"E=3\" = SPACE\n"
    "  ..\n";

TEST(BuscarObjeto, TheNameAsAValueOrAnotherKeywordsObjectIsPassedOver) {
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kNombresRepetidos, variante);
        std::size_t inicio = 0;
        std::size_t fin = 0;
        // E2 appears three times: as a window, as the value of NEXT-TO and as a space. Only the
        // last one fits both name and keyword.
        ASSERT_TRUE(lector->BuscarObjeto("SPACE", "E2", inicio, fin));
        EXPECT_EQ(inicio, Posicion(*lector, "E2\" = SPACE"));
        EXPECT_EQ(fin, Posicion(*lector, "\"E=3\" = SPACE") + 8);
        ASSERT_TRUE(lector->BuscarObjetoHastaMuro("WINDOW", "E2", inicio, fin));
        // Under WINDOW the same name is the first header of the text: its quote is at 0, so the
        // name begins at 1.
        EXPECT_EQ(inicio, 1U);
        // A name holding "=" is still found, and cut.
        ASSERT_TRUE(lector->BuscarObjeto("SPACE", "E=3", inicio, fin));
        EXPECT_EQ(inicio, Posicion(*lector, "E=3\""));
        EXPECT_EQ(fin, LeerBDL::npos);
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(*lector, "SPACE ", "E=3", encontrado);
        EXPECT_TRUE(encontrado);
        // rfind with position 0 can match only at the very start, so this asks whether the block
        // begins with the name, its opening quote left out.
        EXPECT_EQ(Texto(*bloque).rfind("E=3\" = SPACE", 0), 0U);
        EXPECT_FALSE(lector->BuscarObjeto("SPACE", "E4", inicio, fin));
    }
}

TEST(ContarObjetosHasta, NothingBeforeTheStartOrOfAnAbsentKeyword) {
    const auto lector = Lector(kPlantas);
    const std::size_t e2 = Posicion(*lector, "\"E2\"");
    // An end that lies before the start gives an empty range, not a count to the end of the text.
    EXPECT_EQ(lector->ContarObjetosHasta(e2, 0, "SPACE "), 0);
    EXPECT_EQ(lector->ContarObjetosHasta(0, LeerBDL::npos, "ROOF "), 0);
    std::string nombre;
    lector->Rebobinar();
    EXPECT_FALSE(lector->SiguienteNombreObjeto("ROOF ", nombre));
}

// Names that contain one another, the longer one first, as rooms are named in real projects.
const char* const kNombresContenidos =
    "\"Cocina grande\" = SPACE\n"
    "  ..\n"
    "\"M1\" = EXTERIOR-WALL\n"
    "  NEXT-TO = \"Cocina\"\n"
    "  ..\n"
    "\"Dormitorio 10\" = SPACE\n"
    "  ..\n"
    "\"Cocina\" = SPACE\n"
    "  ..\n"
    "\"Fachada 10\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V1\" = WINDOW\n"
    "  ..\n"
    "\"Fachada 1\" = EXTERIOR-WALL\n"
    "  ..\n"
    "\"V2\" = WINDOW\n"
    "  ..\n"
    "\"V3\" = WINDOW\n"
    "  ..\n"
    "\"Dormitorio 1\" = SPACE\n"
    "  ..\n";

// Writes a name in the two forms that the searches accept.
std::string ConComillas(const std::string& nombre, bool conComillas) {
    return conComillas ? "\"" + nombre + "\"" : nombre;
}

// Every search of a header by name, in both programs, with the name bare and quoted: the range
// starts at the object's own header and holds its own windows.
TEST(NombresEnteros, EveryRangeSearchMatchesTheWholeName) {
    struct Caso {
        const char* palabra;
        const char* nombre;
        int ventanas;
    };
    // In this text each of these names also begins a longer one that stands earlier, so matching
    // by prefix would find the wrong object: Fachada 10 holds one window where Fachada 1 holds
    // two. Cocina gets 3 because its range runs past both walls to Dormitorio 1.
    const Caso casos[] = {
        {"SPACE", "Cocina", 3}, {"SPACE", "Dormitorio 1", 0}, {"EXTERIOR-WALL", "Fachada 1", 2}};
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kNombresContenidos, variante);
        for (const Caso& caso : casos) {
            for (const bool conComillas : {false, true}) {
                const std::string nombre = ConComillas(caso.nombre, conComillas);
                SCOPED_TRACE(nombre + " " + prueba_bdl::Nombre(variante));
                const std::size_t propio =
                    Posicion(*lector, "\"" + std::string(caso.nombre) + "\" = " + caso.palabra);
                // A range begins where the given name begins: at the opening quote if the name has
                // one, a character later if it is bare.
                const std::size_t esperado = conComillas ? propio : propio + 1;
                std::size_t inicio[4] = {};
                std::size_t fin[4] = {};
                ASSERT_TRUE(lector->BuscarObjeto(caso.palabra, nombre, inicio[0], fin[0]));
                ASSERT_TRUE(
                    lector->BuscarObjetoHasta(caso.palabra, "ROOF", nombre, inicio[1], fin[1]));
                ASSERT_TRUE(lector->BuscarObjetoEntre(caso.palabra, "ROOF", "INTERIOR-WALL", nombre,
                                                      inicio[2], fin[2]));
                ASSERT_TRUE(lector->BuscarObjetoHastaMuro(caso.palabra, nombre, inicio[3], fin[3]));
                for (int i = 0; i < 4; ++i) {
                    SCOPED_TRACE(i);
                    EXPECT_EQ(inicio[i], esperado);
                }
                // The string_view makes this compare the letters; two const char pointers would
                // compare addresses. A wall's windows are counted up to the next wall or roof, a
                // space's up to the next SPACE, so that the walls in between are taken in.
                if (std::string_view(caso.palabra) == "EXTERIOR-WALL") {
                    EXPECT_EQ(lector->ContarObjetosHasta(inicio[3], fin[3], "WINDOW"),
                              caso.ventanas);
                } else {
                    EXPECT_EQ(lector->ContarObjetosHasta(inicio[0], fin[0], "WINDOW"),
                              caso.ventanas);
                }
                bool encontrado = false;
                const auto bloque = LeerBDL::CrearDeObjeto(*lector, caso.palabra + std::string(" "),
                                                           nombre, encontrado);
                ASSERT_TRUE(encontrado);
                // The block begins with the name as it was passed. A quoted name already has its
                // closing quote, and for a bare one it is added here.
                EXPECT_EQ(Texto(*bloque).rfind(nombre + (conComillas ? "" : "\"") + " = ", 0), 0U);
            }
        }
    }
}

}  // namespace
