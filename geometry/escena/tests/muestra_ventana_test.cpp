// The shipped sample project imported into the geometry window's state with the real scene: every
// element the import draws has its actors, every window's faces stand on either side of its
// plane, and a frame of the whole building shows its colours.

#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "data/tests/muestra.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"
#include "geometry/principal/tests/prueba_importacion.h"

namespace {

class MuestraEnEscena : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        vista_.Renderer()->SetBackground(1.0, 1.0, 1.0);
        escena3d_.PonerVista(&vista_);
        PonerEscenaActual(&escena3d_);

        lector_ = std::make_unique<LeerBDL>(muestra::kBdl, OpcionesLectorAerovia());
        ASSERT_NE(lector_->Contenido(), nullptr);
        DatosGenerales::Instancia().LeerDeBDL(
            *muestra::Bloque(*lector_, {"DATOS GENERALES", "GENERAL-DATA"}));
        ImportarBDL(*estado_, *lector_);
    }

    // The whole building from the south-east, above it, fitted to the view.
    void VerEdificio() {
        escena3d_.MostrarTodos();
        vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
        camara->SetFocalPoint(0, 0, 0);
        camara->SetPosition(1, -1, 0.8);
        camara->SetViewUp(0, 0, 1);
        vista_.Renderer()->ResetCamera();
        escena3d_.Redibujar();
        pixeles_ = vista_.Pixeles();
    }

    // The ids of the model's elements below `padre` that have a drawing id.
    static void IdsDelModelo(const ObjetoBase& padre, std::set<int>& ids) {
        for (int i = 0; i < padre.NumeroHijos(); ++i) {
            const ObjetoBase& hijo = *padre.ObtenerHijo(i);
            ids.insert(hijo.ObtenerIdDibujo());
            IdsDelModelo(hijo, ids);
        }
    }

    VistaFueraDePantalla vista_{400, 300};
    Vedificio escena3d_;
    std::unique_ptr<LeerBDL> lector_;
    std::vector<Pixel> pixeles_;
};

TEST_F(MuestraEnEscena, CadaElementoDelModeloTieneSuDibujo) {
    std::set<int> delModelo;
    IdsDelModelo(ElEdificio(), delModelo);
    std::set<int> enEscena;
    for (const auto& registro : escena3d_.Registros()) {
        enEscena.insert(registro.idDibujo);
    }
    for (const int id : delModelo) {
        EXPECT_EQ(enEscena.count(id), 1U) << "element drawing " << id;
    }
    // Floors, spaces, enclosures and windows, plus the shading solids of the windows.
    EXPECT_GE(escena3d_.NumeroRegistros(), static_cast<int>(delModelo.size()));
}

TEST_F(MuestraEnEscena, LasCarasDeCadaVentanaQuedanAUnoYOtroLadoDeSuPlano) {
    int ventanas = 0;
    for (const poligono& r : escena3d_.Registros()) {
        if (r.tipo != kDibujoVentana || r.coordenadas.size() < 3) {
            continue;
        }
        ++ventanas;
        // The outline's normal, by Newell's sum.
        std::array<double, 3> n{};
        for (std::size_t i = 0; i < r.coordenadas.size(); ++i) {
            const auto& a = r.coordenadas[i];
            const auto& b = r.coordenadas[(i + 1) % r.coordenadas.size()];
            n[0] += (static_cast<double>(a[1]) - b[1]) * (static_cast<double>(a[2]) + b[2]);
            n[1] += (static_cast<double>(a[2]) - b[2]) * (static_cast<double>(a[0]) + b[0]);
            n[2] += (static_cast<double>(a[0]) - b[0]) * (static_cast<double>(a[1]) + b[1]);
        }
        const double largo = std::hypot(n[0], n[1], n[2]);
        ASSERT_GT(largo, 0.0) << r.nombreElemento;
        double delante[3];
        double detras[3];
        r.actorSuperficie->GetPosition(delante);
        r.actorCaraOpuesta->GetPosition(detras);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(delante[i], 0.003 * n[i] / largo, 1e-6) << r.nombreElemento << " " << i;
            EXPECT_NEAR(detras[i], -0.003 * n[i] / largo, 1e-6) << r.nombreElemento << " " << i;
        }
    }
    EXPECT_GT(ventanas, 5);
}

TEST_F(MuestraEnEscena, ElEdificioSeVeConLosColoresDeSusElementos) {
    VerEdificio();

    std::set<Pixel> distintos(pixeles_.begin(), pixeles_.end());
    EXPECT_GT(distintos.size(), 8U);
    const int fondo =
        static_cast<int>(std::count(pixeles_.begin(), pixeles_.end(), Pixel{255, 255, 255}));
    EXPECT_LT(fondo, static_cast<int>(pixeles_.size()) * 9 / 10);

    const int minimo = 30;  // pixels of a colour, well above stray edge pixels
    EXPECT_GT(PixelesDelColor(pixeles_, *ColorSuperficie(kDibujoParedExterior)), minimo) << "walls";
    EXPECT_GT(PixelesDelColor(pixeles_, *ColorSuperficie(kDibujoVentana)), minimo) << "windows";
    EXPECT_GT(PixelesDelColor(pixeles_, *ColorSuperficie(kDibujoCubierta)), minimo) << "roofs";
}

TEST_F(MuestraEnEscena, LaPrimeraPlantaQuedaALaVistaTrasImportar) {
    ASSERT_GT(ElEdificio().NumeroHijos(), 0);
    const std::string primera = ElEdificio().ObtenerHijo(0)->ObtenerNombre();
    int mostrados = 0;
    for (const auto& registro : escena3d_.Registros()) {
        if (registro.estado == 1) {
            ++mostrados;
            EXPECT_EQ(registro.nombrePlanta, primera) << registro.nombreElemento;
        }
    }
    EXPECT_GT(mostrados, 0);
}

}  // namespace
