// A run never destroys its own input: the real program, given an output path that names one of
// the files it reads (an easy slip of fields 1 and 4), stops with exit code 3 before it opens
// anything for writing. Every input keeps its bytes, no outcome is written anywhere, and the
// message names both files by their fields, in "Error.log" unless that is the input at stake.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

// Latin-1 bytes (the accented letters of the messages) as UTF-8.
std::string Utf8(const std::string& latin1) {
    std::string t;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            t += ch;
        } else {
            t += static_cast<char>(0xC0 | (c >> 6));
            t += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return t;
}

class EntradasIntactas : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        EjecucionTermadex::SetUp();
        segundos_ = 60;
        fs::create_directories(carpeta_ / "res");
    }

    // A fresh copy of the sample and its library; the project goes where `proyecto` says.
    void Preparar(const std::string& proyecto) {
        for (const char* f : {"sala.inp", "clima.met", "res", "lib"}) {
            fs::remove_all(carpeta_ / f);
        }
        carpeta_prueba::CopiarBibliotecas(carpeta_ / "lib");
        fs::create_directories(carpeta_ / "res");
        fs::remove(carpeta_ / "Error.log");
        fs::remove(carpeta_ / "parametrosTermadex.log");
        const fs::path datos(AT_DATA_DIR);
        fs::copy_file(datos / "Burgos.met", carpeta_ / "clima.met");
        fs::copy_file(datos / "vivienda.inp", carpeta_ / proyecto);
    }

    // Runs the program from the test folder; answers the exit code.
    int Ejecutar(const std::string& proyecto, const std::string& resultados) const {
        return EjecutarLinea(Ruta(proyecto) + "," + Ruta("clima.met") + ",E1," + resultados + "," +
                             Ruta("lib/tablas.lim"))
            .codigo;
    }

    // Every file under the test folder but the program's own error stream, with its bytes.
    std::map<std::string, std::string> Ficheros() const {
        std::map<std::string, std::string> ficheros;
        for (const auto& f : fs::recursive_directory_iterator(carpeta_)) {
            if (f.is_regular_file() && f.path().filename() != "stderr.txt") {
                ficheros[fs::relative(f.path(), carpeta_).string()] = Bytes(f.path());
            }
        }
        return ficheros;
    }
};

TEST_F(EntradasIntactas, OutputNamingAnInputStopsTheRunBeforeWriting) {
    struct Caso {
        const char* que;
        std::string proyecto;    // where the project lies, under the test folder
        std::string resultados;  // field 4
        std::function<void()> antes = [] {};
        const char* salida;   // the output's role in the message
        const char* entrada;  // the input's role
        bool conLog;          // "Error.log" carries the message (else it is the project)
    };
    const auto enlaceDuro = [this] {
        fs::create_hard_link(carpeta_ / "sala.inp", carpeta_ / "res/resultados.txt");
    };
    const Caso casos[] = {
        {"project", "sala.inp", Ruta("sala.inp"), [] {}, "resultados (campo 4)",
         "el proyecto (campo 1)", true},
        {"weather", "sala.inp", Ruta("clima.met"), [] {}, "resultados (campo 4)",
         "el fichero clim\xE1tico (campo 2)", true},
        {"limits", "sala.inp", Ruta("lib/tablas.lim"), [] {}, "resultados (campo 4)",
         "las tablas de l\xEDmites (campo 5)", true},
        {"catalogue", "sala.inp", Ruta("lib/BDCatalogo.bdc"), [] {}, "resultados (campo 4)",
         "el cat\xE1logo BDCatalogo.bdc (carpeta del campo 5)", true},
        {"defaults", "sala.inp", Ruta("lib/defectos.inp"), [] {}, "resultados (campo 4)",
         "los valores por defecto (campo 6)", true},
        {"project by another text", "sala.inp", Ruta("res/../sala.inp"), [] {},
         "resultados (campo 4)", "el proyecto (campo 1)", true},
        {"project by a hard link", "sala.inp", Ruta("res/resultados.txt"), enlaceDuro,
         "resultados (campo 4)", "el proyecto (campo 1)", true},
        {"project named as the log", "res/Error.log", Ruta("res/resultados.txt"), [] {},
         "Error.log (carpeta del campo 4)", "el proyecto (campo 1)", false},
        {"project named as the line record", "parametrosTermadex.log", Ruta("res/r.txt"), [] {},
         "parametrosTermadex.log (carpeta actual)", "el proyecto (campo 1)", true},
    };
    for (const Caso& c : casos) {
        Preparar(c.proyecto);
        c.antes();
        const auto antes = Ficheros();
        EXPECT_EQ(3, Ejecutar(c.proyecto, c.resultados)) << c.que;

        // Nothing that was there changed; the log and the line record are all that is new.
        const auto despues = Ficheros();
        for (const auto& [nombre, bytes] : antes) {
            ASSERT_TRUE(despues.count(nombre)) << c.que << ": " << nombre;
            EXPECT_EQ(bytes, despues.at(nombre)) << c.que << ": " << nombre;
        }
        for (const auto& [nombre, bytes] : despues) {
            EXPECT_EQ(std::string::npos, bytes.find("CUMPLE")) << c.que << ": " << nombre;
            if (!antes.count(nombre)) {
                EXPECT_TRUE(fs::path(nombre).filename() == "Error.log" ||
                            nombre == "parametrosTermadex.log")
                    << c.que << ": " << nombre;
            }
        }
        // Standard error speaks UTF-8, the log Windows-1252.
        std::vector<std::pair<std::string, bool>> mensajes = {
            {Bytes(carpeta_ / "stderr.txt"), true}};
        if (c.conLog) {
            mensajes.emplace_back(Bytes(fs::path(c.resultados).parent_path() / "Error.log"), false);
        }
        for (const auto& [mensaje, utf8] : mensajes) {
            for (const std::string papel : {c.salida, c.entrada}) {
                EXPECT_NE(std::string::npos, mensaje.find(utf8 ? Utf8(papel) : papel))
                    << c.que << ": " << mensaje;
            }
        }
    }
}

