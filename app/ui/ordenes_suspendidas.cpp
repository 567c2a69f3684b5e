/*
 * Disables a set of widgets and has input dropped for the lifetime of one object, undoing both in
 * its destructor, even when the work ends by an exception.
 */
#include "app/ui/ordenes_suspendidas.h"

#include "common/servicios_ui.h"

OrdenesSuspendidas::OrdenesSuspendidas(std::initializer_list<QWidget*> ordenes) {
    for (QWidget* orden : ordenes) {
        if (orden != nullptr) {
            // The QPointer turns null if the widget is destroyed during the work, and the
            // destructor then skips it.
            ordenes_.emplace_back(orden);
            orden->setEnabled(false);
        }
    }
    ServiciosActuales().DescartarEntrada(true);
}

OrdenesSuspendidas::~OrdenesSuspendidas() {
    // This comes before the widgets are enabled: the Qt services use the call to drop input still
    // queued, which would otherwise reach live buttons.
    ServiciosActuales().DescartarEntrada(false);
    for (const QPointer<QWidget>& orden : ordenes_) {
        if (orden) {
            orden->setEnabled(true);
        }
    }
}
