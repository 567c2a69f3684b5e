/*
 * Checks the ground plane and north marker against a view that counts its actors and renders. The
 * fixture attaches the shared workspace to a view of its own, and each test then builds it and
 * reads points, colours and positions back from the VTK objects. The plane's points are compared
 * as stored, whereas the arrow's first pass through its actor's matrix, because its place in the
 * view depends on both. The later tests cover repeated updates, release of the shared object and
 * building with no view.
 */
#include "geometry/escena/espacio_trabajo.h"

#include <gtest/gtest.h>
#include <vtkDiskSource.h>
#include <vtkMapper.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/escena/tests/prueba_escena.h"

namespace {

std::vector<Vector> Puntos(vtkPolyData* datos) {
    std::vector<Vector> puntos(datos->GetNumberOfPoints());
    for (vtkIdType i = 0; i < datos->GetNumberOfPoints(); ++i) {
        datos->GetPoint(i, puntos[i].data());
    }
    return puntos;
}

void ExpectPuntos(const std::vector<Vector>& real, const std::vector<Vector>& esperado) {
    // A size mismatch leaves this helper before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(real.size(), esperado.size());
    for (size_t i = 0; i < real.size(); ++i) {
        for (int j = 0; j < 3; ++j) {
            // The tolerance leaves room for coordinates that passed through single precision.
            EXPECT_NEAR(real[i][j], esperado[i][j], 1e-5) << "point " << i << ", coordinate " << j;
        }
    }
}

class EspacioTrabajoPrueba : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        espacio_ = &EspacioTrabajo::Instancia();
        espacio_->PonerControl(&vista_);
    }

    // The arrow as it stands in the view: its points moved and turned by its actor.
    std::vector<Vector> FlechaEnLaVista() {
        std::vector<Vector> puntos = Puntos(espacio_->DatosFlecha());
        vtkMatrix4x4* m = espacio_->ActorFlecha()->GetMatrix();
        for (Vector& p : puntos) {
            // The fourth coordinate is 1 so that the matrix applies the actor's translation as
            // well as its rotation.
            const double entrada[4] = {p[0], p[1], p[2], 1.0};
            double salida[4];
            m->MultiplyPoint(entrada, salida);
            p = {salida[0], salida[1], salida[2]};
        }
        return puntos;
    }

    VistaSinVentana vista_;
    EspacioTrabajo* espacio_ = nullptr;
};

// The arrow's rear corners lie 3 m from its centre, 0.52 radians (about 30 degrees) either side of
// south. That is about 1.49 m across and 2.60 m back, so the left one falls near (-28.49, 24.40).
const double kSeno = std::sin(0.52F) * 3.0;
const double kCoseno = std::cos(0.52F) * 3.0;

TEST_F(EspacioTrabajoPrueba, ConstruirPoneElPlanoLaFlechaYElAnilloYRenderiza) {
    espacio_->Construir();

    EXPECT_TRUE(vista_.Contiene(espacio_->ActorPlano()));
    EXPECT_TRUE(vista_.Contiene(espacio_->ActorFlecha()));
    EXPECT_TRUE(vista_.Contiene(espacio_->ActorAnillo()));
    EXPECT_EQ(vista_.NumeroActores(), 3);
    // One render covers all three actors.
    EXPECT_EQ(vista_.Renders(), 1);
}

