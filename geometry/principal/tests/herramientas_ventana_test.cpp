// The view tools of the geometry window: flags (a button is down while its flag is set), the
// cursor each click leaves and when the interactor is started again.

#include "geometry/principal/herramientas_ventana.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/singletons.h"
#include "geometry/principal/estado_ventana_principal.h"

namespace {

// Replays short sequences of button clicks on a fresh window state and checks the tool flags that
// remain, along with the cursor and the restart request returned by the last click. The body
// passes a row's clicks in order to the click functions, which all act on the same state, so a row
// shows how one click undoes or keeps what an earlier one left. The singletons are released after
// every row.
enum Boton { Desplazar, Zoom, Trackball, Fin };

struct CasoHerramientas {
    const char* nombre;
    std::vector<Boton> pulsados;
    // Flags after the last click: pan, zoom, trackball.
    bool desplazar;
    bool zoom;
    bool trackball;
    CursorVista cursor;
    bool reiniciarInteractor;
};

class Herramientas : public ::testing::TestWithParam<CasoHerramientas> {
  protected:
    void TearDown() override { singletons::LiberarTodos(); }
};

TEST_P(Herramientas, FlagsAndCursorFollowTheClicks) {
    const CasoHerramientas& caso = GetParam();
    EstadoVentanaPrincipal estado;
    estado.herramientaRotar = true;  // only the trackball clears the flags no button sets
    estado.herramientaGirar = true;
    // Overwritten by every click, so only the last click's cursor and restart request are
    // compared, while the flags build up in estado.
    CambioHerramienta cambio{CursorVista::PorDefecto};
    for (const Boton boton : caso.pulsados) {
        switch (boton) {
            case Desplazar:
                cambio = btnDesplazarClick(estado);
                break;
            case Zoom:
                cambio = btnZoomClick(estado);
                break;
            case Trackball:
                cambio = btnTrackballClick(estado);
                break;
            case Fin:
                cambio = btnFin1Click(estado);
                break;
        }
    }
    EXPECT_EQ(estado.herramientaDesplazar, caso.desplazar);
    EXPECT_EQ(estado.herramientaZoom, caso.zoom);
    EXPECT_EQ(estado.modoTrackball, caso.trackball);
    EXPECT_EQ(cambio.cursor, caso.cursor);
    EXPECT_EQ(cambio.reiniciarInteractor, caso.reiniciarInteractor);
    // One trackball click anywhere in the row is enough to clear the two flags set by hand above,
    // even if a later click releases the button.
    const bool trackballPulsado =
        std::find(caso.pulsados.begin(), caso.pulsados.end(), Trackball) != caso.pulsados.end();
    EXPECT_EQ(estado.herramientaRotar, !trackballPulsado);
    EXPECT_EQ(estado.herramientaGirar, !trackballPulsado);
}

// Releasing pan or zoom by a second click leaves Flecha. Releasing the trackball leaves PorDefecto
// and is the one case that asks for a restart: in TrackballTwice the first click sets the flag and
// the second clears it, so all three flags end false.
const CasoHerramientas kCasos[] = {
    {"PanOn", {Desplazar}, true, false, false, CursorVista::Desplazar, false},
    {"PanThenZoom", {Desplazar, Zoom}, false, true, false, CursorVista::Zoom, false},
    {"ZoomTwice", {Zoom, Zoom}, false, false, false, CursorVista::Flecha, false},
    {"PanTwice", {Desplazar, Desplazar}, false, false, false, CursorVista::Flecha, false},
    {"TrackballThenPan", {Trackball, Desplazar}, true, false, false, CursorVista::Desplazar, false},
    {"TrackballThenZoom", {Trackball, Zoom}, false, true, false, CursorVista::Zoom, false},
    {"FinKeepsTheTrackball", {Trackball, Fin}, false, false, true, CursorVista::Flecha, false},
    {"FinEndsPanAndZoom", {Zoom, Fin}, false, false, false, CursorVista::Flecha, false},
    {"TrackballOn", {Trackball}, false, false, true, CursorVista::Mano, false},
    {"PanThenTrackball", {Desplazar, Trackball}, false, false, true, CursorVista::Mano, false},
    {"TrackballTwice", {Trackball, Trackball}, false, false, false, CursorVista::PorDefecto, true},
};

// The row's name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tabla, Herramientas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
