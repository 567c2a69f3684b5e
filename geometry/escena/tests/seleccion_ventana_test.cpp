// A pick in the rendered view finds the actors of items drawn but not yet redrawn, and leads
// back to their model elements.

#include <gtest/gtest.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>

#include <vector>

#include "common/objeto_base.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"

namespace {

// The camera stands at y = -20 and looks along +y at (3, 0, 1.25), so a wall made by Pared(0, 2.5)
// lies under the centre of the view.
class Seleccion : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        escena_.PonerVista(&vista_);
        vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
        camara->SetFocalPoint(3, 0, 1.25);
        camara->SetPosition(3, -20, 1.25);
        camara->SetViewUp(0, 0, 1);
    }

    // The elements of the records whose surface the pick at the view's centre found, in list
    // order.
    std::vector<ObjetoBase*> ElementosEnElCentro() {
        // Asking for the picker builds the records still pending. It has to come before the pick,
        // because no test here calls Redibujar.
        vtkPicker* picker = escena_.Picker();
        picker->Pick(kAncho / 2.0, kAlto / 2.0, 0.0, vista_.Renderer());
        std::vector<ObjetoBase*> elementos;
        // The picker lists the actors its ray hits, not just the nearest, so walls that coincide
        // are all found.
        for (const poligono* r : escena_.RegistrosTocados(picker->GetActors())) {
            elementos.push_back(r->elemento);
        }
        return elementos;
    }

    static constexpr int kAncho = 200;
    static constexpr int kAlto = 150;
    // Declared before escena_, which receives its address: members are destroyed in reverse order,
    // so the view outlives the scene.
    VistaFueraDePantalla vista_{kAncho, kAlto};
    Vedificio escena_;
};

TEST_F(Seleccion, ElPickerEncuentraUnMuroRecienDibujado) {
    ObjetoBase muro("M1");
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 1, 3, "P1", "E1", "M1", &muro);
    EXPECT_EQ(ElementosEnElCentro(), std::vector<ObjetoBase*>({&muro}));
}

TEST_F(Seleccion, UnElementoOcultoNoSeEncuentra) {
    ObjetoBase muro("M1");
    ObjetoBase otro("M2");
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 1, 3, "P1", "E1", "M1", &muro);
    // Both walls fill the same place, so nothing but their visibility can decide which one is
    // found.
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 2, 3, "P2", "E2", "M2", &otro);
    escena_.OcultarTodos();
    escena_.MostrarPlanta("P2");
    EXPECT_EQ(ElementosEnElCentro(), std::vector<ObjetoBase*>({&otro}));
}

}  // namespace

namespace {

TEST_F(Seleccion, CadaRegistroTocadoEnElOrdenEnQueLlego) {
    ObjetoBase delante("Delante");
    ObjetoBase detras("Detras");
    ObjetoBase lejos("Lejos");
    // Added first but with the higher id, 7 against 3: the expected result follows the order of
    // addition, neither id nor depth.
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 7, 3, "P1", "E1", "Detras", &detras);
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 3, 3, "P1", "E1", "Delante", &delante);
    // Lies at z = 40, away from the ray at z = 1.25, so it must be absent from the result.
    escena_.AnadirElemento(*Cuadrado(40.0F, 30.0F, 30.0F), 5, 1, "P1", "", "Lejos", &lejos);
    EXPECT_EQ(ElementosEnElCentro(), (std::vector<ObjetoBase*>{&detras, &delante}));
    EXPECT_TRUE(escena_.RegistrosTocados(nullptr).empty());
}

}  // namespace
