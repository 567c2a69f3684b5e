#include "common/valores_no_tomados.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Claves(const RegistroValoresNoTomados& registro) {
    std::vector<std::string> claves;
    for (const ValorNoTomado& v : registro.Valores()) {
        claves.push_back(v.elemento + "|" + v.clave + "|" + v.valor);
    }
    return claves;
}

// A value is kept once, by the innermost registry alive: the outer one keeps what is noted before
// and after the inner one lives, and with none alive a value is dropped.
TEST(ValoresNoTomados, ElRegistroMasInternoLosGuardaUnaVez) {
    AnotarValorNoTomado({"\"P\" = FLOOR", "Z", "sin registro"});
    const RegistroValoresNoTomados externo;
    AnotarValorNoTomado({"\"P\" = FLOOR", "SPACE-HEIGHT", "-2.6"});
    {
        const RegistroValoresNoTomados interno;
        AnotarValorNoTomado({"\"E\" = SPACE", "X", "1e308"});
        AnotarValorNoTomado({"\"E\" = SPACE", "X", "1e308"});  // the key read twice
        AnotarValorNoTomado({"\"E\" = SPACE", "X", "2e308"});
        EXPECT_EQ(Claves(interno),
                  (std::vector<std::string>{"\"E\" = SPACE|X|1e308", "\"E\" = SPACE|X|2e308"}));
    }
    AnotarValorNoTomado({"\"P\" = FLOOR", "MULTIPLIER", "0"});
    EXPECT_EQ(Claves(externo), (std::vector<std::string>{"\"P\" = FLOOR|SPACE-HEIGHT|-2.6",
                                                         "\"P\" = FLOOR|MULTIPLIER|0"}));
}

}  // namespace
