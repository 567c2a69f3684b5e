// Reading the building's monthly demands out of the engine's two results files.

#include "ventilation/resultados_motor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "platform/ficheros.h"
#include "ventilation/tests/carpeta_prueba.h"
#include "ventilation/tests/resultados_simulados.h"

namespace {

namespace fs = std::filesystem;

// Text of the first results file, P.RES. The mode chooses a good file or one of the damaged
// variants.
std::string Objeto(const std::string& modo) {
    return ResultadosSimulados(kCalefaccionObjeto, kRefrigeracionObjeto, modo);
}
// Text of the second file, P.RE2, with the same layout but other demands, so reading one file in
// place of the other shows up in the values.
std::string Ozmira(const std::string& modo) {
    return ResultadosSimulados(kCalefaccionVentilacion, kRefrigeracionVentilacion, modo);
}

// Each test writes its own pair of files into the folder of the case, which is deleted with its
// contents before the base fixture is taken down.
class ResultadosMotor : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        carpeta_ = CarpetaDelCaso();
        res_ = carpeta_ / "P.RES";
        re2_ = carpeta_ / "P.RE2";
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        PruebaModelo::TearDown();
    }

    // Returns void because the fatal assertions require it. They leave just this helper, not the
    // test that called it.
    void Escribir(const std::string& objeto, const std::string& ozmira) {
        ASSERT_TRUE(plataforma::EscribirFichero(res_, objeto));
        ASSERT_TRUE(plataforma::EscribirFichero(re2_, ozmira));
    }

    fs::path carpeta_;
    fs::path res_;
    fs::path re2_;
};

// The rows are compared with exact equality, so the demands must survive the way through text
// unchanged. A successful read must also leave no message.
TEST_F(ResultadosMotor, CuatroFilasDeDoceMeses) {
    Escribir(Objeto("exito"), Ozmira("exito"));
    const auto leidos = LeerResultadosMotor(res_, re2_);
    ASSERT_TRUE(leidos.has_value());
    EXPECT_EQ(leidos->calefaccionObjeto, kCalefaccionObjeto);
    EXPECT_EQ(leidos->refrigeracionObjeto, kRefrigeracionObjeto);
    EXPECT_EQ(leidos->calefaccionVentilacion, kCalefaccionVentilacion);
    EXPECT_EQ(leidos->refrigeracionVentilacion, kRefrigeracionVentilacion);
    EXPECT_TRUE(Textos().empty());
}

// The first file has CRLF ends and the second plain ones, and one row of each is checked, so
// neither long lines nor a trailing carriage return may disturb the numbers.
TEST_F(ResultadosMotor, LineasMuyLargasYFinesCrLf) {
    Escribir(plataforma::ConFinesDeLineaCrLf(Objeto("lineas_largas")), Ozmira("lineas_largas"));
    const auto leidos = LeerResultadosMotor(res_, re2_);
    ASSERT_TRUE(leidos.has_value());
    EXPECT_EQ(leidos->calefaccionObjeto, kCalefaccionObjeto);
    EXPECT_EQ(leidos->refrigeracionVentilacion, kRefrigeracionVentilacion);
}

TEST_F(ResultadosMotor, SinZonasLaBusquedaEmpiezaEnLaTerceraLinea) {
    const std::string objeto = Objeto("exito");
    // Cuts away all that precedes the building block, so that after a title and a count of zero
    // zones the marker is the third line.
    const std::string edificio = objeto.substr(objeto.find("RESULTADOS A NIVEL EDIFICIO"));
    Escribir("titulo\n0\n" + edificio, "titulo\n0\n" + edificio);
    const auto leidos = LeerResultadosMotor(res_, re2_);
    ASSERT_TRUE(leidos.has_value());
    // Both files were given the same block, which is why the ventilation row is expected to hold
    // the values of the object building.
    EXPECT_EQ(leidos->calefaccionVentilacion, kCalefaccionObjeto);
}

// A file with zones before the building block: two zones of three sub-items each, every
// ignored line a number the walk could take for a count, and the building's marker inside the
// ignored lines of each sub-item; only a walk that skips exactly what the layout says reaches
// the real block.
std::string ConZonas(const std::array<float, 12>& calefaccion,
                     const std::array<float, 12>& refrigeracion) {
    const std::string senuelo = "RESULTADOS A NIVEL EDIFICIO (zona)\n";
    std::string t = "RESULTADOS POR ZONAS\n2\n";
    for (int zona = 0; zona < 2; ++zona) {
        // Five lines open a zone, and the last of them, 3, is the number of sub-items. A walk that
        // took one of the 4s for it would skip too far.
        t += "4\n4\n4\n4\n3\n";
        // The number of variable lines in each sub-item. The zero in the middle checks that a
        // sub-item without them is not made to skip one.
        for (int k2 : {2, 0, 4}) {
            for (int i = 0; i < 14; ++i) {
                t += i < 13 ? "6\n" : senuelo;
            }
            t += std::to_string(k2) + "\n5\n";
            for (int i = 0; i < k2; ++i) {
                t += i == 0 ? senuelo : "1\n";
            }
            t += senuelo;
        }
    }
    const std::string objeto = ResultadosSimulados(calefaccion, refrigeracion, "exito");
    return t + objeto.substr(objeto.find("RESULTADOS A NIVEL EDIFICIO"));
}

