// aerovia: started by the host program with the path of the project's XML file.

#include <QLocale>
#include <QTimer>

#include <clocale>
#include <exception>

#include "app/arranque_programa.h"
#include "app/ui/aplicacion_aerovia.h"
#include "app/ui/servicios_qt.h"
#include "app/ui/vp.h"
#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "geometry/ui/vista_vtk.h"
#include "library/registro.h"
#include "platform/linea_comandos.h"
#include "platform/numeros_usuario.h"

int main(int argc, char** argv) {
    VistaVTK::FijarFormatoPorDefecto();
    AplicacionAerovia aplicacion(argc, argv);
    // Qt took the user's locale: numbers in files keep the point.
    std::setlocale(LC_NUMERIC, "C");
    plataforma::PonerSeparadorDecimal(QLocale().decimalPoint().toLatin1());
    plataforma::FijarLineaComandos(argc, argv);

    MensajesQt mensajes;
    ServiciosUIQt servicios;
    PrepararPrograma();
    PonerMensajesAerovia(&mensajes);
    PonerServiciosUI(&servicios);
    Registro::PonerEntorno({{}, &mensajes, {}});

    int codigo = 1;
    try {
        TVP ventana(plataforma::LineaComandos());
        ventana.show();
        // Run without anyone to look at it (the sample script under a virtual X server): a
        // picture of the main window once the project is in, then the end.
        if (const QString captura = qEnvironmentVariable("AEROVIA_CAPTURA"); !captura.isEmpty()) {
            QTimer::singleShot(3000, &ventana, [&ventana, captura] {
                QApplication::exit(ventana.grab().save(captura) ? 0 : 1);
            });
        }
        codigo = aplicacion.exec();
    } catch (const std::exception& e) {
        MostrarExcepcion(e.what());
    } catch (...) {
        MostrarExcepcion("");
    }
    // What the windows left alive goes while everything it points into still exists.
    singletons::LiberarTodos();
    return codigo;
}