// Fields swapped: the results path is a file this run does not read (the user's own project,
// weather or limits) while field 1, 2 or 5 names an earlier results file. The run stops before it
// empties that file; an earlier outcome in the results path is overwritten as always.
TEST_F(EntradasIntactas, ResultsPathHoldingAnythingButAnEarlierOutcomeIsLeftWhole) {
    struct Caso {
        const char* que;
        std::string proyecto, clima, resultados, tablas;
    };
    const std::string anterior = Ruta("res/resultados.txt");
    const Caso casos[] = {
        {"fields 1 and 4", anterior, Ruta("clima.met"), Ruta("sala.inp"), Ruta("lib/tablas.lim")},
        {"fields 2 and 4", Ruta("sala.inp"), anterior, Ruta("clima.met"), Ruta("lib/tablas.lim")},
        {"fields 5 and 4", Ruta("sala.inp"), Ruta("clima.met"), Ruta("lib/tablas.lim"), anterior},
    };
    for (const Caso& c : casos) {
        Preparar("sala.inp");
        { std::ofstream(carpeta_ / "res/resultados.txt", std::ios::binary) << "NO CUMPLE"; }
        const auto antes = Ficheros();
        EXPECT_EQ(3,
                  EjecutarLinea(c.proyecto + "," + c.clima + ",E1," + c.resultados + "," + c.tablas)
                      .codigo)
            << c.que;
        const auto despues = Ficheros();
        for (const auto& [nombre, bytes] : antes) {
            ASSERT_TRUE(despues.count(nombre)) << c.que << ": " << nombre;
            EXPECT_EQ(bytes, despues.at(nombre)) << c.que << ": " << nombre;
        }
        const std::string error = Bytes(carpeta_ / "stderr.txt");
        EXPECT_NE(std::string::npos, error.find("(campo 4) " + c.resultados)) << c.que << error;
        EXPECT_NE(std::string::npos, error.find("no guarda un resultado anterior")) << c.que;
    }

    for (const std::string anteriorValido :
         {"", "CUMPLE", "NO CUMPLE", "CUMPLE\r\n", "Falla algo, \"U\"\nNO CUMPLE"}) {
        Preparar("sala.inp");
        { std::ofstream(carpeta_ / "res/resultados.txt", std::ios::binary) << anteriorValido; }
        ASSERT_EQ(0, Ejecutar("sala.inp", anterior)) << Bytes(carpeta_ / "stderr.txt");
        EXPECT_EQ("CUMPLE", Bytes(carpeta_ / "res/resultados.txt")) << anteriorValido;
    }
}

// A results path that is another output of the run (the bridges or the line record in the
// current folder, the log or the partitions beside the results) is refused every time, before
// anything is written: what an earlier run left there keeps its bytes.
TEST_F(EntradasIntactas, ResultsPathThatIsAnotherOutputIsRefusedEveryTime) {
    struct Caso {
        const char* resultados;  // as field 4, from the test folder
        const char* otra;        // the output's role in the message
    };
    const Caso casos[] = {
        {"puentes.dat", "puentes.dat (carpeta actual)"},
        {"PUENTES.DAT", "puentes.dat (carpeta actual)"},
        {"parametrosTermadex.log", "parametrosTermadex.log (carpeta actual)"},
        {"res/Error.log", "Error.log (carpeta del campo 4)"},
        {"res/particio.dat", "Particio.dat (carpeta del campo 4)"},
    };
    for (const Caso& c : casos) {
        Preparar("sala.inp");
        ASSERT_EQ(0, Ejecutar("sala.inp", "res/r.txt")) << Bytes(carpeta_ / "stderr.txt");
        for (int vez = 1; vez <= 2; ++vez) {
            const auto antes = Ficheros();
            EXPECT_EQ(3, Ejecutar("sala.inp", c.resultados)) << c.resultados << " " << vez;
            // Only the logs of this run change or appear (its "Error.log" beside the results).
            const auto despues = Ficheros();
            for (const auto& [nombre, bytes] : despues) {
                const std::string f = fs::path(nombre).filename().string();
                if (f != "Error.log" && f != "parametrosTermadex.log") {
                    ASSERT_TRUE(antes.count(nombre)) << c.resultados << ": " << nombre;
                    EXPECT_EQ(antes.at(nombre), bytes) << c.resultados << ": " << nombre;
                }
            }
            const std::string error = Bytes(carpeta_ / "stderr.txt");
            EXPECT_NE(std::string::npos, error.find(std::string("(campo 4) ") + c.resultados))
                << error;
            EXPECT_NE(std::string::npos, error.find(c.otra)) << error;
            const fs::path log = (carpeta_ / c.resultados).parent_path() / "Error.log";
            EXPECT_NE(std::string::npos, Bytes(log).find(c.otra)) << c.resultados;
        }
    }
}

