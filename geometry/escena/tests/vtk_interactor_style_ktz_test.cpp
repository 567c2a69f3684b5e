/*
 * Checks the interactor style's VTK type identity, its creation of new instances and its starting
 * values, without a window or an interactor.
 */
#include "geometry/escena/vtk_interactor_style_ktz.h"

#include <gtest/gtest.h>
#include <vtkSmartPointer.h>

#include <string>

namespace {

TEST(EstiloKTZ, SeIdentificaConSuNombreYLosDeSusBases) {
    auto estilo = vtkSmartPointer<vtkInteractorStyleKTZ>::New();
    EXPECT_EQ(std::string(estilo->GetClassName()), "vtkInteractorStyleKTZ");
    for (const char* nombre :
         {"vtkInteractorStyleKTZ", "vtkInteractorStyle", "vtkInteractorObserver", "vtkObject"}) {
        EXPECT_TRUE(estilo->IsA(nombre)) << nombre;
    }
    // The style derives from the plain interactor style, not from the trackball one.
    EXPECT_FALSE(estilo->IsA("vtkInteractorStyleTrackballCamera"));
}

TEST(EstiloKTZ, UnaInstanciaNuevaEsDeLaMismaClase) {
    auto estilo = vtkSmartPointer<vtkInteractorStyleKTZ>::New();
    vtkSmartPointer<vtkInteractorStyleKTZ> otro;
    // NewInstance hands over a reference the caller owns; TakeReference adopts it without adding
    // another, which a plain assignment would do, leaking the object.
    otro.TakeReference(estilo->NewInstance());
    EXPECT_NE(otro, estilo);
    EXPECT_TRUE(otro->IsA("vtkInteractorStyleKTZ"));
}

TEST(EstiloKTZ, EmpiezaConFactor10SinPausaYConElRecorteAutomatico) {
    auto estilo = vtkSmartPointer<vtkInteractorStyleKTZ>::New();
    EXPECT_EQ(estilo->MotionFactor, 10.0F);
    EXPECT_FALSE(estilo->HerramientaEnPausa);
    EXPECT_TRUE(estilo->GetAutoAdjustCameraClippingRange());
    EXPECT_EQ(estilo->GetState(), VTKIS_NONE);
}

}  // namespace
