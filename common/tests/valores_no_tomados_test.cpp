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

// The program's own catalogues, read amid a project's load, keep nothing in its registry; one made
// while they are read keeps its own.
TEST(ValoresNoTomados, SinAnotarNingunRegistroLosGuarda) {
    const RegistroValoresNoTomados externo;
    EXPECT_TRUE(AnotandoValoresNoTomados());
    {
        const SinAnotarValoresNoTomados catalogo;
        EXPECT_FALSE(AnotandoValoresNoTomados());
        AnotarValorNoTomado({"\"M\" = MATERIAL", "CONDUCTIVITY", "0,55"});
        const RegistroValoresNoTomados interno;
        AnotarValorNoTomado({"\"E\" = SPACE", "X", "1e308"});
        EXPECT_EQ(Claves(interno), (std::vector<std::string>{"\"E\" = SPACE|X|1e308"}));
    }
    AnotarValorNoTomado({"\"P\" = FLOOR", "Z", "nan"});
    EXPECT_EQ(Claves(externo), (std::vector<std::string>{"\"P\" = FLOOR|Z|nan"}));
}

}  // namespace
