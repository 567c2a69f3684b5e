#include "engine/core/ficheros_ejecucion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace motor {
namespace {

namespace fs = std::filesystem;

class FicherosEjecucion : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("hi_ficheros_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_ / "lib");
        fs::create_directories(carpeta_ / "res");
        for (const char* f : {"obra.inp", "clima.met", "lib/tablas.lim", "lib/defectos.inp",
                              "lib/BDCatalogo.BDC", "res/obra.inp"}) {
            std::ofstream(carpeta_ / f) << f;
        }
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    std::vector<std::string> Campos(const std::string& resultados) const {
        return {Ruta("obra.inp"), Ruta("clima.met"),      "E1",
                resultados,       Ruta("lib/tablas.lim"), "defectos.inp"};
    }

    fs::path carpeta_;
};

// Paths that name one file whatever their text, and paths that only look alike.
TEST_F(FicherosEjecucion, SameFileIsJudgedOnTheFileNotItsText) {
    fs::create_symlink(carpeta_ / "obra.inp", carpeta_ / "enlace.inp");
    fs::create_hard_link(carpeta_ / "obra.inp", carpeta_ / "res/duro.txt");
    struct Caso {
        std::string a;
        std::string b;
        bool mismo;
    };
    const Caso casos[] = {
        {Ruta("obra.inp"), Ruta("obra.inp"), true},
        {Ruta("obra.inp"), Ruta("lib/../obra.inp"), true},
        {Ruta("obra.inp"), Ruta("./obra.inp"), true},
        {Ruta("obra.inp"), Ruta("enlace.inp"), true},
        {Ruta("obra.inp"), Ruta("res/duro.txt"), true},
        {Ruta("obra.inp"), Ruta("res/obra.inp"), false},
        {Ruta("obra.inp"), Ruta("clima.met"), false},
        {Ruta("no-existe.txt"), Ruta("lib/../no-existe.txt"), true},
        {Ruta("no-existe.txt"), Ruta("obra.inp"), false},
        {"", "", false},
        {"", Ruta("obra.inp"), false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.mismo, MismoFichero(c.a, c.b)) << c.a << " / " << c.b;
        EXPECT_EQ(c.mismo, MismoFichero(c.b, c.a)) << c.b << " / " << c.a;
    }
}

// Each output that names an input is found with the fields of both; the catalogue and defaults
// beside the limit tables are inputs as the reader finds them (case fallback included).
TEST_F(FicherosEjecucion, OutputOverAnInputNamesBoth) {
    struct Caso {
        std::string resultados;
        std::string salida;   // expected role of the output; empty: nothing found
        std::string entrada;  // expected role of the input
    };
    const Caso casos[] = {
        {Ruta("obra.inp"), "El fichero de resultados (campo 4)", "el proyecto (campo 1)"},
        {Ruta("clima.met"), "El fichero de resultados (campo 4)",
         "el fichero clim\xE1tico (campo 2)"},
        {Ruta("lib/tablas.lim"), "El fichero de resultados (campo 4)",
         "las tablas de l\xEDmites (campo 5)"},
        {Ruta("lib/defectos.inp"), "El fichero de resultados (campo 4)",
         "los valores por defecto (campo 6)"},
        {Ruta("lib/BDCatalogo.BDC"), "El fichero de resultados (campo 4)",
         "el cat\xE1logo BDCatalogo.bdc (carpeta del campo 5)"},
        {Ruta("res/../obra.inp"), "El fichero de resultados (campo 4)", "el proyecto (campo 1)"},
        // Spellings the reader's case fallback takes for an input, existing or not.
        {Ruta("OBRA.INP"), "El fichero de resultados (campo 4)", "el proyecto (campo 1)"},
        {Ruta("lib/BDCatalogo.bdc"), "El fichero de resultados (campo 4)",
         "el cat\xE1logo BDCatalogo.bdc (carpeta del campo 5)"},
        {Ruta("lib/bdcatalogo.BDC"), "El fichero de resultados (campo 4)",
         "el cat\xE1logo BDCatalogo.bdc (carpeta del campo 5)"},
        {Ruta("res/obra.inp"), "", ""},
        {Ruta("res/OBRA.INP"), "", ""},
        {Ruta("res/nuevo.txt"), "", ""},
    };
    for (const Caso& c : casos) {
        const auto campos = Campos(c.resultados);
        const auto pisada =
            BuscarSalidaSobreEntrada(EntradasEjecucion(campos), SalidasEjecucion(campos));
        ASSERT_EQ(!c.salida.empty(), pisada.has_value()) << c.resultados;
        if (pisada) {
            EXPECT_EQ(c.salida, pisada->salida.papel) << c.resultados;
            EXPECT_EQ(c.entrada, pisada->entrada.papel) << c.resultados;
            const std::string mensaje = MensajeSalidaSobreEntrada(*pisada);
            EXPECT_NE(std::string::npos, mensaje.find(c.salida)) << mensaje;
            EXPECT_NE(std::string::npos, mensaje.find(c.entrada)) << mensaje;
        }
    }
}

// The run's own files in the results folder are outputs too: a project named "Error.log" there
// would be emptied by the log.
TEST_F(FicherosEjecucion, LogBesideTheResultsIsAnOutput) {
    std::ofstream(carpeta_ / "res/Error.log") << "proyecto";
    auto campos = Campos(Ruta("res/salida.txt"));
    campos[0] = Ruta("res/Error.log");
    const auto pisada =
        BuscarSalidaSobreEntrada(EntradasEjecucion(campos), SalidasEjecucion(campos));
    ASSERT_TRUE(pisada.has_value());
    EXPECT_EQ("El fichero Error.log (carpeta del campo 4)", pisada->salida.papel);
    EXPECT_EQ("el proyecto (campo 1)", pisada->entrada.papel);
}

// A results path that is another output of the run would be written over it (or it over the
// results), whether an earlier run left that output or not.
TEST_F(FicherosEjecucion, ResultsPathThatIsAnotherOutputNamesBoth) {
    const std::pair<std::string, std::string> casos[] = {
        {"puentes.dat", "el fichero puentes.dat (carpeta actual)"},
        {"./PUENTES.DAT", "el fichero puentes.dat (carpeta actual)"},
        {"parametrosTermadex.log", "el fichero parametrosTermadex.log (carpeta actual)"},
        {Ruta("res/Error.log"), "el fichero Error.log (carpeta del campo 4)"},
        {Ruta("res/../res/error.log"), "el fichero Error.log (carpeta del campo 4)"},
        {Ruta("res/Particio.dat"), "el fichero Particio.dat (carpeta del campo 4)"},
        {Ruta("res/salida.txt"), ""},
        {Ruta("res/puentes.dat"), ""},
    };
    for (const bool dejadas : {false, true}) {
        if (dejadas) {
            for (const char* f : {"res/Error.log", "res/Particio.dat"}) {
                std::ofstream(carpeta_ / f) << "de una ejecuci\xF3n anterior";
            }
        }
        for (const auto& [resultados, otra] : casos) {
            const auto repetida = BuscarSalidaSobreSalida(SalidasEjecucion(Campos(resultados)));
            ASSERT_EQ(!otra.empty(), repetida.has_value()) << resultados << " " << dejadas;
            if (repetida) {
                EXPECT_EQ("El fichero de resultados (campo 4)", repetida->salida.papel);
                const std::string mensaje = MensajeSalidaSobreSalida(*repetida);
                EXPECT_NE(std::string::npos, mensaje.find("(campo 4) " + resultados)) << mensaje;
                EXPECT_NE(std::string::npos, mensaje.find(otra)) << mensaje;
            }
        }
    }
}

// A results path no file can be written at is named itself, not by the log beside it.
TEST_F(FicherosEjecucion, ResultsPathWithNoPlaceForAFileIsNamed) {
    const std::pair<std::string, const char*> casos[] = {
        {"", "(campo 4) est\xE1 vac\xEDo"},
        {Ruta("res/"), " es una carpeta, no un fichero"},
        {Ruta("res"), " es una carpeta, no un fichero"},
        {Ruta("nada/"), " es una carpeta, no un fichero"},
        {Ruta("nada/r.txt"), " est\xE1 en una carpeta que no existe"},
        {Ruta("obra.inp/r.txt"), " est\xE1 en una carpeta que no existe"},
        {Ruta("res/r.txt"), nullptr},
        {"r.txt", nullptr},
    };
    for (const auto& [resultados, texto] : casos) {
        const auto mensaje = ResultadosSinSitio(resultados);
        ASSERT_EQ(texto != nullptr, mensaje.has_value()) << resultados;
        if (mensaje) {
            EXPECT_NE(std::string::npos, mensaje->find(resultados + texto)) << *mensaje;
        }
    }
}

// What an earlier run leaves may be overwritten; anything else in the results path is some other
// file (a project, a weather year, limit tables) that the run must not empty.
TEST(ResultadoAnterior, OnlyAnEarlierOutcomeMayBeOverwritten) {
    const std::pair<const char*, bool> casos[] = {
        {"", true},
        {"CUMPLE", true},
        {"NO CUMPLE", true},
        {"U > Ulim, \"Transmitancia\"\r\nNO CUMPLE", true},
        {"CUMPLE\r\n", true},
        {" \r\n\t", true},
        {"\"Casa\" = FLOOR\n..\n", false},
        {"CUMPLE\nX", false},
        {"UMPLE", false},
        {"cumple", false},
    };
    for (const auto& [bytes, anterior] : casos) {
        EXPECT_EQ(anterior, EsResultadoAnterior(bytes)) << bytes;
    }
    // The end of a longer file: blanks alone were never an outcome.
    EXPECT_FALSE(EsResultadoAnterior(" \r\n", false));
    EXPECT_TRUE(EsResultadoAnterior("NO CUMPLE", false));
}

TEST_F(FicherosEjecucion, ResultsPathHoldingAnotherFileIsNamed) {
    EXPECT_FALSE(ResultadosAjenos(Ruta("res/nuevo.txt")).has_value());
    std::ofstream(carpeta_ / "res/anterior.txt") << "NO CUMPLE";
    EXPECT_FALSE(ResultadosAjenos(Ruta("res/anterior.txt")).has_value());
    const auto mensaje = ResultadosAjenos(Ruta("obra.inp"));
    ASSERT_TRUE(mensaje.has_value());
    EXPECT_NE(std::string::npos, mensaje->find("(campo 4) " + Ruta("obra.inp")));
    // A spelling the case fallback opens as the project is the project.
    const auto otraGrafia = ResultadosAjenos(Ruta("OBRA.INP"));
    ASSERT_TRUE(otraGrafia.has_value());
    EXPECT_NE(std::string::npos,
              otraGrafia->find("(campo 4) " + Ruta("OBRA.INP") + " (al leerlo, el fichero " +
                               Ruta("obra.inp") + ")"))
        << *otraGrafia;
    EXPECT_FALSE(ResultadosAjenos(Ruta("RES/ANTERIOR.TXT")).has_value());
}

// A results file of 1 GiB is judged from its last bytes: read whole it took seconds and a
// gigabyte of memory.
TEST_F(FicherosEjecucion, LargeResultsFileIsJudgedFromItsEnd) {
    const fs::path grande = carpeta_ / "res/grande.txt";
    const auto preparar = [&](const std::string& final) {
        fs::remove(grande);
        std::ofstream(grande, std::ios::binary).close();
        fs::resize_file(grande, (std::uintmax_t{1} << 30) - final.size());
        std::ofstream(grande, std::ios::binary | std::ios::app) << final;
    };
    preparar("NO CUMPLE");
    const auto final = LeerFinalFichero(grande, kFinalJuzgado);
    ASSERT_TRUE(final.has_value());
    EXPECT_FALSE(final->entero);
    ASSERT_EQ(kFinalJuzgado, final->bytes.size());
    EXPECT_EQ("NO CUMPLE", final->bytes.substr(kFinalJuzgado - 9));
    EXPECT_FALSE(ResultadosAjenos(grande.string()).has_value());
    for (const std::string& otro : {std::string("x"), std::string(5000, ' ')}) {
        preparar(otro);
        EXPECT_TRUE(ResultadosAjenos(grande.string()).has_value()) << otro.size();
    }
}

}  // namespace
}  // namespace motor
