#include "engine/checks/vidrio.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "common/leer_bdl.h"
#include "engine/checks/vidrio_complejo.h"
#include "engine/checks/vidrio_simple.h"
#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// Default interior films 3.0 + 4.7 = 7.7 W/m2K.
ContextoVidrio Contexto() {
    return {3.0F, 4.7F, false, {}};
}

TEST(VidrioSimple, ConjuntoOpticoPorCoeficienteDeSombra) {
    struct Caso {
        float sombra;
        int conjunto;
        float guardado;
    };
    // 0.86 · 0.98 = 0.8428 < 0.85: set 1; 0.86 · 0.99 = 0.8514: set 2; 0 -> set 1, kept as 0.001.
    for (const Caso& c : {Caso{0.98F, 1, 0.98F}, Caso{0.99F, 2, 0.99F}, Caso{0.0F, 1, 0.001F}}) {
        VidrioSimple v(c.sombra, c.sombra, 5.7F, 20.0F, 5.0F, 3.0F, 4.7F, Contexto());
        EXPECT_EQ(v.ConjuntoOptico(), c.conjunto) << c.sombra;
        EXPECT_FLOAT_EQ(v.DameCoeficienteSombra(), c.guardado);
    }
}

TEST(VidrioSimple, ResistenciaYUConPeliculasPorDefecto) {
    // R = 1/5.7 − 1/25 − 1/7.7 = 0.175439 − 0.04 − 0.129870 = 0.005569.
    VidrioSimple v(0.8F, 0.7F, 5.7F, 20.0F, 5.0F, 3.0F, 4.7F, Contexto());
    EXPECT_NEAR(v.resistenciaVidrio, 0.005569F, 1e-5F);
    EXPECT_NEAR(v.DameU(), 5.7F, 1e-4F);
    EXPECT_FLOAT_EQ(v.DameCoeficienteSombraVerano(), 0.7F);
    // Window films of 2 + 4 = 6 W/m2K change nothing: U uses the defaults' interior films.
    VidrioSimple w(0.8F, 0.8F, 4.0F, 20.0F, 5.0F, 2.0F, 4.0F, Contexto());
    // R = 0.25 − 0.04 − 0.166667 = 0.043333; U = 1 / (0.129870 + 0.04 + 0.043333) = 4.6904.
    EXPECT_NEAR(w.DameU(), 4.6904F, 1e-3F);
}

TEST(VidrioSimple, ConductanciaDemasiadoAltaEsFatal) {
    try {
        VidrioSimple v(0.8F, 0.8F, 10.0F, 20.0F, 5.0F, 3.0F, 4.7F, Contexto());
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "Error en Vidrio Simple, U demasiado alto");
    }
}

TEST(VidrioSimple, InterpolacionAngular) {
    VidrioSimple v(0.99F, 0.99F, 5.7F, 20.0F, 5.0F, 3.0F, 4.7F, Contexto());
    // Set 2, c = 0.9 between 30° (0.866025 -> 0.993) and 20° (0.939693 -> 0.997):
    // 0.997 + (0.9 − 0.939693) · (0.993 − 0.997) / (0.866025 − 0.939693) = 0.994845.
    EXPECT_NEAR(v.InterpolarTablaAngular(0.9F, Vidrio::kTablaTransmitancia), 0.994845F, 1e-5F);
    EXPECT_FLOAT_EQ(v.InterpolarTablaAngular(1.5F, Vidrio::kTablaAbsortancia), 1.0F);
    EXPECT_NEAR(v.InterpolarTablaAngular(-0.2F, Vidrio::kTablaAbsortancia), 0.0F, 1e-6F);
    // Normal absorptance: table at c = 1 (1.0) times 0.0946.
    EXPECT_FLOAT_EQ(v.DameAbsortanciaNormal(), 0.0946F);
}

TEST(Vidrio, CurvaAngularAjustadaRecuperaSusCoeficientes) {
    // Points of the curve with a = 0.3, b = −0.2 give back a and b, and y(1) = 1, y(0) = 0.
    std::array<float, 10> y{};
    for (int k = 0; k < 10; ++k) {
        y[k] = Vidrio::EvaluarCurvaAngular(Vidrio::kCosenos[k], 0.3F, -0.2F);
    }
    float a = 0.0F;
    float b = 0.0F;
    Vidrio::AjustarCurvaAngular(Vidrio::kCosenos, y, a, b);
    EXPECT_NEAR(a, 0.3F, 1e-3F);
    EXPECT_NEAR(b, -0.2F, 1e-3F);
    EXPECT_FLOAT_EQ(Vidrio::EvaluarCurvaAngular(1.0F, a, b), 1.0F);
    EXPECT_FLOAT_EQ(Vidrio::EvaluarCurvaAngular(0.0F, a, b), 0.0F);
    // c = 0.5 with a = 0.3, b = −0.2: 0.5 · (1.5 + (0.3 − 0.5) · 0.25) = 0.725.
    EXPECT_NEAR(Vidrio::EvaluarCurvaAngular(0.5F, 0.3F, -0.2F), 0.725F, 1e-6F);
}

