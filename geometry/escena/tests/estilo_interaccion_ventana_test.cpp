// The interactor style moving the camera of a rendered view, driven by the interactor's events.

#include <gtest/gtest.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkMath.h>
#include <vtkRenderWindowInteractor.h>

#include <array>
#include <cmath>
#include <string>

#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"
#include "geometry/escena/vtk_interactor_style_ktz.h"

namespace {

constexpr int kAncho = 400;
constexpr int kAlto = 300;
// The centre is (200, 150). Drags start there, and the spin and dolly amounts are measured against
// it.
constexpr int kCx = kAncho / 2;
constexpr int kCy = kAlto / 2;

class Estilo : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        escena_.PonerVista(&vista_);
        escena_.AnadirElemento(*Pared(0.0F, 2.5F), 1, 3, "P1", "E1", "M1", nullptr);
        // The camera looks north from 10 m south of the origin. That puts it at an azimuth of -90
        // degrees and a distance of 10, the figures the tests start from.
        Camara()->SetFocalPoint(0, 0, 0);
        Camara()->SetPosition(0, -10, 0);
        Camara()->SetViewUp(0, 0, 1);
        interactor_->SetRenderWindow(vista_.Ventana());
        // The style keeps the pointer and reads the flags at each event, so a test can set them
        // after this.
        estilo_->PonerHerramientas(&flags_);
        interactor_->SetInteractorStyle(estilo_);
        interactor_->Initialize();
        auto contar = vtkSmartPointer<vtkCallbackCommand>::New();
        // A callback given as a plain function pointer cannot capture, so the counter travels as
        // client data.
        contar->SetClientData(&interacciones_);
        contar->SetCallback(
            [](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
        // The style sends this event when it has moved the camera, which lets a test tell one
        // movement from none or two.
        estilo_->AddObserver(vtkCommand::InteractionEvent, contar);
    }

    vtkCamera* Camara() { return vista_.Renderer()->GetActiveCamera(); }
    Vector Posicion() {
        Vector p;
        Camara()->GetPosition(p.data());
        return p;
    }
    Vector Foco() {
        Vector p;
        Camara()->GetFocalPoint(p.data());
        return p;
    }
    double Distancia() { return Camara()->GetDistance(); }

    void Evento(unsigned long evento, int x, int y, bool ctrl = false, bool shift = false) {
        // Setting a new position makes the former one the last position, and the style works from
        // the difference. The order of events in a test therefore fixes the size of each movement.
        interactor_->SetEventInformation(x, y, ctrl ? 1 : 0, shift ? 1 : 0);
        interactor_->InvokeEvent(evento);
    }
    // The mouse is at (x, y) before the test moves it.
    void Situar(int x, int y) { interactor_->SetEventInformation(x, y, 0, 0); }
    void Mover(int x, int y, bool ctrl = false, bool shift = false) {
        Evento(vtkCommand::MouseMoveEvent, x, y, ctrl, shift);
    }
    // A press at the centre, a move by (dx, dy), a release there.
    void Arrastrar(unsigned long pulsar, unsigned long soltar, int dx, int dy, bool ctrl = false,
                   bool shift = false) {
        Evento(pulsar, kCx, kCy, ctrl, shift);
        // The whole drag is a single move event, so a drag that acts on the camera counts as one
        // interaction.
        Mover(kCx + dx, kCy + dy, ctrl, shift);
        Evento(soltar, kCx + dx, kCy + dy, ctrl, shift);
    }
    void ArrastrarIzquierdo(int dx, int dy, bool ctrl = false, bool shift = false) {
        Arrastrar(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, dx, dy,
                  ctrl, shift);
    }

    // The display position of a world point.
    std::array<double, 2> EnPantalla(const Vector& w) {
        vtkRenderer* r = vista_.Renderer();
        r->SetWorldPoint(w[0], w[1], w[2], 1.0);
        r->WorldToDisplay();
        return {r->GetDisplayPoint()[0], r->GetDisplayPoint()[1]};
    }
    // The world point under a display position, at the focal point's depth.
    Vector BajoElCursor(int x, int y) {
        vtkRenderer* r = vista_.Renderer();
        const Vector f = Foco();
        // Projecting the focal point gives the depth of the plane through it parallel to the
        // screen. Using that depth for the cursor picks the point of the same plane under it, the
        // plane on which a pan follows the cursor exactly.
        r->SetWorldPoint(f[0], f[1], f[2], 1.0);
        r->WorldToDisplay();
        const double z = r->GetDisplayPoint()[2];
        r->SetDisplayPoint(x, y, z);
        r->DisplayToWorld();
        const double* w = r->GetWorldPoint();
        // The point comes back in homogeneous form, so it is divided by its fourth coordinate.
        return {w[0] / w[3], w[1] / w[3], w[2] / w[3]};
    }

    VistaFueraDePantalla vista_{kAncho, kAlto};
    Vedificio escena_;
    // Declared before the interactor and the style, so the flags outlive the pointer to them.
    HerramientasVista flags_;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor_ =
        vtkSmartPointer<vtkRenderWindowInteractor>::New();
    vtkSmartPointer<vtkInteractorStyleKTZ> estilo_ = vtkSmartPointer<vtkInteractorStyleKTZ>::New();
    int interacciones_ = 0;
};

// The angle of the camera about the vertical through the focal point, in degrees.
double Azimut(const Vector& posicion) {
    // Holds while the focal point is the origin: the starting camera at (0, -10, 0) gives -90.
    return vtkMath::DegreesFromRadians(std::atan2(posicion[1], posicion[0]));
}

TEST_F(Estilo, SinTrackballNiHerramientaNadaMueveLaCamara) {
    const Vector antes = Posicion();
    ArrastrarIzquierdo(40, 30);
    Arrastrar(vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent, 40, 30);
    Mover(10, 10);
    // The middle press enters the pan state even with every flag off, but the move that follows
    // leaves the camera alone. The state by itself does not show that a movement is allowed.
    Evento(vtkCommand::MiddleButtonPressEvent, kCx, kCy);
    EXPECT_EQ(estilo_->GetState(), VTKIS_PAN);
    Mover(kCx + 50, kCy);
    EXPECT_EQ(Posicion(), antes);
    EXPECT_EQ(interacciones_, 0);
}

TEST_F(Estilo, TrackballUnDecimoDelAnchoALaDerechaGiraElAzimutMenos20Grados) {
    flags_.modoTrackball = true;
    ArrastrarIzquierdo(kAncho / 10, 0);
    // 40 of 400 pixels give 20 degrees, so a drag across the whole width would give 200. The
    // azimuth goes from -90 to -110 and does not cross the jump at 180.
    EXPECT_NEAR(Azimut(Posicion()) - Azimut({0, -10, 0}), -20.0, 1e-6);
    EXPECT_NEAR(Distancia(), 10.0, 1e-9);
    // Unchanged distance and height show that a level drag turns about the vertical and nothing
    // else.
    EXPECT_NEAR(Posicion()[2], 0.0, 1e-9);
    EXPECT_EQ(interacciones_, 1);
    EXPECT_EQ(estilo_->GetState(), VTKIS_NONE);
}

TEST_F(Estilo, TrackballHaciaArribaCambiaLaElevacion) {
    flags_.modoTrackball = true;
    ArrastrarIzquierdo(0, kAlto / 20);  // -10 degrees of elevation
    const Vector p = Posicion();
    // With the focal point at the origin, height over distance is the sine of the elevation. The
    // drag is 15 of 300 pixels, so here too a full span would be 200 degrees.
    EXPECT_NEAR(vtkMath::DegreesFromRadians(std::asin(p[2] / Distancia())), -10.0, 1e-6);
}

TEST_F(Estilo, TrackballConControlRuedaLaVistaAlrededorDelCentro) {
    flags_.modoTrackball = true;
    const double antes = Camara()->GetRoll();
    Evento(vtkCommand::LeftButtonPressEvent, kCx + 100, kCy, true);
    EXPECT_EQ(estilo_->GetState(), VTKIS_SPIN);
    Mover(kCx, kCy + 100, true);  // a quarter turn about the centre
    Evento(vtkCommand::LeftButtonReleaseEvent, kCx, kCy + 100, true);
    // The pointer goes from the right of the centre (0 degrees) to above it (90 degrees). The
    // remainder brings the difference near zero even if the roll wraps round at 360.
    EXPECT_NEAR(std::remainder(Camara()->GetRoll() - antes - 90.0, 360.0), 0.0, 1e-6);
    // Exact equality is meant: a spin turns the view-up direction and leaves the position
    // untouched.
    EXPECT_EQ(Posicion(), (Vector{0, -10, 0}));
}

// A dolly by dy pixels changes the distance by 1.1^(10 dy / cy).
struct CasoDolly {
    std::string nombre;
    unsigned long pulsar;
    unsigned long soltar;
    bool ctrl;
    bool shift;
};

class DollyTrackball : public Estilo, public ::testing::WithParamInterface<CasoDolly> {};

TEST_P(DollyTrackball, AcercaPorElFactorDelArrastre) {
    flags_.modoTrackball = true;
    const CasoDolly& c = GetParam();
    Arrastrar(c.pulsar, c.soltar, 0, 30, c.ctrl, c.shift);
    // With dy = 30 and a half height of 150 the exponent is 2, so the distance becomes 10 / 1.21,
    // about 8.26. Dragging up brings the camera nearer.
    EXPECT_NEAR(Distancia(), 10.0 / std::pow(1.1, 10.0 * 30 / kCy), 1e-9);
    EXPECT_EQ(estilo_->GetState(), VTKIS_NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Botones, DollyTrackball,
    ::testing::Values(CasoDolly{"IzquierdoConShiftYControl", vtkCommand::LeftButtonPressEvent,
                                vtkCommand::LeftButtonReleaseEvent, true, true},
                      CasoDolly{"Derecho", vtkCommand::RightButtonPressEvent,
                                vtkCommand::RightButtonReleaseEvent, false, false}),
    [](const ::testing::TestParamInfo<CasoDolly>& info) { return info.param.nombre; });

TEST_F(Estilo, EnProyeccionParalelaElDollyDivideLaEscala) {
    flags_.modoTrackball = true;
    Camara()->ParallelProjectionOn();
    Camara()->SetParallelScale(4.0);
    ArrastrarIzquierdo(0, -30, true, true);
    // Dragging down 30 pixels makes the exponent -2, and dividing by 1.1^-2 raises the scale from
    // 4 to 4.84, a wider view. The distance stays, since it does not affect size in a parallel
    // projection.
    EXPECT_NEAR(Camara()->GetParallelScale(), 4.0 * std::pow(1.1, 10.0 * 30 / kCy), 1e-9);
    EXPECT_NEAR(Distancia(), 10.0, 1e-9);
}

// A pan keeps the world point under the cursor under it.
struct CasoPan {
    std::string nombre;
    unsigned long pulsar;
    unsigned long soltar;
    bool shift;
};

class PanTrackball : public Estilo, public ::testing::WithParamInterface<CasoPan> {};

TEST_P(PanTrackball, ElPuntoBajoElCursorLoSigue) {
    flags_.modoTrackball = true;
    // Taken before the drag, while the point is still under the centre; projecting it again
    // afterwards shows where the pan carried it.
    const Vector agarrado = BajoElCursor(kCx, kCy);
    const Vector direccion = {Foco()[0] - Posicion()[0], Foco()[1] - Posicion()[1],
                              Foco()[2] - Posicion()[2]};
    // The drag goes right and down, so both axes and both signs are checked at once.
    Arrastrar(GetParam().pulsar, GetParam().soltar, 50, -20, false, GetParam().shift);

    const auto donde = EnPantalla(agarrado);
    EXPECT_NEAR(donde[0], kCx + 50, 1e-6);
    EXPECT_NEAR(donde[1], kCy - 20, 1e-6);
    for (int i = 0; i < 3; ++i) {  // the camera moved without turning
        EXPECT_NEAR(Foco()[i] - Posicion()[i], direccion[i], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Botones, PanTrackball,
    ::testing::Values(CasoPan{"IzquierdoConShift", vtkCommand::LeftButtonPressEvent,
                              vtkCommand::LeftButtonReleaseEvent, true},
                      CasoPan{"Central", vtkCommand::MiddleButtonPressEvent,
                              vtkCommand::MiddleButtonReleaseEvent, false}),
    [](const ::testing::TestParamInfo<CasoPan>& info) { return info.param.nombre; });

TEST_F(Estilo, LaHerramientaDesplazarMueveSinBotonYElDerechoLaPausa) {
    flags_.herramientaDesplazar = true;
    // Without a known starting point the first move would be measured from wherever the interactor
    // last was.
    Situar(kCx, kCy);
    Mover(kCx + 20, kCy);
    const Vector trasMover = Foco();
    // Moving the focal point is the sign of a pan; a rotation or a dolly in perspective would
    // leave it in place.
    EXPECT_NE(trasMover, (Vector{0, 0, 0}));

    Evento(vtkCommand::RightButtonPressEvent, kCx + 20, kCy);
    EXPECT_TRUE(estilo_->HerramientaEnPausa);
    // Moves made during the pause still update the last position. After the release the tool
    // carries on from the pointer's current place, without a jump covering the paused stretch.
    Mover(kCx + 60, kCy);
    Mover(kCx + 90, kCy);
    EXPECT_EQ(Foco(), trasMover);

    Evento(vtkCommand::RightButtonReleaseEvent, kCx + 90, kCy);
    EXPECT_FALSE(estilo_->HerramientaEnPausa);
    Mover(kCx + 100, kCy);
    EXPECT_NE(Foco(), trasMover);
    // A tool acts on plain moves and leaves no button state behind.
    EXPECT_EQ(estilo_->GetState(), VTKIS_NONE);
}

TEST_F(Estilo, ElIzquierdoQuitaLaPausaDeLaHerramienta) {
    flags_.herramientaZoom = true;
    Evento(vtkCommand::RightButtonPressEvent, kCx, kCy);
    // The left press ends the pause although the right button has not been released.
    Evento(vtkCommand::LeftButtonPressEvent, kCx, kCy);
    EXPECT_FALSE(estilo_->HerramientaEnPausa);
    Mover(kCx, kCy + 30);
    // The move is 30 pixels up from the centre, the same 1.21 factor as in the trackball dolly.
    EXPECT_NEAR(Distancia(), 10.0 / std::pow(1.1, 10.0 * 30 / kCy), 1e-9);
}

TEST_F(Estilo, LaPrimeraHerramientaMarcadaEsLaQueMueve) {
    flags_.herramientaDesplazar = true;
    // Set second here, yet rotation wins: the order in which the style checks the tools decides,
    // not the order in which they were switched on.
    flags_.herramientaRotar = true;
    Situar(kCx, kCy);
    Mover(kCx + kAncho / 10, kCy);
    EXPECT_NEAR(Azimut(Posicion()) - Azimut({0, -10, 0}), -20.0, 1e-6);
    // A still focal point rules out a pan, and the single interaction below rules out both tools
    // acting on one move.
    EXPECT_NEAR(Foco()[0], 0.0, 1e-9);
    EXPECT_EQ(interacciones_, 1);
}

TEST_F(Estilo, LaHerramientaGirarRuedaLaVista) {
    flags_.herramientaGirar = true;
    const double antes = Camara()->GetRoll();
    Situar(kCx + 100, kCy);
    Mover(kCx, kCy - 100);
    // From the right of the centre to below it is a quarter turn clockwise, so the roll changes by
    // -90 and adding 90 brings the difference to zero.
    EXPECT_NEAR(std::remainder(Camara()->GetRoll() - antes + 90.0, 360.0), 0.0, 1e-6);
}

TEST(EstiloSinRenderer, UnaPulsacionSinRendererNoEmpiezaNada) {
    VistaFueraDePantalla vista{200, 100};
    // The window stays but has nothing to draw, so a press finds no renderer under the pointer.
    vista.Ventana()->RemoveRenderer(vista.Renderer());
    HerramientasVista flags;
    flags.modoTrackball = true;
    auto interactor = vtkSmartPointer<vtkRenderWindowInteractor>::New();
    interactor->SetRenderWindow(vista.Ventana());
    auto estilo = vtkSmartPointer<vtkInteractorStyleKTZ>::New();
    estilo->PonerHerramientas(&flags);
    interactor->SetInteractorStyle(estilo);
    for (unsigned long evento :
         {vtkCommand::LeftButtonPressEvent, vtkCommand::MiddleButtonPressEvent,
          vtkCommand::RightButtonPressEvent}) {
        // The point lies inside the 200 x 100 window, so it is the lack of a renderer, not a press
        // outside, that is tested.
        interactor->SetEventInformation(50, 50, 0, 0);
        interactor->InvokeEvent(evento);
        // Checked after every press, since a state left by one button would hide what the next one
        // does.
        EXPECT_EQ(estilo->GetState(), VTKIS_NONE) << evento;
    }
}

}  // namespace
