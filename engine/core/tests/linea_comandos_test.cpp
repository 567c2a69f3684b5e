/*
 * Checks how a comma-separated command line is split into six fields and how the raw line is
 * written to a log file. The splitting tests compare returned fields directly, while the logging
 * tests use a fixture that gives each one its own temporary folder and reads the file back as
 * bytes.
 */
#include "engine/core/linea_comandos.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

using Campos = std::vector<std::string>;

TEST(LineaComandos, CincoCamposYDefectosPorDefecto) {
    // Blanks before a field are dropped but those after it stay, hence "clima.met " with its final
    // space.
    EXPECT_EQ((Campos{"in.cte", "clima.met ", "D3", "res.txt", "tablas.lim", "defectos.inp"}),
              DividirLineaComandos("in.cte,  clima.met ,D3,res.txt,tablas.lim"));
}

TEST(LineaComandos, SextoCampoYSeptimoIgnorado) {
    EXPECT_EQ((Campos{"a", "b", "c", "d", "e", "mis.inp"}),
              DividirLineaComandos("a,b,c,d,e,mis.inp,sobra"));
}

TEST(LineaComandos, DosComasSeguidasDanCampoVacio) {
    EXPECT_EQ((Campos{"a", "", "c", "d", "e", "defectos.inp"}), DividirLineaComandos("a,,c,d,e"));
}

// The default name replaces a missing sixth field, not an empty one: the final comma is enough to
// make it present.
TEST(LineaComandos, SextoCampoVacioSeToma) {
    EXPECT_EQ((Campos{"a", "b", "c", "d", "e", ""}), DividirLineaComandos("a,b,c,d,e,"));
}

TEST(LineaComandos, CamposQueFaltanVacios) {
    EXPECT_EQ((Campos{"a", "b", "", "", "", "defectos.inp"}), DividirLineaComandos("a,b"));
    EXPECT_EQ((Campos{"", "", "", "", "", "defectos.inp"}), DividirLineaComandos(""));
}

TEST(LineaComandos, ZonaDeNueveCaracteres) {
    EXPECT_EQ("ABCDEFGHI", DividirLineaComandos("a,b,ABCDEFGHI,d,e")[2]);
}

TEST(LineaComandos, RutaEntreComillasLasPierde) {
    // Quotes go only when they enclose the whole field with none inside, so the fifth field keeps
    // all of its own.
    EXPECT_EQ((Campos{"/ruta con blancos/in.cte", "b", "c", "d", "\"e\"f\"", "defectos.inp"}),
              DividirLineaComandos(" \"/ruta con blancos/in.cte\"  ,b,c,d,\"e\"f\""));
    // A quote inside a field, or only one, stays.
    EXPECT_EQ("\"abc", DividirLineaComandos("\"abc,b,c,d,e")[0]);
    EXPECT_EQ("a\"b\"", DividirLineaComandos("a\"b\",b,c,d,e")[0]);
}

// Splitting happens before quotes are considered, leaving each half with a single quote that
// stays.
TEST(LineaComandos, LaComaDentroDeComillasParte) {
    const Campos c = DividirLineaComandos("\"a,b\",c,d,e,f");
    EXPECT_EQ("\"a", c[0]);
    EXPECT_EQ("b\"", c[1]);
}

class RegistroLineaComandos : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep runs in parallel from sharing a folder.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("ha_linea_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }
    std::string Registro() const {
        // Binary mode keeps the CR LF visible on every platform. A file that can't be opened reads
        // as an empty string.
        std::ifstream f(carpeta_ / "parametrosTermadex.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path carpeta_;
};

TEST_F(RegistroLineaComandos, LineaEnteraConCrLfYCp1252) {
    // The byte F3 isn't valid UTF-8 here and must pass through unchanged.
    RegistrarLineaComandos("/d/Sal\xF3n.cte, /d/clima.met,D3,/d/res.txt,/d/tablas.lim", carpeta_);
    EXPECT_EQ("/d/Sal\xF3n.cte, /d/clima.met,D3,/d/res.txt,/d/tablas.lim\r\n", Registro());
    RegistrarLineaComandos("/d/año.cte", carpeta_);
    // UTF-8 input is converted to one CP1252 byte, and the earlier line is gone because each call
    // rewrites the file.
    EXPECT_EQ("/d/a\xF1o.cte\r\n", Registro());
}

TEST_F(RegistroLineaComandos, LineaVacia) {
    RegistrarLineaComandos("", carpeta_);
    EXPECT_EQ("\r\n", Registro());
}

TEST_F(RegistroLineaComandos, CarpetaQueNoExisteEsFatal) {
    try {
        // The subfolder is never created, so opening the log fails; the function doesn't create
        // folders itself.
        RegistrarLineaComandos("x", carpeta_ / "no");
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(3, e.codigoSalida);
        EXPECT_EQ("No se puede escribir el fichero " +
                      (carpeta_ / "no" / "parametrosTermadex.log").string(),
                  e.what());
    }
}

}  // namespace
}  // namespace motor
