/*
 * Checks that calls made through ServiciosActuales reach the recorder installed with
 * PonerServiciosUI, stop reaching it once the singletons are released, and get a cancelled answer
 * when a save dialog is asked for with nothing installed.
 */
#include "common/servicios_ui.h"

#include <gtest/gtest.h>

#include "common/servicios_ui_registrados.h"
#include "common/singletons.h"
#include "common/tests/prueba_modelo.h"

namespace {

using ServiciosUITest = PruebaModelo;

TEST_F(ServiciosUITest, LosServiciosInstaladosRecibenLasLlamadasHastaLiberarlos) {
    ServiciosUIRegistrados servicios;
    // This call precedes the installation and must not be counted: of the four calls made here the
    // recorder sees two.
    ServiciosActuales().ProcesarMensajesPendientes();
    PonerServiciosUI(&servicios);
    ServiciosActuales().ProcesarMensajesPendientes();
    ServiciosActuales().ProcesarMensajesPendientes();
    EXPECT_EQ(servicios.mensajesProcesados, 2);

    singletons::LiberarTodos();
    ServiciosActuales().ProcesarMensajesPendientes();
    EXPECT_EQ(servicios.mensajesProcesados, 2);
}

// Headless, a save dialog is cancelled; the stand-in notes what it was asked and answers as set.
TEST_F(ServiciosUITest, ElDialogoDeGuardarSinInterfazSeCancela) {
    DialogoGuardar dialogo;
    dialogo.titulo = "Guardar";
    EXPECT_EQ(ServiciosActuales().PedirFicheroGuardar(dialogo), std::nullopt);

    ServiciosUIRegistrados servicios;
    servicios.ficheroElegido = "/tmp/casa.cte";
    PonerServiciosUI(&servicios);
    EXPECT_EQ(ServiciosActuales().PedirFicheroGuardar(dialogo), "/tmp/casa.cte");
    // Stops here if nothing was recorded, because the next line indexes the first dialog.
    ASSERT_EQ(servicios.dialogosGuardar.size(), 1U);
    EXPECT_EQ(servicios.dialogosGuardar[0].titulo, "Guardar");
}

}  // namespace
