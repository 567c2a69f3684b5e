/*
 * Joins the program's arguments into one line and keeps that line for the whole process, less one
 * outer pair of quotes. The table test empties the kept line after each case so that it does not
 * reach later tests.
 */
#include "platform/linea_comandos.h"

#include <gtest/gtest.h>

namespace plataforma {
namespace {

TEST(LineaComandos, UnirArgumentosConUnBlanco) {
    const char* argv[] = {"termadex", "a.cte,", "b.met", ",C1,r.res,t.lim"};
    // The program name is skipped and commas get no special care: "b.met" and ",C1" still get a
    // blank between them.
    EXPECT_EQ("a.cte, b.met ,C1,r.res,t.lim", UnirArgumentos(4, argv));
    const char* solo[] = {"termadex"};
    EXPECT_EQ("", UnirArgumentos(1, solo));
}

struct CasoComillas {
    const char* nombre;
    const char* texto;
    const char* guardado;
};

class LineaGuardada : public ::testing::TestWithParam<CasoComillas> {};

// A pair needs two characters, so a lone quote stays, while a doubled pair loses just its outer
// one.
TEST_P(LineaGuardada, PierdeUnParDeComillasExteriores) {
    FijarLineaComandos(GetParam().texto);
    EXPECT_EQ(LineaComandos(), GetParam().guardado);
    FijarLineaComandos("");
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LineaGuardada,
    ::testing::Values(CasoComillas{"SinComillas", "/obras/Caso1.xml", "/obras/Caso1.xml"},
                      CasoComillas{"EntreComillas", "\"/obras/Caso1.xml\"", "/obras/Caso1.xml"},
                      CasoComillas{"SoloUnPar", "\"\"/obras/x.xml\"\"", "\"/obras/x.xml\""},
                      CasoComillas{"SoloLaDelPrincipio", "\"/obras/x.xml", "\"/obras/x.xml"},
                      CasoComillas{"SoloLaDelFinal", "/obras/x.xml\"", "/obras/x.xml\""},
                      CasoComillas{"ParVacio", "\"\"", ""}, CasoComillas{"UnaComilla", "\"", "\""},
                      CasoComillas{"Vacia", "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LineaComandos, DeLosArgumentosDelPrograma) {
    // The quotes sit in different arguments, so they form a pair only once the arguments are
    // joined.
    const char* argv[] = {"aerovia", "\"/home/ana/Mis", "obras/Caso", "1.xml\""};
    FijarLineaComandos(4, argv);
    EXPECT_EQ(LineaComandos(), "/home/ana/Mis obras/Caso 1.xml");
    const char* solo[] = {"aerovia"};
    FijarLineaComandos(1, solo);
    EXPECT_EQ(LineaComandos(), "");
}

}  // namespace
}  // namespace plataforma
