// A project saved as UTF-8 (a Linux editor's save) is the same project as its Windows-1252 twin;
// a character that code page lacks is refused, never read as another.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

using ejecucion_prueba::Salida;

class TextoUtf8 : public ejecucion_prueba::EjecucionTermadex {
  protected:
    // The shipped house with its bathroom named "Ba\xF1o" (Windows-1252) or `bano` as given.
    static std::string Casa(const std::string& bano) {
        std::string t = texto_vivienda::Bytes(std::filesystem::path(AT_DATA_DIR) / "vivienda.inp");
        for (std::size_t i = t.find("\"Bano\""); i != std::string::npos;
             i = t.find("\"Bano\"", i + bano.size())) {
            t.replace(i, 6, "\"" + bano + "\"");
        }
        return t;
    }
};

TEST_F(TextoUtf8, AUtf8ProjectGivesItsWindows1252TwinsResults) {
    const Salida cp1252 = Ejecutar(Casa("Ba\xF1o"));
    ASSERT_EQ(0, cp1252.codigo) << cp1252.error;
    ASSERT_TRUE(cp1252.resultados.ends_with("CUMPLE")) << cp1252.resultados;
    for (const std::string& utf8 : {Casa("Ba\xC3\xB1o"), "\xEF\xBB\xBF" + Casa("Ba\xC3\xB1o")}) {
        const Salida r = Ejecutar(utf8);
        EXPECT_EQ(0, r.codigo) << r.error;
        EXPECT_EQ(cp1252.resultados, r.resultados);
        EXPECT_EQ(cp1252.registro, r.registro);
        EXPECT_EQ(cp1252.puentes, r.puentes);
        EXPECT_EQ(cp1252.particio, r.particio);
    }
}

TEST_F(TextoUtf8, ACharacterWindows1252LacksIsRefused) {
    std::string casa = Casa("Ba\xC3\xB1o");
    const std::size_t linea = static_cast<std::size_t>(
        std::count(casa.begin(), casa.begin() + casa.find("\"Ba\xC3\xB1o\" = SPACE"), '\n') + 1);
    casa.replace(casa.find("\"Ba\xC3\xB1o\" = SPACE"), 11, "\"Ba\xC5\x99o\" = SPACE");
    const Salida r = Ejecutar(casa);
    EXPECT_EQ(3, r.codigo);
    EXPECT_EQ("", r.resultados);
    EXPECT_EQ("El fichero " + Ruta("casa.inp") + ", l\xEDnea " + std::to_string(linea) +
                  ", tiene el car\xE1"
                  "cter U+0159, que Windows-1252 no tiene: el motor lee texto "
                  "de 8 bits (Windows-1252)",
              r.fatal);
}

}  // namespace
