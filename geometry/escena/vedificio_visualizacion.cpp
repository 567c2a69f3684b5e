// The scene's display operations: show and hide, transparency, plan view, highlight, render.

#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <string>
#include <unordered_set>

#include "geometry/escena/vedificio.h"
#include "geometry/escena/vista_escena.h"

namespace {

void PonerOpacidad(poligono& registro, double opacidad) {
    registro.actorSuperficie->GetProperty()->SetOpacity(opacidad);
    vtkActor* segundo = registro.tipo == kDibujoVentana ? registro.actorCaraOpuesta.Get()
                                                        : registro.actorContorno.Get();
    segundo->GetProperty()->SetOpacity(opacidad);
}

}  // namespace

void Vedificio::ColorNormal(poligono& registro) const {
    const auto color = ColorSuperficie(registro.tipo);
    if (!color) {
        return;
    }
    PonerColor(registro.actorSuperficie, *color);
    if (registro.tipo == kDibujoVentana) {
        PonerColor(registro.actorCaraOpuesta, *color);
    }
    if (registro.tipo == kDibujoSombreamiento) {
        PonerColor(registro.actorContorno, ColorContorno(kDibujoSombreamiento));
    }
}

void Vedificio::ColorResaltado(poligono& registro) const {
    PonerColor(registro.actorSuperficie, kColorResaltado);
    if (registro.tipo == kDibujoVentana) {
        PonerColor(registro.actorCaraOpuesta, kColorResaltado);
    }
}

void Vedificio::MostrarTodos() {
    if (registros.empty()) {
        return;
    }
    for (poligono& r : registros) {
        if (r.estado == 0) {
            r.estado = 1;
            PonerSuperficie(r);
        }
    }
    Redibujar();
}

void Vedificio::OcultarTodos() {
    for (poligono& r : registros) {
        if (r.estado == 1) {
            r.estado = 0;
            QuitarSuperficie(r);
            QuitarActor(r.actorContorno);
        }
    }
}

void Vedificio::MostrarPlanta(std::string_view planta) {
    // The highlighted item too gets its actors: a record marked shown without them would vanish
    // from the view for good, since the highlight only draws items that are not marked shown.
    for (poligono& r : registros) {
        if (r.nombrePlanta == planta && r.estado == 0) {
            r.estado = 1;
            PonerSuperficie(r);
            PonerActor(r.actorContorno);
        }
    }
    Redibujar();
}

void Vedificio::MostrarElementos(const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> buscados(ids.begin(), ids.end());
    for (poligono& r : registros) {
        if (buscados.contains(std::to_string(r.idDibujo))) {
            r.estado = 1;
            PonerSuperficie(r);
            PonerActor(r.actorContorno);
        }
    }
    Redibujar();
}

void Vedificio::ActivarTransparencia() {
    if (registros.empty()) {
        return;
    }
    for (poligono& r : registros) {
        PonerOpacidad(r, 0.5);
    }
    Redibujar();
}

void Vedificio::DesactivarTransparencia() {
    if (registros.empty()) {
        return;
    }
    for (poligono& r : registros) {
        PonerOpacidad(r, 1.0);
    }
    Redibujar();
}

void Vedificio::VistaPlanta() {
    if (rendererVista == nullptr) {
        return;
    }
    vtkCamera* camara = rendererVista->GetActiveCamera();
    camara->ParallelProjectionOff();
    const double cx = static_cast<int>((rectangulo.xMin + rectangulo.xMax) * 0.5F);
    const double cy = static_cast<int>((rectangulo.yMin + rectangulo.yMax) * 0.5F);
    camara->SetFocalPoint(cx, cy, 0.0);
    camara->SetPosition(cx, cy, 5.0);
    camara->SetViewUp(0.0, 1.0, 0.0);
    camara->ComputeViewPlaneNormal();
    camara->OrthogonalizeViewUp();
    camara->SetViewAngle(45.0);
    rendererVista->ResetCamera();
    camara->Zoom(1.4);
    vtkLightCollection* luces = rendererVista->GetLights();
    if (luces->GetNumberOfItems() > 0) {
        luces->InitTraversal();
        vtkLight* luz = luces->GetNextItem();
        luz->SetPosition(camara->GetPosition());
        luz->SetFocalPoint(camara->GetFocalPoint());
    }
    Redibujar();
}

void Vedificio::ResaltarElemento(int id) {
    if (idResaltado != -1) {
        if (poligono* anterior = BuscarRegistro(idResaltado)) {
            ColorNormal(*anterior);
        }
    }
    idResaltado = id;
    if (id == -1) {
        return;
    }
    if (poligono* r = BuscarRegistro(id)) {
        ColorResaltado(*r);
        if (r->estado == 0) {
            r->estado = 1;
            PonerSuperficie(*r);
        }
    }
    Redibujar();
}

void Vedificio::SeleccionarEnArbol(int id) {
    if (idResaltado != -1) {
        if (poligono* anterior = BuscarRegistro(idResaltado)) {
            ColorNormal(*anterior);
            if (anterior->estado == 0) {
                QuitarSuperficie(*anterior);
            }
        }
    }
    idResaltado = id;
    if (poligono* r = BuscarRegistro(id)) {
        ColorResaltado(*r);
        if (r->estado == 0) {
            PonerSuperficie(*r);
        }
    }
    Redibujar();
}

void Vedificio::RestaurarColores() {
    for (poligono& r : registros) {
        ColorNormal(r);
    }
}

void Vedificio::Redibujar() {
    if (vista != nullptr) {
        vista->Renderizar();
    }
}
