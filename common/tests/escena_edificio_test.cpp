/*
 * Checks how calls about the drawing of the building reach whatever scene is installed. They are
 * made on EscenaActual(): with no scene installed they have no effect, and after PonerEscenaActual
 * they arrive at the installed one. EscenaRegistrada keeps the list of calls and the identifiers
 * still drawn, which the tests then compare. Releasing the singletons uninstalls the scene.
 */
#include "common/escena_edificio.h"

#include <gtest/gtest.h>

#include "common/coordenadas.h"
#include "common/escena_registrada.h"
#include "common/objeto_base.h"
#include "common/tests/prueba_modelo.h"

namespace {

class Escena : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        triangulo_.CopiarDe(3);
        // The arguments are index, x, y and z; point 2, here at y = 5, is the one that a test
        // moves and checks later.
        triangulo_.PonerPunto(0, 0, 0, 3);
        triangulo_.PonerPunto(1, 4, 0, 3);
        triangulo_.PonerPunto(2, 0, 5, 3);
    }

    Coordenadas triangulo_;
};

TEST_F(Escena, SinEscenaNadaSeDibuja) {
    EscenaActual().AnadirElemento(triangulo_, 7, 1, "P1", "P1", "P1", nullptr);
    EXPECT_EQ(EscenaActual().EliminarElemento(7), 0);
}

TEST_F(Escena, LaEscenaInstaladaRecibeLasLlamadas) {
    EscenaRegistrada escena;
    PonerEscenaActual(&escena);
    ObjetoBase espacio("E1");

    EscenaActual().AnadirElemento(triangulo_, 7, 2, "P1", "E1", "E1", &espacio);
    triangulo_.PonerPunto(2, 0, 6, 3);
    EscenaActual().ActualizarElemento(triangulo_, 7, 2, "P1", "E1", "E2");
    EscenaActual().AnadirSombreamiento(triangulo_, 8, 54, "P1", "E1", "OVERHANG");
    EscenaActual().OcultarTodos();
    EscenaActual().MostrarElementos({"7", "8"});

    const auto& llamadas = escena.Llamadas();
    ASSERT_EQ(llamadas.size(), 5U);
    EXPECT_EQ(llamadas[0].operacion, OperacionEscena::Anadir);
    EXPECT_EQ(llamadas[0].id, 7);
    EXPECT_EQ(llamadas[0].tipo, 2);
    EXPECT_EQ(llamadas[0].planta, "P1");
    EXPECT_EQ(llamadas[0].elemento, "E1");
    EXPECT_EQ(llamadas[0].objeto, &espacio);
    ASSERT_EQ(llamadas[0].puntos.size(), 3U);
    // The points as they were at the call, not as the outline holds them later.
    EXPECT_EQ(llamadas[0].puntos[2].y, 5.0F);
    EXPECT_EQ(llamadas[1].operacion, OperacionEscena::Actualizar);
    EXPECT_EQ(llamadas[1].puntos[2].y, 6.0F);
    // The last two names differ in the update, which shows that the last one is recorded as the
    // element.
    EXPECT_EQ(llamadas[1].elemento, "E2");
    EXPECT_EQ(llamadas[2].operacion, OperacionEscena::Sombreamiento);
    EXPECT_EQ(llamadas[2].elemento, "OVERHANG");
    EXPECT_EQ(llamadas[2].objeto, nullptr);
    EXPECT_EQ(llamadas[3].operacion, OperacionEscena::OcultarTodos);
    EXPECT_EQ(llamadas[4].ids, (std::vector<std::string>{"7", "8"}));
    // Updating 7 does not list it twice, and hiding everything takes neither drawing out of the
    // list.
    EXPECT_EQ(escena.Dibujos(), (std::vector<int>{7, 8}));
}

TEST_F(Escena, QuitarUnDibujoLoQuitaUnaVez) {
    EscenaRegistrada escena;
    PonerEscenaActual(&escena);
    EscenaActual().AnadirElemento(triangulo_, 7, 1, "P1", "P1", "P1", nullptr);
    // The identifier comes back when a drawing was removed, and 0 when none with that identifier
    // is left.
    EXPECT_EQ(EscenaActual().EliminarElemento(7), 7);
    EXPECT_EQ(EscenaActual().EliminarElemento(7), 0);
    EXPECT_EQ(EscenaActual().EliminarElemento(3), 0);
    EXPECT_TRUE(escena.Dibujos().empty());
}

TEST_F(Escena, LaLiberacionDeTodosOlvidaLaEscena) {
    EscenaRegistrada escena;
    PonerEscenaActual(&escena);
    // The local object is still alive after the release, so its list can be read to show that the
    // redraw did not reach it.
    singletons::LiberarTodos();
    EscenaActual().Redibujar();
    EXPECT_TRUE(escena.Llamadas().empty());
}

}  // namespace
