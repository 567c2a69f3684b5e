#include "geometry/ui/vista_vtk.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkRenderWindowInteractor.h>
#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <chrono>

VistaVTK::VistaVTK(QWidget* padre)
    : QVTKOpenGLNativeWidget(padre),
      ventana_(vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New()),
      renderer_(vtkSmartPointer<vtkRenderer>::New()),
      observador_(vtkSmartPointer<vtkCallbackCommand>::New()),
      render_([this] { ventana_->Render(); },
              [this](RenderAplazado::Accion atender) {
                  QMetaObject::invokeMethod(this, std::move(atender), Qt::QueuedConnection);
              },
              [] {
                  using namespace std::chrono;
                  return duration<double>(steady_clock::now().time_since_epoch()).count();
              }) {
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
