#pragma once
// The view tools of the geometry window's tool bar: pan and zoom exclude each other and the
// trackball mode; clicking an active tool switches it off; "Fin" ends pan and zoom. A tool's
// button is down exactly while its flag is set; the view's cursor shows the last choice.

struct EstadoVentanaPrincipal;

enum class CursorVista {
    Flecha,      // no tool
    Desplazar,   // the four-headed arrow of the pan tool
    Zoom,        // the vertical splitter of the zoom tool
    Mano,        // the pointing hand of the trackball
    PorDefecto,  // the view's own
};

struct CambioHerramienta {
    CursorVista cursor;
    // The trackball went off: the view's interactor is initialised and enabled again.
    bool reiniciarInteractor = false;
};

CambioHerramienta btnDesplazarClick(EstadoVentanaPrincipal& estado);
CambioHerramienta btnZoomClick(EstadoVentanaPrincipal& estado);
CambioHerramienta btnFin1Click(EstadoVentanaPrincipal& estado);
CambioHerramienta btnTrackballClick(EstadoVentanaPrincipal& estado);