TEST_F(EspacioTrabajoPrueba, ElPlanoEsUnCuadradoVerdeAzuladoDe60MetrosBajoElNivel) {
    espacio_->Construir();

    // A 60 m side centred on the origin gives corners at 30 m, and the plane sits 1 cm under level
    // 0.
    ExpectPuntos(Puntos(espacio_->DatosPlano()),
                 {{-30, -30, -0.01}, {30, -30, -0.01}, {30, 30, -0.01}, {-30, 30, -0.01}});
    EXPECT_EQ(espacio_->DatosPlano()->GetPolys()->GetCellSize(0), 4);
    // The colour 0x00808000 has blue 0x80, green 0x80 and red 0, hence 128/255 in the last two
    // channels.
    ExpectCerca(Color(espacio_->ActorPlano()), {0.0, 128.0 / 255.0, 128.0 / 255.0});
    vtkProperty* p = espacio_->ActorPlano()->GetProperty();
    EXPECT_DOUBLE_EQ(p->GetOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(p->GetDiffuse(), 0.2);
    EXPECT_DOUBLE_EQ(p->GetAmbient(), 0.8);
}

TEST_F(EspacioTrabajoPrueba, LaFlechaNegraApuntaAlNorteDesdeLaEsquina) {
    espacio_->Construir();

    // Around the centre (-27, 27), the tip is 3 m to the north and the notch between the rear
    // corners 1.5 m to the south.
    ExpectPuntos(FlechaEnLaVista(), {{-27, 30, 0.01},
                                     {-27 - kSeno, 27 - kCoseno, 0.01},
                                     {-27, 25.5, 0.01},
                                     {-27 + kSeno, 27 - kCoseno, 0.01}});
    EXPECT_EQ(Color(espacio_->ActorFlecha()), Vector({0, 0, 0}));
    EXPECT_DOUBLE_EQ(espacio_->ActorFlecha()->GetProperty()->GetOpacity(), 1.0);
}

TEST_F(EspacioTrabajoPrueba, ElAnilloRodeaLaFlecha) {
    espacio_->Construir();

    vtkDiskSource* disco = espacio_->Disco();
    // The band is 0.12 m wide, and the arrow's tip, 3 m from the centre, passes its outer edge.
    EXPECT_NEAR(disco->GetInnerRadius(), 2.4, 1e-6);
    EXPECT_NEAR(disco->GetOuterRadius(), 2.52, 1e-6);
    EXPECT_EQ(disco->GetRadialResolution(), 80);
    EXPECT_EQ(disco->GetCircumferentialResolution(), 80);
    ExpectCerca(Posicion(espacio_->ActorAnillo()), {-27, 27, 0}, 1e-5);
    EXPECT_EQ(Color(espacio_->ActorAnillo()), Vector({0, 0, 0}));
    // The disk's cells exist only after the pipeline has run, and nothing here has drawn a frame.
    espacio_->ActorAnillo()->GetMapper()->Update();
    EXPECT_GT(espacio_->ActorAnillo()->GetMapper()->GetInput()->GetNumberOfCells(), 0);
}

TEST_F(EspacioTrabajoPrueba, ActualizarLoDejaTodoDondeEstabaYLaFlechaAlNorte) {
    espacio_->Construir();
    espacio_->Actualizar();
    espacio_->Actualizar();

    ExpectPuntos(Puntos(espacio_->DatosPlano()),
                 {{-30, -30, -0.01}, {30, -30, -0.01}, {30, 30, -0.01}, {-30, 30, -0.01}});
    ExpectPuntos(FlechaEnLaVista(), {{-27, 30, 0.01},
                                     {-27 - kSeno, 27 - kCoseno, 0.01},
                                     {-27, 25.5, 0.01},
                                     {-27 + kSeno, 27 - kCoseno, 0.01}});
    EXPECT_EQ(espacio_->AnguloNorte(), 0.0F);
    ExpectCerca(Posicion(espacio_->ActorAnillo()), {-27, 27, 0.01}, 1e-5);
    // Each update takes the actors out before putting them back, so the count stays at three; the
    // renders are one from building and two from updating.
    EXPECT_EQ(vista_.NumeroActores(), 3);
    EXPECT_EQ(vista_.Renders(), 3);
}

TEST_F(EspacioTrabajoPrueba, LiberarDaUnoNuevoLaProximaVez) {
    vtkActor* plano = espacio_->ActorPlano();
    // Without this extra reference the new plane could be given the freed address, and the
    // comparison would prove nothing.
    plano->Register(nullptr);  // keep it alive to compare
    EspacioTrabajo::LiberarInstancia();
    // Asks for the instance again because espacio_ points to the released object.
    EXPECT_NE(EspacioTrabajo::Instancia().ActorPlano(), plano);
    plano->UnRegister(nullptr);
}

TEST_F(EspacioTrabajoPrueba, SinVistaConstruyeSinPonerNada) {
    espacio_->PonerControl(nullptr);
    espacio_->Construir();
    // The geometry is made even so; only the attachment to a view is skipped.
    EXPECT_EQ(vista_.NumeroActores(), 0);
    ExpectPuntos(Puntos(espacio_->DatosPlano()),
                 {{-30, -30, -0.01}, {30, -30, -0.01}, {30, 30, -0.01}, {-30, 30, -0.01}});
}

}  // namespace
