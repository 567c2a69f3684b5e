#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/error_fatal.h"
#include "engine/core/meteo.h"
#include "engine/core/meteo_texto.h"

namespace motor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class MeteoTexto : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("meteo_texto_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }

    // Returns the path so that a call can be nested in Leer. The temporary stream is closed before
    // the return, so the file is complete by then.
    std::string Escribir(const std::string& nombre, const std::string& bytes) const {
        std::ofstream(Ruta(nombre), std::ios::binary) << bytes;
        return Ruta(nombre);
    }

    // A year whose hour i carries recognisable values.
    static std::vector<HoraTexto> Anno() {
        std::vector<HoraTexto> horas(8760);
        for (int i = 0; i < 8760; ++i) {
            HoraTexto& h = horas[i];
            h.mes = 99;  // the first three columns are not trusted
            h.dia = -1;
            h.hora = i;
            h.temperaturaSeca = 20.0f;
            h.radiacionDirecta = static_cast<float>(i % 500);
            // The extra 0.5 keeps diffuse apart from direct even where both remainders are equal,
            // as for i below 300, so swapped columns would show.
            h.radiacionDifusa = static_cast<float>(i % 300) + 0.5f;
            h.humedadAbsoluta = 0.007f;
            h.velocidadViento = static_cast<float>(i % 10);
            h.direccionViento = static_cast<float>(i % 360);
            h.azimut = static_cast<float>(i % 360) - 180.0f;
            h.cenit = static_cast<float>(i % 90);
        }
        return horas;
    }

    // The bytes of a year with `horas` hour lines, LF line ends.
    static std::string TextoCorto(int horas) {
        std::string t = "titulo\n40.0\n";
        for (int i = 0; i < horas; ++i) {
            // Column 4 is the dry bulb, column 8 the humidity and column 13 the zenith angle. With
            // zero hours only the two heading lines remain.
            t += "1 1 1 10.0 0 0 0 0.005 0 0 0 0 90\n";
        }
        return t;
    }

    fs::path dir_;
};

TEST_F(MeteoTexto, LeeUnAnnoEscrito) {
    auto horas = Anno();
    horas[100].temperaturaSeca = -5.0f;
    horas[100].humedadAbsoluta = 0.002f;
    horas[200].humedadAbsoluta = 0.05f;  // beyond saturation at 20 °C
    const std::string ruta = Ruta("anno.met");
    // The longitude is passed as text and here contains a blank; the latitude must still read back
    // as 41.5.
    EscribirMeteoTexto(ruta, "Prueba", 41.5f, "-3.7 667", horas);

    Meteo meteo;
    meteo.Leer(ruta);
    EXPECT_FLOAT_EQ(meteo.latitud, 41.5f);
    for (int i : {0, 1, 777, 8759}) {
        EXPECT_FLOAT_EQ(meteo.temperaturaSeca[i], 20.0f) << i;
        EXPECT_FLOAT_EQ(meteo.radiacionDirecta[i], static_cast<float>(i % 500)) << i;
        EXPECT_FLOAT_EQ(meteo.radiacionDifusa[i], static_cast<float>(i % 300) + 0.5f) << i;
        EXPECT_FLOAT_EQ(meteo.velocidadViento[i], static_cast<float>(i % 10)) << i;
        EXPECT_FLOAT_EQ(meteo.direccionViento[i], static_cast<float>(i % 360)) << i;
        EXPECT_FLOAT_EQ(meteo.azimut[i], static_cast<float>(i % 360) - 180.0f) << i;
        EXPECT_FLOAT_EQ(meteo.cenit[i], static_cast<float>(i % 90)) << i;
        // 0.007 kg/kg at 101325 Pa: pv = 101325·0.007/(0.62198+0.007) = 1127.7 Pa over
        // psat(20) = 2337.0 Pa.
        EXPECT_NEAR(meteo.humedadRelativa[i], 48.254f, 0.002f) << i;
    }
    // -5 °C with 0.002 kg/kg: pv = 321.2 Pa over the ice value 396.8 Pa.
    EXPECT_NEAR(meteo.humedadRelativa[100], 80.954f, 0.003f);
    // The vapour pressure would be 101325·0.05/0.67198, about 7539 Pa, over three times
    // saturation, so the result is capped at 100.
    EXPECT_FLOAT_EQ(meteo.humedadRelativa[200], 100.0f);
    // The first three columns of the last line are kept, whatever they say.
    EXPECT_EQ(meteo.mes, 99);
    EXPECT_EQ(meteo.dia, -1);
    // Anno() writes its zero-based index as the hour, hence 8759 and not 24.
    EXPECT_EQ(meteo.hora, 8759);
}

