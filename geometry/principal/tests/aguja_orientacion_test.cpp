// The orientation needle's corners as the angle turns it.

#include "geometry/principal/aguja_orientacion.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace {

struct CasoAguja {
    const char* nombre;
    double grados;
    PuntoAguja punta;
    PuntoAguja derecha;
};

class Aguja : public ::testing::TestWithParam<CasoAguja> {};

void Cerca(const PuntoAguja& obtenido, const PuntoAguja& esperado, const char* que) {
    EXPECT_NEAR(obtenido.x, esperado.x, 1e-9) << que;
    EXPECT_NEAR(obtenido.y, esperado.y, 1e-9) << que;
}

// Radius 80: the sides stand 10 from the centre; the tail and the left side mirror the tip and
// the right side through the centre.
TEST_P(Aguja, PointsWhereTheAngleSaysClockwiseFromTheTop) {
    const CasoAguja& caso = GetParam();
    const FormaAguja forma = GeometriaAguja(caso.grados, 80.0);
    Cerca(forma.punta, caso.punta, "tip");
    Cerca(forma.derecha, caso.derecha, "right");
    Cerca(forma.cola, {-caso.punta.x, -caso.punta.y}, "tail");
    Cerca(forma.izquierda, {-caso.derecha.x, -caso.derecha.y}, "left");
}

const double kDiagonal = 80.0 / std::sqrt(2.0);
const double kLado = 10.0 / std::sqrt(2.0);

const CasoAguja kCasos[] = {
    {"North", 0.0, {0.0, -80.0}, {10.0, 0.0}},
    {"East", 90.0, {80.0, 0.0}, {0.0, 10.0}},
    {"South", 180.0, {0.0, 80.0}, {-10.0, 0.0}},
    {"West", 270.0, {-80.0, 0.0}, {0.0, -10.0}},
    {"MinusQuarter", -90.0, {-80.0, 0.0}, {0.0, -10.0}},
    {"FullTurn", 360.0, {0.0, -80.0}, {10.0, 0.0}},
    {"NorthEast", 45.0, {kDiagonal, -kDiagonal}, {kLado, kLado}},
    {"MinusTurnAndAHalf", -360.0 - 135.0, {-kDiagonal, kDiagonal}, {-kLado, -kLado}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Aguja, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
