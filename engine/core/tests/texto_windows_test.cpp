/*
 * Checks the conversion of text between UTF-8 and Windows-1252, first on plain strings and then
 * through an output stream that writes Windows files. The stream tests write into a temporary
 * folder of their own, close the stream, and compare the raw bytes on disk. Closing comes before
 * reading, by Cerrar or by leaving the scope that holds the stream.
 */
#include "engine/core/texto_windows.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace motor {
namespace {

std::string LeerBytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class TextoWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep concurrent runs out of each other's folder.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("ha_texto_windows_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }
    std::filesystem::path carpeta_;
};

TEST(TextoCp1252, ConvierteUtf8YGuardaBytesWindows) {
    EXPECT_EQ("M\xCDNIMOS", TextoCp1252("MÍNIMOS"));
    EXPECT_EQ("c\xE1lculo \x80", TextoCp1252("cálculo €"));
    // A name read from the input file: already Windows-1252, kept.
    EXPECT_EQ("Sal\xF3n", TextoCp1252("Sal\xF3n"));
    // Mixed: a UTF-8 literal around a Windows-1252 name.
    EXPECT_EQ("Condensaci\xF3n en Sal\xF3n", TextoCp1252("Condensación en Sal\xF3n"));
    // No Windows-1252 form.
    EXPECT_EQ("?", TextoCp1252("\xE2\x88\x9A"));
    EXPECT_EQ("", TextoCp1252(""));
}

TEST(TextoCp1252, AUtf8) {
    // The lone F3 before a space is not valid UTF-8, so it is converted, while the ó already in
    // UTF-8 stays as it is.
    EXPECT_EQ("Salón ó", TextoUtf8("Sal\xF3n ó"));
}

TEST_F(TextoWindows, LineasConCrLfYCp1252) {
    const auto ruta = carpeta_ / "salida.txt";
    FicheroTextoWindows f;
    ASSERT_TRUE(f.Abrir(ruta));
    f << "REQUERIMIENTOS MÍNIMOS\n" << 0.0F << ", sin fin";
    f.Cerrar();
    EXPECT_FALSE(f.fail());
    EXPECT_EQ("REQUERIMIENTOS M\xCDNIMOS\r\n0, sin fin", LeerBytes(ruta));
}

TEST_F(TextoWindows, CrLfExistenteNoSeDuplica) {
    const auto ruta = carpeta_ / "crlf.txt";
    {
        FicheroTextoWindows f(ruta);
        // The CR already present is kept single; only the bare LF after b gains one.
        f << "a\r\nb\n";
    }
    EXPECT_EQ("a\r\nb\r\n", LeerBytes(ruta));
}

TEST_F(TextoWindows, SecuenciaUtf8PartidaEntreEscrituras) {
    const auto ruta = carpeta_ / "partida.txt";
    {
        FicheroTextoWindows f(ruta);
        // C3 only opens a two-byte sequence, so it has to wait for the next write: C3 AD together
        // are í, stored as ED.
        f << "\xC3";
        f << "\xAD\n";
    }
    EXPECT_EQ("\xED\r\n", LeerBytes(ruta));
}

TEST_F(TextoWindows, SinAbrirSeDescarta) {
    FicheroTextoWindows f;
    f << "nada\n";
    EXPECT_FALSE(f.EstaAbierto());
    // Discarded output does not count as a stream error.
    EXPECT_TRUE(f.good());
}

TEST_F(TextoWindows, AbrirVaciaElFichero) {
    const auto ruta = carpeta_ / "vacia.txt";
    std::ofstream(ruta) << "contenido anterior";
    { FicheroTextoWindows f(ruta); }
    EXPECT_EQ("", LeerBytes(ruta));
}

TEST_F(TextoWindows, CarpetaInexistenteNoAbre) {
    FicheroTextoWindows f;
    EXPECT_FALSE(f.Abrir(carpeta_ / "no" / "existe.txt"));
}

}  // namespace
}  // namespace motor