TEST_F(MeteoTexto, FinesDeLineaYLineasLargas) {
    // LF ends, blanks and tabs between numbers, a line far longer than 198 characters and
    // lines after the last hour are all fine.
    std::string t = TextoCorto(8760);
    const std::string larga = "1 1 1 10.0 0 0 0 0.005 0 0 0 0 90" + std::string(400, ' ') + "\n";
    // Leaving out the 400 blanks gives the length of the original line with its line end, 34
    // characters, so exactly the first hour line is replaced and the line count stays the same.
    t.replace(t.find("1 1 1"), larga.size() - 400, larga);
    t += "\n\nnotas al final\n";
    Meteo meteo;
    meteo.Leer(Escribir("lf.txt", t));
    EXPECT_FLOAT_EQ(meteo.temperaturaSeca[0], 10.0f);
    EXPECT_FLOAT_EQ(meteo.temperaturaSeca[8759], 10.0f);
    EXPECT_FLOAT_EQ(meteo.cenit[8759], 90.0f);
}

// Only ".bin" exactly, at the very end, means the packed format.
TEST_F(MeteoTexto, ExtensionElijeElFormato) {
    const std::string texto = TextoCorto(8760);
    // Upper case, ".bin" in the middle, no extension and another extension all lead to the text
    // reader.
    for (const char* nombre : {"clima.BIN", "clima.bin.txt", "clima", "clima.met"}) {
        Meteo meteo;
        EXPECT_NO_THROW(meteo.Leer(Escribir(nombre, texto))) << nombre;
        EXPECT_FLOAT_EQ(meteo.temperaturaSeca[5], 10.0f) << nombre;
    }
    Meteo meteo;
    try {
        meteo.Leer(Escribir("clima.bin", texto));
        FAIL() << "a text file named .bin must be read as packed";
    } catch (const ErrorFatal& e) {
        // Only the packed reader speaks of records, so this word shows which format was chosen.
        // The file starts with "titu" where a length mark of 6200 belongs.
        EXPECT_THAT(e.what(), HasSubstr("registro"));
    }
}

// Unlike an edit list, each case carries the complete contents of its file.
struct CasoRoto {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> mensaje;  // fragments the message must hold
};

TEST_F(MeteoTexto, FicherosRotosSonErroresFatales) {
    std::string columna = TextoCorto(8760);
    // Searching from byte 5000 puts the damage in hour 148, well past the first lines. A parser
    // that stopped at the comma would take the humidity as 0, so the column has to be reported.
    columna.replace(columna.find("0.005", 5000), 5, "0,005");  // decimal comma
    std::string letras = TextoCorto(8760);
    letras.replace(letras.rfind("10.0"), 4, "diez");  // in the last hour line
    std::string nan = TextoCorto(8760);
    // Common number parsers accept "nan" as a value, so it has to be refused explicitly.
    nan.replace(nan.find("10.0"), 4, "nan");
    std::string corta = TextoCorto(8760);
    // The line now has 12 columns. The reader must report column 13 as absent and not take the
    // first number of the next line for it.
    corta.replace(corta.find(" 90\n"), 4, "\n");  // hour 1 lacks its zenith

    const CasoRoto casos[] = {
        {"vacio.met", "", {"vacio.met", "1"}},
        {"titulo.met", "solo un titulo\n", {"titulo.met", "2"}},
        {"latitud.met", "titulo\nnorte\n", {"latitud.met", "2"}},
        {"ninguna.met", TextoCorto(0), {"ninguna.met", "0 horas", "3"}},
        {"corto.met", TextoCorto(8759), {"corto.met", "8759 horas", "8762"}},
        {"coma.met", columna, {"coma.met", "columna 8"}},
        {"letras.met", letras, {"letras.met", "8762", "columna 4"}},
        {"nan.met", nan, {"nan.met", "3", "columna 4"}},
        {"doce.met", corta, {"doce.met", "3", "columna 13"}},
    };
    for (const CasoRoto& c : casos) {
        Meteo meteo;
        try {
            meteo.Leer(Escribir(c.nombre, c.bytes));
            ADD_FAILURE() << c.nombre << " was accepted";
        } catch (const ErrorFatal& e) {
            // Every kind of damage ends with the same exit code; only the message tells them
            // apart.
            EXPECT_EQ(e.codigoSalida, 3);
            for (const std::string& trozo : c.mensaje) {
                EXPECT_THAT(e.what(), HasSubstr(trozo)) << c.nombre;
            }
        }
    }
}

TEST_F(MeteoTexto, FicheroInexistenteEsFatal) {
    Meteo meteo;
    try {
        meteo.Leer(Ruta("no_existe.met"));
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_THAT(e.what(), HasSubstr("no_existe.met"));
    }
}

// The unreadable line is named by its line number in the file: hour 1 is line 3.
TEST_F(MeteoTexto, LaLineaNombradaEsLaDelFichero) {
    std::string t = TextoCorto(8760);
    std::size_t pos = 0;
    for (int linea = 1; linea < 1000; ++linea) {
        pos = t.find('\n', pos) + 1;
    }
    t.insert(pos, "x");  // line 1000 = hour 998
    Meteo meteo;
    try {
        meteo.Leer(Escribir("l1000.met", t));
        FAIL();
    } catch (const ErrorFatal& e) {
        // The colon closes the number, so a longer one that begins with 1000 would not match.
        EXPECT_THAT(e.what(), HasSubstr("nea 1000:"));
        EXPECT_THAT(e.what(), HasSubstr("columna 1"));
    }
}

}  // namespace
}  // namespace motor
