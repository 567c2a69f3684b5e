#pragma once
// The geometry window's navigation flags, which its toolbar sets and the view's interactor style
// reads at every mouse event: trackball mode, or the chosen tool.

struct HerramientasVista {
    bool modoTrackball = false;
    bool herramientaRotar = false;
    bool herramientaDesplazar = false;
    bool herramientaZoom = false;
    bool herramientaGirar = false;
};
