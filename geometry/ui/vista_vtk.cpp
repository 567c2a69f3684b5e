#include "geometry/ui/vista_vtk.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkRenderWindowInteractor.h>
#include <QMetaObject>

VistaVTK::VistaVTK(QWidget* padre)
    : QVTKOpenGLNativeWidget(padre),
      ventana_(vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New()),
      renderer_(vtkSmartPointer<vtkRenderer>::New()),
      observador_(vtkSmartPointer<vtkCallbackCommand>::New()),
      render_([this] { ventana_->Render(); },
              [this](RenderAplazado::Accion atender) {
                  QMetaObject::invokeMethod(this, std::move(atender), Qt::QueuedConnection);
              }) {
    setRenderWindow(ventana_);
    ventana_->AddRenderer(renderer_);
    observador_->SetCallback(&VistaVTK::AlEmpezarRender);
    observador_->SetClientData(this);
    ventana_->AddObserver(vtkCommand::StartEvent, observador_);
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
