// A climate zone the limits file does not hold stops the run before it writes anything but the
// command line's record, naming the zone field, the limits file and the zones it holds, as a
// missing input file does: exit code 3, the message on standard error, no "Error.log", no
// results, no "puentes.dat" or "Particio.dat", and an earlier run's files left as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

using ejecucion_prueba::Campos;
using ejecucion_prueba::Proceso;
using ejecucion_prueba::Salida;

class ZonaClimatica : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        EjecucionTermadex::SetUp();
        vivienda_ = Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
        ASSERT_FALSE(vivienda_.empty());
    }

    // The files under the test folder, by their path in it.
    std::set<std::string> Ficheros() const {
        std::set<std::string> ficheros;
        for (const auto& f : fs::recursive_directory_iterator(carpeta_)) {
            if (f.is_regular_file()) {
                ficheros.insert(fs::relative(f.path(), carpeta_).string());
            }
        }
        return ficheros;
    }

    // The message on standard error for `zona`, read against the test's limits file.
    std::string Mensaje(const std::string& zona, const std::string& zonas) const {
        return "Se ha producido un error: No se encuentra: " + zona +
               " (la zona climática, campo 3 de la línea de órdenes) en las tablas de límites "
               "(campo 5) " +
               Ruta("lib/tablas.lim") + zonas + "\n";
    }

    std::string vivienda_;
};

const std::string kZonas = ", que tienen las zonas A3, A4, B3, B4, C1, C2, C3, C4, D1, D2, D3, E1";

TEST_F(ZonaClimatica, AZoneTheLimitsDoNotHoldStopsTheRunBeforeAnyFileIsWritten) {
    const std::set<std::string> antes = {
        "casa.inp",       "lib/BDCatalogo.bdc",     "lib/defectos.inp",
        "lib/tablas.lim", "parametrosTermadex.log", "stderr.txt"};
    // The zone as the run takes it: blanks around it dropped, its letters as written.
    const struct {
        const char* escrita;
        const char* nombrada;
    } zonas[] = {{"e1", "e1"},    {"Z9", "Z9"}, {"E 1", "E 1"},
                 {"  d3 ", "d3"}, {"", ""},     {"NORTE-E1", "NORTE-E1"}};
    for (const auto& z : zonas) {
        SCOPED_TRACE(std::string("[") + z.escrita + "]");
        const Salida s = Ejecutar(vivienda_, Campos{.zona = z.escrita});
        EXPECT_EQ(3, s.codigo);
        EXPECT_EQ(Mensaje(z.nombrada, kZonas), s.error);
        EXPECT_EQ(antes, Ficheros());
    }
    // Its twin in a zone the file holds runs the whole check and writes every file.
    const Salida e1 = Ejecutar(vivienda_, Campos{.zona = "E1"});
    EXPECT_EQ(0, e1.codigo) << e1.error;
    EXPECT_EQ("CUMPLE", e1.resultados);
    EXPECT_FALSE(e1.puentes.empty());
    EXPECT_FALSE(e1.particio.empty());
}

TEST_F(ZonaClimatica, AnEarlierRunsFilesStayAsTheyWere) {
    const Salida cumple = Ejecutar(vivienda_);
    ASSERT_EQ(0, cumple.codigo) << cumple.error;
    const std::string puentes = Bytes(Ruta("puentes.dat"));
    const std::string particio = Bytes(Ruta("Particio.dat"));
    const std::string log = Bytes(Ruta("Error.log"));

    const Proceso p = EjecutarLinea(Ruta("casa.inp") + "," + AT_DATA_DIR + "/Burgos.met,e1," +
                                    Ruta("res.txt") + "," + Ruta("lib/tablas.lim"));
    EXPECT_EQ(3, p.codigo);
    EXPECT_EQ(Mensaje("e1", kZonas), p.error);
    EXPECT_EQ("CUMPLE", Bytes(Ruta("res.txt")));
    EXPECT_EQ(log, Bytes(Ruta("Error.log")));
    EXPECT_EQ(puentes, Bytes(Ruta("puentes.dat")));
    EXPECT_EQ(particio, Bytes(Ruta("Particio.dat")));
}

// The zone is the third field: a missing file of the fields before it, and of the limits it is
// looked up in, is named first; a results path with no place for a file, after it.
TEST_F(ZonaClimatica, FieldsAreCheckedInTheirOrder) {
    const Salida sinClima = Ejecutar(vivienda_, Campos{.clima = "no.met", .zona = "e1"});
    EXPECT_EQ(3, sinClima.codigo);
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("no.met") + " no existe\n",
              sinClima.error);

    const Salida sinTablas = Ejecutar(vivienda_, Campos{.zona = "e1", .tablas = "no.lim"});
    EXPECT_EQ(3, sinTablas.codigo);
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("no.lim") + " no existe\n",
              sinTablas.error);

    const Salida sinCarpeta = Ejecutar(vivienda_, Campos{.zona = "e1", .resultados = "no/r.txt"});
    EXPECT_EQ(3, sinCarpeta.codigo);
    EXPECT_EQ(Mensaje("e1", kZonas), sinCarpeta.error);
}

// A limits file of its own, with one zone written in lower case: that zone, as written, runs.
TEST_F(ZonaClimatica, TheZonesNamedAreThoseOfTheLimitsFileGiven) {
    std::string tablas = Bytes(Ruta("lib/tablas.lim"));
    for (const std::string objeto : {"\"E1\" = ZONA", "\"NORTE-E1\"", "\"ESTE/OESTE-E1\"",
                                     "\"SURESTE/SUROESTE-E1\"", "\"SUR-E1\""}) {
        const std::size_t p = tablas.find(objeto);
        ASSERT_NE(std::string::npos, p) << objeto;
        const std::size_t e = tablas.find("E1\"", p);
        tablas.replace(e, 2, "e1");
    }
    std::ofstream(Ruta("lib/tablas.lim"), std::ios::binary) << tablas;

    const Salida mayuscula = Ejecutar(vivienda_, Campos{.zona = "E1"});
    EXPECT_EQ(3, mayuscula.codigo);
    EXPECT_EQ(
        Mensaje("E1", ", que tienen las zonas A3, A4, B3, B4, C1, C2, C3, C4, D1, D2, D3, e1"),
        mayuscula.error);
    const Salida minuscula = Ejecutar(vivienda_, Campos{.zona = "e1"});
    EXPECT_EQ(0, minuscula.codigo) << minuscula.error;
    EXPECT_EQ("CUMPLE", minuscula.resultados);
}

}  // namespace