std::filesystem::path Biblioteca() {
    return std::filesystem::path(AT_DATA_DIR) / "BDLLIB.DAT";
}

TEST(VidrioComplejo, DobleAcristalamientoDeLaBiblioteca) {
    VidrioComplejo v(Biblioteca(), "GLASS-TYPE-CODE", "2001");
    EXPECT_EQ(v.n, 2);
    EXPECT_FLOAT_EQ(v.DameU(), 2.85F);
    // FILMS-COND (20, 5, 7.7): hce 20, hre 5, hci 2.7, hri 5.
    EXPECT_FLOAT_EQ(v.hce, 20.0F);
    EXPECT_FLOAT_EQ(v.hre, 5.0F);
    EXPECT_NEAR(v.hci, 2.7F, 1e-6F);
    EXPECT_FLOAT_EQ(v.hri, 5.0F);
    // Faces 0..3: exterior film, the two gap faces at 5.0, interior convective film.
    ASSERT_EQ(v.convectivo.size(), 4U);
    EXPECT_FLOAT_EQ(v.convectivo[1], 5.0F);
    EXPECT_FLOAT_EQ(v.convectivo[2], 5.0F);
    EXPECT_NEAR(v.convectivo[3], 2.7F, 1e-6F);
    EXPECT_FLOAT_EQ(v.espesor[0], 0.004F);
    // Back-side absorptance 1 − 0.5959 − 0.2104 = 0.1937.
    EXPECT_NEAR(v.absortanciaTrasera, 0.1937F, 1e-5F);
    // At normal incidence the fitted curves give the normal values.
    v.BalanceCapas(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 20.0F, 20.0F);
    EXPECT_NEAR(v.DameTransmitanciaDirecta(), 0.6952F, 1e-5F);
    EXPECT_NEAR(v.propiedadesCara[1][0], 0.0985F, 1e-5F);
    EXPECT_NEAR(v.propiedadesCara[1][2], 0.0774F, 1e-5F);
}

TEST(VidrioComplejo, BalanceDeUnVidrioSencillo) {
    // One pane: g = 1.0 / 0.004 = 250, ε = 0.837, hc 20 outside and 2.7 inside; no radiation
    // between panes, so G = E and the linearised long-wave term is ε·k with
    // k = 4σTm³ = 5.14864 (Tm = 283.15 K). With 0 °C outside and 20 °C inside:
    //   (250 + 20 + εk) T0 − 250 T1 = 20·273.15 + εk·273.15
    //   −250 T0 + (250 + 2.7 + εk) T1 = 2.7·293.15 + εk·293.15
    // gives T0 = 4.3808 °C and T1 = 4.8068 °C.
    VidrioComplejo v(Biblioteca(), "GLASS-TYPE-CODE", "1001");
    float te = 0.0F;
    float ti = 0.0F;
    v.BalanceTermico(0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 20.0F, 20.0F, te, ti);
    EXPECT_NEAR(te, 4.3808F, 0.01F);
    EXPECT_NEAR(ti, 4.8068F, 0.01F);
    EXPECT_FLOAT_EQ(v.DameU(), 5.75F);
}

TEST(VidrioComplejo, TodoALaMismaTemperaturaQuedaEnEquilibrio) {
    VidrioComplejo v(Biblioteca(), "GLASS-TYPE-CODE", "2002");
    v.BalanceCapas(30.0F, 0.0F, 0.0F, 15.0F, 15.0F, 0.0F, 15.0F, 15.0F);
    for (float t : v.temperaturaCara) {
        EXPECT_NEAR(t, 15.0F, 0.02F);
    }
    EXPECT_NEAR(v.conveccionSala, 0.0F, 0.05F);
}

TEST(VidrioComplejo, EntradaAusenteOMalFormadaEsFatal) {
    try {
        VidrioComplejo v(Biblioteca(), "GLASS-TYPE-CODE", "9999");
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "No se encuentra: 9999");
    }
    // Two panes but one thickness only.
    const char* texto =
        "$LIBRARY-ENTRY 7 GLASS-TYPE-CODE\n NLAYER = 2\n"
        " ABS-1 = ( 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0.1 )\n"
        " ABS-2 = ( 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0.1 )\n"
        " TSOL = ( 0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.5, 0.4, 0.2, 0, 0.6 )\n"
        " RBSOL-HEMI = 0.2\n PANES-THICK = ( 4.0 )\n PANES-COND = ( 1.0, 1.0 )\n"
        " PANES-TIR = ( 0, 0 )\n PANES-EMIS-F = ( 0.84, 0.84 )\n"
        " PANES-EMIS-B = ( 0.84, 0.84 )\n FILMS-COND = ( 20, 5, 8 )\n U-CENTER = 2.8\n ..\n";
    try {
        VidrioComplejo v(LeerBDL::CrearDeTexto(texto), "7");
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "GLASS-TYPE-CODE 7 mal definido: PANES-THICK");
    }
}

}  // namespace
}  // namespace motor
