/*
 * Accepts a dialog: Vista::Aceptar returns true on refusal, so the answer is inverted and no
 * tracker is marked.
 */
#include "common/vista.h"

#include "common/cambios.h"

bool AceptarDialogo(Vista& vista, CambiosDialogo cambios) {
    if (vista.Aceptar()) {
        return false;
    }
    Cambios::Instancia().PonerLogico("Cambios", true);
    if (cambios == CambiosDialogo::ProyectoEInterfaz) {
        Cambios2::Instancia().PonerLogico("Cambios", true);
    }
    return true;
}
