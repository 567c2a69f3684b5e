/*
 * Keeps exceptions thrown by event handlers from unwinding through Qt's event loop by catching
 * them around each delivery.
 */
#include "app/ui/aplicacion_aerovia.h"

#include <exception>

#include "common/mensajes_aerovia.h"

void MostrarExcepcion(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

bool AplicacionAerovia::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        MostrarExcepcion(e.what());
    } catch (...) {
        MostrarExcepcion("");
    }
    // An event whose handler threw is reported as not handled.
    return false;
}