// Field 4 spelled as the reader finds an input by its case fallback (a Windows-era host writes
// "SALA.INP" for "sala.inp", "BDCatalogo.bdc" for "BDCATALOGO.BDC"): refused, and no file of that
// spelling is left for a later run to read instead of the input.
TEST_F(EntradasIntactas, ResultsPathSpelledAsAnInputInAnotherCaseLeavesNothing) {
    struct Caso {
        const char* que;
        std::string proyecto;    // field 1
        std::string resultados;  // field 4
        const char* creado;      // what must not be made
    };
    const Caso casos[] = {
        {"project, fields swapped", Ruta("res/resultados.txt"), Ruta("SALA.INP"), "SALA.INP"},
        {"catalogue", Ruta("SALA.INP"), Ruta("lib/BDCatalogo.bdc"), "lib/BDCatalogo.bdc"},
    };
    for (const Caso& c : casos) {
        Preparar("sala.inp");
        fs::rename(carpeta_ / "lib/BDCatalogo.bdc", carpeta_ / "lib/BDCATALOGO.BDC");
        const auto antes = Ficheros();
        EXPECT_EQ(3, EjecutarLinea(c.proyecto + "," + Ruta("clima.met") + ",E1," + c.resultados +
                                   "," + Ruta("lib/tablas.lim"))
                         .codigo)
            << c.que;
        EXPECT_FALSE(fs::exists(carpeta_ / c.creado)) << c.que;
        const auto despues = Ficheros();
        for (const auto& [nombre, bytes] : antes) {
            EXPECT_EQ(bytes, despues.at(nombre)) << c.que << ": " << nombre;
        }
        // The next run, with the fields right, reads the project and catalogue as they were.
        ASSERT_EQ(0, Ejecutar("SALA.INP", Ruta("res/resultados.txt")))
            << c.que << Bytes(carpeta_ / "stderr.txt");
        EXPECT_EQ("CUMPLE", Bytes(carpeta_ / "res/resultados.txt")) << c.que;
    }
}

// A results path in a folder that does not exist, or naming a folder, is named itself; nothing is
// written but the line record.
TEST_F(EntradasIntactas, ResultsPathWithNoPlaceForAFileNamesIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"nada/r.txt", " est\xE1 en una carpeta que no existe"},
        {"res/", " es una carpeta, no un fichero"},
        {"res", " es una carpeta, no un fichero"},
        {"nada/", " es una carpeta, no un fichero"},
    };
    for (const auto& [resultados, causa] : casos) {
        Preparar("sala.inp");
        const auto antes = Ficheros();
        EXPECT_EQ(3, Ejecutar("sala.inp", resultados)) << resultados;
        auto despues = Ficheros();
        despues.erase("parametrosTermadex.log");
        EXPECT_EQ(antes, despues) << resultados;
        const std::string error = Bytes(carpeta_ / "stderr.txt");
        EXPECT_NE(std::string::npos,
                  error.find(Utf8(std::string("(campo 4) ") + resultados + causa)))
            << error;
        EXPECT_EQ(std::string::npos, error.find("Error.log")) << error;
    }
}

// A results file of the project's name in another folder is another file: the run goes on.
TEST_F(EntradasIntactas, SameNameInAnotherFolderIsAnotherFile) {
    Preparar("sala.inp");
    const std::string proyecto = Bytes(carpeta_ / "sala.inp");
    ASSERT_EQ(0, Ejecutar("sala.inp", Ruta("res/sala.inp"))) << Bytes(carpeta_ / "stderr.txt");
    EXPECT_EQ(proyecto, Bytes(carpeta_ / "sala.inp"));
    const std::string resultados = Bytes(carpeta_ / "res/sala.inp");
    ASSERT_GE(resultados.size(), 6U);
    EXPECT_EQ("CUMPLE", resultados.substr(resultados.size() - 6));
}

}  // namespace
