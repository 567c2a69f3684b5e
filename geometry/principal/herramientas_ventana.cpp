/*
 * Each click handler flips its own mode flag in the shared window state, clears the flags that
 * cannot stay on beside it, and returns the cursor the caller has to show. The view itself is not
 * touched here; the trackball asks for its interactor to be restarted through the returned flag.
 */
#include "geometry/principal/herramientas_ventana.h"

#include "geometry/principal/estado_ventana_principal.h"

CambioHerramienta btnDesplazarClick(EstadoVentanaPrincipal& estado) {
    if (estado.herramientaDesplazar) {
        estado.herramientaDesplazar = false;
        return {CursorVista::Flecha};
    }
    estado.herramientaDesplazar = true;
    estado.herramientaZoom = false;
    estado.modoTrackball = false;
    return {CursorVista::Desplazar};
}

CambioHerramienta btnZoomClick(EstadoVentanaPrincipal& estado) {
    if (estado.herramientaZoom) {
        estado.herramientaZoom = false;
        return {CursorVista::Flecha};
    }
    estado.herramientaZoom = true;
    estado.herramientaDesplazar = false;
    estado.modoTrackball = false;
    return {CursorVista::Zoom};
}

CambioHerramienta btnFin1Click(EstadoVentanaPrincipal& estado) {
    estado.herramientaDesplazar = false;
    estado.herramientaZoom = false;
    return {CursorVista::Flecha};
}

CambioHerramienta btnTrackballClick(EstadoVentanaPrincipal& estado) {
    // Taken before any flag changes: the first click gives true, the next one false, which returns
    // the restart request.
    const bool encender = !estado.modoTrackball;
    estado.herramientaZoom = false;
    estado.herramientaDesplazar = false;
    estado.herramientaRotar = false;
    estado.herramientaGirar = false;
    estado.modoTrackball = encender;
    if (encender) {
        return {CursorVista::Mano};
    }
    return {CursorVista::PorDefecto, true};
}
