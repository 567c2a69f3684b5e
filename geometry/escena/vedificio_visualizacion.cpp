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

// Fades the surface with one companion actor: the opposite face for a window, the contour for
// other kinds. A window's contour therefore keeps its opacity.
void PonerOpacidad(poligono& registro, double opacidad) {
    PonerOpacidad(registro, kActorSuperficie, opacidad);
    PonerOpacidad(registro, registro.tipo == kDibujoVentana ? kActorCaraOpuesta : kActorContorno,
                  opacidad);
}

}  // namespace

void Vedificio::ColorNormal(poligono& registro) const {
    const auto color = ColorSuperficie(registro.tipo);
    if (!color) {
        return;
    }
    PonerColor(registro, kActorSuperficie, *color);
    if (registro.tipo == kDibujoVentana) {
        PonerColor(registro, kActorCaraOpuesta, *color);
    }
    if (registro.tipo == kDibujoSombreamiento) {
        PonerColor(registro, kActorContorno, ColorContorno(kDibujoSombreamiento));
    }
}

void Vedificio::ColorResaltado(poligono& registro) const {
    PonerColor(registro, kActorSuperficie, kColorResaltado);
    if (registro.tipo == kDibujoVentana) {
        PonerColor(registro, kActorCaraOpuesta, kColorResaltado);
    }
}

void Vedificio::MostrarTodos() {
    if (registros.empty()) {
        return;
    }
    for (poligono& r : registros) {
        // estado is 0 for hidden and 1 for shown. Skipping the shown ones leaves alone a contour
        // that MostrarPlanta or MostrarElementos put in.
        if (r.estado == 0) {
            r.estado = 1;
            PonerSuperficie(r);
        }
    }
    Redibujar();
}

void Vedificio::OcultarTodos() {
    for (poligono& r : registros) {
        // An item that SeleccionarEnArbol draws has estado 0, so it is passed over here and stays
        // in the renderer.
        if (r.estado == 1) {
            r.estado = 0;
            QuitarSuperficie(r);
            QuitarActor(r, kActorContorno);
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
            PonerActor(r, kActorContorno);
        }
    }
    Redibujar();
}

void Vedificio::MostrarElementos(const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> buscados(ids.begin(), ids.end());
    for (poligono& r : registros) {
        // Ids are matched as decimal text, so "7" finds drawing 7 and "07" does not. There is no
        // test of estado, so a record that MostrarTodos showed with its surface alone gains its
        // contour here.
        if (buscados.contains(std::to_string(r.idDibujo))) {
            r.estado = 1;
            PonerSuperficie(r);
            PonerActor(r, kActorContorno);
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
    PrepararVista();  // the camera is fitted to the shown items
    vtkCamera* camara = rendererVista->GetActiveCamera();
    camara->ParallelProjectionOff();
    // The cast cuts the centre to whole units towards zero: limits of -30 and 41 give 5.5, hence
    // 5.
    const double cx = static_cast<int>((rectangulo.xMin + rectangulo.xMax) * 0.5F);
    const double cy = static_cast<int>((rectangulo.yMin + rectangulo.yMax) * 0.5F);
    camara->SetFocalPoint(cx, cy, 0.0);
    camara->SetPosition(cx, cy, 5.0);
    camara->SetViewUp(0.0, 1.0, 0.0);
    camara->ComputeViewPlaneNormal();
    camara->OrthogonalizeViewUp();
    // Set before ResetCamera, which uses the angle to work out the fitting distance. Setting it on
    // every call also keeps the zoom below from accumulating.
    camara->SetViewAngle(45.0);
    // Moves the camera along its line of sight until the visible items fit, so the height of 5
    // above fixes only the direction. Zoom then narrows the angle to 45/1.4, about 32 degrees.
    rendererVista->ResetCamera();
    camara->Zoom(1.4);
    vtkLightCollection* luces = rendererVista->GetLights();
    if (luces->GetNumberOfItems() > 0) {
        // Restarts the list's shared cursor, so that GetNextItem answers the first light; only
        // that one is moved to the camera.
        luces->InitTraversal();
        vtkLight* luz = luces->GetNextItem();
        luz->SetPosition(camara->GetPosition());
        luz->SetFocalPoint(camara->GetFocalPoint());
    }
    Redibujar();
}

void Vedificio::ResaltarElemento(int id) {
    if (idResaltado != -1) {
        // The earlier item may have been removed since, hence the null test. It keeps its shown
        // state, unlike in SeleccionarEnArbol.
        if (poligono* anterior = Buscar(idResaltado)) {
            ColorNormal(*anterior);
        }
    }
    idResaltado = id;
    if (id == -1) {
        return;
    }
    if (poligono* r = Buscar(id)) {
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
        if (poligono* anterior = Buscar(idResaltado)) {
            ColorNormal(*anterior);
            // Still marked hidden, so only the highlight had put its surface in the renderer.
            // Selecting the same id again takes it out here and puts it back below.
            if (anterior->estado == 0) {
                QuitarSuperficie(*anterior);
            }
        }
    }
    idResaltado = id;
    if (poligono* r = Buscar(id)) {
        ColorResaltado(*r);
        if (r->estado == 0) {
            PonerSuperficie(*r);
        }
    }
    Redibujar();
}

// idResaltado is kept, so the next selection can still take out a hidden item that was drawn only
// for its highlight.
void Vedificio::RestaurarColores() {
    for (poligono& r : registros) {
        ColorNormal(r);
    }
}

void Vedificio::Redibujar() {
    PrepararVista();
    Renderizar();
}

void Vedificio::Renderizar() {
    // Without a view the display operations still update the records' states.
    if (vista != nullptr) {
        vista->Renderizar();
    }
}