TEST_F(ResultadosMotor, ElRecorridoDeLasZonasLlegaAlBloqueDelEdificio) {
    Escribir(ConZonas(kCalefaccionObjeto, kRefrigeracionObjeto),
             ConZonas(kCalefaccionVentilacion, kRefrigeracionVentilacion));
    const auto leidos = LeerResultadosMotor(res_, re2_);
    // The text after the assertion is evaluated only when it fails, so reading the first message
    // is no problem in a successful run, where there is none.
    ASSERT_TRUE(leidos.has_value()) << Textos()[0];
    EXPECT_EQ(leidos->calefaccionObjeto, kCalefaccionObjeto);
    EXPECT_EQ(leidos->refrigeracionObjeto, kRefrigeracionObjeto);
    EXPECT_EQ(leidos->calefaccionVentilacion, kCalefaccionVentilacion);
    EXPECT_EQ(leidos->refrigeracionVentilacion, kRefrigeracionVentilacion);
}

// The contents of the two files and the exact message their reading must give. One of the two is
// good in each case, so the message also shows which file was blamed.
struct CasoFallo {
    const char* nombre;
    std::string objeto;
    std::string ozmira;
    std::string mensaje;
};

class ResultadosMalos : public ResultadosMotor, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ResultadosMalos, MensajeSinResultadosYElProgramaSigue) {
    Escribir(GetParam().objeto, GetParam().ozmira);
    EXPECT_FALSE(LeerResultadosMotor(res_, re2_).has_value());
    // Exactly one message: a failure must not be reported again by the other file or by a later
    // step. The assertion also protects the indexed reads that follow.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto, GetParam().mensaje);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Se ha producido un error");
}

// Changes the first occurrence in a copy. If the text to replace is not there, replace throws
// out_of_range, so a case cannot pass with an undamaged file.
std::string Reemplazar(std::string texto, const std::string& de, const std::string& a) {
    return texto.replace(texto.find(de), de.size(), a);
}

// A missing marker and a row one value short give "Error en fichero", while a file that ends too
// early gives "Fallo en lectura". The huge count of zones belongs to the second kind: the walk has
// to stop at the end of a two-line file.
INSTANTIATE_TEST_SUITE_P(
    Ficheros, ResultadosMalos,
    ::testing::Values(CasoFallo{"SinEdificioOzmira", Objeto("exito"), Ozmira("sin_edificio"),
                                "Error en fichero de resultados OZMIRA"},
                      CasoFallo{"SinEdificioObjeto", Objeto("sin_edificio"), Ozmira("exito"),
                                "Error en fichero de resultados"},
                      CasoFallo{"TruncadoObjeto", Objeto("truncado"), Ozmira("exito"),
                                "Fallo en lectura de resultados del edificio objeto"},
                      CasoFallo{"TruncadoOzmira", Objeto("exito"), Ozmira("truncado"),
                                "Fallo en lectura de resultados del edificio OZMIRA"},
                      CasoFallo{"MarcaEnLaUltimaLinea", "t\n0\nRESULTADOS A NIVEL EDIFICIO\n",
                                Ozmira("exito"),
                                "Fallo en lectura de resultados del edificio objeto"},
                      CasoFallo{"FilaCorta", Objeto("exito"),
                                Reemplazar(Ozmira("exito"), ", -8.750", ""),
                                "Error en fichero de resultados OZMIRA"},
                      CasoFallo{"CuentaDeZonasEnorme", "t\n999999999\n", Ozmira("exito"),
                                "Fallo en lectura de resultados del edificio objeto"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The first file is complete and the second was not written. The single message carries the path
// of the missing one, and the good half is not returned by itself.
TEST_F(ResultadosMotor, FicheroQueNoSeAbre) {
    ASSERT_TRUE(plataforma::EscribirFichero(res_, Objeto("exito")));
    EXPECT_FALSE(LeerResultadosMotor(res_, re2_).has_value());
    EXPECT_EQ(Textos(),
              (std::vector<std::string>{"Error al abrir fichero de lectura: " + re2_.string()}));
}

}  // namespace
