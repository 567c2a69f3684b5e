/*
 * Pins down how Elemento turns its DefectosElemento into working state: face optics, per-type
 * thermal bridge totals, hourly film tables and its own copies of the face polygons. The order of
 * calls matters: DimensionarCaras sizes the face and bridge vectors, so it comes before
 * AcumularPuente, before idCaras is filled and before PrepararPeliculas, which reads those ids.
 * Bridge data is indexed by position in tiposPuente, with one extra entry at the end for bridges
 * of no known type. AvisosCondensacionPuentes is a free function that takes the types and the fRsi
 * vector in that same layout.
 */
#include "engine/checks/elemento.h"

#include <gtest/gtest.h>

#include "engine/core/poliarea.h"

namespace motor {
namespace {

// Two known bridge types, so indices 0 and 1 are theirs and index 2 is the extra last entry;
// adding a type here shifts the expected vectors and the unknown-type cases below.
DefectosElemento DefectosDePrueba() {
    DefectosElemento d;
    d.absCorta = 0.6F;
    d.emisividad = 0.85F;
    d.hcInt = 2.5F;
    d.hrInt = 5.5F;
    d.numHoras = 24;
    d.tiposPuente = {{"\"FRENTE-FORJADO\"", 0.9F, 0.55F}, {"\"PILAR\"", 0.8F, 0.72F}};
    return d;
}

// The point order fixes which way the normal looks, and the first point is not repeated at the
// end. The contour is moved into the polygon before Inicializar runs, so contorno must not be used
// after that.
std::unique_ptr<PoliArea> Rectangulo(const std::vector<Point3>& puntos) {
    auto contorno = std::make_unique<PLinea>(static_cast<int>(puntos.size()));
    for (int i = 0; i < static_cast<int>(puntos.size()); ++i) {
        contorno->PonerNodo(i, puntos[static_cast<std::size_t>(i)]);
    }
    auto p = std::make_unique<PoliArea>(1);
    p->PonerContorno(0, std::move(contorno));
    p->Inicializar();
    return p;
}

TEST(Elemento, TakesItsFaceOpticsFromTheDefaults) {
    Elemento e(DefectosDePrueba());
    EXPECT_FLOAT_EQ(e.absorptividad1, 0.6F);
    EXPECT_FLOAT_EQ(e.absorptividad2, 0.6F);
    EXPECT_FLOAT_EQ(e.emisividad1, 0.85F);
    EXPECT_FLOAT_EQ(e.emisividad2, 0.85F);
    EXPECT_EQ(e.adyacencia, "none");
    EXPECT_TRUE(e.comprobarRequisitos);
    EXPECT_FALSE(e.esMuro || e.esTecho || e.esSuelo || e.esSueloEspacio);
    EXPECT_EQ(e.funcionConveccionExterior, -1);
    EXPECT_EQ(e.funcionRadiacionExterior, -1);
    EXPECT_EQ(e.funcionAbsorptividad, -1);
}

// The starting psi and fRsi carry a length of 0. They stand as long as no bridge is added, and
// have no weight in the mean once one is. The extra entry starts at psi 0 and fRsi 1.
TEST(Elemento, BridgeAccumulatorsStartAtTheTypeDefaults) {
    Elemento e(DefectosDePrueba());
    e.DimensionarCaras(2);
    EXPECT_EQ(e.numCaras, 2);
    EXPECT_EQ(e.idCaras, (std::vector<int>{0, 0}));
    EXPECT_EQ(e.medidas, (std::vector<float>{0.0F, 0.0F}));
    ASSERT_EQ(e.numTiposPuente, 3);
    EXPECT_EQ(e.psiPuentes, (std::vector<float>{0.9F, 0.8F, 0.0F}));
    EXPECT_EQ(e.fRsiPuentes, (std::vector<float>{0.55F, 0.72F, 1.0F}));
    EXPECT_EQ(e.longitudPuentes, (std::vector<float>{0.0F, 0.0F, 0.0F}));
}

// The default 0.8 drops out at the first call, leaving psi 0.5 over 2 m; the second call brings in
// 6 m at 0.1. fRsi is neither averaged nor kept at its minimum: 0.6 is simply overwritten by 0.8,
// so the order of the calls matters for it.
TEST(Elemento, BridgePsiIsTheLengthWeightedMeanAndTheLastFRsiWins) {
    Elemento e(DefectosDePrueba());
    e.DimensionarCaras(2);
    e.AcumularPuente(1, 0.5F, 0.6F, 2.0F, 1.0F);
    e.AcumularPuente(1, 0.1F, 0.8F, 6.0F, 1.0F);
    // (0.5 × 2 + 0.1 × 6) / 8
    EXPECT_NEAR(e.psiPuentes[1], 0.2F, 1e-6);
    EXPECT_FLOAT_EQ(e.longitudPuentes[1], 8.0F);
    EXPECT_FLOAT_EQ(e.fRsiPuentes[1], 0.8F);
    // The other known type is untouched.
    EXPECT_FLOAT_EQ(e.psiPuentes[0], 0.9F);
}

// The last argument multiplies psi but not the length: 0.6 × 0.25 = 0.15, still over 3 m.
TEST(Elemento, BridgeFactorScalesPsi) {
    Elemento e(DefectosDePrueba());
    e.DimensionarCaras(2);
    e.AcumularPuente(0, 0.6F, 0.7F, 3.0F, 0.25F);
    EXPECT_NEAR(e.psiPuentes[0], 0.15F, 1e-6);
    EXPECT_FLOAT_EQ(e.longitudPuentes[0], 3.0F);
}

// Index 2 is the extra entry itself, while -1 and 7 fall outside the vectors; the three are
// handled alike. The psi and fRsi passed in are dropped, and the 4 m go to the last length.
TEST(Elemento, BridgesOfNoKnownTypeOnlyLengthenTheLastEntry) {
    for (int tipo : {-1, 2, 7}) {
        Elemento e(DefectosDePrueba());
        e.DimensionarCaras(2);
        e.AcumularPuente(tipo, 0.5F, 0.1F, 4.0F, 1.0F);
        EXPECT_EQ(e.psiPuentes, (std::vector<float>{0.9F, 0.8F, 0.0F})) << tipo;
        EXPECT_EQ(e.fRsiPuentes, (std::vector<float>{0.55F, 0.72F, 1.0F})) << tipo;
        EXPECT_EQ(e.longitudPuentes, (std::vector<float>{0.0F, 0.0F, 4.0F})) << tipo;
    }
}

// A negative face id counts as a face towards a zone: {4, -1} has one, {-2, -1} two and {3, 8}
// none. The exterior tables are sized to numHoras whatever the ids are.
TEST(Elemento, FilmsGetOneInteriorSetPerZoneFace) {
    struct Caso {
        std::vector<int> caras;
        int carasZona;
    };
    for (const Caso& c : {Caso{{4, -1}, 1}, Caso{{-2, -1}, 2}, Caso{{3, 8}, 0}}) {
        Elemento e(DefectosDePrueba());
        e.DimensionarCaras(2);
        e.idCaras = c.caras;
        e.PrepararPeliculas();
        EXPECT_EQ(e.numCarasZona, c.carasZona);
        EXPECT_EQ(e.hcExterior.size(), 24U);
        EXPECT_EQ(e.hrExterior.size(), 24U);
        // ASSERT rather than EXPECT, because the loop below indexes these vectors up to carasZona
        // and would read past a shorter one.
        ASSERT_EQ(e.hcInterior.size(), static_cast<std::size_t>(c.carasZona));
        ASSERT_EQ(e.hrInterior.size(), static_cast<std::size_t>(c.carasZona));
        for (int k = 0; k < c.carasZona; ++k) {
            const PeliculaHoraria& hc = e.hcInterior[static_cast<std::size_t>(k)];
            const PeliculaHoraria& hr = e.hrInterior[static_cast<std::size_t>(k)];
            ASSERT_EQ(hc.size(), 24U);
            ASSERT_EQ(hr.size(), 24U);
            for (std::size_t h : {0U, 23U}) {
                EXPECT_EQ(hc[h], 2.5F);
                EXPECT_EQ(hr[h], 5.5F);
            }
            // Unlike operator[] of std::vector, that of PeliculaHoraria checks its index.
            EXPECT_THROW(hc[24], std::out_of_range);  // past the run's last hour
        }
    }
}

// The report walks the types, not the fRsi values, so the trailing 0.1 gives no notice although it
// is below 0.64. Types that pass get a notice too, with the same wording; cumple alone tells them
// apart.
TEST(Elemento, CondensationReportNamesEveryKnownTypeOnce) {
    const auto d = DefectosDePrueba();
    const std::vector<float> fRsi{0.55F, 0.72F, 0.1F};
    const auto avisos = AvisosCondensacionPuentes(d.tiposPuente, fRsi, 0.64F);
    ASSERT_EQ(avisos.size(), 2U);  // the unknown-type entry is never reported
    EXPECT_FALSE(avisos[0].cumple);
    EXPECT_EQ(avisos[0].mensaje, "\"FRENTE-FORJADO\": fRsi = 0.55 fRsi_minimo = 0.64");
    EXPECT_TRUE(avisos[1].cumple);
    EXPECT_EQ(avisos[1].mensaje, "\"PILAR\": fRsi = 0.72 fRsi_minimo = 0.64");
}

TEST(Elemento, EqualFRsiAndMinimumPasses) {
    const std::vector<TipoPuenteElemento> tipos{{"\"T\"", 0.0F, 0.64F}};
    const auto avisos = AvisosCondensacionPuentes(tipos, {0.64F, 1.0F}, 0.64F);
    ASSERT_EQ(avisos.size(), 1U);
    EXPECT_TRUE(avisos[0].cumple);
}

// The base class discards the number it is given and does not write to the reference arguments. A
// caller must therefore set v before the call, since 42 comes back as 42.
TEST(Elemento, NeutralOperationsAnswerZeroAndLeaveOutValues) {
    Elemento e(DefectosDePrueba());
    EXPECT_EQ(e.DameNumeroCerramiento(), 0);
    e.PonerNumeroCerramiento(7);
    EXPECT_EQ(e.DameNumeroCerramiento(), 0);
    EXPECT_FLOAT_EQ(e.DamePermeabilidad(), 0.0F);
    float v = 42.0F;
    e.DameUA(v);
    e.DameUAConPeliculas(v, 1.0F, 2.0F);
    e.DameUAConPeliculasSinTerreno(v, 1.0F, 2.0F);
    e.DameUAislamientoPerimetral(v, 1.0F, 1.0F, 1.0F, 2.0F);
    e.DameMasaSuperficial(v);
    e.DameFactorSolarVerano(v);
    e.DameFactorSolarInvierno(v);
    e.DameFactorAngularActual(v);
    e.DameCoeficienteSolarNormal(v);
    EXPECT_FLOAT_EQ(v, 42.0F);
    e.AnadirPerimetro(3.0F);
    EXPECT_FLOAT_EQ(e.perimetroExpuesto, 0.0F);
}

// The polygons are freed before the areas are read, so an element that kept pointers to them
// instead of copies would read freed memory here.
TEST(Elemento, FacesAreCopiesOfTheGivenPolygons) {
    // A 4 m × 3 m wall in the plane y = 0; face 2 has the same points in the opposite order.
    const Point3 a(0, 0, 0), b(4, 0, 0), c(4, 0, 3), d(0, 0, 3);
    auto cara1 = Rectangulo({a, b, c, d});
    auto cara2 = Rectangulo({d, c, b, a});
    Elemento e(DefectosDePrueba());
    e.PonerSuperficies(*cara1, *cara2);
    e.PonerSuperficiesLocales(*cara1, *cara2);
    cara1.reset();  // the caller keeps and frees its polygons
    cara2.reset();
    for (int k :
         {Elemento::kCara1, Elemento::kCara2, Elemento::kCara1Local, Elemento::kCara2Local}) {
        EXPECT_NEAR(e.superficies[static_cast<std::size_t>(k)]->DameArea(), 12.0, 1e-9);
    }
    // By the right-hand rule a, b, c gives (4, 0, 0) × (0, 0, 3) = (0, -12, 0), so face 1 looks to
    // -y and the reversed face 2 to +y.
    Vector3 n1, n2;
    e.superficies[Elemento::kCara1]->DameNormal(n1);
    e.superficies[Elemento::kCara2]->DameNormal(n2);
    EXPECT_NEAR(n1.y, -1.0F, 1e-6);
    EXPECT_NEAR(n2.y, 1.0F, 1e-6);
}

}  // namespace
}  // namespace motor
