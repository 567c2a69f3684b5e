#include "geometry/ui/vista_vtk.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkRenderWindowInteractor.h>
#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QSurfaceFormat>

#include "common/cadencia.h"

void VistaVTK::FijarFormatoPorDefecto() {
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
}

VistaVTK::VistaVTK(QWidget* padre)
    : QVTKOpenGLNativeWidget(padre),
      ventana_(vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New()),
      renderer_(vtkSmartPointer<vtkRenderer>::New()),
      pasos_(vtkSmartPointer<vtkRenderStepsPass>::New()),
      observador_(vtkSmartPointer<vtkCallbackCommand>::New()),
      render_([this] { ventana_->Render(); },
              [this](RenderAplazado::Accion atender) {
                  QMetaObject::invokeMethod(this, std::move(atender), Qt::QueuedConnection);
              },
              SegundosMonotonos) {
    // Without a graphics card every fragment is drawn by the processor. Four samples a pixel,
    // and the order-independent translucency VTK uses by default (float buffers and a
    // full-screen composite every frame), made each frame cost twice as much, and the first one
    // after an import more. A half-transparent space is drawn by plain blending instead, VTK's
    // classic translucent pass.
    ventana_->SetMultiSamples(0);
    renderer_->SetPass(pasos_);
    setRenderWindow(ventana_);
    ventana_->AddRenderer(renderer_);
    observador_->SetCallback(&VistaVTK::AlEmpezarRender);
    observador_->SetClientData(this);
    ventana_->AddObserver(vtkCommand::StartEvent, observador_);
    // The loop is about to wait for input: whatever work asked for frames has ended.
    if (QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance()) {
        connect(despachador, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { render_.Atender(); });
    }
}

VistaVTK::~VistaVTK() {
    ventana_->RemoveObserver(observador_);
}

vtkRenderWindowInteractor* VistaVTK::Interactor() const {
    return ventana_->GetInteractor();
}

void VistaVTK::AlEmpezarRender(vtkObject*, unsigned long, void* vista, void*) {
    auto* yo = static_cast<VistaVTK*>(vista);
    yo->render_.Atendido();
    if (yo->antesDeRenderizar_) {
        yo->antesDeRenderizar_();
    }
}
