// Input the engine could not have understood never ends in CUMPLE: the real program on small
// projects (tests/entradas/, one fixture per case, each a one-room building with one fault) and
// on damaged weather years. Each such run ends with exit code 3, an empty results file and the
// message in "Error.log", which names the file's line, object or key. A header of a keyword the
// engine does not read is one warning line and the run goes on; far coordinates end promptly.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

const fs::path kEntradas = fs::path(AT_SOURCE_DIR) / "engine/termadex/tests/entradas";
constexpr const char* kTiempo = "0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n";

class EntradaNoEntendida : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        EjecucionTermadex::SetUp();
        segundos_ = 60;
        fs::copy_file(fs::path(AT_DATA_DIR) / "Burgos.met", carpeta_ / "clima.met");
    }

    // Runs the program on the fixture, copied into the test folder as "sala.inp"; answers the
    // exit code (124: still running after a minute).
    int Ejecutar(const std::string& fixture, const std::string& zona = "E1") {
        fs::copy_file(kEntradas / fixture, carpeta_ / "sala.inp",
                      fs::copy_options::overwrite_existing);
        const ejecucion_prueba::Salida s =
            EjecutarCampos({.proyecto = "sala.inp", .clima = "clima.met", .zona = zona});
        resultados_ = s.resultados;
        log_ = s.log;
        return s.codigo;
    }
    // A fatal input error: exit code 3, no outcome, the message alone in "Error.log".
    void EsperarError(const std::string& fixture, const std::string& mensaje) {
        EXPECT_EQ(3, Ejecutar(fixture)) << fixture;
        EXPECT_EQ("", resultados_) << fixture;
        EXPECT_EQ(mensaje, log_) << fixture;
    }
    std::string Entrada() const { return Ruta("sala.inp"); }
    std::string Linea(int n) const {
        return "Fichero " + Entrada() + ", l\xEDnea " + std::to_string(n) + ": ";
    }
    // Replaces line n (1-based) of the weather year.
    void CambiarClima(int n, const std::string& linea) {
        std::string texto = Bytes(carpeta_ / "clima.met");
        std::size_t inicio = 0;
        for (int i = 1; i < n; ++i) {
            inicio = texto.find('\n', inicio) + 1;
        }
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        texto.replace(inicio, fin - inicio, linea);
        std::ofstream(carpeta_ / "clima.met", std::ios::binary) << texto;
    }

    std::string resultados_;
    std::string log_;
};

// The reference: the same room, well defined, complies.
TEST_F(EntradaNoEntendida, WellDefinedRoomComplies) {
    EXPECT_EQ(0, Ejecutar("sala.inp"));
    EXPECT_EQ("CUMPLE", resultados_);
    EXPECT_EQ(std::string("CUMPLE\r\n") + kTiempo, log_);
}

// ---- A file with no building in it -----------------------------------------------------------

TEST_F(EntradaNoEntendida, EmptyFileIsNoBuilding) {
    EsperarError("vacio.inp",
                 "El fichero " + Entrada() + " est\xE1 vac\xEDo: no describe ning\xFAn edificio");
}

TEST_F(EntradaNoEntendida, OnlyCommentsIsNoBuilding) {
    EsperarError("solo-comentarios.inp",
                 "El fichero " + Entrada() +
                     " no describe ning\xFAn edificio: no tiene ning\xFAn objeto FLOOR");
}

TEST_F(EntradaNoEntendida, StrayPunctuationIsNotAnObject) {
    EsperarError("solo-puntuacion.inp",
                 Linea(2) +
                     "se esperaba la cabecera de un objeto (\"nombre\" = PALABRA-CLAVE) y se lee: "
                     ";;;");
}

TEST_F(EntradaNoEntendida, NoFloorOrSpaceIsNoBuilding) {
    EsperarError("sin-planta.inp",
                 "El fichero " + Entrada() +
                     " no describe ning\xFAn edificio: no tiene ning\xFAn objeto FLOOR");
}

