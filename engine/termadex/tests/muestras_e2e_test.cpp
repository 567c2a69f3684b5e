// The real program on every building file shipped in data/ (each ".inp" file but the defaults
// file, which a run takes as its sixth field), against the shipped library and the weather of
// Burgos (zone E1): each run ends as the table says, and a file added to data/ must be added to
// the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDatos(AT_DATA_DIR);
constexpr const char* kTiempo = "0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n";

struct Muestra {
    const char* fichero;  // below data/
    int salida;           // exit code
    std::string resultados;
    std::string log;  // "Error.log" after the warning lines of keywords the engine skips
    int avisos;       // those warning lines
};

// The failing house: its roofs, a single-glazed window of permeability 50 and the north wall of
// the bathroom, whose insulation lets vapour condense.
const std::string kNoCumple =
    "\"Cubierta-Dormitorios\": U = 2.24W/m2K Ulimite = 0.46W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
    "\"Ventana-Bano\": Uventana = 5.70W/m2K Ulimite = 3.10W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
    "\"Cubierta-Bano\": U = 2.24W/m2K Ulimite = 0.46W/m2K, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
    "\"Cubierta-Dormitorios\": fRsi = 0.44 fRsi_minimo = 0.64, \"CONDENSACIONES "
    "SUPERFICIALES\"\r\n"
    "\"Cubierta-Bano\": fRsi = 0.44 fRsi_minimo = 0.64, \"CONDENSACIONES SUPERFICIALES\"\r\n"
    "\"Fachada-Norte-Bano\", \"CONDENSACIONES INTERSTICIALES\"\r\n"
    "\"Ventana-Bano\": Permeabilidad = 50.00 Permeabilidad_limite = 27.00, \"PERMEABILIDAD\"\r\n"
    "NO CUMPLE";

const Muestra kMuestras[] = {
    {"vivienda.inp", 0, "CUMPLE", std::string("CUMPLE\r\n") + kTiempo, 0},
    {"vivienda-no-cumple.inp", 0, kNoCumple, std::string("NO CUMPLE\r\n") + kTiempo, 0},
    // The host's project file: it writes each wall's construction again after the wall, which
    // is the same object; the window of its Trombe wall, a wall the engine does not read, would
    // go to another wall (and its glazings have no TYPE, which the engine requires).
    {"obra/Proyectos/Vivienda-Burgos/NewBDL_UMZ.INP", 3, "",
     "Fichero " + (kDatos / "obra/Proyectos/Vivienda-Burgos/NewBDL_UMZ.INP").string() +
         ", l\xEDnea 781: el objeto \"Ventana-Trombe\" = WINDOW est\xE1 escrito tras el objeto "
         "\"Muro-Trombe-Dormitorios\" = TROMBE-WALL (l\xEDnea 777), que no se usa en la "
         "comprobaci\xF3n: un hueco se escribe tras un cerramiento de su espacio",
     0},
};

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class Muestras : public ejecucion_prueba::EjecucionTermadex,
                 public ::testing::WithParamInterface<Muestra> {};

TEST_P(Muestras, EndsAsExpected) {
    const Muestra& muestra = GetParam();
    const ejecucion_prueba::Salida s =
        EjecutarCampos({.proyecto = (kDatos / muestra.fichero).string(),
                        .clima = (kDatos / "Burgos.met").string(),
                        .tablas = (kDatos / "tablas.lim").string()});
    ASSERT_NE(-1, s.codigo);
    EXPECT_EQ(s.codigo, muestra.salida);
    EXPECT_EQ(s.resultados, muestra.resultados);

    // The warning lines, then the outcome or the fatal message.
    std::string log = s.log;
    int avisos = 0;
    while (log.rfind("Aviso: ", 0) == 0) {
        log.erase(0, log.find('\n') + 1);
        ++avisos;
    }
    EXPECT_EQ(avisos, muestra.avisos);
    EXPECT_EQ(log, muestra.log);
}

INSTANTIATE_TEST_SUITE_P(Datos, Muestras, ::testing::ValuesIn(kMuestras), [](const auto& info) {
    std::string nombre = fs::path(info.param.fichero).stem().string();
    std::replace_if(
        nombre.begin(), nombre.end(), [](char c) { return !std::isalnum(c); }, '_');
    return nombre;
});

TEST(MuestrasDeDatos, EveryBuildingFileIsInTheTable) {
    std::vector<std::string> enTabla;
    for (const Muestra& m : kMuestras) {
        enTabla.emplace_back(m.fichero);
    }
    for (const auto& entrada : fs::recursive_directory_iterator(kDatos)) {
        const fs::path relativa = fs::relative(entrada.path(), kDatos);
        if (!entrada.is_regular_file() || Minusculas(relativa.extension().string()) != ".inp" ||
            relativa == "defectos.inp") {
            continue;
        }
        EXPECT_NE(std::find(enTabla.begin(), enTabla.end(), relativa.generic_string()),
                  enTabla.end())
            << relativa;
    }
}

}  // namespace
