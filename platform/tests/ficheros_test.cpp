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
    EXPECT_TRUE(fs::exists(carpeta / "platform_tests"));
}

TEST(Ficheros, FijarLaCarpetaActual) {
    const fs::path antes = fs::current_path();
    EXPECT_TRUE(FijarCarpetaActual(fs::temp_directory_path()));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::temp_directory_path()));
    EXPECT_FALSE(FijarCarpetaActual(fs::path()));
    EXPECT_FALSE(FijarCarpetaActual(fs::temp_directory_path() / "no-existe-at-carpeta"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::temp_directory_path()));
    fs::current_path(antes);
}

TEST(Textos, IgualesSinMayusculasSoloEnLetrasAscii) {
    EXPECT_TRUE(IgualesSinMayusculas("BDCatalogo.BDC", "bdcatalogo.bdc"));
    EXPECT_TRUE(IgualesSinMayusculas("", ""));
    EXPECT_FALSE(IgualesSinMayusculas("abc", "abcd"));
    EXPECT_FALSE(IgualesSinMayusculas("Ñ", "ñ"));
    EXPECT_TRUE(IgualesSinMayusculas("Ñ", "Ñ"));
}

}  // namespace
}  // namespace plataforma
