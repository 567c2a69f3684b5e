// The shipped sample imported in site coordinates (its outlines moved near (440127.5, 4474311),
// the building turned 23 degrees) against its twin turned alike at the origin, as the model places
// every element: in the opaque view, seen from each side, the doors and windows show in front of
// their walls as the twin's do. Placed in single precision from site coordinates they stood off
// their walls' planes by up to half a metre and the walls hid most of them.

#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "data/tests/muestra_movida.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"
#include "geometry/principal/tests/prueba_importacion.h"

namespace {

constexpr double kEste = 440127.5;
constexpr double kNorte = 4474311.0;
constexpr double kGiro = 23.0;
// Horizontal directions of the camera, degrees from +x: square to each of the turned building's
// sides, and between them.
constexpr int kDirecciones = 8;

class HuecosEnSitio : public PruebaImportacion {
  protected:
    // The pixels of the openings' colour seen from each direction, everything shown, opaque.
    std::vector<int> PixelesDeHuecos(const std::string& texto) {
        VistaFueraDePantalla vista(400, 300);
        vista.Renderer()->SetBackground(1.0, 1.0, 1.0);
        Vedificio escena;
        escena.PonerVista(&vista);
        PonerEscenaActual(&escena);
        DatosGenerales::Instancia().LeerDeBDL(
            *muestra::Bloque(*LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia()),
                             {"DATOS GENERALES", "GENERAL-DATA"}));
        Importar(texto);
        escena.MostrarTodos();

        std::vector<int> pixeles;
        vtkCamera* camara = vista.Renderer()->GetActiveCamera();
        for (int i = 0; i < kDirecciones; ++i) {
            const double angulo = (kGiro + 45.0 * i) * std::numbers::pi / 180.0;
            camara->SetFocalPoint(0, 0, 0);
            camara->SetPosition(std::cos(angulo), std::sin(angulo), 0.2);
            camara->SetViewUp(0, 0, 1);
            vista.Renderer()->ResetCamera();
            escena.Redibujar();
            pixeles.push_back(PixelesDelColor(vista.Pixeles(), *ColorSuperficie(kDibujoVentana)));
        }
        PonerEscenaActual(&escena_);
        return pixeles;
    }
};

TEST_F(HuecosEnSitio, LasPuertasYVentanasSeVenComoLasDeSuGemeloEnElOrigen) {
    const std::vector<int> gemela = PixelesDeHuecos(muestra::Movida(0.0, 0.0, kGiro));
    TearDown();
    SetUp();
    const std::vector<int> lejos = PixelesDeHuecos(muestra::Movida(kEste, kNorte, kGiro));

    ASSERT_EQ(gemela.size(), static_cast<std::size_t>(kDirecciones));
    ASSERT_EQ(lejos.size(), gemela.size());
    int lados = 0;
    for (std::size_t i = 0; i < gemela.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "direction " << i);
        // Stray pixels where a window's edge meets its wall's aside, the same openings show.
        EXPECT_NEAR(lejos[i], gemela[i], 10 + gemela[i] / 20);
        lados += gemela[i] > 100 ? 1 : 0;
    }
    // The sample has openings on more than one side.
    EXPECT_GE(lados, 3);
}

}  // namespace
