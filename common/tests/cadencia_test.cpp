#include "common/cadencia.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Calls at the given times (seconds), against an interval of 0.04 s: which of them answer "now".
std::vector<bool> Respuestas(const std::vector<double>& momentos) {
    double ahora = 0.0;
    Cadencia cadencia(0.04, [&] { return ahora; });
    std::vector<bool> respuestas;
    for (double momento : momentos) {
        ahora = momento;
        respuestas.push_back(cadencia.Toca());
    }
    return respuestas;
}

TEST(CadenciaTest, UnaRespuestaPorIntervaloContadoDesdeLaUltima) {
    struct Caso {
        std::vector<double> momentos;
        std::vector<bool> esperadas;
    };
    const Caso casos[] = {
        // The first call always; then nothing inside the interval.
        {{100.0, 100.001, 100.039}, {true, false, false}},
        // Exactly one interval later counts.
        {{5.0, 5.04}, {true, true}},
        // Counted from the last "now", not from the last call.
        {{0.0, 0.03, 0.05, 0.07, 0.1}, {true, false, true, false, true}},
        // A long pause: the next call answers at once.
        {{0.0, 10.0, 10.01}, {true, true, false}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Respuestas(caso.momentos), caso.esperadas);
    }
}

TEST(CadenciaTest, ElRelojPorDefectoNoRetrocede) {
    const double antes = SegundosMonotonos();
    EXPECT_LE(antes, SegundosMonotonos());
    Cadencia cadencia(3600.0);
    EXPECT_TRUE(cadencia.Toca());
    EXPECT_FALSE(cadencia.Toca());
}

}  // namespace
