/*
 * Turns mouse events into motions of the active camera. In trackball mode a button press starts a
 * state in the base class's State, OnMouseMove picks the motion from it and the release ends it;
 * in tool mode the flags alone pick the motion. Each motion works from the difference between the
 * interactor's current and last event positions, then renders through the interactor. They act on
 * CurrentRenderer, which Tocar sets beforehand, and return at once when it is null.
 */
#include "geometry/escena/vtk_interactor_style_ktz.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cmath>

// Defines New(), which first asks VTK's object factories for a replacement and otherwise creates
// this class.
vtkObjectFactoryNewMacro(vtkInteractorStyleKTZ);

vtkInteractorStyleKTZ::vtkInteractorStyleKTZ() {
    // Makes Rotate and Dolly refit the clipping planes after moving the camera, so that geometry
    // is not cut off.
    AutoAdjustCameraClippingRangeOn();
}

void vtkInteractorStyleKTZ::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
}

const HerramientasVista& vtkInteractorStyleKTZ::Flags() const {
    // Static because a reference to it is returned and must outlive the call.
    static const HerramientasVista ninguna;
    return Herramientas != nullptr ? *Herramientas : ninguna;
}

bool vtkInteractorStyleKTZ::Tocar() {
    const int* p = Interactor->GetEventPosition();
    FindPokedRenderer(p[0], p[1]);
    return CurrentRenderer != nullptr;
}

void vtkInteractorStyleKTZ::OnMouseMove() {
    const HerramientasVista& f = Flags();
    // The motion is chosen before it is run, so that a movement with nothing to do neither looks
    // up a renderer nor raises an event.
    void (vtkInteractorStyleKTZ::*movimiento)() = nullptr;
    if (f.modoTrackball) {
        switch (State) {
            case VTKIS_ROTATE:
                movimiento = &vtkInteractorStyleKTZ::Rotate;
                break;
            case VTKIS_PAN:
                movimiento = &vtkInteractorStyleKTZ::Pan;
                break;
            case VTKIS_SPIN:
                movimiento = &vtkInteractorStyleKTZ::Spin;
                break;
            case VTKIS_DOLLY:
                movimiento = &vtkInteractorStyleKTZ::Dolly;
                break;
            default:
                break;
        }
    } else if (!HerramientaEnPausa) {
        // With several tool flags set, the first in this order wins.
        if (f.herramientaRotar) {
            movimiento = &vtkInteractorStyleKTZ::Rotate;
        } else if (f.herramientaDesplazar) {
            movimiento = &vtkInteractorStyleKTZ::Pan;
        } else if (f.herramientaZoom) {
            movimiento = &vtkInteractorStyleKTZ::Dolly;
        } else if (f.herramientaGirar) {
            movimiento = &vtkInteractorStyleKTZ::Spin;
        }
    }
    if (movimiento == nullptr || !Tocar()) {
        return;
    }
    (this->*movimiento)();
    // Raised after the motion, so observers find the camera already moved.
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
}

void vtkInteractorStyleKTZ::OnLeftButtonDown() {
    if (!Tocar()) {
        return;
    }
    if (!Flags().modoTrackball) {
        // A left press ends a pause even while the right button is still held.
        HerramientaEnPausa = false;
        return;
    }
    if (Interactor->GetShiftKey() != 0) {
        if (Interactor->GetControlKey() != 0) {
            StartDolly();
        } else {
            StartPan();
        }
    } else if (Interactor->GetControlKey() != 0) {
        StartSpin();
    } else {
        StartRotate();
    }
}

void vtkInteractorStyleKTZ::OnLeftButtonUp() {
    const HerramientasVista& f = Flags();
    if (f.modoTrackball) {
        // The ending follows State and not the modifier keys, which may have been released before
        // the button.
        switch (State) {
            case VTKIS_ROTATE:
                EndRotate();
                break;
            case VTKIS_PAN:
                EndPan();
                break;
            case VTKIS_SPIN:
                EndSpin();
                break;
            case VTKIS_DOLLY:
                EndDolly();
                break;
            default:
                break;
        }
        return;
    }
    HerramientaEnPausa = false;
    // The tools move the camera without starting a state, and an End call does nothing unless its
    // own state is running. These calls therefore matter only for a state begun otherwise, such as
    // the middle button's pan.
    if (f.herramientaRotar) {
        EndRotate();
    } else if (f.herramientaDesplazar) {
        EndPan();
    } else if (f.herramientaGirar) {
        EndSpin();
    } else if (f.herramientaZoom) {
        EndDolly();
    }
}

void vtkInteractorStyleKTZ::OnMiddleButtonDown() {
    if (Tocar()) {
        StartPan();
    }
}

void vtkInteractorStyleKTZ::OnMiddleButtonUp() {
    if (State == VTKIS_PAN) {
        EndPan();
    }
}

void vtkInteractorStyleKTZ::OnRightButtonDown() {
    if (!Tocar()) {
        return;
    }
    if (Flags().modoTrackball) {
        StartDolly();
    } else {
        HerramientaEnPausa = true;
    }
}

