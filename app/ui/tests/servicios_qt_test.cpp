// Long work's repaints: a turn of the event loop at most every kEntreGiros seconds.

#include "app/ui/servicios_qt.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>

#include "common/ui/tests/prueba_dialogos.h"

namespace {

TEST(ServiciosUIQtTest, LaObraLargaGiraElBucleComoMuchoUnaVezPorIntervalo) {
    AplicacionQt();
    double ahora = 50.0;
    ServiciosUIQt servicios([&] { return ahora; });
    QObject receptor;
    int atendidos = 0;
    // What the work has posted since the last call, e.g. the view's due frame.
    const auto Publicar = [&] {
        QMetaObject::invokeMethod(
            &receptor, [&] { ++atendidos; }, Qt::QueuedConnection);
    };

    Publicar();
    servicios.ProcesarMensajesPendientes();
    EXPECT_EQ(atendidos, 1);

    // Element after element inside the interval: the loop does not turn.
    for (int i = 0; i < 100; ++i) {
        Publicar();
        ahora += 0.0003;
        servicios.ProcesarMensajesPendientes();
    }
    EXPECT_EQ(atendidos, 1);

    // Once the interval has passed, whatever waited runs.
    ahora += ServiciosUIQt::kEntreGiros;
    servicios.ProcesarMensajesPendientes();
    EXPECT_EQ(atendidos, 101);
}

}  // namespace