TEST_F(EntradaNoEntendida, Utf16FileIsRefused) {
    EsperarError("utf16.inp", "El fichero " + Entrada() +
                                  " est\xE1 escrito en UTF-16: el motor lee texto de 8 bits "
                                  "(Windows-1252)");
}

TEST_F(EntradaNoEntendida, LowerCaseKeywordsAreNotBdl) {
    EsperarError("minusculas.inp",
                 Linea(2) +
                     "el objeto \"parametros\" = build-parameters: build-parameters no es "
                     "una palabra clave de BDL");
}

// A room whose only space is not habitable: no element is judged, so there is no outcome.
TEST_F(EntradaNoEntendida, NothingJudgedIsNoOutcome) {
    EsperarError("nada-que-comprobar.inp",
                 "Edificio mal definido: no se ha comprobado ning\xFAn elemento (ning\xFAn espacio "
                 "habitable tiene cerramientos ni huecos que comprobar)");
}

// ---- Object headers --------------------------------------------------------------------------

TEST_F(EntradaNoEntendida, MisspeltKeyword) {
    EsperarError("palabra-mal-escrita.inp",
                 Linea(33) + "el objeto \"Sala\" = SPAEC: SPAEC no es una palabra clave de BDL");
}

TEST_F(EntradaNoEntendida, LowerCaseKeyword) {
    EsperarError("palabra-en-minusculas.inp",
                 Linea(33) + "el objeto \"Sala\" = space: space no es una palabra clave de BDL");
}

TEST_F(EntradaNoEntendida, NulByteAfterTheHeader) {
    EsperarError("byte-nulo.inp", Linea(33) +
                                      "la l\xEDnea tiene un car\xE1"
                                      "cter nulo: \"Sala\" = SPACE?");
}

TEST_F(EntradaNoEntendida, UnquotedName) {
    EsperarError("nombre-sin-comillas.inp",
                 Linea(33) +
                     "se esperaba la cabecera de un objeto (\"nombre\" = PALABRA-CLAVE) y se lee: "
                     "Sala = SPACE");
}

TEST_F(EntradaNoEntendida, NoBlanksAroundTheEqualsSign) {
    EsperarError("sin-blancos.inp",
                 Linea(33) +
                     "se esperaba la cabecera de un objeto (\"nombre\" = PALABRA-CLAVE) y se lee: "
                     "\"Sala\"=SPACE");
}

// A DOOR is BDL the engine does not read: one warning line, and the check goes on.
TEST_F(EntradaNoEntendida, UnusedKeywordIsOneWarning) {
    EXPECT_EQ(0, Ejecutar("palabra-no-usada.inp"));
    EXPECT_EQ("CUMPLE", resultados_);
    EXPECT_EQ("Aviso: fichero " + Entrada() +
                  ", l\xEDnea 74: el objeto \"Puerta\" = DOOR no se usa en la comprobaci\xF3n; se "
                  "ignora\r\nCUMPLE\r\n" +
                  kTiempo,
              log_);
}

// ---- Two objects of one keyword and name -----------------------------------------------------

// The second "Muro-Sur" holds a single-glazed window that fails: read as the first, its window
// would vanish.
TEST_F(EntradaNoEntendida, RepeatedName) {
    EsperarError(
        "nombre-repetido.inp",
        Linea(44) + "el objeto \"Muro-Sur\" = EXTERIOR-WALL ya est\xE1 definido en la l\xEDnea 40");
}

// ---- A wall on a side its space does not have -------------------------------------------------

TEST_F(EntradaNoEntendida, WallOnSideNine) {
    EsperarError("location-v9.inp",
                 "El cerramiento \"Muro-Sur\" tiene mal definido LOCATION = "
                 "SPACE-V9: el espacio \"Sala\" tiene 4 lados");
}

TEST_F(EntradaNoEntendida, WallOnSideZero) {
    EsperarError("location-v0.inp",
                 "El cerramiento \"Muro-Sur\" tiene mal definido LOCATION = "
                 "SPACE-V0: el espacio \"Sala\" tiene 4 lados");
}

