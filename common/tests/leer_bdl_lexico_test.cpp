// Loading and the lexical rules: blank folding, line ends, key look-up, numbers and texts.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"

namespace {

using prueba_bdl::Lector;
using prueba_bdl::Texto;

// One row of folding: the text as written and the text the reader must hold after loading it. The
// first field becomes the test's name, so it must be unique in the table and made of letters and
// digits.
struct CasoNormalizacion {
    const char* nombre;
    std::string entrada;
    std::string cargado;
};

class Normalizacion : public ::testing::TestWithParam<CasoNormalizacion> {};

// Loads the row from memory, then puts the same input through the tests' own reference folding.
// Checking both against the literal column matters because other tests take the reference's output
// as their expected text, so an error there would otherwise pass as correct.
TEST_P(Normalizacion, FoldsBlanksAndSurroundsLineEnds) {
    EXPECT_EQ(Texto(*Lector(GetParam().entrada)), GetParam().cargado);
    // The hand-written rules used by the fixture tests agree with every row.
    EXPECT_EQ(prueba_bdl::NormalizarReferencia(GetParam().entrada), GetParam().cargado);
}

// Writes the row's bytes to a temporary file and loads them by path, so the folding must give the
// same text from disk as from memory, CR bytes included.
TEST_P(Normalizacion, FileLoadingIsTheSame) {
    prueba_bdl::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Escribir("entrada.bdl", GetParam().entrada);
    LeerBDL lector(ruta);
    EXPECT_EQ(Texto(lector), GetParam().cargado);
}

// The folding that checks of names compare with is the loader's own.
TEST_P(Normalizacion, FoldedTextIsTheLoadedText) {
    // Calls the free folding function, with no reader built. A name folded this way can be
    // compared with loaded text only while both give the same result for each row.
    EXPECT_EQ(TextoPlegadoBDL(GetParam().entrada), GetParam().cargado);
}

// Runs of blanks shrink to one, and each CR or LF gets a blank on both sides. The blank before a
// line end is added to one already written, so "a   \nb" becomes "a  \n b", with two; the indent
// after it merges with the added one, so "a\n    b" becomes "a \n b". CR and LF are surrounded
// separately, which leaves two blanks between them: "a \r  \n b". Tabs count as ordinary
// characters, and quotes or "$" do not stop the folding.
INSTANTIATE_TEST_SUITE_P(
    Casos, Normalizacion,
    ::testing::Values(
        CasoNormalizacion{"Empty", "", ""}, CasoNormalizacion{"OneBlank", "a b", "a b"},
        CasoNormalizacion{"RunOfBlanks", "a     b", "a b"},
        CasoNormalizacion{"LeadingBlanks", "  a", " a"},
        CasoNormalizacion{"TrailingBlanks", "a   ", "a "},
        CasoNormalizacion{"Lf", "a\nb", "a \n b"},
        CasoNormalizacion{"LineEndingInBlanksKeepsTwo", "a   \nb", "a  \n b"},
        CasoNormalizacion{"IndentFolds", "a\n    b", "a \n b"},
        CasoNormalizacion{"CrLf", "a\r\nb", "a \r  \n b"},
        CasoNormalizacion{"LoneCr", "a\rb", "a \r b"}, CasoNormalizacion{"OnlyLf", "\n", " \n "},
        CasoNormalizacion{"EmptyLines", "\n\n", " \n  \n "},
        CasoNormalizacion{"EmptyCrLfLines", "\r\n\r\n", " \r  \n  \r  \n "},
        CasoNormalizacion{"TabsAreOrdinary", "a\t\tb", "a\t\tb"},
        CasoNormalizacion{"BlanksAroundTab", "a  \t  b", "a \t b"},
        CasoNormalizacion{"QuotesAreNotSpecial", "N = \"a   b\"", "N = \"a b\""},
        CasoNormalizacion{"CommentsAreNotSpecial", "$  nota   final", "$ nota final"},
        CasoNormalizacion{"OtherBytesStay", "\"Sal\xF3n\"  \x80", "\"Sal\xF3n\" \x80"},
        CasoNormalizacion{"HeaderAndIndentedKey", "\"E1\" = SPACE\n  HEIGHT   =  3.0\n",
                          "\"E1\" = SPACE \n HEIGHT = 3.0 \n "},
        CasoNormalizacion{"HeaderAndIndentedKeyCrLf", "\"E1\" = SPACE\r\n  HEIGHT   =  3.0\r\n",
                          "\"E1\" = SPACE \r  \n HEIGHT = 3.0 \r  \n "},
        CasoNormalizacion{"TabIndent", "\"E1\" = SPACE\n\tHEIGHT\t=\t3.0\n",
                          "\"E1\" = SPACE \n \tHEIGHT\t=\t3.0 \n "}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Construction does not fail when the file cannot be read. The caller learns it from a null
// Contenido, which must be checked before the text is used; an empty input, by contrast, loads as
// an empty text.
TEST(Carga, UnreadableFileGivesAReaderWithoutText) {
    prueba_bdl::CarpetaTemporal carpeta;
    LeerBDL ausente(carpeta.Ruta() / "no-existe.bdl");
    EXPECT_EQ(ausente.Contenido(), nullptr);
    // A folder exists but is no readable file, so it ends like a missing path.
    LeerBDL carpetaComoFichero(carpeta.Ruta());
    EXPECT_EQ(carpetaComoFichero.Contenido(), nullptr);
}

// The file is stored with the extension in capitals and asked for in lower case. Where the file
// system tells case apart, this passes only through the reader's own second look-up.
TEST(Carga, FileNameFallsBackIgnoringCase) {
    prueba_bdl::CarpetaTemporal carpeta;
    carpeta.Escribir("BDCatalogo.BDC", "\"M\" = MATERIAL\n..\n");
    LeerBDL lector(carpeta.Ruta() / "BDCatalogo.bdc");
    ASSERT_NE(lector.Contenido(), nullptr);
    // The blank after MATERIAL is not in the file, where the line end follows at once. It comes
    // from the blanks put round line ends in loading, which is what lets a key with a trailing
    // blank match at the end of a line.
    EXPECT_EQ(lector.ContarClave("MATERIAL "), 1);
}

// Literal loading skips the folding: runs of blanks and the blank before a line end stay, so
// columns keep their places. The one change is that CR LF becomes a single LF, hence "b\r\n" is
// expected as "b\n".
TEST(Carga, LiteralFileKeepsBlanksAndReadsCrLfAsLf) {
    prueba_bdl::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Escribir("literal.dat", "a   b\r\n  c\t \nfin");
    const auto lector = LeerBDL::CrearDeFicheroLiteral(ruta);
    EXPECT_EQ(Texto(*lector), "a   b\n  c\t \nfin");
    // A missing file still returns a reader that can be asked for its text, and the text is null.
    EXPECT_EQ(LeerBDL::CrearDeFicheroLiteral(carpeta.Ruta() / "no.dat")->Contenido(), nullptr);
}

// The expected text is the two folded files set end to end with nothing between them, the input
// before the catalogue. One uses CR LF and the other LF, so the line ends of one must not affect
// how the other is folded.
TEST(Carga, TwoFilesAreOneTextInputFirst) {
    prueba_bdl::CarpetaTemporal carpeta;
    const std::string entrada = "\"E1\"  = SPACE\r\n  HEIGHT = 2.5\r\n  ..\r\n";
    const std::string catalogo = "\"M1\" = MATERIAL\n  CONDUCTIVITY =   0.7\n  ..\n";
    const auto lector = LeerBDL::CrearDeDosFicheros(carpeta.Escribir("in.bdl", entrada),
                                                    carpeta.Escribir("BDCatalogo.bdc", catalogo),
                                                    prueba_bdl::Opciones(VarianteLector::Termadex));
    EXPECT_EQ(Texto(*lector), prueba_bdl::NormalizarReferencia(entrada) +
                                  prueba_bdl::NormalizarReferencia(catalogo));
    // Both object types are counted through the one reader, which shows that the search runs over
    // the join and reaches the second file.
    EXPECT_EQ(lector->ContarClave("SPACE "), 1);
    EXPECT_EQ(lector->ContarClave("MATERIAL "), 1);
}

TEST(BuscarClave, PlainSubstringSearchFromAnOffset) {
    // The written blank before the LF stays beside the added one, so the second line's "A" is at
    // index 9 and its "=" at 11.
    const auto lector = Lector("A = 1 \n A = 2");
    // An occurrence at offset 0 reads as absent, like no occurrence at all.
    EXPECT_EQ(lector->BuscarClave("A", 0), 0U);
    // Loaded as "A = 1  \n A = 2".
    EXPECT_EQ(lector->BuscarClave("A", 1), 9U);
    // The offset itself is part of the search: starting at 9 finds the "A" at 9, while starting at
    // 10 finds nothing and gives 0. To go on to the next match, a caller must start at least one
    // past the last.
    EXPECT_EQ(lector->BuscarClave("A", 9), 9U);
    EXPECT_EQ(lector->BuscarClave("= 2", 0), 11U);
    EXPECT_EQ(lector->BuscarClave("B", 0), 0U);
    EXPECT_EQ(lector->BuscarClave("A", 10), 0U);
}

// One row of reading a real: the text, the key, the expected return and what the variable must
// hold. A return of 0 means read and -1 means the key is absent.
struct CasoReal {
    const char* nombre;
    const char* texto;
    const char* clave;
    int resultado;  // kNoEsNumero: a fatal error in the engine
    float valor;    // what the caller's variable holds afterwards; it starts at -99
};

// Must differ from 0 and -1, since the tests choose between expecting an exception and expecting a
// return value by comparing with it.
constexpr int kNoEsNumero = LeerBDL::kNoEsNumero;

// The parameter pairs a row with a reader variant, so both variants are held to one table and
// differ only in how they report a value that is not a number.
class ValoresReales : public ::testing::TestWithParam<std::tuple<CasoReal, VarianteLector>> {};

TEST_P(ValoresReales, ReadAfterTheKeysWholeOccurrence) {
    const auto& [caso, variante] = GetParam();
    const auto lector = prueba_bdl::LectorValores(caso.texto, variante);
    float valor = -99.0F;
    // Only a value that is present but not a number ends in an exception with Termadex. An absent
    // key returns -1 in both variants, so those rows take the other branch.
    if (caso.resultado == kNoEsNumero && variante == VarianteLector::Termadex) {
        EXPECT_THROW(lector->LeerReal(caso.clave, valor), prueba_bdl::FatalMotor);
    } else {
        EXPECT_EQ(lector->LeerReal(caso.clave, valor), caso.resultado);
    }
    // Checked after the exception as well as after a return: a failed read must leave the caller's
    // -99 as it was, so that a default set beforehand survives.
    EXPECT_EQ(valor, caso.valor);
}

// Blanks, tabs and line ends before the value are skipped, so "X =\n  2.5" gives 2.5. For the same
// reason "X = \n  Y = 2" is not an empty value but one that starts at "Y", and so not a number. A
// comma followed by a blank ends a number, as in "7, 5", while "2,5" is rejected whole. 1e39
// passes the largest float, about 3.4e38, and is refused instead of becoming an infinity.
const CasoReal kReales[] = {
    {"IndentedKey", "\"E1\" = SPACE\n  HEIGHT   =  3.0\n", "HEIGHT ", 0, 3.0F},
    // A key matches whole: at the start of its line's text, then blanks and "=".
    {"LongerKeyIsAnotherKey", "HEIGHT-MAX = 9\n  HEIGHT = 3\n", "HEIGHT", 0, 3.0F},
    {"BlanksAroundTheKeyChangeNothing", "HEIGHT-MAX = 9\n  HEIGHT = 3\n", " HEIGHT ", 0, 3.0F},
    {"KeyIsNotTheTailOfAnother", "AREA-HEIGHT = 4 \n HEIGHT = 3", "HEIGHT", 0, 3.0F},
    {"YIsNotInLamasTransmisivity", "LAMAS-TRANSMISIVITY = 0.3\n  X = 1\n", "Y ", -1, -99.0F},
    {"ValueIsNotAKey", "TYPE = SHADING-COEF\n  GLASS-CONDUCTANCE = 2.8\n", "SHADING-COEF", -1,
     -99.0F},
    {"KeyAfterAValueOnItsLineIsNotAKey", "A B = 5", "B", -1, -99.0F},
    {"CommentsAreNotKeys", "Y = 1\n$ X = 9\n  X = 2\n", "X ", 0, 2.0F},
    {"NoBlankBeforeEquals", "Y = 1\n  X= 2\n", "X", 0, 2.0F},
    {"TabsBeforeTheKey", "Y = 1\n\t X = 2\n", "X", 0, 2.0F},
    {"KeyHoldingItsEquals", "TTL = 0.5 \n FRSI = 0.7", "TTL =", 0, 0.5F},
    {"TabBeforeValue", "X =\t\t2.5", "X", 0, 2.5F},
    {"LineEndBeforeValue", "X =\n  2.5\n", "X", 0, 2.5F},
    {"CrLfBeforeValue", "X =\r\n  2.5\r\n", "X", 0, 2.5F},
    {"Exponent", "X = -1.5e2 ", "X", 0, -150.0F},
    // A decimal comma ("7,5") is told apart in TEST(ComaDecimal, ...).
    {"CommaEndsTheNumber", "X = 7, 5", "X", 0, 7.0F},
    {"StopsAtParenthesis", "X = 3.25) Y", "X", 0, 3.25F},
    {"IntegerText", "X = 12", "X", 0, 12.0F},
    {"NotANumberIsUntouched", "X = abc", "X", kNoEsNumero, -99.0F},
    {"QuotedIsNotANumber", "X = \"3\"", "X", kNoEsNumero, -99.0F},
    // What the C conversion would read as an infinity, NaN or hexadecimal is not a number.
    {"InfinityIsNotANumber", "X = inf", "X", kNoEsNumero, -99.0F},
    {"WordStartingLikeInfinity", "X = INFERIOR", "X", kNoEsNumero, -99.0F},
    {"NanIsNotANumber", "X = nan", "X", kNoEsNumero, -99.0F},
    {"TooLargeForAFloat", "X = 1e39", "X", kNoEsNumero, -99.0F},
    {"FarTooLargeForAFloat", "X = 1e308", "X", kNoEsNumero, -99.0F},
    {"HexadecimalIsNotANumber", "X = 0x10", "X", kNoEsNumero, -99.0F},
    // A number must be the whole value, not its start.
    {"DecimalComma", "X = 2,5", "X", kNoEsNumero, -99.0F},
    {"TrailingLetters", "X = 3m", "X", kNoEsNumero, -99.0F},
    {"EmptyValueBeforeTheNextKey", "X = \n  Y = 2", "X", kNoEsNumero, -99.0F},
    {"EmptyValueAtTheEnd", "X = ", "X", kNoEsNumero, -99.0F},
    {"AbsentKey", "Y = 3", "X", -1, -99.0F},
    {"CaseMatters", "height = 3", "HEIGHT", -1, -99.0F},
    {"KeyWithoutEqualsIsAbsent", "X = 1 \n Y", "Y", -1, -99.0F},
    {"KeyAfterLastEqualsIsAbsent", "\"E1\" = SPACE\n  HEIGHT\n", "HEIGHT", -1, -99.0F},
};

INSTANTIATE_TEST_SUITE_P(Casos, ValoresReales,
                         ::testing::Combine(::testing::ValuesIn(kReales),
                                            ::testing::Values(VarianteLector::Aerovia,
                                                              VarianteLector::Termadex)),
                         [](const auto& info) {
                             // Each row runs once per variant, so the variant is added to the name
                             // to keep the names distinct.
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    prueba_bdl::Nombre(std::get<1>(info.param));
                         });

// The text's first line is a line like any other for a key (BuscarClave still answers 0 there).
TEST(LeerReal, KeyOnTheTextsFirstLine) {
    // Lector takes the text directly, which leaves "X" at offset 0. Reading a value must therefore
    // not rely on BuscarClave's 0 to mean that a key is absent.
    for (const auto variante : {VarianteLector::Aerovia, VarianteLector::Termadex}) {
        float valor = -99.0F;
        EXPECT_EQ(prueba_bdl::Lector("X = 4\n", variante)->LeerReal("X", valor), 0);
        EXPECT_EQ(valor, 4.0F);
    }
}

// One row of reading an integer under the key "N"; the returns mean the same as for reals, and the
// variable again starts at -99.
struct CasoEntero {
    const char* texto;
    int resultado;
    int valor;
};

// What counts is the value, not how it is spelt: "2.0" gives 2 and "1e9" gives 1000000000, but
// "3.9" is refused, not cut to 3. The range is that of a 32-bit int, so 2147483647 is read and
// 2147483648 is not. "1e300" is refused in the same way, without the caller's variable being
// touched.
TEST(LeerEntero, ReadsLikePercentD) {
    const CasoEntero casos[] = {
        {"N = 42", 0, 42},
        {"N = -7 \n", 0, -7},
        {"N = 2.0", 0, 2},
        {"N =\t 12", 0, 12},
        {"N = 3.9", kNoEsNumero, -99},
        {"N = x1", kNoEsNumero, -99},
        {"N = (1)", kNoEsNumero, -99},
        {"N = 1,5", kNoEsNumero, -99},
        {"N = nan", kNoEsNumero, -99},
        {"M = 5", -1, -99},
        {"N\n", -1, -99},
        {"N = 2147483647", 0, 2147483647},
        {"N = 2147483648", kNoEsNumero, -99},
        {"N = -99999999999", kNoEsNumero, -99},
        {"N = 1e9", 0, 1000000000},
        {"N = 1e300", kNoEsNumero, -99},
        {"N = 1e300x", kNoEsNumero, -99},
    };
    for (const auto variante : {VarianteLector::Aerovia, VarianteLector::Termadex}) {
        for (const CasoEntero& caso : casos) {
            // Reset for each row, since a value left from the row before would hide a failed read
            // that writes to the variable.
            int valor = -99;
            const auto lector = prueba_bdl::LectorValores(caso.texto, variante);
            if (caso.resultado == kNoEsNumero && variante == VarianteLector::Termadex) {
                EXPECT_THROW(lector->LeerEntero("N", valor), prueba_bdl::FatalMotor) << caso.texto;
            } else {
                EXPECT_EQ(lector->LeerEntero("N", valor), caso.resultado) << caso.texto;
            }
            EXPECT_EQ(valor, caso.valor) << caso.texto;
        }
    }
}

// One row of reading a text. There is no code for a bad value here, because whatever follows the
// "=" is accepted as text.
struct CasoTexto {
    const char* nombre;
    const char* texto;
    const char* clave;
    int resultado;
    std::string valor;  // starts as "previo"
};

class ValoresTexto : public ::testing::TestWithParam<std::tuple<CasoTexto, VarianteLector>> {};

// Both variants must return the same here, absent keys included: -1 with the earlier text kept,
// and no exception from Termadex.
TEST_P(ValoresTexto, QuotedOrBare) {
    const auto& [caso, variante] = GetParam();
    const auto lector = prueba_bdl::LectorValores(caso.texto, variante);
    std::string valor = "previo";
    EXPECT_EQ(lector->LeerTexto(caso.clave, valor), caso.resultado);
    EXPECT_EQ(valor, caso.valor);
}

// A value that opens with a quote runs to the next quote, or to the end of the text if there is
// none, and keeps its quotes. A bare value stops at a blank; a tab does not stop it and is not
// skipped in front either, so "=\tABC\tDEF x" gives "\tABC\tDEF". The text has already been
// folded, so a line end inside quotes comes back with its added blanks: "a\nb" reads as "a \n b".
const CasoTexto kTextos[] = {
    {"QuotedKeepsQuotes", "TYPE = \"VIDRIO DOBLE\"\n", "TYPE", 0, "\"VIDRIO DOBLE\""},
    {"BareUpToBlank", "TYPE = CONDITIONED\n  X = 1\n", "TYPE", 0, "CONDITIONED"},
    {"BareAtTheEnd", "TYPE = CONDITIONED", "TYPE", 0, "CONDITIONED"},
    {"NoBlankAroundEquals", "TYPE=X Y", "TYPE", 0, "X"},
    {"TabIsPartOfABareValue", "NAME =\tABC\tDEF x", "NAME", 0, "\tABC\tDEF"},
    {"QuoteEndsTheValue", "TYPE = \"a\"b c", "TYPE", 0, "\"a\""},
    {"EmptyQuotes", "TYPE = \"\" \n", "TYPE", 0, "\"\""},
    {"QuotedAcrossALine", "TYPE = \"a\nb\" \n", "TYPE", 0, "\"a \n b\""},
    {"UnterminatedQuoteRunsToTheEnd", "TYPE = \"abc def", "TYPE", 0, "\"abc def"},
    {"Cp1252Bytes", "NOMBRE = \"Sal\xF3n \x80\"", "NOMBRE", 0, "\"Sal\xF3n \x80\""},
    {"TypeIsNotInGlassType", "GLASS-TYPE = \"G1\"\n  TYPE = \"T\"\n", "TYPE", 0, "\"T\""},
    {"BlankedTypeKey", "GLASS-TYPE = \"G1\"\n  TYPE = \"T\"\n", " TYPE ", 0, "\"T\""},
    {"KeyInsideAQuotedValue", "NAME = \"X = 1\"\n  X = 2\n", "X", 0, "2"},
    {"AbsentKey", "TYPE = X", "ZONE", -1, "previo"},
    {"KeyWithoutEqualsIsAbsent", "A = 1 ZONE", "ZONE", -1, "previo"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ValoresTexto,
                         ::testing::Combine(::testing::ValuesIn(kTextos),
                                            ::testing::Values(VarianteLector::Aerovia,
                                                              VarianteLector::Termadex)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    prueba_bdl::Nombre(std::get<1>(info.param));
                         });

// LeerTexto leaves the quotes on, so a caller that wants the bare name must take them off as a
// second step, done in place on the same string.
TEST(LeerTexto, QuotesComeOffWithQuitarComillas) {
    std::string valor;
    ASSERT_EQ(prueba_bdl::LectorValores("CONSTRUCTION = \"Muro de fachada\" \n")
                  ->LeerTexto("CONSTRUCTION", valor),
              0);
    QuitarComillas(valor);
    EXPECT_EQ(valor, "Muro de fachada");
}

// A scalar written with a decimal comma is no number: the desktop program is told so (its caller
// reports it and keeps the default); in the engine it is a fatal error that names the object,
// the key and the value. Lists, whose entries are separated by commas, are not concerned.
TEST(ComaDecimal, ScalarIsNoNumber) {
    // Holds a decimal comma in a real and in an integer, both inside a named object so that the
    // engine's message has something to name.
    const std::string texto = "$\n\"Ventana\" = WINDOW\n   INF-COEF = 50,5\n   N = 3,2\n   ..\n";
    float real = -1.0F;
    int entero = -1;
    // Without a variant the reader reports through the return value, and both variables keep their
    // -1.
    const auto aerovia = prueba_bdl::Lector(texto);
    EXPECT_EQ(aerovia->LeerReal("INF-COEF", real), kNoEsNumero);
    EXPECT_FLOAT_EQ(real, -1.0F);
    EXPECT_EQ(aerovia->LeerEntero(" N ", entero), kNoEsNumero);
    EXPECT_EQ(entero, -1);

    const auto motor = prueba_bdl::Lector(texto, VarianteLector::Termadex);
    bool encontrado = false;
    // The value is read from a reader cut down to the one object, which is where the message below
    // gets the name and type it quotes.
    const auto ventana = LeerBDL::CrearDeObjeto(*motor, "WINDOW", "\"Ventana\"", encontrado);
    ASSERT_TRUE(encontrado);
    try {
        ventana->LeerReal("INF-COEF", real);
        // Reached only if the read returns normally, so a missing exception counts as a failure
        // instead of passing unnoticed.
        ADD_FAILURE() << "sin error";
    } catch (const prueba_bdl::FatalMotor& e) {
        // A decimal comma has its own message, with the value unquoted and the remedy stated. The
        // whole text is compared, so a change of wording must be made here too. Accented letters
        // are single bytes, \xE1 and \xFA, not UTF-8.
        EXPECT_STREQ(e.what(),
                     "El objeto \"Ventana\" = WINDOW, clave INF-COEF: el valor 50,5 "
                     "est\xE1 escrito con coma decimal; los n\xFAmeros se escriben con "
                     "punto");
    }
    EXPECT_THROW(motor->LeerEntero(" N ", entero), prueba_bdl::FatalMotor);
    try {
        const auto abc = prueba_bdl::Lector("$\n\"E1\" = SPACE\n   HEIGHT = abc\n   ..\n",
                                            VarianteLector::Termadex);
        const auto e1 = LeerBDL::CrearDeObjeto(*abc, "SPACE", "\"E1\"", encontrado);
        // The key is passed with a trailing blank, yet the message shows "HEIGHT:", so the blanks
        // round a key are dropped before it is quoted.
        e1->LeerReal("HEIGHT ", real);
        ADD_FAILURE() << "sin error";
    } catch (const prueba_bdl::FatalMotor& e) {
        EXPECT_STREQ(e.what(),
                     "El objeto \"E1\" = SPACE, clave HEIGHT: el valor \"abc\" no es un n\xFAmero");
    }

    // A point, a comma after a blank and a list all read as before.
    const auto bien = prueba_bdl::Lector("$\n   A = 0.5\n   B = 2 , 3\n   V1 = ( 1,5 )\n",
                                         VarianteLector::Termadex);
    EXPECT_EQ(bien->LeerReal("A =", real), 0);
    EXPECT_FLOAT_EQ(real, 0.5F);
    // In "2 , 3" a blank ends the number before the comma is reached, so 2 is the whole value and
    // no decimal comma is seen.
    EXPECT_EQ(bien->LeerReal("B =", real), 0);
    EXPECT_FLOAT_EQ(real, 2.0F);
    std::vector<float> lista;
    // The same "1,5" that would be refused as a scalar is two entries in a list, 1 and 5, so the
    // second entry must be 5.
    EXPECT_EQ(bien->LeerListaRealesFija("V1", 2, lista), 0);
    EXPECT_FLOAT_EQ(lista[1], 5.0F);
}

// One row of the reasons for refusing a value: the value as written, the kind of number wanted and
// the exact wording expected.
struct CasoMotivo {
    const char* nombre;
    const char* escrito;
    ClaseNumeroBDL clase;
    const char* motivo;
};

// The byte \xFA is followed by "m", which is not a hexadecimal digit. A letter from a to f or a
// digit there would be taken into the escape, so such a text would need the literal split.
constexpr const char* kNoEsUnNumero = "no es un n\xFAmero";
constexpr const char* kNoEsEntero = "no es un n\xFAmero entero";
constexpr const char* kFueraDeEnteros =
    "est\xE1 fuera del intervalo de los n\xFAmeros enteros [-2147483648, 2147483647]";
// The bounds are the largest float and, in the next constant, the largest double, each shown with
// six significant digits. They are rounded for display and are not the exact limits.
constexpr const char* kFueraDeReales = "est\xE1 fuera del intervalo [-3.40282e+38, 3.40282e+38]";
constexpr const char* kFueraDeDobles = "est\xE1 fuera del intervalo [-1.79769e+308, 1.79769e+308]";

class MotivoNoNumero : public ::testing::TestWithParam<CasoMotivo> {};

// A value the reader does not take is named for what it is: a number that is not whole, or too
// large for what is read, is a number; only the rest is "no es un número".
TEST_P(MotivoNoNumero, DiceQueFalla) {
    const CasoMotivo& c = GetParam();
    EXPECT_EQ(MotivoNoNumeroBDL(c.escrito, c.clase), c.motivo);
}

// The form is judged first: "9.5x", "1e" and "-" are no numbers whatever is wanted. A well-formed
// number is then measured against the kind asked for: "25e-1" is 2.5, so not whole, and
// "-0.0001e400" is -1e396, beyond the doubles. "1e400" must still be called out of the integers'
// range although it does not fit a double, and 4294967299, which is 2^32 + 3, must not wrap round
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MotivoNoNumero,
    ::testing::Values(
        CasoMotivo{"EnteroConDecimales", "9.5", ClaseNumeroBDL::Entero, kNoEsEntero},
        CasoMotivo{"EnteroNegativoConDecimales", "-0.5", ClaseNumeroBDL::Entero, kNoEsEntero},
        CasoMotivo{"EnteroConExponenteNegativo", "25e-1", ClaseNumeroBDL::Entero, kNoEsEntero},
        CasoMotivo{"EnteroMayor", "4294967299", ClaseNumeroBDL::Entero, kFueraDeEnteros},
        CasoMotivo{"EnteroMenor", "-2147483649", ClaseNumeroBDL::Entero, kFueraDeEnteros},
        CasoMotivo{"EnteroConExponente", "+1e10", ClaseNumeroBDL::Entero, kFueraDeEnteros},
        CasoMotivo{"EnteroMasAllaDeLosDobles", "1e400", ClaseNumeroBDL::Entero, kFueraDeEnteros},
        CasoMotivo{"RealMayor", "1e+300", ClaseNumeroBDL::Real, kFueraDeReales},
        CasoMotivo{"RealMenor", "-4e38", ClaseNumeroBDL::Real, kFueraDeReales},
        CasoMotivo{"RealDeMuchasCifras", "1000000000000000000000000000000000000000.5",
                   ClaseNumeroBDL::Real, kFueraDeReales},
        CasoMotivo{"DobleMayor", "1e309", ClaseNumeroBDL::Doble, kFueraDeDobles},
        CasoMotivo{"DobleMenor", "-0.0001e400", ClaseNumeroBDL::Doble, kFueraDeDobles},
        CasoMotivo{"Letras", "abc", ClaseNumeroBDL::Real, kNoEsUnNumero},
        CasoMotivo{"LetrasTrasElNumero", "9.5x", ClaseNumeroBDL::Entero, kNoEsUnNumero},
        CasoMotivo{"Nan", "nan", ClaseNumeroBDL::Real, kNoEsUnNumero},
        CasoMotivo{"Infinito", "-inf", ClaseNumeroBDL::Doble, kNoEsUnNumero},
        CasoMotivo{"Hexadecimal", "0x10", ClaseNumeroBDL::Entero, kNoEsUnNumero},
        CasoMotivo{"ExponenteSinCifras", "1e", ClaseNumeroBDL::Real, kNoEsUnNumero},
        CasoMotivo{"SoloSigno", "-", ClaseNumeroBDL::Entero, kNoEsUnNumero},
        CasoMotivo{"ComaDecimal", "2,5", ClaseNumeroBDL::Real, kNoEsUnNumero}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The engine ends the run naming the value as written and why it is not taken.
TEST(ValorNoNumericoMotor, NombraQueFallaComoEstaEscrito) {
    const struct {
        const char* linea;
        const char* mensaje;
    } casos[] = {
        {"X = 1e+300",
         "El objeto \"E1\" = SPACE, clave X: el valor \"1e+300\" est\xE1 fuera del "
         "intervalo [-3.40282e+38, 3.40282e+38]"},
        {"MULTIPLIER = 9.5",
         "El objeto \"E1\" = SPACE, clave MULTIPLIER: el valor \"9.5\" no es "
         "un n\xFAmero entero"},
        {"MULTIPLIER =\t4294967299",
         "El objeto \"E1\" = SPACE, clave MULTIPLIER: el valor "
         "\"4294967299\" est\xE1 fuera del intervalo de los n\xFAmeros "
         "enteros [-2147483648, 2147483647]"},
    };
    for (const auto& c : casos) {
        // Each line is set inside a SPACE object, as the messages name the object as well as the
        // key and value.
        const auto motor = Lector(std::string("$\n\"E1\" = SPACE\n   ") + c.linea + "\n   ..\n",
                                  VarianteLector::Termadex);
        bool encontrado = false;
        const auto e1 = LeerBDL::CrearDeObjeto(*motor, "SPACE", "\"E1\"", encontrado);
        ASSERT_TRUE(encontrado);
        try {
            float real = 0.0F;
            int entero = 0;
            // The row's first letter chooses the read: "X" is taken as a real and anything else as
            // the integer MULTIPLIER. A row with another key needs a branch of its own here.
            if (std::string_view(c.linea).starts_with("X")) {
                e1->LeerReal("X ", real);
            } else {
                e1->LeerEntero("MULTIPLIER ", entero);
            }
            ADD_FAILURE() << "sin error: " << c.linea;
        } catch (const prueba_bdl::FatalMotor& e) {
            // Turning the message into a std::string makes the comparison one of characters, not
            // of two pointers.
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

// One row of quoting a value: the line under key "Z" and the value expected, without the blanks
// and tabs round it.
struct CasoEscrito {
    const char* nombre;
    const char* linea;
    const char* escrito;
};

class ValorEscrito : public ::testing::TestWithParam<CasoEscrito> {};

// A value is quoted as written, whatever blanks or tabs stand around it.
TEST_P(ValorEscrito, ComoEstaEscrito) {
    const auto lector = prueba_bdl::LectorValores(GetParam().linea);
    // A starting text that no row expects shows that the method really writes its result, above
    // all for the empty value, where it must be replaced by "".
    std::string valor = "sin leer";
    // An empty value still returns 0, because the key is there.
    ASSERT_EQ(lector->LeerValorEscrito("Z ", valor), 0);
    EXPECT_EQ(valor, GetParam().escrito);
}

// Unlike LeerTexto, tabs here end a value and are dropped in front of it: "Z =\t 5e3" gives "5e3",
// and in "1e20\t$ cota" the comment is left out. Quotes stay on, and blanks inside them belong to
// the value.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ValorEscrito,
    ::testing::Values(CasoEscrito{"Blancos", "Z = 1e20\n", "1e20"},
                      CasoEscrito{"TabuladorDelante", "Z =\t1e20\n", "1e20"},
                      CasoEscrito{"TabuladorYBlancoDelante", "Z =\t 5e3\n", "5e3"},
                      CasoEscrito{"TabuladoresAlrededor", "Z\t=\t\t1e20\t\n", "1e20"},
                      CasoEscrito{"ComentarioTrasTabulador", "Z = 1e20\t$ cota\n", "1e20"},
                      CasoEscrito{"SinBlancos", "Z=1e20\n", "1e20"},
                      CasoEscrito{"Entrecomillado", "Z =\t\"a b\"\n", "\"a b\""},
                      CasoEscrito{"Vacio", "Z =\n", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
