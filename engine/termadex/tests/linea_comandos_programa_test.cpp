// The termadex program as a peer starts it: its command line, "parametrosTermadex.log", its exit
// codes and the fatal messages of the files it needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

// Drives the real program through its command line and checks three things after each run: the
// exit code, the standard error and the files left in the test folder. The tests rest on the order
// of the program's file checks, so each creates just the files that must pass and expects exit
// code 3 with a message naming the first one absent.
class ProgramaTermadex : public ejecucion_prueba::EjecucionTermadex {
  protected:
    // Runs the program in the test folder with the arguments as the shell splits them; keeps
    // its standard error and answers its exit code.
    int Ejecutar(const std::string& argumentos) {
        const ejecucion_prueba::Proceso p = EjecutarArgumentos(argumentos);
        error_ = p.error;
        return p.codigo;
    }
    // Any earlier content is replaced. The default is a lone comment mark, enough where a test
    // needs the file only to exist.
    void Crear(const std::string& nombre, const std::string& contenido = "$\n") {
        std::ofstream(carpeta_ / nombre, std::ios::binary) << contenido;
    }

    // Overwritten by each run, so check it before the next one.
    std::string error_;
};

TEST_F(ProgramaTermadex, LineaVaciaTerminaConCero) {
    EXPECT_EQ(0, Ejecutar(""));
    EXPECT_EQ("\r\n", Bytes(carpeta_ / "parametrosTermadex.log"));
    EXPECT_EQ("", error_);
}

// The shell splits this line at its blanks into three arguments; the log must hold them joined
// again by single blanks, with the old text gone.
TEST_F(ProgramaTermadex, RegistraLaLineaUnidaConBlancos) {
    std::ofstream(carpeta_ / "parametrosTermadex.log") << "de otra ejecucion, mas larga que esta";
    EXPECT_EQ(3, Ejecutar("no.cte, clima.met ,D3,res.txt,tablas.lim"));
    EXPECT_EQ("no.cte, clima.met ,D3,res.txt,tablas.lim\r\n",
              Bytes(carpeta_ / "parametrosTermadex.log"));
}

TEST_F(ProgramaTermadex, FicheroDeEntradaQueNoExiste) {
    std::ofstream(carpeta_ / "Error.log", std::ios::binary) << "anterior";
    EXPECT_EQ(3, Ejecutar(Ruta("no.cte") + "," + Ruta("clima.met") + ",D3," + Ruta("res.txt") +
                          "," + Ruta("tablas.lim")));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("no.cte") + " no existe\n", error_);
    // The output files are not open yet: an old log stays as it was, no results file appears.
    EXPECT_EQ("anterior", Bytes(carpeta_ / "Error.log"));
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "res.txt"));
}

TEST_F(ProgramaTermadex, LasComprobacionesSiguenElOrdenDeLosCampos) {
    Crear("in.cte");
    // "t.lim" is absent too, yet the weather file is named because its field comes first.
    EXPECT_EQ(3, Ejecutar(Ruta("in.cte") + "," + Ruta("clima.met") + ",D3,r.txt,t.lim"));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("clima.met") + " no existe\n", error_);
    Crear("clima.met");
    EXPECT_EQ(
        3, Ejecutar(Ruta("in.cte") + "," + Ruta("clima.met") + ",D3,r.txt," + Ruta("tablas.lim")));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("tablas.lim") + " no existe\n",
              error_);
}

TEST_F(ProgramaTermadex, DefectosEnLaCarpetaDeLasTablas) {
    Crear("in.cte");
    Crear("clima.met");
    Crear("tablas.lim");
    const std::string base = Ruta("in.cte") + "," + Ruta("clima.met") + ",D3," + Ruta("r.txt") +
                             "," + Ruta("tablas.lim");
    EXPECT_EQ(3, Ejecutar(base));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("defectos.inp") + " no existe\n",
              error_);
    // The sixth field replaces the default name "defectos.inp" and is looked for beside the
    // tables; the seventh changes nothing.
    EXPECT_EQ(3, Ejecutar(base + ",otros.inp,ignorado"));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("otros.inp") + " no existe\n", error_);
    Crear("defectos.inp");
    EXPECT_EQ(3, Ejecutar(base));
    // Only the first line is compared. Without a line end, npos + 1 wraps to 0, the text is empty
    // and the check fails.
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("BDCatalogo.bdc") + " no existe\n",
              error_.substr(0, error_.find('\n') + 1));
}

TEST_F(ProgramaTermadex, PocosCamposParanEnLaRutaDeTablasVacia) {
    Crear("in.cte");
    Crear("clima.met");
    EXPECT_EQ(3, Ejecutar(Ruta("in.cte") + "," + Ruta("clima.met")));
    // The two blanks surround an empty path: the third field onwards is missing.
    EXPECT_EQ("Se ha producido un error: El fichero  no existe\n", error_);
}

TEST_F(ProgramaTermadex, RutaEntreComillasPierdeLasComillas) {
    // The single quotes make the shell pass the double quotes and the blank through as one
    // argument.
    EXPECT_EQ(3, Ejecutar("'\"" + Ruta("con blanco.cte") + "\"',b,c,d,e"));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("con blanco.cte") + " no existe\n",
              error_);
    // The log keeps the quotes that the path loses.
    EXPECT_EQ("\"" + Ruta("con blanco.cte") + "\",b,c,d,e\r\n",
              Bytes(carpeta_ / "parametrosTermadex.log"));
}

}  // namespace
