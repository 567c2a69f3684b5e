/*
 * Checks LimitePorBanda against its two tables of limits and against arguments that belong to
 * neither. Band "F" looks up the zone in the third argument, band "E" the older zone in the
 * fourth. The first two suites go through the zones of each table, and the last one expects 0
 * whenever the band or the zone it needs is unknown.
 */
#include "generaldata/limites_transmitancia.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The mean limit transmittances of the 2006 code by winter letter, as published (walls UMlim,
// roofs UClim, floors USlim); every zone of a letter shares them.
struct CasoCodigo {
    const char* zona;
    float fachadas;
    float cubiertas;
    float suelos;
};

class TablaDelCodigo : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(TablaDelCodigo, DaLasCifrasPublicadasDeLaLetraDeInvierno) {
    const CasoCodigo& caso = GetParam();
    EXPECT_FLOAT_EQ(LimitePorBanda(kFachadas, "F", caso.zona, ""), caso.fachadas);
    EXPECT_FLOAT_EQ(LimitePorBanda(kCubiertas, "F", caso.zona, ""), caso.cubiertas);
    EXPECT_FLOAT_EQ(LimitePorBanda(kSuelos, "F", caso.zona, ""), caso.suelos);
    // Class numbers on either side of the three constants must give exactly 0 and not read beyond
    // the row.
    EXPECT_EQ(LimitePorBanda(3, "F", caso.zona, ""), 0.0F);
    EXPECT_EQ(LimitePorBanda(-1, "F", caso.zona, ""), 0.0F);
}

// The zone doubles as the test's name, so rows must not repeat a zone.
INSTANTIATE_TEST_SUITE_P(
    Zonas, TablaDelCodigo,
    ::testing::Values(CasoCodigo{"A3", 0.94F, 0.50F, 0.53F}, CasoCodigo{"A4", 0.94F, 0.50F, 0.53F},
                      CasoCodigo{"B3", 0.82F, 0.45F, 0.52F}, CasoCodigo{"B4", 0.82F, 0.45F, 0.52F},
                      CasoCodigo{"C1", 0.73F, 0.41F, 0.50F}, CasoCodigo{"C2", 0.73F, 0.41F, 0.50F},
                      CasoCodigo{"C3", 0.73F, 0.41F, 0.50F}, CasoCodigo{"C4", 0.73F, 0.41F, 0.50F},
                      CasoCodigo{"D1", 0.66F, 0.38F, 0.49F}, CasoCodigo{"D2", 0.66F, 0.38F, 0.49F},
                      CasoCodigo{"D3", 0.66F, 0.38F, 0.49F}, CasoCodigo{"E1", 0.57F, 0.35F, 0.48F}),
    [](const auto& info) { return std::string(info.param.zona); });

struct CasoAntigua {
    const char* zona;
    float fachadas;
    float cubiertas;
};

class TablaAntigua : public ::testing::TestWithParam<CasoAntigua> {};

// Floors have no limit in the older table: -1, below 0.
TEST_P(TablaAntigua, DaFachadasYCubiertasYNingunLimiteDeSuelos) {
    const CasoAntigua& caso = GetParam();
    // "C1" is a valid zone of the other table, so using the wrong argument would show: walls for
    // "W" would come out as 0.73 and not 1.8.
    EXPECT_FLOAT_EQ(LimitePorBanda(kFachadas, "E", "C1", caso.zona), caso.fachadas);
    EXPECT_FLOAT_EQ(LimitePorBanda(kCubiertas, "E", "C1", caso.zona), caso.cubiertas);
    EXPECT_LE(LimitePorBanda(kSuelos, "E", "C1", caso.zona), 0.0F);
    EXPECT_EQ(LimitePorBanda(3, "E", "C1", caso.zona), 0.0F);
}

// "Y" and "Z" share the wall limit of 1.4 and differ only in roofs, 0.9 against 0.7.
INSTANTIATE_TEST_SUITE_P(Zonas, TablaAntigua,
                         ::testing::Values(CasoAntigua{"W", 1.8F, 1.4F},
                                           CasoAntigua{"X", 1.6F, 1.2F},
                                           CasoAntigua{"Y", 1.4F, 0.9F},
                                           CasoAntigua{"Z", 1.4F, 0.7F}),
                         [](const auto& info) { return std::string(info.param.zona); });

struct CasoSinLimite {
    const char* nombre;
    const char* banda;
    const char* zona;
    const char* zonaAntigua;
};

class SinLimite : public ::testing::TestWithParam<CasoSinLimite> {};

TEST_P(SinLimite, DaCeroParaCadaClase) {
    const CasoSinLimite& caso = GetParam();
    // Floors are included on purpose of the rule: with band "E" and an unknown older zone even
    // they give 0, not the -1 of a known one.
    for (int clase : {kFachadas, kCubiertas, kSuelos}) {
        EXPECT_EQ(LimitePorBanda(clase, caso.banda, caso.zona, caso.zonaAntigua), 0.0F) << clase;
    }
}

// Each row spoils one argument and keeps the others valid, so the 0 can come only from that one.
// Lower-case letters do not match, and neither does "E2", although "E1" is in the table: the whole
// zone is compared, not its letter.
INSTANTIATE_TEST_SUITE_P(Tabla, SinLimite,
                         ::testing::Values(CasoSinLimite{"BandaA", "A", "C1", "W"},
                                           CasoSinLimite{"BandaD", "D", "C1", "W"},
                                           CasoSinLimite{"BandaVacia", "", "C1", "W"},
                                           CasoSinLimite{"EMinuscula", "e", "C1", "W"},
                                           CasoSinLimite{"FMinuscula", "f", "C1", "W"},
                                           CasoSinLimite{"ZonaAntiguaV", "E", "C1", "V"},
                                           CasoSinLimite{"ZonaAntiguaVacia", "E", "C1", ""},
                                           CasoSinLimite{"ZonaAntiguaMinuscula", "E", "C1", "w"},
                                           CasoSinLimite{"ZonaFueraDeLas2006", "F", "E2", "W"},
                                           CasoSinLimite{"ZonaVacia", "F", "", "W"},
                                           CasoSinLimite{"ZonaMinuscula", "F", "c1", "W"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
