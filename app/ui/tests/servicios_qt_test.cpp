// Long work's repaints: a turn of the event loop at most every kEntreGiros seconds. The open
// dialog: its filter, and the existing file chosen or none.

#include "app/ui/servicios_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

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

TEST(ServiciosUIQtTest, ElDialogoDeAbrirOfreceSuFiltroYDevuelveElFicheroElegido) {
    AplicacionQt();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const std::string ruta = carpeta.filePath("planta.DXF").toStdString();
    std::ofstream(ruta) << "0\nEOF\n";
    DialogoAbrir dialogo;
    dialogo.filtro = "Archivos DXF (*.DXF)|*.DXF";
    dialogo.carpetaInicial = carpeta.path().toStdString();
    ServiciosUIQt servicios;
    for (const bool aceptar : {true, false}) {
        QStringList filtros;
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (caja == nullptr) {
                ADD_FAILURE() << "no open dialog";
                return;
            }
            filtros = caja->nameFilters();
            EXPECT_EQ(caja->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(caja->fileMode(), QFileDialog::ExistingFile);
            caja->selectFile(QString::fromStdString(ruta));
            // Through the base: the file dialog keeps its accept to itself.
            aceptar ? static_cast<QDialog*>(caja)->accept() : caja->reject();
        });
        const std::optional<std::string> elegido = servicios.PedirFicheroAbrir(dialogo);
        EXPECT_EQ(filtros, QStringList{"Archivos DXF (*.DXF)"});
        EXPECT_EQ(elegido, aceptar ? std::optional<std::string>(ruta) : std::nullopt);
    }
}

// A question whose "Sí" loses something: Enter and Escape answer "No"; "Sí" only when chosen.
// The plain question keeps "Sí" on Enter.
TEST(ServiciosUIQtTest, LaPreguntaQuePuedePerderAlgoRespondeNoPorDefecto) {
    AplicacionQt();
    MensajesQt mensajes;
    struct Caso {
        plataforma::Botones botones;
        Qt::Key tecla;
        plataforma::Respuesta respuesta;
    };
    for (const Caso& c :
         {Caso{plataforma::Botones::SiNoPorDefectoNo, Qt::Key_Return, plataforma::Respuesta::No},
          Caso{plataforma::Botones::SiNoPorDefectoNo, Qt::Key_Escape, plataforma::Respuesta::No},
          Caso{plataforma::Botones::SiNo, Qt::Key_Return, plataforma::Respuesta::Si}}) {
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (caja == nullptr) {
                ADD_FAILURE() << "no message box";
                return;
            }
            QTest::keyClick(caja, c.tecla);
        });
        EXPECT_EQ(mensajes.Mostrar("¿Escribir encima?", "Advertencia", c.botones,
                                   plataforma::Icono::Aviso),
                  c.respuesta)
            << static_cast<int>(c.botones) << " " << c.tecla;
    }
    QTimer::singleShot(0, [] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        caja->buttons().front()->click();
    });
    EXPECT_EQ(
        mensajes.Mostrar("¿Escribir encima?", "Advertencia", plataforma::Botones::SiNoPorDefectoNo),
        plataforma::Respuesta::Si);
}

}  // namespace
