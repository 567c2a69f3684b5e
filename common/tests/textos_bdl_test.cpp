// Quoting and small text helpers of the BDL unit.

#include <gtest/gtest.h>

#include <string>

#include "common/leer_bdl.h"

namespace {

// The text is changed in place, and an empty one becomes a pair of quotes instead of staying
// empty.
TEST(PonerComillas, SurroundsTheText) {
    std::string texto = "P01_E01";
    PonerComillas(texto);
    EXPECT_EQ(texto, "\"P01_E01\"");
    std::string vacio;
    PonerComillas(vacio);
    EXPECT_EQ(vacio, "\"\"");
}

// Only a quote in the very first position opens the text, so a leading blank leaves everything as
// it was. What follows the closing quote is dropped, and without one the rest is kept.
TEST(QuitarComillas, KeepsWhatLiesUpToTheNextQuote) {
    struct Caso {
        const char* entrada;
        const char* salida;
    };
    const Caso casos[] = {
        {"\"Muro de fachada\"", "Muro de fachada"},
        {"\"a\" resto \"b\"", "a"},
        {"\"sin cierre", "sin cierre"},
        {"\"\"", ""},
        {"\"", ""},
        {"sin comillas", "sin comillas"},
        {" \"con blanco\"", " \"con blanco\""},
        {"", ""},
    };
    for (const Caso& caso : casos) {
        std::string texto = caso.entrada;
        QuitarComillas(texto);
        EXPECT_EQ(texto, caso.salida) << caso.entrada;
    }
}

TEST(QuitarComillas, UndoesPonerComillas) {
    std::string texto = "Sal\xF3n 1";
    PonerComillas(texto);
    QuitarComillas(texto);
    EXPECT_EQ(texto, "Sal\xF3n 1");
}

// A backslash, a slash or the colon of a drive ends the folder part; a path that ends in a
// separator has no name.
TEST(NombreDeFichero, FileNamePartOfAPath) {
    EXPECT_EQ(NombreDeFichero("C:\\Libreria\\BDCatalogo.bdc"), "BDCatalogo.bdc");
    EXPECT_EQ(NombreDeFichero("C:zona.met"), "zona.met");
    EXPECT_EQ(NombreDeFichero("zona.met"), "zona.met");
    EXPECT_EQ(NombreDeFichero("/work/data/Vivienda.BDL"), "Vivienda.BDL");
    EXPECT_EQ(NombreDeFichero("carpeta\\"), "");
}

// The point belongs to the result, and a point in a folder's name does not count.
TEST(ExtensionDeFichero, FromTheLastPointOfTheName) {
    EXPECT_EQ(ExtensionDeFichero("C:\\Libreria\\BDCatalogo.bdc"), ".bdc");
    EXPECT_EQ(ExtensionDeFichero("a.b.ctehexml"), ".ctehexml");
    EXPECT_EQ(ExtensionDeFichero("sin_extension"), "");
    EXPECT_EQ(ExtensionDeFichero("C:\\dir.x\\fichero"), "");
}

// The cut starts after the first backslash, not the last, which is why the last case keeps "b\c".
TEST(ExtraerEntre, BareFileNameOfAPicturePath) {
    EXPECT_EQ(ExtraerEntre("Imagenes\\foto.jpg"), "foto");
    EXPECT_EQ(ExtraerEntre("foto.jpg"), "foto");
    EXPECT_EQ(ExtraerEntre("sinpunto"), "sinpunto");
    EXPECT_EQ(ExtraerEntre("a\\b"), "b");
    EXPECT_EQ(ExtraerEntre("a\\b\\c.d"), "b\\c");
}

TEST(LimpiarCaracteresCD, ReplacesEveryCdByABlank) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    std::string texto =
        "a\xCD\xCD"
        "b\xCD";
    LimpiarCaracteresCD(texto);
    EXPECT_EQ(texto, "a  b ");
    std::string otro = "\xCC\xCE";
    LimpiarCaracteresCD(otro);
    EXPECT_EQ(otro, "\xCC\xCE");
}

}  // namespace
