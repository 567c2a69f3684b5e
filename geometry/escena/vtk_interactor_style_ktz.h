#pragma once
// The 3-D view's own interactor style. In trackball mode the mouse buttons start and end camera
// motions (left rotates; with Shift pans, with Ctrl spins, with both dollies; middle pans; right
// dollies). Otherwise the chosen tool moves the camera on every mouse movement over the view,
// with or without a button held, and holding the right button pauses it. Keys, the wheel and
// every other event keep VTK's base behaviour.

#include <vtkInteractorStyle.h>

#include "geometry/escena/herramientas_vista.h"

class vtkInteractorStyleKTZ : public vtkInteractorStyle {
  public:
    static vtkInteractorStyleKTZ* New();
    vtkTypeMacro(vtkInteractorStyleKTZ,
                 vtkInteractorStyle) void PrintSelf(ostream& os, vtkIndent indent) override;

    // The window's flags, read at each event; not owned. None reads as every flag clear.
    void PonerHerramientas(const HerramientasVista* herramientas) { Herramientas = herramientas; }

    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnMiddleButtonDown() override;
    void OnMiddleButtonUp() override;
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;

    void Rotate() override;
    void Spin() override;
    void Pan() override;
    void Dolly() override;

    float MotionFactor = 10.0F;  // degrees of rotation and dolly steps per pixel, scaled
    bool HerramientaEnPausa = false;

  protected:
    vtkInteractorStyleKTZ();
    ~vtkInteractorStyleKTZ() override = default;

  private:
    vtkInteractorStyleKTZ(const vtkInteractorStyleKTZ&) = delete;
    void operator=(const vtkInteractorStyleKTZ&) = delete;

    const HerramientasVista& Flags() const;
    // Sets the current renderer to the one under the event; false when there is none.
    bool Tocar();

    const HerramientasVista* Herramientas = nullptr;
};
