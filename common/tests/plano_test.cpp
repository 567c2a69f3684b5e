/*
 * Compares the PLANE block that Plano writes with the exact text expected, spacing included, for a
 * new plan, for a DXF plan with layers and for one with both calibration points. Each test sets
 * its properties first and then writes once through Escrito, so optional lines show up only where
 * something was set.
 */
#include "common/plano.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/tests/prueba_modelo.h"

namespace {

std::string Escrito(Plano& plano) {
    std::ostringstream salida;
    plano.EscribirBDL(salida);
    return salida.str();
}

TEST_F(PruebaModelo, PlanoBmpNuevo) {
    Plano d("D");
    // A new plan is a BMP with an empty file name and zeros; those lines are written even when
    // nothing was set.
    EXPECT_EQ(d.ObtenerTipo(), 32);
    EXPECT_EQ(Escrito(d),
              "\"D\" = PLANE \n"
              "    PLANE_TYPE = BMP\n"
              "    FILE = \"\"\n"
              "    UNIT = 0.000000\n"
              "    X    = 0.000000\n"
              "    Y    = 0.000000\n"
              "    Z    = 0.000000\n"
              "      ..\n");
}

TEST_F(PruebaModelo, PlanoDxfConCapasYCalibracion) {
    Plano d("Planta baja");
    d.PonerClase(Plano::Clase::Dxf);
    d.PonerFichero("C:/obras/planta.dxf");
    d.PonerUnidad(0.001F);
    d.PonerPosicion(10.5F, -2.25F, 3);
    d.PonerCapasDxf({"A", "B", "C"});
    // Only the second point is given, and XC2 and YC2 appear without XC1 and YC1: the two
    // calibrations are written independently.
    d.PonerCalibracion2(Plano::PuntoCalibracion{1.5F, 2});
    d.PonerPrimero(true);
    EXPECT_EQ(Escrito(d),
              "\"Planta baja\" = PLANE \n"
              "    PLANE_TYPE = DXF\n"
              "    FILE = \"C:/obras/planta.dxf\"\n"
              "    UNIT = 0.001000\n"
              "    X    = 10.500000\n"
              "    Y    = -2.250000\n"
              "    Z    = 3.000000\n"
              "    ACADLAYER = (\"A\",\n"
              "\"B\",\n"
              "\"C\")\n"
              "    XC2  = 1.500000\n"
              "    YC2  = 2.000000\n"
              "    FIRST = TRUE\n"
              "      ..\n");
}

TEST_F(PruebaModelo, PlanoConLasDosCalibracionesYSinCapas) {
    Plano d("D");
    d.PonerClase(Plano::Clase::Dxf);
    d.PonerCalibracion1(Plano::PuntoCalibracion{1, 2});
    d.PonerCalibracion2(Plano::PuntoCalibracion{3, 4});
    const std::string texto = Escrito(d);
    EXPECT_EQ(texto.find("ACADLAYER"), std::string::npos);
    // The searched text runs from Z to the closing dots, so it also proves that nothing else,
    // FIRST included, comes between them.
    EXPECT_NE(texto.find("    Z    = 0.000000\n"
                         "    XC1  = 1.000000\n"
                         "    YC1  = 2.000000\n"
                         "    XC2  = 3.000000\n"
                         "    YC2  = 4.000000\n"
                         "      ..\n"),
              std::string::npos);
}

}  // namespace
