/*
 * Checks, with one row per case, how ColocarVerticePlanta carries a vertex (u, v) from floor to
 * building coordinates. The expected points fix the order of the steps: turn by the floor's
 * azimuth, add its offset, turn by the building's azimuth, add the reference point.
 */
#include "model/colocacion_planta.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoColocacion {
    const char* nombre;
    ColocacionPlanta colocacion;
    float u, v;
    PuntoEdificio esperado;
};

class ColocacionPlantaTabla : public ::testing::TestWithParam<CasoColocacion> {};

// With floor azimuth 90, (5, 0) turns clockwise to (0, -5) and the offset (10, 0) takes it to (10,
// -5). Swapping turn and offset would give (0, -15).
TEST_P(ColocacionPlantaTabla, LlevaElVerticeAlEdificio) {
    const CasoColocacion& c = GetParam();
    const PuntoEdificio p = ColocarVerticePlanta(c.u, c.v, c.colocacion);
    // The turns leave rounding in x and y, hence the tolerance; z takes no part in them and must
    // match exactly.
    EXPECT_NEAR(p.x, c.esperado.x, 1e-4);
    EXPECT_NEAR(p.y, c.esperado.y, 1e-4);
    EXPECT_EQ(p.z, c.esperado.z);
}

// Floor offset, level and azimuth; building azimuth and reference point.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ColocacionPlantaTabla,
    ::testing::Values(
        CasoColocacion{"Origen", {10, 0, 3, 0, 0, 0, 0}, 0, 0, {10, 0, 3}},
        CasoColocacion{"SegundoVertice", {10, 0, 3, 0, 0, 0, 0}, 5, 0, {15, 0, 3}},
        CasoColocacion{"TercerVertice", {10, 0, 3, 0, 0, 0, 0}, 5, 5, {15, 5, 3}},
        CasoColocacion{"CuartoVertice", {10, 0, 3, 0, 0, 0, 0}, 0, 5, {10, 5, 3}},
        CasoColocacion{"AzimutPlantaGiraHorario", {10, 0, 3, 90, 0, 0, 0}, 5, 0, {10, -5, 3}},
        CasoColocacion{"AzimutPlantaEjeY", {10, 0, 3, 90, 0, 0, 0}, 0, 5, {15, 0, 3}},
        CasoColocacion{
            "AzimutEdificioGiraTrasElDesplazamiento", {10, 0, 0, 0, 90, 0, 0}, 0, 0, {0, -10, 0}},
        CasoColocacion{"AzimutesQueSeAnulan", {0, 0, 0, 90, -90, 0, 0}, 5, 2, {5, 2, 0}},
        CasoColocacion{"ReferenciaUnaVez", {10, 0, 3, 0, 0, 100, 50}, 5, 5, {115, 55, 3}},
        CasoColocacion{
            "ReferenciaTrasElGiroDelEdificio", {0, 0, 1, 0, 180, 100, 50}, 2, 1, {98, 49, 1}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