TEST_F(EntradaNoEntendida, WallPlacedByAWord) {
    EsperarError("location-palabra.inp",
                 "El cerramiento \"Muro-Sur\" tiene mal definido "
                 "LOCATION = NORTH: el espacio \"Sala\" tiene 4 lados");
}

// ---- Values no building can have -------------------------------------------------------------

TEST_F(EntradaNoEntendida, ZeroUValue) {
    EsperarError("u-cero.inp",
                 "CONSTRUCTION del muro mal definida: \"Muro-Sur\": U-VALUE de "
                 "\"Muro\" = 0 debe ser > 0");
}

TEST_F(EntradaNoEntendida, NegativeUValue) {
    EsperarError("u-negativa.inp",
                 "CONSTRUCTION del muro mal definida: \"Muro-Sur\": U-VALUE de "
                 "\"Muro\" = -0.5 debe ser > 0");
}

TEST_F(EntradaNoEntendida, NegativeFrameWidth) {
    EsperarError("marco-negativo.inp",
                 "Ventana mal definida: \"Ventana\": FRAME-WIDTH = -0.05 no puede ser negativo");
}

// "INF-COEF = 50,5" read as 50 would pass a leaky window on a permeability limit of 50.
TEST_F(EntradaNoEntendida, DecimalComma) {
    EsperarError(
        "coma-decimal.inp",
        "El objeto \"Ventana\" = WINDOW, clave INF-COEF: el valor 50,5 est\xE1 escrito con "
        "coma decimal; los n\xFAmeros se escriben con punto");
}

// A moisture load of 1e30 kg/h in 50 m3 leaves fRsi,min without a value.
TEST_F(EntradaNoEntendida, ZoneRuleWithoutValue) {
    EsperarError("humedad-sin-valor.inp",
                 "Error en definici\xF3n de higrometr\xED"
                 "a en la zona: \"Sala\"");
}

TEST_F(EntradaNoEntendida, LatitudeBeyondThePole) {
    CambiarClima(2, "95.0 -3.6200 891");
    EsperarError("sala.inp", "Fichero clim\xE1tico " + Ruta("clima.met") +
                                 ", l\xEDnea 2: la latitud 95 est\xE1 fuera del rango f\xEDsico "
                                 "(-90 a 90)");
}

TEST_F(EntradaNoEntendida, DryBulbOfAHugeTemperature) {
    CambiarClima(3, "1 1 1 1e30 -23.80 0.0 0.0 0.0038020 100.0 3.5 45.0 0.000 90.000");
    EsperarError("sala.inp", "Fichero clim\xE1tico " + Ruta("clima.met") +
                                 ", l\xEDnea 3: la temperatura seca 1e+30 est\xE1 fuera del rango "
                                 "f\xEDsico (-100 a 100)");
}

TEST_F(EntradaNoEntendida, NegativeHumidityRatio) {
    CambiarClima(4, "1 1 2 0.11 -23.80 0.0 0.0 -0.0038020 100.0 3.5 45.0 0.000 90.000");
    EsperarError("sala.inp", "Fichero clim\xE1tico " + Ruta("clima.met") +
                                 ", l\xEDnea 4: la humedad absoluta -0.003802 est\xE1 fuera del "
                                 "rango f\xEDsico (0 a 1)");
}

// ---- The zone code ---------------------------------------------------------------------------

TEST_F(EntradaNoEntendida, ZoneCodeWithBlanksOnEitherSide) {
    for (const char* zona : {" E1", "E1 ", "  E1  "}) {
        EXPECT_EQ(0, Ejecutar("sala.inp", zona)) << "[" << zona << "]";
        EXPECT_EQ("CUMPLE", resultados_) << "[" << zona << "]";
    }
}

// ---- Far coordinates -------------------------------------------------------------------------

// A space with vertices 100 km west and 2^31 m east: its walls run for kilometres, and the run
// still ends at once.
TEST_F(EntradaNoEntendida, VerticesFarAwayEnd) {
    EXPECT_EQ(0, Ejecutar("vertices-lejanos.inp"));
    EXPECT_EQ("CUMPLE", resultados_);
}

}  // namespace