void vtkInteractorStyleKTZ::OnRightButtonUp() {
    if (Flags().modoTrackball) {
        if (State == VTKIS_DOLLY) {
            EndDolly();
        }
    } else {
        HerramientaEnPausa = false;
    }
}

void vtkInteractorStyleKTZ::Rotate() {
    if (CurrentRenderer == nullptr) {
        return;
    }
    vtkRenderWindowInteractor* rwi = Interactor;
    const int dx = rwi->GetEventPosition()[0] - rwi->GetLastEventPosition()[0];
    const int dy = rwi->GetEventPosition()[1] - rwi->GetLastEventPosition()[1];
    const int* tamano = CurrentRenderer->GetRenderWindow()->GetSize();
    // Across a window 800 pixels wide, a drag of 10 pixels to the right gives 10 * (-20/800) * 10
    // = -2.5 degrees. The minus sign makes the scene follow the pointer.
    const double azimut = dx * (-20.0 / tamano[0]) * MotionFactor;
    const double elevacion = dy * (-20.0 / tamano[1]) * MotionFactor;

    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    camara->Azimuth(azimut);
    camara->Elevation(elevacion);
    // Elevation leaves the up vector as it was; without this it would end up parallel to the line
    // of sight near the top, where the view is undefined.
    camara->OrthogonalizeViewUp();
    if (AutoAdjustCameraClippingRange != 0) {
        CurrentRenderer->ResetCameraClippingRange();
    }
    if (rwi->GetLightFollowCamera() != 0) {
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    }
    rwi->Render();
}

void vtkInteractorStyleKTZ::Spin() {
    if (CurrentRenderer == nullptr) {
        return;
    }
    vtkRenderWindowInteractor* rwi = Interactor;
    const double* centro = CurrentRenderer->GetCenter();
    const int* ahora = rwi->GetEventPosition();
    const int* antes = rwi->GetLastEventPosition();
    constexpr double kGrados = 57.29578;
    // The pointer's angle about the renderer's centre, in degrees. Passing from 179 to -179 rolls
    // by -358, which is the same turn as 2.
    const double nuevo = std::atan2(ahora[1] - centro[1], ahora[0] - centro[0]) * kGrados;
    const double viejo = std::atan2(antes[1] - centro[1], antes[0] - centro[0]) * kGrados;

    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    camara->Roll(nuevo - viejo);
    camara->OrthogonalizeViewUp();
    rwi->Render();
}

void vtkInteractorStyleKTZ::Pan() {
    if (CurrentRenderer == nullptr) {
        return;
    }
    vtkRenderWindowInteractor* rwi = Interactor;
    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    double foco[4];
    camara->GetFocalPoint(foco);
    // Only the focal point's depth on screen is wanted. Both pointer positions are taken back to
    // the world at that depth, so what lies there stays under the pointer.
    ComputeWorldToDisplay(foco[0], foco[1], foco[2], foco);
    const double profundidad = foco[2];

    // Four elements, since ComputeDisplayToWorld writes a homogeneous point.
    double nuevo[4];
    double viejo[4];
    const int* ahora = rwi->GetEventPosition();
    const int* antes = rwi->GetLastEventPosition();
    ComputeDisplayToWorld(ahora[0], ahora[1], profundidad, nuevo);
    ComputeDisplayToWorld(antes[0], antes[1], profundidad, viejo);

    double focal[3];
    double posicion[3];
    camara->GetFocalPoint(focal);
    camara->GetPosition(posicion);
    for (int i = 0; i < 3; ++i) {
        // Old minus new: the camera moves against the drag. The same step goes to focus and
        // position, which keeps the viewing direction and distance.
        const double paso = viejo[i] - nuevo[i];
        focal[i] += paso;
        posicion[i] += paso;
    }
    camara->SetFocalPoint(focal);
    camara->SetPosition(posicion);
    if (rwi->GetLightFollowCamera() != 0) {
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    }
    rwi->Render();
}

void vtkInteractorStyleKTZ::Dolly() {
    if (CurrentRenderer == nullptr) {
        return;
    }
    vtkRenderWindowInteractor* rwi = Interactor;
    const double* centro = CurrentRenderer->GetCenter();
    const int dy = rwi->GetEventPosition()[1] - rwi->GetLastEventPosition()[1];
    // With the centre at a height of 300 pixels, a drag of 30 upwards gives 1.1 to the power 1, so
    // 1.1 and a closer view; the same drag downwards gives about 0.91.
    const double factor = std::pow(1.1, MotionFactor * dy / centro[1]);

    vtkCamera* camara = CurrentRenderer->GetActiveCamera();
    if (camara->GetParallelProjection() != 0) {
        // Distance does not change the size of things in a parallel projection, so the scale is
        // divided instead. The camera stays put and its clipping range still holds.
        camara->SetParallelScale(camara->GetParallelScale() / factor);
    } else {
        camara->Dolly(factor);
        if (AutoAdjustCameraClippingRange != 0) {
            CurrentRenderer->ResetCameraClippingRange();
        }
    }
    if (rwi->GetLightFollowCamera() != 0) {
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    }
    rwi->Render();
}
