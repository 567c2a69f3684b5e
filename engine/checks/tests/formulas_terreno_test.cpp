#include "engine/checks/formulas_terreno.h"

#include <gtest/gtest.h>

namespace motor {
namespace {

TEST(FormulasTerreno, ResistenciaAnadidaSegunAnchoDeBanda) {
    struct Caso {
        float d, ra, esperada;
    };
    const Caso casos[] = {
        {2.0F, 1.5F, 1.5F},                      // a wide band adds the full resistance
        {1.5F, 1.5F, 1.5F}, {0.9F, 1.5F, 0.9F},  // 2/3 x 0.9 x 1.5
        {0.0F, 1.5F, 0.0F}, {-1.0F, 1.5F, 0.0F},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(ResistenciaAnadidaPerimetral(c.d, c.ra), c.esperada, 1e-6) << c.d;
    }
}

TEST(FormulasTerreno, ResistenciaPropiaNuncaNegativa) {
    // U = 0.4 -> 2.5; ground 0.5 / 2 = 0.25; RA 1 -> 1.25
    EXPECT_NEAR(ResistenciaPropiaTerreno(0.4F, 0.5F, 2.0F, 1.0F), 1.25F, 1e-6);
    EXPECT_EQ(ResistenciaPropiaTerreno(0.4F, 0.5F, 2.0F, 5.0F), 0.0F);
}

TEST(FormulasTerreno, MuroEnterradoADosProfundidades) {
    // (1/2) x 1.2738853503 x ln(1 + 0.785 x 2) = 0.63694 x 0.94391
    EXPECT_NEAR(UMuroEnterrado(0.9F, 0.6F, 0.4F, -2.0F), 0.601214F, 2e-5);
    // 1 x 1.2738853503 x ln(1.785) = 1.27389 x 0.57942
    EXPECT_NEAR(UMuroEnterrado(0.9F, 0.6F, 0.4F, -1.0F), 0.738113F, 2e-5);
    // At grade, or with nothing to correct with, the plain U stays.
    EXPECT_EQ(UMuroEnterrado(0.9F, 0.6F, 0.4F, 0.0F), 0.9F);
    EXPECT_EQ(UMuroEnterrado(0.9F, 0.0F, 0.0F, -2.0F), 0.9F);
}

TEST(FormulasTerreno, SoleraConYSinAislamiento) {
    // B' = 5, Rf = 0.5, D = 1.5, RA = 1:
    // ln(8.649/0.795) - ln(3.1512/0.795) + ln(3.6512/1.295) = 2.38686 - 1.37719 + 1.03654
    // times 2/5 x 0.6366
    EXPECT_NEAR(USoleraConAislamiento(5.0F, 0.5F, 1.5F, 1.0F), 0.521046F, 2e-5);

    // The same slab through the element's correction: U of the layer table with the ground
    // layer 0.5/2 and RA 1 folded in gives Rf = 1/U - 0.25 - 1 = 0.5.
    DatosUTerreno solera{ClaseTerreno::Suelo, 1.0F / 1.75F, 0.0F, 0.5F, 2.0F};
    EXPECT_NEAR(UTerrenoCorregida(solera, 5.0F, 1.5F, 1.0F), 0.521046F, 2e-5);

    // Without edge insulation: D = 1.5, RA = 1e-6, so Rf = 1.75 - 0.25 - 1e-6 = 1.5:
    // 0.25464 x [ln(9.649/1.795) - ln(4.1512/1.795) + ln(2.6512/0.295)]
    const float sinAislar = 0.25464F * (1.681850F - 0.838393F + 2.195789F);
    EXPECT_NEAR(UTerrenoCorregida(solera, 5.0F, 0.0F, 0.0F), sinAislar, 5e-5);
    EXPECT_NEAR(UTerrenoCorregida(solera, 5.0F, 1.2F, 0.0F), sinAislar, 5e-5);
}

TEST(FormulasTerreno, SueloEnterrado) {
    // B' = 5, Rf = 0.5, RA = 0, z = -3: Rx = 0.33;
    // 2/5 x 0.6366 x ln((7.854 + 0.295 + 0.33 + 2.3562) / (0.295 + 0.33 + 2.3562))
    EXPECT_NEAR(USueloEnterrado(5.0F, 0.5F, 0.0F, -3.0F), 0.328606F, 2e-5);
    DatosUTerreno sotano{ClaseTerreno::Suelo, 1.0F / 0.75F, -3.0F, 0.5F, 2.0F};
    EXPECT_NEAR(UTerrenoCorregida(sotano, 5.0F, 1.5F, 0.0F), 0.328606F, 2e-5);
    // A top element below grade is corrected as a buried floor too.
    sotano.clase = ClaseTerreno::Techo;
    EXPECT_NEAR(UTerrenoCorregida(sotano, 5.0F, 1.5F, 0.0F), 0.328606F, 2e-5);
}

TEST(FormulasTerreno, MuroCorregidoUsaLaProfundidad) {
    // U = 1/(0.25 + 1): Rf = 1 with RA = 0; depth -2 as above.
    DatosUTerreno muro{ClaseTerreno::Muro, 0.8F, -2.0F, 0.5F, 2.0F};
    EXPECT_NEAR(UTerrenoCorregida(muro, 5.0F, 1.5F, 0.0F), 0.601214F, 2e-5);
}

TEST(FormulasTerreno, AislamientoPerimetral) {
    // U = 1/(0.25 + 0.5 + 1): Rf = 0.5 with RA = 1; D = 0.5:
    // 2 x 0.6366 x [ln(2.3608/0.795) - ln(1.6804/0.795) + ln(2.0804/1.295)]
    EXPECT_NEAR(UAislamientoPerimetral(1.0F / 1.75F, 0.5F, 2.0F, 0.5F, 1.0F), 1.117217F, 2e-5);
    // A band wider than 1 m counts as 1 m: the first two logarithms cancel.
    // 2 x 0.6366 x ln(2.8658/1.295)
    EXPECT_NEAR(UAislamientoPerimetral(1.0F / 1.75F, 0.5F, 2.0F, 3.0F, 1.0F), 1.011350F, 2e-5);
    // No insulation: the construction's own 0.5 stands in: 2 x 0.6366 x ln(2.3658/0.795)
    EXPECT_NEAR(UAislamientoPerimetral(1.0F / 0.75F, 0.5F, 2.0F, 0.0F, 0.0F), 1.388462F, 2e-5);
    // Nothing but the ground layer: the bare first metre, 2 x 0.6366 x ln(1.8658/0.295)
    EXPECT_NEAR(UAislamientoPerimetral(4.0F, 0.5F, 2.0F, 0.0F, 0.0F), 2.348379F, 2e-5);
}

}  // namespace
}  // namespace motor
