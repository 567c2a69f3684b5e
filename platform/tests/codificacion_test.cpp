#include "platform/codificacion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plataforma {
namespace {

struct ByteAlto {
    unsigned char byte;
    const char* utf8;
};

// The whole 0x80..0x9F range of the code page. The five bytes it leaves undefined map to the C1
// control of the same value, as Windows does.
constexpr ByteAlto kRango80a9F[] = {
    {0x80, "€"},        {0x81, "\xC2\x81"}, {0x82, "‚"}, {0x83, "ƒ"},        {0x84, "„"},
    {0x85, "…"},        {0x86, "†"},        {0x87, "‡"}, {0x88, "ˆ"},        {0x89, "‰"},
    {0x8A, "Š"},        {0x8B, "‹"},        {0x8C, "Œ"}, {0x8D, "\xC2\x8D"}, {0x8E, "Ž"},
    {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x91, "‘"}, {0x92, "’"},        {0x93, "“"},
    {0x94, "”"},        {0x95, "•"},        {0x96, "–"}, {0x97, "—"},        {0x98, "˜"},
    {0x99, "™"},        {0x9A, "š"},        {0x9B, "›"}, {0x9C, "œ"},        {0x9D, "\xC2\x9D"},
    {0x9E, "ž"},        {0x9F, "Ÿ"},
};

TEST(Codificacion, EveryByteFrom80To9FConvertsBothWays) {
    ASSERT_EQ(std::size(kRango80a9F), 32U);
    for (const ByteAlto& caso : kRango80a9F) {
        const std::string byte(1, static_cast<char>(caso.byte));
        SCOPED_TRACE(static_cast<int>(caso.byte));
        EXPECT_EQ(Utf8DesdeCp1252(byte), caso.utf8);
        EXPECT_EQ(Cp1252DesdeUtf8(caso.utf8), byte);
    }
}

struct Texto {
    const char* nombre;
    const char* cp1252;
    const char* utf8;
};

class CodificacionTextos : public ::testing::TestWithParam<Texto> {};

TEST_P(CodificacionTextos, ConvertBothWays) {
    EXPECT_EQ(Utf8DesdeCp1252(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(Cp1252DesdeUtf8(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(Cp1252ExactoDesdeUtf8(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(Cp1252ConReferencias(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionTextos,
    ::testing::Values(
        Texto{"Empty", "", ""}, Texto{"Ascii", "SPACE \"E1\" = 3.0", "SPACE \"E1\" = 3.0"},
        Texto{"CapitalAAcute", "\xC1", "Á"}, Texto{"NTilde", "\xF1", "ñ"},
        Texto{"Euro", "\x80", "€"}, Texto{"AccentInAWord", "Informaci\xF3n", "Información"},
        Texto{"AccentInTwoWords", "Error num\xE9rico", "Error numérico"},
        Texto{"MixedWithNoBreakSpace", "A\xF1o 2\x80 \xC1rea \xA0\xFF", "Año 2€ Área \u00A0ÿ"},
        Texto{"LineEndsAndTab", "\r\n\t", "\r\n\t"}, Texto{"QuestionMark", "A?", "A?"},
        Texto{"DashEllipsisQuotes", "\x96\x85\x93\x94\x91\x92", "–…“”‘’"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Codificacion, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252DesdeUtf8(Utf8DesdeCp1252(byte)), byte) << b;
    }
}

TEST(Codificacion, ZeroBytesAreKept) {
    const std::string con0("a\0b", 3);
    EXPECT_EQ(Utf8DesdeCp1252(con0), con0);
    EXPECT_EQ(Cp1252DesdeUtf8(con0), con0);
}

struct Inconvertible {
    const char* nombre;
    std::string utf8;
    std::string cp1252;
};

class CodificacionInconvertibles : public ::testing::TestWithParam<Inconvertible> {};

TEST_P(CodificacionInconvertibles, BecomeQuestionMarks) {
    EXPECT_EQ(Cp1252DesdeUtf8(GetParam().utf8), GetParam().cp1252);
    // Taken exactly or not at all: never with a '?' in another character's place.
    EXPECT_EQ(Cp1252ExactoDesdeUtf8(GetParam().utf8), std::nullopt);
}

// A message names a character the code page lacks by its reference, as an XML file may hold it.
TEST(Codificacion, CharactersWithoutAByteNamedByReference) {
    EXPECT_EQ(Cp1252ConReferencias("Grupo ř"), "Grupo &#x159;");
    EXPECT_EQ(Cp1252ConReferencias("ś–\xF0\x9F\x98\x80ñ"), "&#x15B;\x96&#x1F600;\xF1");
    EXPECT_EQ(Cp1252ConReferencias("a\x80z"), "a?z");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionInconvertibles,
    ::testing::Values(
        // Characters with no form in the code page.
        Inconvertible{"Han", "a中b", "a?b"}, Inconvertible{"Cyrillic", "Ж", "?"},
        Inconvertible{"FourBytes", "x\xF0\x9F\x98\x80y", "x?y"},
        Inconvertible{"Surrogate", "\xED\xA0\x80", "?"},
        // Malformed UTF-8: each byte that does not start a valid sequence gives one '?'.
        Inconvertible{"LoneContinuation", "a\x80z", "a?z"},
        Inconvertible{"BadLeadBytes", "\xFF\xFE", "??"},
        Inconvertible{"TruncatedAtEnd", "ab\xC3", "ab?"},
        Inconvertible{"TruncatedThreeBytes", "\xE2\x82", "??"},
        Inconvertible{"LeadBeforeAscii", "\xC3(", "?("},
        Inconvertible{"LeadBeforeLead", "\xC3\xC3\xB1", "?\xF1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Overlong forms spell an ASCII character in more bytes than needed; they are malformed and must
// not slip a '/' or a '"' through a check made on the UTF-8 text.
TEST(Codificacion, OverlongFormsAreMalformed) {
    for (const char* overlong :
         {"\xC0\xAF", "\xC1\x81", "\xE0\x80\xA2", "\xE0\x81\xAF", "\xF0\x80\x81\x81"}) {
        const std::string cp1252 = Cp1252DesdeUtf8(overlong);
        SCOPED_TRACE(cp1252);
        EXPECT_FALSE(cp1252.empty());
        EXPECT_EQ(cp1252.find_first_not_of('?'), std::string::npos);
    }
}

using namespace std::string_literals;

struct CasoTextoFichero {
    const char* nombre;
    std::string bytes;   // as the file holds them
    std::string cp1252;  // as the BDL reader gets them
};

class TextoFichero : public ::testing::TestWithParam<CasoTextoFichero> {};

// UTF-16 in either byte order, with or without its mark, becomes the Windows-1252 bytes; a
// character the code page lacks and a broken unit become one '?', so no line or column moves;
// 8-bit text is left as it is.
TEST_P(TextoFichero, LlegaEnWindows1252) {
    EXPECT_EQ(Cp1252DeTextoFichero(GetParam().bytes), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoFichero,
    ::testing::Values(
        CasoTextoFichero{"Windows1252", "\"Cami\xF3n\" = FLOOR\r\n", "\"Cami\xF3n\" = FLOOR\r\n"},
        CasoTextoFichero{"Vacio", "", ""},
        CasoTextoFichero{"LittleEndianConMarca",
                         "\xFF\xFE"
                         "A\0\xF3\0\r\0\n\0"s,
                         "A\xF3\r\n"},
        CasoTextoFichero{"BigEndianConMarca",
                         "\xFE\xFF"
                         "\0A\0\xF3\0\r\0\n"s,
                         "A\xF3\r\n"},
        CasoTextoFichero{"LittleEndianSinMarca", "$\0 \0a\0\xD1\0"s, "$ a\xD1"},
        CasoTextoFichero{"BigEndianSinMarca", "\0$\0 \0a\0\xD1"s, "$ a\xD1"},
        CasoTextoFichero{"EuroDelCodigo",
                         "\xFF\xFE"
                         "\xAC\x20=\0"s,
                         "\x80="},
        CasoTextoFichero{"FueraDelCodigo",
                         "\xFF\xFE"
                         "a\0\x3B\x04"
                         "b\0"s,
                         "a?b"},
        CasoTextoFichero{"ParSustituto",
                         "\xFF\xFE"
                         "\x3D\xD8\x00\xDE"
                         "a\0"s,
                         "?a"},
        CasoTextoFichero{"SustitutoSuelto",
                         "\xFF\xFE"
                         "\x00\xDE"
                         "a\0"s,
                         "?a"},
        CasoTextoFichero{"ByteFinalSuelto",
                         "\xFF\xFE"
                         "a\0b"s,
                         "a?"},
        // A Linux editor's save: valid UTF-8 with a character past ASCII.
        CasoTextoFichero{"Utf8", "\"Ba\xC3\xB1o\" = SPACE\r\n\xE2\x82\xAC\xE2\x80\x93",
                         "\"Ba\xF1o\" = SPACE\r\n\x80\x96"},
        CasoTextoFichero{"Utf8ConMarca", "\xEF\xBB\xBF\"Ba\xC3\xB1o\"", "\"Ba\xF1o\""},
        CasoTextoFichero{"Utf8ConMarcaSoloAscii", "\xEF\xBB\xBF$ a\r\n", "$ a\r\n"},
        CasoTextoFichero{"Utf8FueraDelCodigo", "a\xC5\x98\nb\xF0\x9F\x98\x80", "a?\nb?"},
        // Windows-1252 text, even where a pair of its bytes looks like UTF-8
        // elsewhere in the file, stays as it is.
        CasoTextoFichero{"Cp1252ConParUtf8", "Ba\xC3\xB1o \xF1", "Ba\xC3\xB1o \xF1"},
        CasoTextoFichero{"Cp1252Sobrelargo", "\xC0\xAF", "\xC0\xAF"},
        CasoTextoFichero{"Cp1252Sustituto", "\xED\xA0\x80", "\xED\xA0\x80"},
        CasoTextoFichero{"Ascii", "$ a\r\n", "$ a\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The first character the code page lacks is kept with its line, in UTF-8 and UTF-16 alike,
// and named with its code; text it can hold names none.
TEST(LeerComoCp1252, NombraElPrimerCaracterSinFormaYSuLinea) {
    struct Caso {
        std::string bytes;
        std::size_t linea;
        char32_t punto;
        const char* descrito;
    };
    for (const Caso& c : {
             Caso{"a\r\nb\r\n\"Ba\xC5\x99o\" \xC5\x98"s, 3, 0x0159,
                  "la l\xC3\xADnea 3 tiene el car\xC3\xA1"
                  "cter \"\xC5\x99\" (U+0159), que Windows-1252 no tiene"},
             Caso{"\xC3\xB1\xC2\x85\n"s, 1, 0x0085,
                  "la l\xC3\xADnea 1 tiene el car\xC3\xA1"
                  "cter (U+0085), que Windows-1252 no tiene"},
             Caso{"\xFF\xFE"
                  "a\0\n\0\x3B\x04"s,
                  2, 0x043B,
                  "la l\xC3\xADnea 2 tiene el car\xC3\xA1"
                  "cter \"\xD0\xBB\" (U+043B), que Windows-1252 no tiene"},
             Caso{"\xFF\xFE"
                  "\n\0\n\0\x00\xDE"s,
                  3, kNoUtf16, "la l\xC3\xADnea 3 tiene una unidad UTF-16 que no es texto"},
         }) {
        SCOPED_TRACE(c.descrito);
        const TextoFicheroCp1252 leido = LeerComoCp1252(c.bytes);
        ASSERT_TRUE(leido.sinForma.has_value());
        EXPECT_EQ(leido.sinForma->linea, c.linea);
        EXPECT_EQ(leido.sinForma->punto, c.punto);
        EXPECT_EQ(DescribirSinCp1252(*leido.sinForma), c.descrito);
    }
    for (const std::string& bytes : {"\"Ba\xF1o\"\r\n"s, "\"Ba\xC3\xB1o\"\r\n"s,
                                     "\xFF\xFE"
                                     "\xAC\x20"s}) {
        EXPECT_FALSE(LeerComoCp1252(bytes).sinForma.has_value()) << bytes;
    }
}

TEST(DetectarUtf16, SoloTextoEntrelazadoConNulos) {
    EXPECT_FALSE(DetectarUtf16("FLOOR = 3\r\n").has_value());
    // One stray NUL in 8-bit text is not UTF-16.
    EXPECT_FALSE(DetectarUtf16("FLOOR\0= 3\r\n"s).has_value());
    const auto le = DetectarUtf16("F\0L\0"s);
    ASSERT_TRUE(le.has_value());
    EXPECT_FALSE(le->bigEndian);
    EXPECT_EQ(le->marca, 0U);
    const auto be = DetectarUtf16("\xFE\xFF\0F"s);
    ASSERT_TRUE(be.has_value());
    EXPECT_TRUE(be->bigEndian);
    EXPECT_EQ(be->marca, 2U);
}

}  // namespace
}  // namespace plataforma
