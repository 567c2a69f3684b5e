// The import: which element belongs to which parent by the position of the headers, what cannot
// be read and where it is reported, the building's parameters, and the window state it leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "library/libreria_condiciones.h"
#include "model/defectos.h"
#include "model/edificio.h"

namespace {

using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

const std::string kPoligono = Bloque("Pol", "POLYGON",
                                     "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = "
                                     "( 4, 3 )\n V4 = ( 0, 3 )");

std::string P(const char* nombre) {
    return Bloque(nombre, "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3");
}
std::string E(const char* nombre) {
    return Bloque(nombre, "SPACE", "POLYGON = \"Pol\"");
}
std::string W(const char* nombre) {
    return Bloque(nombre, "EXTERIOR-WALL", "LOCATION = SPACE-V1");
}
std::string I(const char* nombre) {
    return Bloque(nombre, "INTERIOR-WALL", "LOCATION = SPACE-V2");
}
std::string U(const char* nombre) {
    return Bloque(nombre, "UNDERGROUND-WALL", "LOCATION = BOTTOM");
}
std::string R(const char* nombre) {
    return Bloque(nombre, "ROOF", "LOCATION = TOP");
}
std::string T(const char* nombre) {
    return Bloque(nombre, "TROMBE-WALL", "LOCATION = SPACE-V3");
}
std::string V(const char* nombre) {
    return Bloque(nombre, "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1");
}
// A header with keys and no closing "..".
std::string SinCierre(const char* nombre, const char* palabra) {
    return "\"" + std::string(nombre) + "\" = " + palabra + "\n   Z = 3\n";
}

using Importacion = PruebaImportacion;

struct CasoAnidamiento {
    const char* nombre;
    std::string texto;
    const char* estructura;
    std::vector<std::string> errores;
};

class Anidamiento : public PruebaImportacionCon<CasoAnidamiento> {};

TEST_P(Anidamiento, ElementsBelongWhereTheirHeadersStand) {
    const CasoAnidamiento& caso = GetParam();
    Importar(kPoligono + caso.texto);
    EXPECT_EQ(Estructura(ElEdificio()), caso.estructura);
    EXPECT_EQ(MensajesDeLaLista(), caso.errores);
}

const CasoAnidamiento kCasosAnidamiento[] = {
    {"WindowAfterAnUndergroundWall",
     P("P1") + E("E1") + W("W1") + U("U1") + V("V1") + W("W2") + V("V2"),
     "P1{E1{W1(V1) W2(V2) U1}}",
     {}},
    {"WindowAfterARoofAndAnInteriorWall",
     P("P1") + E("E1") + I("I1") + V("V1") + R("R1") + V("V2") + V("V3"),
     "P1{E1{I1(V1) R1(V2 V3)}}",
     {}},
    {"LastSpaceRangesRunToTheEnd",
     P("P1") + E("E1") + W("W1") + V("V1") + P("P2") + E("E2") + W("W2") + V("V2") + I("I2") +
         V("V3") + R("R2") + V("V4"),
     "P1{E1{W1(V1)}} P2{E2{W2(V2) I2(V3) R2(V4)}}",
     {}},
    {"WindowBeforeTheFirstWallOfASpaceBelongsToNone",
     P("P1") + E("E1") + W("W1") + E("E2") + V("V1") + W("W2"),
     "P1{E1{W1} E2{W2}}",
     {}},
    {"SpaceRangeEndsAtTheNextSpaceNotAtTheNextFloor",
     P("P1") + E("E1") + W("W1") + P("P2") + W("W9") + E("E2"),
     "P1{E1{W1 W9}} P2{E2}",
     {}},
    {"FloorWithoutClosingDots",
     P("P1") + E("E1") + W("W1") + SinCierre("P2", "FLOOR"),
     "P1{E1{W1}} P2",
     {"PLANTA: No se puede leer el bloque \"P2\" = FLOOR"}},
    {"SpaceWithoutClosingDots",
     P("P1") + E("E1") + W("W1") + SinCierre("E2", "SPACE"),
     "P1{E1{W1} E2}",
     {"ESPACIO: No se puede leer el bloque \"E2\" = SPACE"}},
    {"TwoFloorsNamedAlike",
     P("P1") + E("E1") + P("P1") + E("E2") + P("P3") + E("E3"),
     "P1{E1} P3{E3}",
     {"PLANTA: Bloque repetido, no se lee: \"P1\" = FLOOR"}},
    {"TwoWallsNamedAlikeInTwoSpaces",
     P("P1") + E("E1") + W("W1") + V("V1") + E("E2") + W("W1") + V("V2"),
     "P1{E1{W1(V1)} E2}",
     {"MURO EXTERIOR: Bloque repetido, no se lee: \"W1\" = EXTERIOR-WALL"}},
    {"NoFloor", E("E1") + W("W1") + V("V1"), "", {}},
    {"TrombeWallIsReportedAndItsWindowGoesToTheWallBefore",
     P("P1") + E("E1") + W("W1") + T("T1") + V("V1"),
     "P1{E1{W1(V1)}}",
     {"Bloque no admitido, no se lee: \"T1\" = TROMBE-WALL"}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Anidamiento, ::testing::ValuesIn(kCasosAnidamiento),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Importacion, RepaintsBetweenBlocksButNeverBetweenWindows) {
    Importar(kPoligono + P("P1") + E("E1") + W("W1") + V("V1") + V("V2") + I("I1") + V("V3"));
    EXPECT_EQ(Secuencia(), "* * * * * * P1 * E1 * W1 * V1 V2 I1 * V3 * *");
}

TEST_F(Importacion, LeavesTheFirstFloorCurrentAndShown) {
    Importar(kPoligono + P("P1") + E("E1") + P("P2") + E("E2"));
    EXPECT_EQ(estado_->listaPlantas.elementos, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(estado_->listaPlantas.indice, 0);
    EXPECT_EQ(estado_->plantaActual, "P1");
    ASSERT_NE(estado_->poligonoPlantaActual, nullptr);
    EXPECT_EQ(estado_->poligonoPlantaActual->ObtenerNombre(), "Pol");
    EXPECT_EQ(estado_->edificio, &ElEdificio());
    EXPECT_EQ(estado_->datosGenerales, &DatosGenerales::Instancia());
    EXPECT_EQ(estado_->poligonos, &bdPoligonos::Instancia());

    const auto& llamadas = escena_.Llamadas();
    ASSERT_GE(llamadas.size(), 3U);
    const LlamadaEscena* fin = &llamadas[llamadas.size() - 3];
    EXPECT_EQ(fin[0].operacion, OperacionEscena::Resaltar);
    EXPECT_EQ(fin[0].id, -1);
    EXPECT_EQ(fin[1].operacion, OperacionEscena::OcultarTodos);
    EXPECT_EQ(fin[2].operacion, OperacionEscena::MostrarPlanta);
    EXPECT_EQ(fin[2].planta, "P1");
}

TEST_F(Importacion, DrawsEveryFloorSpaceAndEnclosureOnce) {
    Importar(kPoligono + P("P1") + E("E1") + W("W1") + I("I1") + R("R1"));
    std::vector<std::string> dibujados;
    for (const auto& llamada : escena_.Llamadas()) {
        if (llamada.operacion == OperacionEscena::Anadir) {
            dibujados.push_back(llamada.elemento);
            EXPECT_NE(llamada.objeto, nullptr) << llamada.elemento;
        }
    }
    EXPECT_EQ(dibujados, (std::vector<std::string>{"P1", "E1", "W1", "I1", "R1"}));
    EXPECT_EQ(escena_.Dibujos().size(), 5U);
}

TEST_F(Importacion, WithoutFloorsTheSelectorIsEmptiedAndNothingIsShown) {
    estado_->listaPlantas.Anadir("Vieja");
    estado_->listaPlantas.Seleccionar(0);
    Importar(kPoligono + E("E1"));
    EXPECT_TRUE(estado_->listaPlantas.elementos.empty());
    EXPECT_EQ(estado_->listaPlantas.texto, "");
    EXPECT_EQ(estado_->plantaActual, "Ninguna");
    for (const auto& llamada : escena_.Llamadas()) {
        EXPECT_NE(llamada.operacion, OperacionEscena::OcultarTodos);
    }
}

TEST_F(Importacion, ReadsTheFirstDefaultsBlock) {
    Importar(Bloque("Por Defecto", "DEFECTOS", "PEConstruccionV = \"Fachada-1\"") +
             Bloque("Otros", "DEFECTOS", "PEConstruccionV = \"Fachada-2\""));
    EXPECT_EQ(estado_->defectos->PEConstruccionV, "Fachada-1");
}

TEST_F(Importacion, ConditionsAndPolygonsGoToTheStandardLibraries) {
    Importar(kPoligono + Bloque("Residencial", "SPACE-CONDITIONS", "AIR-CHANGES/HR = 0.63"));
    EXPECT_NE(bdCondicionOperacion::Instancia(0)->BuscarPorNombre("Residencial"), nullptr);
    EXPECT_NE(bdPoligonos::Instancia().BuscarPoligono("Pol"), nullptr);
}

struct CasoParametros {
    const char* nombre;
    const char* tipoVivienda;
    const char* bloque;  // the building parameters' name; none without block
    const char* condicion;
    float angulo;
};

class ParametrosEdificio : public PruebaImportacionCon<CasoParametros> {};

TEST_P(ParametrosEdificio, BlockAndHousingTypeRule) {
    const CasoParametros& caso = GetParam();
    PonerTipoVivienda(caso.tipoVivienda);
    ElEdificio().PonerTexto("SpaceCondition", "Previa");
    std::string texto;
    if (caso.bloque != nullptr) {
        texto = Bloque(caso.bloque, "BUILD-PARAMETERS", "AZIMUTH = 30\n COND-OPER = \"DelBloque\"");
    }
    Importar(texto);
    std::string condicion;
    ElEdificio().ObtenerTexto("SpaceCondition", condicion);
    EXPECT_EQ(condicion, caso.condicion);
    float angulo = -1.0F;
    ElEdificio().ObtenerReal("Ángulo", angulo);
    EXPECT_FLOAT_EQ(angulo, caso.angulo);
}

const CasoParametros kCasosParametros[] = {
    {"SingleFamilyIsResidential", "Unifamiliar", "Parametros", "Residencial", 30.0F},
    {"BlockIsResidential", "Bloque", "Parametros", "Residencial", 30.0F},
    {"LargeKeepsTheBlocksCondition", "Gran", "Parametros", "DelBloque", 30.0F},
    {"AnyOtherTypeIsHighIntensity", "Terciario", "Parametros", "Intensidad Alta - 12h", 30.0F},
    {"BlockNamedZeroIsPassedOver", "Terciario", "0", "Previa", 0.0F},
    {"NoBlockNoRule", "Terciario", nullptr, "Previa", 0.0F},
};

INSTANTIATE_TEST_SUITE_P(Tabla, ParametrosEdificio, ::testing::ValuesIn(kCasosParametros),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
