// The run driver as a peer sees it: the real program on the shipped sample dwelling and on
// broken copies of it, its exit code, its standard error and its output files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

// What the program shows on standard error once it has read the run's parameters and starts the
// check (the model first).
const std::string kLineasDeEstado =
    "Limitación de demanda energética de edificios CTE-HE\n"
    "Comprobación de requerimientos minimos...\n";

class EjecucionTermadex : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        ejecucion_prueba::EjecucionTermadex::SetUp();
        const fs::path datos(AT_DATA_DIR);
        fs::copy_file(datos / "Burgos.met", carpeta_ / "Burgos.met");
        vivienda_ = Bytes(datos / "vivienda.inp");
    }

    // Writes the input and runs the program on it in the test folder; answers its exit code.
    int Ejecutar(const std::string& entrada) {
        const ejecucion_prueba::Salida s = ejecucion_prueba::EjecucionTermadex::Ejecutar(
            entrada, {.proyecto = "vivienda.inp", .clima = "Burgos.met"});
        error_ = s.error;
        return s.codigo;
    }
    std::string Cambiar(const std::string& de, const std::string& a) const {
        std::string t = vivienda_;
        const auto p = t.find(de);
        EXPECT_NE(p, std::string::npos) << de;
        return p == std::string::npos ? t : t.replace(p, de.size(), a);
    }

    std::string vivienda_;
    std::string error_;
};

// The sample complies in zone E1 (hygrometry class 3, fRsi,min 0.64, below every bridge FRSI of
// the defaults). Worked by hand with films 25 and 7.69:
// - facades with 5 cm of sprayed polyurethane: R = 0.0273 + 0.1724 + 1.7857 + 0.18 + 0.1620 +
//   0.0263 = 2.354, U' = 1 / 2.524 = 0.40 <= 0.74; no interface reaches saturation in any month
//   (January, brick|PUR: 4.3 C, 827 Pa saturation against 798 Pa of vapour);
// - flat roof with 8 cm of XPS: R = 2.629, U' = 1 / 2.799 = 0.36 <= 0.46;
// - ground slab, B' = 36 / 12 = 3, Rf = 0.725, D = 1, RA = 2: U = 0.4244 x (ln 5.622 -
//   ln 2.541 + ln 1.684) = 0.56 <= 0.62; its edge insulation 1.2732 x ln 1.684 = 0.66 <= 0.74;
// - windows 2.69 (double glazing), 1.73 and 1.80 (low-emissivity) <= 3.10, permeability 9 <= 27.
TEST_F(EjecucionTermadex, SampleRunsTheWholeCheckAndWritesItsOutcome) {
    EXPECT_EQ(0, Ejecutar(vivienda_));
    EXPECT_EQ(kLineasDeEstado, error_);
    EXPECT_EQ("CUMPLE", Bytes(carpeta_ / "res.txt"));
    EXPECT_EQ("CUMPLE\r\n0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n",
              Bytes(carpeta_ / "Error.log"));
}

// Standard error holds the status lines when the error comes once the parameters are read, then
// the error and nothing after it; "Error.log" holds the message alone (no verdict: the check did
// not end) and the results file stays empty.
TEST_F(EjecucionTermadex, InputErrorsEndWithTheirMessageInStandardErrorAndTheLog) {
    struct Caso {
        std::string entrada;
        std::string mensaje;            // as standard error shows it (UTF-8)
        std::string log;                // as "Error.log" holds it (Windows-1252)
        bool trasLosParametros = true;  // the status lines come first
    };
    const Caso casos[] = {
        {Cambiar("   TYPE-BUILD = Unifamiliar\n",
                 "   TYPE-BUILD = Unifamiliar\n   NUM-HORAS = 0\n"),
         "NUM-HORAS debe ser mayor que cero: 0", "NUM-HORAS debe ser mayor que cero: 0", false},
        {Cambiar("\"Dormitorios\" = SPACE\n   POLYGON = \"Poligono-6x6\"\n   X = 0\n   Y = 0\n"
                 "   SPACE-CONDITIONS = \"Residencial\"\n",
                 "\"Dormitorios\" = SPACE\n   POLYGON = \"Poligono-6x6\"\n   X = 0\n   Y = 0\n"),
         "No se encuentra SPACE-CONDITIONS en zona: \"Dormitorios\"",
         "No se encuentra SPACE-CONDITIONS en zona: \"Dormitorios\""},
        {Cambiar("SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO",
                 "SYSTEM-CONDITIONS = \"Ventilacion\""),
         "No se encuentra SYSTEM-CONDITIONS en zona: \"Garaje\"",
         "No se encuentra SYSTEM-CONDITIONS en zona: \"Garaje\""},
        // A keyword the format does not know is refused where it is written.
        {Cambiar("\"Cond-Garaje\" = SPACE-CONDITIONS", "\"Cond-Garaje\" = CONDICIONES"),
         "Fichero " + Ruta("vivienda.inp") +
             ", línea 25: el objeto \"Cond-Garaje\" = CONDICIONES: CONDICIONES no es una "
             "palabra clave de BDL",
         "Fichero " + Ruta("vivienda.inp") +
             ", l\xEDnea 25: el objeto \"Cond-Garaje\" = CONDICIONES: CONDICIONES no es una "
             "palabra clave de BDL"},
        {Cambiar("SPACE-HEIGHT = 2.6", "SPACE-HEIGHT = 0"),
         "Error Grave de Definición Geométrica. La altura del espacio \"Dormitorios\" es = 0 y "
         "debe ser >0",
         "Error Grave de Definici\xF3n Geom\xE9trica. La altura del espacio \"Dormitorios\" es = 0 "
         "y debe ser >0"},
        {Cambiar("POLYGON = \"Poligono-6x3\"\n   X = 0\n   Y = 6\n   TYPE",
                 "POLYGON = \"Poligono-3x3\"\n   X = 0\n   Y = 6\n   TYPE"),
         "No se encuentra: \"Poligono-3x3\"", "No se encuentra: \"Poligono-3x3\""},
        {Cambiar("   TYPE-BUILD = Unifamiliar\n", "   CLASE-HIGROMETRIA = 6\n"),
         "Error en definición de higrometría del edificio.",
         "Error en definici\xF3n de higrometr\xED"
         "a del edificio."},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(3, Ejecutar(c.entrada)) << c.mensaje;
        EXPECT_EQ((c.trasLosParametros ? kLineasDeEstado : "") +
                      "Se ha producido un error: " + c.mensaje + "\n",
                  error_);
        EXPECT_EQ(c.log, Bytes(carpeta_ / "Error.log"));
        EXPECT_EQ("", Bytes(carpeta_ / "res.txt"));
    }
}

TEST_F(EjecucionTermadex, MissingCatalogueStopsBeforeAnyOutputFile) {
    fs::remove(carpeta_ / "lib" / "BDCatalogo.bdc");
    EXPECT_EQ(3, Ejecutar(vivienda_));
    EXPECT_EQ("Se ha producido un error: El fichero " + Ruta("lib/BDCatalogo.bdc") + " no existe\n",
              error_);
    EXPECT_FALSE(fs::exists(carpeta_ / "Error.log"));
    EXPECT_FALSE(fs::exists(carpeta_ / "res.txt"));
}

TEST_F(EjecucionTermadex, CatalogueNameIsFoundWhateverItsCase) {
    fs::rename(carpeta_ / "lib" / "BDCatalogo.bdc", carpeta_ / "lib" / "BDCatalogo.BDC");
    EXPECT_EQ(0, Ejecutar(vivienda_)) << error_;
}

}  // namespace
