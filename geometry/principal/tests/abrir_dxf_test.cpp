// The DXF open dialog: what it asks and what it answers.

#include "geometry/principal/abrir_dxf.h"

#include <gtest/gtest.h>

#include "common/servicios_ui_registrados.h"
#include "geometry/principal/tests/prueba_importacion.h"

namespace {

using AbrirDXF = PruebaImportacion;

// A fake user interface records each dialog and supplies the answer; with no file set, it acts as
// a cancel.
TEST_F(AbrirDXF, AsksForADxfFileAndAnswersTheChosenOneOrNone) {
    ServiciosUIRegistrados servicios;
    PonerServiciosUI(&servicios);
    EXPECT_EQ(abrirDXF(), std::nullopt);  // cancelled
    servicios.ficheroElegido = "/tmp/planta baja.DXF";
    EXPECT_EQ(abrirDXF(), "/tmp/planta baja.DXF");
    // The cancelled call counts too, hence two dialogs, both with the same filter.
    ASSERT_EQ(servicios.dialogosAbrir.size(), 2U);
    for (const DialogoAbrir& dialogo : servicios.dialogosAbrir) {
        EXPECT_EQ(dialogo.filtro, "Archivos DXF (*.DXF)|*.DXF");
    }
    EXPECT_TRUE(servicios.dialogosGuardar.empty());
}

// No services are installed in this test, and the call must still return an empty answer.
TEST_F(AbrirDXF, WithoutUserInterfaceTheDialogIsCancelled) {
    EXPECT_EQ(abrirDXF(), std::nullopt);
}

}  // namespace
