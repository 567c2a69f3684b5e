// A frame of a small building drawn through the scene seam, as the model draws it.

#include <gtest/gtest.h>
#include <vtkCamera.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "common/escena_edificio.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/espacio_trabajo.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"

namespace {

// A house of 8 x 6 m and 2.7 m high on floor "Baja": its floor, its space, four walls, a window
// with an overhang in the south wall and a flat roof tilted a little towards the south.
void DibujarCasa() {
    // Draws into whichever scene is current, so the fixture must have set one first.
    EscenaEdificio& escena = EscenaActual();
    const float h = 2.7F;
    escena.AnadirElemento(*Cuadrado(0.0F), 1, kDibujoPlanta, "Baja", "Baja", "Baja", nullptr);
    escena.AnadirElemento(*Contorno({{0, 0, 0}, {8, 0, 0}, {8, 6, 0}, {0, 6, 0}}), 2,
                          kDibujoEspacio, "Baja", "Casa", "Casa", nullptr);
    // The corners of each wall run so that its normal points out of the house. Here (8, 0, 0) x
    // (0, 0, 2.7) gives (0, -21.6, 0), towards the south.
    escena.AnadirElemento(*Contorno({{0, 0, 0}, {8, 0, 0}, {8, 0, h}, {0, 0, h}}), 3,
                          kDibujoParedExterior, "Baja", "Casa", "Sur", nullptr);
    escena.AnadirElemento(*Contorno({{8, 0, 0}, {8, 6, 0}, {8, 6, h}, {8, 0, h}}), 4,
                          kDibujoParedExterior, "Baja", "Casa", "Este", nullptr);
    escena.AnadirElemento(*Contorno({{8, 6, 0}, {0, 6, 0}, {0, 6, h}, {8, 6, h}}), 5,
                          kDibujoParedExterior, "Baja", "Casa", "Norte", nullptr);
    escena.AnadirElemento(*Contorno({{0, 6, 0}, {0, 0, 0}, {0, 0, h}, {0, 6, h}}), 6,
                          kDibujoParedTerreno, "Baja", "Casa", "Oeste", nullptr);
    escena.AnadirElemento(*Contorno({{2, 0, 0.9F}, {6, 0, 0.9F}, {6, 0, 2.1F}, {2, 0, 2.1F}}), 7,
                          kDibujoVentana, "Baja", "Casa", "Ventana", nullptr);
    // The overhang lies 0.2 m above the window's head at 2.1 m, reaches 0.8 m out and passes the
    // window by 0.2 m on each side.
    escena.AnadirSombreamiento(
        *Contorno({{1.8F, 0, 2.3F}, {6.2F, 0, 2.3F}, {6.2F, -0.8F, 2.3F}, {1.8F, -0.8F, 2.3F}}), 8,
        kDibujoSombreamiento, "Baja", "Casa", "OVERHANG");
    // The roof rises from 2.7 m at the south edge to 4.2 m at the north, so it faces the camera.
    escena.AnadirElemento(*Contorno({{0, 0, h}, {8, 0, h}, {8, 6, h + 1.5F}, {0, 6, h + 1.5F}}), 9,
                          kDibujoCubierta, "Baja", "Casa", "Cubierta", nullptr);
}

class Fotograma : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        vista_.Renderer()->SetBackground(1.0, 1.0, 1.0);
        escena_.PonerVista(&vista_);
        PonerEscenaActual(&escena_);
        // The workspace takes its view before Construir, which adds the actors to the view it has
        // at that moment.
        EspacioTrabajo::Instancia().PonerControl(&vista_);
        EspacioTrabajo::Instancia().Construir();
    }

    // From the south-east, above the house.
    void Enfocar() {
        vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
        camara->SetFocalPoint(4, 3, 1.5);
        // The camera stands about 31.8 m from the focal point; with a 30 degree angle the frame
        // spans about 17 m there, enough for the whole house.
        camara->SetPosition(22, -20, 14);
        camara->SetViewUp(0, 0, 1);
        camara->SetViewAngle(30);
        // The near and far planes are fitted to what the renderer holds, so the house is drawn
        // before this is called; otherwise planes fitted to something else could cut it.
        vista_.Renderer()->ResetCameraClippingRange();
    }

    // Counts in the last frame copied to pixeles_, so a test must copy the pixels again after each
    // change.
    int Cuantos(const ColorRGB& color) const { return PixelesDelColor(pixeles_, color); }

    // Declared before the scene that uses it, and so destroyed after it.
    VistaFueraDePantalla vista_{320, 240};
    Vedificio escena_;
    std::vector<Pixel> pixeles_;
};

TEST_F(Fotograma, LaCasaSeVeConLosColoresDeSusElementos) {
    DibujarCasa();
    Enfocar();
    escena_.Redibujar();
    pixeles_ = vista_.Pixeles();

    std::set<Pixel> distintos(pixeles_.begin(), pixeles_.end());
    EXPECT_GT(distintos.size(), 8U);
    const int fondo =
        static_cast<int>(std::count(pixeles_.begin(), pixeles_.end(), Pixel{255, 255, 255}));
    // Of the 76800 pixels of a 320 x 240 frame, fewer than 69120 may be background, which rules
    // out an almost empty picture.
    EXPECT_LT(fondo, static_cast<int>(pixeles_.size()) * 9 / 10);

    const int minimo = 30;  // pixels of a colour, well above stray edge pixels
    EXPECT_GT(Cuantos(*ColorSuperficie(kDibujoParedExterior)), minimo) << "walls";
    EXPECT_GT(Cuantos(*ColorSuperficie(kDibujoVentana)), minimo) << "window";
    EXPECT_GT(Cuantos(*ColorSuperficie(kDibujoCubierta)), minimo) << "roof";
    EXPECT_GT(Cuantos(*ColorSuperficie(kDibujoSombreamiento)), minimo) << "overhang";
    EXPECT_GT(Cuantos({0.0, 128.0 / 255.0, 128.0 / 255.0}), minimo) << "ground plane";
}

TEST_F(Fotograma, ElElementoResaltadoSeVeRojo) {
    DibujarCasa();
    Enfocar();
    escena_.Redibujar();
    pixeles_ = vista_.Pixeles();
    // Counted first so that the check measures the pixels gained by highlighting, whatever red the
    // plain frame has.
    const int rojosAntes = Cuantos(kColorResaltado);

    // Id 3 is the south wall, which faces the camera.
    EscenaActual().ResaltarElemento(3);
    pixeles_ = vista_.Pixeles();
    EXPECT_GT(Cuantos(kColorResaltado), rojosAntes + 500);
}

TEST_F(Fotograma, SinElementosSoloSeVeElEspacioDeTrabajo) {
    Enfocar();
    escena_.Redibujar();
    pixeles_ = vista_.Pixeles();
    EXPECT_EQ(Cuantos(*ColorSuperficie(kDibujoParedExterior)), 0);
    EXPECT_GT(Cuantos({0.0, 128.0 / 255.0, 128.0 / 255.0}), 1000);
}

}  // namespace
