/*
 * Checks the folder registry that Directorios keeps by key in one shared instance, the joining of
 * its folders to file names, and the free function CarpetaDe. The tests follow one path: store a
 * folder under a key, then ask for a library or temporary path built on it. The instance outlives
 * a test body, so the fixture releases it after each test.
 */
#include "engine/core/directorios_motor.h"

#include <gtest/gtest.h>

namespace motor {
namespace {

class DirectoriosMotor : public ::testing::Test {
  protected:
    // SinCarpetaDaElNombreSolo needs "Lib" unset: a folder left by an earlier test would change
    // its result.
    void TearDown() override { Directorios::LiberarInstancia(); }
};

TEST_F(DirectoriosMotor, CatorceClavesEnOrden) {
    ASSERT_EQ(14U, Directorios::kClaves.size());
    EXPECT_EQ("Per", Directorios::kClaves[0]);
    EXPECT_EQ("Lib", Directorios::kClaves[2]);
    EXPECT_EQ("Tmp", Directorios::kClaves[9]);
    EXPECT_EQ("Hor", Directorios::kClaves[13]);
}

TEST_F(DirectoriosMotor, RutasDeLibreriaYTemporal) {
    Directorios& d = Directorios::Instancia();
    d.PonerDirectorio("Lib", "/datos/tablas/");
    d.PonerDirectorio("Tmp", "/trabajo/resultados/");
    EXPECT_EQ(std::filesystem::path("/datos/tablas/defectos.inp"), d.RutaLibreria("defectos.inp"));
    EXPECT_EQ(std::filesystem::path("/trabajo/resultados/Error.log"), d.RutaTemporal("Error.log"));
    // Two paths in a row: each result is its own.
    const auto a = d.RutaLibreria("a.txt");
    const auto b = d.RutaLibreria("b.txt");
    EXPECT_EQ(std::filesystem::path("/datos/tablas/a.txt"), a);
    EXPECT_EQ(std::filesystem::path("/datos/tablas/b.txt"), b);
}

TEST_F(DirectoriosMotor, CarpetaSinBarraFinalSeUne) {
    Directorios& d = Directorios::Instancia();
    // With no final slash here the join has to supply one; plain concatenation would give
    // "/datos/tablasx".
    d.PonerDirectorio("Lib", "/datos/tablas");
    EXPECT_EQ(std::filesystem::path("/datos/tablas/x"), d.RutaLibreria("x"));
}

// The sixth field of the command line names a file inside the library folder, never elsewhere.
TEST_F(DirectoriosMotor, NombreAbsolutoQuedaDentroDeLaCarpeta) {
    Directorios& d = Directorios::Instancia();
    d.PonerDirectorio("Lib", "/datos/tablas/");
    // std::filesystem's operator/ would drop the folder when the name is absolute. Paths compare
    // by element, so the doubled slash does not matter here.
    EXPECT_EQ(std::filesystem::path("/datos/tablas//otra/mis.inp"),
              d.RutaLibreria("/otra/mis.inp"));
}

TEST_F(DirectoriosMotor, SinCarpetaDaElNombreSolo) {
    EXPECT_EQ(std::filesystem::path("BDCatalogo.bdc"),
              Directorios::Instancia().RutaLibreria("BDCatalogo.bdc"));
}

TEST_F(DirectoriosMotor, ClaveDesconocidaOEnMinusculasNoGuarda) {
    Directorios& d = Directorios::Instancia();
    d.PonerDirectorio("lib", "/x/");
    d.PonerDirectorio("Zzz", "/y/");
    // Keys are case-sensitive, so "lib" leaves "Lib" empty; an unknown key is ignored on writing
    // and reads back as "".
    EXPECT_EQ("", d.Directorio("Lib"));
    EXPECT_EQ("", d.Directorio("Zzz"));
}

TEST_F(DirectoriosMotor, LiberarDaUnRegistroNuevo) {
    Directorios::Instancia().PonerDirectorio("Dat", "/a/");
    EXPECT_EQ("/a/", Directorios::Instancia().Directorio("Dat"));
    Directorios::LiberarInstancia();
    EXPECT_EQ("", Directorios::Instancia().Directorio("Dat"));
    Directorios::LiberarInstancia();
    Directorios::LiberarInstancia();  // nothing to release
}

TEST(CarpetaDe, HastaElUltimoSeparador) {
    EXPECT_EQ("/a/b/", CarpetaDe("/a/b/c.txt"));
    EXPECT_EQ("C:\\datos\\", CarpetaDe("C:\\datos\\entrada.cte"));
    // A drive colon ends the folder part too, and is kept.
    EXPECT_EQ("C:", CarpetaDe("C:entrada.cte"));
    EXPECT_EQ("", CarpetaDe("entrada.cte"));
    EXPECT_EQ("", CarpetaDe(""));
}

}  // namespace
}  // namespace motor
