/*
 * Exercises the path and file helpers against the real temporary folder, and the case-insensitive
 * text comparison on plain strings. The current folder belongs to the whole process, so the tests
 * that change it save it first and restore it at the end.
 */
#include "platform/ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/textos.h"

namespace plataforma {
namespace {

namespace fs = std::filesystem;

TEST(Ficheros, LaCarpetaDelEjecutableTieneEsteProgramaDeTest) {
    const fs::path carpeta = CarpetaEjecutable();
    ASSERT_TRUE(carpeta.is_absolute());
    // Passes only while the test program is built as platform_tests.
    EXPECT_TRUE(fs::exists(carpeta / "platform_tests"));
}

TEST(Ficheros, FijarLaCarpetaActual) {
    const fs::path antes = fs::current_path();
    EXPECT_TRUE(FijarCarpetaActual(fs::temp_directory_path()));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::temp_directory_path()));
    EXPECT_FALSE(FijarCarpetaActual(fs::path()));
    EXPECT_FALSE(FijarCarpetaActual(fs::temp_directory_path() / "no-existe-at-carpeta"));
    // Neither refusal, of an empty path or of a missing folder, may move the process from where it
    // was.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::temp_directory_path()));
    fs::current_path(antes);
}

TEST(Ficheros, UnaRutaEscritaConBarrasInvertidasSeEncuentra) {
    const std::pair<const char*, const char*> casos[] = {
        {"imagenes_proyectos\\blanco.bmp", "imagenes_proyectos/blanco.bmp"},
        {"C:\\Proyectos\\Casa\\plano.bmp", "C:/Proyectos/Casa/plano.bmp"},
        {"/home/u/plano.bmp", "/home/u/plano.bmp"},
        {"", ""},
    };
    for (const auto& [escrita, ruta] : casos) {
        EXPECT_EQ(RutaEscrita(escrita), fs::path(ruta)) << escrita;
    }
    // The written relative path finds the file under the current folder.
    const fs::path antes = fs::current_path();
    const fs::path carpeta = fs::temp_directory_path() / "at-ruta-escrita";
    fs::create_directories(carpeta / "imagenes_proyectos");
    ASSERT_TRUE(EscribirFichero(carpeta / "imagenes_proyectos" / "blanco.bmp", "BM"));
    ASSERT_TRUE(FijarCarpetaActual(carpeta));
    EXPECT_TRUE(ExisteFichero(RutaEscrita("imagenes_proyectos\\blanco.bmp")));
    // On Linux a backslash is an ordinary name character, so the unconverted text names a single
    // entry in the current folder.
    EXPECT_FALSE(ExisteFichero(fs::path("imagenes_proyectos\\blanco.bmp")));
    // Leaves the folder before it is deleted.
    fs::current_path(antes);
    fs::remove_all(carpeta);
}

TEST(Textos, IgualesSinMayusculasSoloEnLetrasAscii) {
    EXPECT_TRUE(IgualesSinMayusculas("BDCatalogo.BDC", "bdcatalogo.bdc"));
    EXPECT_TRUE(IgualesSinMayusculas("", ""));
    EXPECT_FALSE(IgualesSinMayusculas("abc", "abcd"));
    // In UTF-8 these letters differ in a byte outside ASCII, which is not folded.
    EXPECT_FALSE(IgualesSinMayusculas("Ñ", "ñ"));
    EXPECT_TRUE(IgualesSinMayusculas("Ñ", "Ñ"));
}

}  // namespace
}  // namespace plataforma
