/*
 * Checks how a side of a named outline is found and how points are carried onto that side. Each
 * test first files the outline "Suelo" in the shared polygon list, then asks for a side by outline
 * name and side text. The table compares the side's two ends and counts the messages recorded; the
 * other two tests move points, and confirm that a failed look-up leaves them as they were.
 */
#include "common/lado_poligono.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "common/tests/prueba_modelo.h"
#include "common/tipos_comunes.h"

namespace {

constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };
// Floats near 5 are about 4.8e-7 apart, so this allows some four steps of rounding after a turn.
constexpr float kTolerancia = 2e-6F;
constexpr float kPorDirecciones = 1000000000.0F;

// The floor outline (0, 0), (5, 0), (5, 5), (0, 5) as "Suelo" in the project's list.
void CrearSuelo() {
    RegistrarTiposComunes();
    bdPoligonos& lista = bdPoligonos::Instancia();
    lista.CrearHijoConNombre("Suelo", kTipoPoligono, false);
    ObjetoBase* suelo = lista.BuscarPoligono("Suelo");
    suelo->PonerEntero("nVertices", 4);
    const float x[] = {0, 5, 5, 0};
    const float y[] = {0, 0, 5, 5};
    for (int i = 0; i < 4; ++i) {
        suelo->PonerRealIndexado("X", i, x[i]);
        suelo->PonerRealIndexado("Y", i, y[i]);
    }
}

struct CasoLado {
    const char* nombre;
    const char* poligono;
    const char* lado;
    std::optional<LadoPlano> esperado;
    bool mensaje;
};

class LadoDeReferencia : public PruebaModeloCon<CasoLado> {};

TEST_P(LadoDeReferencia, LadoDelContornoNombrado) {
    CrearSuelo();
    const CasoLado& c = GetParam();
    const std::optional<LadoPlano> lado = ObtenerLadoReferencia(c.poligono, c.lado);
    // Fatal on a mismatch, so inside the if below c.esperado is sure to hold a side.
    ASSERT_EQ(lado.has_value(), c.esperado.has_value());
    if (lado) {
        EXPECT_EQ(lado->inicio.x, c.esperado->inicio.x);
        EXPECT_EQ(lado->inicio.y, c.esperado->inicio.y);
        EXPECT_EQ(lado->fin.x, c.esperado->fin.x);
        EXPECT_EQ(lado->fin.y, c.esperado->fin.y);
    }
    ASSERT_EQ(mensajes_.Llamadas().size(), c.mensaje ? 1U : 0U);
    if (c.mensaje) {
        EXPECT_EQ(mensajes_.Llamadas()[0].texto,
                  std::string("El Polígono \"") + c.poligono +
                      "\" que está utilizando aun no ha sido definido.\n");
        EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Información");
    }
}

// Vn runs from vertex n-1 to vertex n, counted from 0, and the last one wraps: V4 goes from (0, 5)
// back to (0, 0). V0 is the X direction from the origin, yet it still needs the outline to exist.
// A missing outline gives a message; a missing side gives none.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LadoDeReferencia,
    ::testing::Values(CasoLado{"V0", "Suelo", "V0", LadoPlano{{0, 0}, {1, 0}}, false},
                      CasoLado{"V2", "Suelo", "V2", LadoPlano{{5, 0}, {5, 5}}, false},
                      CasoLado{"UltimoVuelveAlPrimero", "Suelo", "V4", LadoPlano{{0, 5}, {0, 0}},
                               false},
                      CasoLado{"Espco", "Suelo", "ESPCO-V3", LadoPlano{{5, 5}, {0, 5}}, false},
                      CasoLado{"LadoQueNoTiene", "Suelo", "V5", std::nullopt, false},
                      CasoLado{"TextoSinLado", "Suelo", "Ninguno", std::nullopt, false},
                      CasoLado{"ContornoQueFalta", "Techo", "V1", std::nullopt, true},
                      CasoLado{"ContornoQueFaltaConV0", "Techo", "V0", std::nullopt, true}),
    kPorNombre);

TEST_F(PruebaModelo, UnEspacioSobreElLadoDosDeSuPlanta) {
    CrearSuelo();
    std::vector<PuntoPlano> puntos{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // V2 starts at (5, 0) and points along +Y, so (x, y) lands on (5 - y, x): (2, 0) goes to (5,
    // 2). The same vector is source and destination, so the call must cope with overwriting its
    // input.
    ASSERT_TRUE(CambiarSistemaReferenciaPoligono("Suelo", "V2", kPorDirecciones, kSinDesplazamiento,
                                                 kSinDesplazamiento, puntos, puntos));
    const std::vector<PuntoPlano> esperados{{5, 0}, {5, 2}, {3, 2}, {3, 0}};
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        EXPECT_NEAR(puntos[i].x, esperados[i].x, kTolerancia) << i;
        EXPECT_NEAR(puntos[i].y, esperados[i].y, kTolerancia) << i;
    }
}

TEST_F(PruebaModelo, SinLadoLosPuntosNoSeMueven) {
    CrearSuelo();
    // The turn and the offsets passed below are not zero, so a move made despite the failed
    // look-up would show.
    for (const auto& [poligono, lado] : {std::pair{"Suelo", "V9"}, std::pair{"Techo", "V1"}}) {
        std::vector<PuntoPlano> puntos{{1, 2}, {3, 4}};
        EXPECT_FALSE(
            CambiarSistemaReferenciaPoligono(poligono, lado, 90.0F, 7.0F, 7.0F, puntos, puntos));
        EXPECT_EQ(puntos[0].x, 1.0F);
        EXPECT_EQ(puntos[1].y, 4.0F);
    }
}

}  // namespace
