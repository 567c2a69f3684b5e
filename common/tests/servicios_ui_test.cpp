#include "common/servicios_ui.h"

#include <gtest/gtest.h>

#include "common/servicios_ui_registrados.h"
#include "common/singletons.h"
#include "common/tests/prueba_modelo.h"

namespace {

using ServiciosUITest = PruebaModelo;

TEST_F(ServiciosUITest, LosServiciosInstaladosRecibenLasLlamadasHastaLiberarlos) {
    ServiciosUIRegistrados servicios;
    ServiciosActuales().ProcesarMensajesPendientes();
    PonerServiciosUI(&servicios);
    ServiciosActuales().ProcesarMensajesPendientes();
    ServiciosActuales().ProcesarMensajesPendientes();
    EXPECT_EQ(servicios.mensajesProcesados, 2);

    singletons::LiberarTodos();
    ServiciosActuales().ProcesarMensajesPendientes();
    EXPECT_EQ(servicios.mensajesProcesados, 2);
}

}  // namespace
