// The shipped house with a room drawn a few millimetres off its neighbour's line, an everyday
// drawing error: the bathroom 5 mm south or east over the garage, the whole upper storey 8 mm
// east. The thermal-bridge edges of the two storeys' corners then stand side by side, meeting
// end to end, and the run never ended. Each must answer as the house does, and its twin in site
// coordinates must answer alike, with the same edges moved on the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

namespace fs = std::filesystem;

using ejecucion_prueba::Salida;
using ejecucion_prueba::Sitio;
using texto_vivienda::CambiarClave;

constexpr Sitio kUtm{440127.485, 4474311.76};

class LineasCasiJuntas : public ejecucion_prueba::EjecucionTermadex {};

std::string EnSitio(std::string texto) {
    texto = CambiarClave(texto, "Parametros", "X-REF", "440127.485");
    return CambiarClave(texto, "Parametros", "Y-REF", "4474311.76");
}

TEST_F(LineasCasiJuntas, EveryOffsetAnswersAsItsTwinInSiteCoordinates) {
    const std::string vivienda = texto_vivienda::Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
    ASSERT_FALSE(vivienda.empty());
    struct Caso {
        const char* que;
        std::vector<std::pair<const char*, const char*>> cambios;  // space, key = value
        std::vector<std::string> valores;
    };
    const Caso casos[] = {
        {"bano 5 mm al sur", {{"Bano", "Y"}}, {"5.995"}},
        {"bano 5 mm al este", {{"Bano", "X"}}, {"0.005"}},
        {"planta primera 8 mm al este", {{"Dormitorios", "X"}, {"Bano", "X"}}, {"0.008", "0.008"}},
    };
    for (const Caso& c : casos) {
        std::string texto = vivienda;
        for (std::size_t k = 0; k < c.cambios.size(); ++k) {
            texto = CambiarClave(texto, c.cambios[k].first, c.cambios[k].second, c.valores[k]);
        }
        const Salida origen = Ejecutar(texto);
        EXPECT_EQ(0, origen.codigo) << c.que << "\n" << origen.fatal;
        EXPECT_EQ("CUMPLE", origen.resultados) << c.que;
        EXPECT_FALSE(origen.puentes.empty()) << c.que;

        const Salida sitio = Ejecutar(EnSitio(texto));
        EXPECT_EQ(origen.codigo, sitio.codigo) << c.que;
        EXPECT_EQ(origen.resultados, sitio.resultados) << c.que;
        EXPECT_EQ(origen.registro, sitio.registro) << c.que;
        ejecucion_prueba::EsperarAristasGemelas(origen.puentes, sitio.puentes, kUtm, 1e-5, c.que);
    }
}

}  // namespace
