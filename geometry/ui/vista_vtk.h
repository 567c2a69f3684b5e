#pragma once
// The geometry window's 3-D view: a Qt OpenGL widget hosting one VTK render window with its
// renderer and interactor, answering the scene and the workspace as their view. Renders asked of
// it are coalesced (RenderAplazado): a request marks a frame as due; the frame is drawn as soon as
// the event loop has nothing left to do, and while long work lets the loop turn, a few times a
// second at most. Whatever renders the
// view (a due frame, the interactor, an expose) first runs the hook set with AntesDeRenderizar,
// where the scene builds what it has pending.
//
// The default surface format must be set before the application object exists:
//   VistaVTK::FijarFormatoPorDefecto();

#include <QVTKOpenGLNativeWidget.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderStepsPass.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <functional>

#include "geometry/escena/render_aplazado.h"
#include "geometry/escena/vista_escena.h"

class vtkCallbackCommand;
class vtkObject;

class VistaVTK : public QVTKOpenGLNativeWidget, public VistaEscena {
    Q_OBJECT

  public:
    // Makes the surface format the view needs the default; before the application object exists.
    static void FijarFormatoPorDefecto();

    explicit VistaVTK(QWidget* padre = nullptr);
    ~VistaVTK() override;

    vtkRenderer* Renderer() override { return renderer_; }
    // Asks for a frame; it is drawn when the event loop is idle, or at a turn of long work.
    void Renderizar() override { render_.Pedir(); }
    // Draws the due frame now, if one is due.
    void RenderizarPendiente() { render_.Atender(); }
    const RenderAplazado& Render() const { return render_; }

    vtkRenderWindowInteractor* Interactor() const;
    void AntesDeRenderizar(std::function<void()> hook) { antesDeRenderizar_ = std::move(hook); }

  private:
    static void AlEmpezarRender(vtkObject* emisor, unsigned long evento, void* vista, void*);

    vtkSmartPointer<vtkGenericOpenGLRenderWindow> ventana_;
    vtkSmartPointer<vtkRenderer> renderer_;
    vtkSmartPointer<vtkRenderStepsPass> pasos_;
    vtkSmartPointer<vtkCallbackCommand> observador_;
    std::function<void()> antesDeRenderizar_;
    RenderAplazado render_;
};
