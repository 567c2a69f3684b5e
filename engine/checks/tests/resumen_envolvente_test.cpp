/*
 * Checks the envelope summary: U values and window percentages are accumulated in a
 * ResumenEnvolvente, then written as report lines and pass or fail messages. Registro stands at
 * the receiving end and keeps both streams for comparison. EjemploVentanas and LimitesEjemplo
 * supply one set of areas and limits, so the tests that share them differ mainly in the zone code
 * or in a single limit. Additions come first, then Cerrar, after which UPonderada can be read; the
 * percentages are read once EscribirResumen has run.
 */
#include "engine/checks/resumen_envolvente.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace motor {
namespace {

struct Registro {
    std::vector<std::string> lineas;
    std::vector<std::string> fallos;
    // Both callbacks capture this, so the Registro must stay alive and in place while the output
    // is in use. Checks that pass are dropped, which is why an empty fallos means nothing failed.
    SalidaRequisitos Salida() {
        return {[this](const std::string& l) { lineas.push_back(l); },
                [this](bool cumple, const std::string& m, int categoria) {
                    EXPECT_EQ(categoria, 0);
                    if (!cumple) {
                        fallos.push_back(m);
                    }
                }};
    }
};

TEST(FamiliaU, ValoresDistintosConDosDecimales) {
    FamiliaU iguales;
    iguales.Anadir(0.744F);
    iguales.Anadir(0.736F);
    // Values are rounded before they are compared: 0.744 and 0.736 both become 0.74 and are listed
    // once.
    EXPECT_EQ(iguales.Texto(), "( 0.74 )");

    FamiliaU distintos;
    distintos.Anadir(0.744F);
    distintos.Anadir(0.746F);
    EXPECT_EQ(distintos.Texto(), "( 0.74 , 0.75 )");
    // The maximum is kept rounded as well: 0.75, not 0.746.
    EXPECT_FLOAT_EQ(distintos.maximo, 0.75F);

    EXPECT_EQ(FamiliaU{}.Texto(), "( 0.00 )");
}

// Walls of 80 m2 with U 0.5, vertical windows of 10 m2 with U 5.0 and 10 m2 with U 2.0,
// L1 = 12 and L3 = 36: P1 = P3 = 10, S1 = S3 = 50, M1 = 6, M3 = 18,
// U_w = (40 + 50 + 3.6·10) / 100 = 1.26.
ResumenEnvolvente EjemploVentanas(const std::string& codigo) {
    ResumenEnvolvente r(codigo);
    // The second argument is area times U, in W/K: 80 · 0.5 = 40. The windows of U 2.0 pass 20
    // here but weigh 36 in UPonderada; with their own 20 the result would be 1.10.
    r.AnadirMuro(80.0F, 40.0F);
    r.AnadirVentanaVertical(10.0F, 50.0F);
    r.AnadirVentanaVertical(10.0F, 20.0F);
    r.Cerrar();
    return r;
}

LimitesEnvolvente LimitesEjemplo() {
    LimitesEnvolvente l;
    l.muros = 0.6F;
    l.techumbres = 0.25F;
    l.pisos = 0.32F;
    // One limit per glass type, in the order monolithic, hermetic, hermetic BE. Each is scaled by
    // that type's share of the window area, so 12 with a share of 50 % allows 6 %.
    l.porcentajeMaximo = {12.0F, 28.0F, 36.0F};
    l.transmitanciaPonderada = 1.5F;
    l.porcentajePonderadoVentanas1 = 25.0F;
    return l;
}

TEST(ResumenEnvolvente, PorcentajesPorTipoDeVidrio) {
    ResumenEnvolvente r = EjemploVentanas("2");
    EXPECT_NEAR(r.UPonderada(), 1.26F, 1e-5F);
    Registro reg;
    r.EscribirResumen(LimitesEjemplo(), reg.Salida());
    // Index 0 is the monolithic glass and 2 the hermetic BE; type 1 has no area here, so both its
    // percentage and its maximum are written as 0.
    EXPECT_NEAR(r.Porcentaje(0), 10.0F, 1e-4F);
    EXPECT_NEAR(r.Cuota(2), 50.0F, 1e-4F);
    EXPECT_NEAR(r.PorcentajeMaximo(0), 6.0F, 1e-4F);
    EXPECT_NEAR(r.PorcentajeMaximo(2), 18.0F, 1e-4F);

    const std::vector<std::string> esperadas = {
        "UMUROS = ( 0.50 )",
        "UMUROS-MAXIMA = 0.60",
        "UTECHUMBRES = ( 0.00 )",
        "UTECHUMBRES-MAXIMA = 0.25",
        "UPISOS = ( 0.00 )",
        "UPISOS-MAXIMA = 0.32",
        "UPONDERADA = 0",
        "UPONDERADA-MAXIMA = 0",
        "PORCENTAJE-MONOLITICO = 10",
        "PORCENTAJE-MONOLITICO-MAXIMO = 6",
        "PORCENTAJE-HERMETICO = 0",
        "PORCENTAJE-HERMETICO-MAXIMO = 0",
        "PORCENTAJE-HERMETICO-BE = 10",
        "PORCENTAJE-HERMETICO-BE-MAXIMO = 18",
    };
    EXPECT_EQ(reg.lineas, esperadas);
    // Only the monolithic glass fails, 10 against 6; the BE glass has 10 against 18 and the walls
    // 0.50 against 0.60.
    EXPECT_EQ(reg.fallos, std::vector<std::string>{"Porcentaje de ventanas proyecto vidrio "
                                                   "monol\xEDtico: 10% M\xE1ximo permitido: 6%"});
}

// With code "4" the percentages fail, so the weighted U decides: 1.26 <= 1.5 judges the windows
// as a whole, P1 = 20 / 100 = 20 % against 25 %.
TEST(ResumenEnvolvente, UPonderadaJuzgaLasVentanasEnConjunto) {
    ResumenEnvolvente r = EjemploVentanas("4");
    Registro reg;
    r.EscribirResumen(LimitesEjemplo(), reg.Salida());
    ASSERT_EQ(reg.lineas.size(), 14U);
    EXPECT_EQ(reg.lineas[6], "UPONDERADA = 1.26");
    EXPECT_EQ(reg.lineas[7], "UPONDERADA-MAXIMA = 1.50");
    // The joint figure for the windows takes over the monolithic lines and the BE one drops to 0,
    // so the report keeps its 14 lines.
    EXPECT_EQ(reg.lineas[8], "PORCENTAJE-MONOLITICO = 20");
    EXPECT_EQ(reg.lineas[9], "PORCENTAJE-MONOLITICO-MAXIMO = 25");
    EXPECT_EQ(reg.lineas[12], "PORCENTAJE-HERMETICO-BE = 0");
    EXPECT_TRUE(reg.fallos.empty());
}

TEST(ResumenEnvolvente, UPonderadaQueFallaSeInforma) {
    ResumenEnvolvente r = EjemploVentanas("4");
    LimitesEnvolvente l = LimitesEjemplo();
    // Below the 1.26 of the example, so the weighted U no longer rescues the failing percentages.
    l.transmitanciaPonderada = 1.0F;
    Registro reg;
    r.EscribirResumen(l, reg.Salida());
    ASSERT_EQ(reg.fallos.size(), 2U);
    EXPECT_EQ(reg.fallos[0],
              "Transmitancia T\xE9rmica ponderada: 1.26 W/m2K M\xE1xima permitida: 1.00 W/m2K");
}

TEST(ResumenEnvolvente, MaximosDeFamilia) {
    ResumenEnvolvente r("1");
    // Walls pass area and area times U, giving 8 / 10 = 0.80, while roofs pass U itself.
    r.AnadirMuro(10.0F, 8.0F);
    r.AnadirTechumbre(0.3F);
    Registro reg;
    r.EscribirResumen(LimitesEjemplo(), reg.Salida());
    EXPECT_EQ(reg.fallos,
              (std::vector<std::string>{
                  "Transmitancia T\xE9rmica de muros: 0.80 W/m2K M\xE1xima permitida: 0.60 W/m2K",
                  "Transmitancia T\xE9rmica de techumbres: 0.30 W/m2K M\xE1xima permitida: 0.25 "
                  "W/m2K"}));
}

TEST(ResumenEnvolvente, VentanaDeTechoSegunCodigoDeZona) {
    for (const auto& [codigo, avisa] :
         std::vector<std::pair<std::string, bool>>{{"3", true}, {"7", true}, {"1", false}}) {
        ResumenEnvolvente r(codigo);
        Registro reg;
        // The warning is sent while the window is being added, so the output is needed here and
        // not just in EscribirResumen.
        r.AnadirVentanaTecho(2.0F, 8.0F, reg.Salida());
        EXPECT_EQ(reg.fallos.size(), avisa ? 1U : 0U) << codigo;
        if (avisa) {
            // The trailing space is part of the expected message.
            EXPECT_EQ(
                reg.fallos[0],
                "Ventana proyecto techumbre U = 4.00 W/m2K U m\xE1ximo permitido = 3.6 W/m2K ");
        }
        r.Cerrar();
        EXPECT_NEAR(r.UPonderada(), 4.0F, 1e-6F);  // it still counts in the totals
    }
}

// A block partition seen from both of its zones adds its area once in the end.
TEST(ResumenEnvolvente, ParticionDeBloqueCuentaUnaVez) {
    ResumenEnvolvente r("1");
    r.AnadirMuro(10.0F, 5.0F);
    r.AnadirParticionBloque(6.0F);
    // The two additions of 6 m2 count as 6 in total; counting both would give 4 / 26, about 15.4
    // %, instead of 20 %.
    r.AnadirParticionBloque(6.0F);
    r.AnadirVentanaVertical(4.0F, 20.0F);
    r.Cerrar();
    Registro reg;
    r.EscribirResumen(LimitesEjemplo(), reg.Salida());
    // P1 = 4 / (4 + 10 + 6) = 20 %.
    EXPECT_NEAR(r.Porcentaje(0), 20.0F, 1e-4F);
}

}  // namespace
}  // namespace motor
