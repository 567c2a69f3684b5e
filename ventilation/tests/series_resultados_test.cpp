// The bars of the results form from the engine's demands.

#include "ventilation/series_resultados.h"

#include <gtest/gtest.h>

#include "ventilation/tests/resultados_simulados.h"

namespace {

// The four arrays have the same type, so a swapped pair would still compile. The order is
// conventional heating, conventional cooling, ventilation heating, ventilation cooling.
ResultadosDemanda Simulados() {
    return {kCalefaccionObjeto, kRefrigeracionObjeto, kCalefaccionVentilacion,
            kRefrigeracionVentilacion};
}

// Engine heating is negative and the bars turn it upward: January's -10.5 becomes 10.5. Cooling
// keeps its sign.
TEST(SeriesResultados, CalefaccionHaciaArribaYSumasAnuales) {
    const SeriesResultados s = CalcularSeries(Simulados());
    EXPECT_EQ(s.calefaccionConvencional[0], 10.5F);
    EXPECT_EQ(s.calefaccionOzmira[11], 8.75F);
    EXPECT_EQ(s.refrigeracionConvencional[6], 5.25F);
    EXPECT_EQ(s.refrigeracionOzmira[6], 4.75F);
    // The annual heating bar is the sum of the twelve upward bars.
    EXPECT_FLOAT_EQ(s.anualConvencional[0], 46.75F);
    EXPECT_FLOAT_EQ(s.anualConvencional[1], 17.5F);
    EXPECT_FLOAT_EQ(s.anualOzmira[0], 40.875F);
    EXPECT_FLOAT_EQ(s.anualOzmira[1], 14.625F);
    // One maximum serves all four monthly series; here January's conventional heating wins. The
    // annual sums, such as 46.75, stay out of it.
    EXPECT_EQ(s.maximoMensual, 10.5F);
}

TEST(SeriesResultados, ElMaximoCompartidoPuedeVenirDeLaRefrigeracion) {
    ResultadosDemanda r = Simulados();
    // August, raised above the 10.5 of heating.
    r.refrigeracionVentilacion[7] = 12.5F;
    EXPECT_EQ(CalcularSeries(r).maximoMensual, 12.5F);
}

TEST(SeriesResultados, SinCalefaccionYRefrigeracionNegativaElMaximoEsCero) {
    ResultadosDemanda r;
    // The heating arrays are left at their default of zero, so no bar rises above the axis. Twelve
    // months at -2 give the annual -24.
    r.refrigeracionObjeto.fill(-1.0F);
    r.refrigeracionVentilacion.fill(-2.0F);
    const SeriesResultados s = CalcularSeries(r);
    EXPECT_EQ(s.maximoMensual, 0.0F);
    EXPECT_EQ(s.calefaccionConvencional[3], 0.0F);
    EXPECT_FLOAT_EQ(s.anualOzmira[1], -24.0F);
    EXPECT_EQ(EjeMensual(s).minimo, -2.0F);
    EXPECT_EQ(EjeMensual(s).maximo, 0.0F);
}

TEST(SeriesResultados, TodoCeroTieneEscalaDeCeroAUno) {
    // With every bar at zero the range would have no height, so the axis falls back to 0 to 1.
    const RangoEje eje = EjeMensual(CalcularSeries(ResultadosDemanda{}));
    EXPECT_EQ(eje.minimo, 0.0F);
    EXPECT_EQ(eje.maximo, 1.0F);
}

TEST(SeriesResultados, EjeDesdeCeroHastaElMaximo) {
    const RangoEje eje = EjeMensual(CalcularSeries(Simulados()));
    EXPECT_EQ(eje.minimo, 0.0F);
    EXPECT_EQ(eje.maximo, 10.5F);
}

// Ticks at round steps from the minimum's side up to no more than the fixed maximum: the
// simulated demands' 10.5 ticks every 2, not at 2.6, 5.3 and 7.9.
TEST(SeriesResultados, LasMarcasDelEjeMensualVanAPasosRedondos) {
    struct Caso {
        RangoEje eje;
        double paso;
        int decimales;
    };
    // The expected steps are 1, 2 or 5 times a power of ten, the smallest that gives at most eight
    // intervals: 16 / 2 = 8 keeps 2, while 16.1 / 2 = 8.05 moves on to 5. An empty range gets step
    // 1.
    const Caso casos[] = {
        {{0.0F, 10.5F}, 2.0, 0},   {{0.0F, 1.0F}, 0.2, 1},   {{-2.0F, 0.0F}, 0.5, 1},
        {{0.0F, 0.37F}, 0.05, 2},  {{0.0F, 80.0F}, 10.0, 0}, {{0.0F, 1000.3F}, 200.0, 0},
        {{-3.5F, 41.2F}, 10.0, 0}, {{0.0F, 16.0F}, 2.0, 0},  {{0.0F, 16.1F}, 5.0, 0},
        {{0.0F, 0.0F}, 1.0, 0},
    };
    for (const Caso& c : casos) {
        const MarcasEje marcas = MarcasMensuales(c.eje);
        // The tolerance is relative, because steps such as 0.05 and 0.2 have no exact binary form.
        EXPECT_NEAR(marcas.paso, c.paso, c.paso * 1e-9) << c.eje.minimo << " " << c.eje.maximo;
        EXPECT_EQ(marcas.decimales, c.decimales) << c.eje.maximo;
    }
    const RangoEje eje = EjeMensual(CalcularSeries(Simulados()));
    EXPECT_DOUBLE_EQ(MarcasMensuales(eje).paso, 2.0);
}

}  // namespace
