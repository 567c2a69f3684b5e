// The VTK pipeline of one drawn item: points, one polygon cell, the triangulated surface with
// its two actors, and the edges.

#include "geometry/escena/registro_poligono.h"

#include <vtkProperty.h>

namespace {

// The points, the polygon cell over all of them and the polygon data that joins them.
void HacerGeometria(poligono& r) {
    const auto n = static_cast<vtkIdType>(r.coordenadas.size());
    // Each call makes new VTK objects, so whatever read the old polygon data still holds it until
    // it is given the new one.
    r.puntos = vtkSmartPointer<vtkPoints>::New();
    r.puntos->SetNumberOfPoints(n);
    r.celdas = vtkSmartPointer<vtkCellArray>::New();
    // The cell is opened with its corner count, so the loop below must insert exactly n ids.
    r.celdas->InsertNextCell(n);
    for (vtkIdType i = 0; i < n; ++i) {
        const auto& p = r.coordenadas[static_cast<size_t>(i)];
        r.puntos->SetPoint(i, p[0], p[1], p[2]);
        r.celdas->InsertCellPoint(i);
    }
    r.datosPoligono = vtkSmartPointer<vtkPolyData>::New();
    r.datosPoligono->SetPoints(r.puntos);
    // Without the cell the data holds bare points, and neither the surface nor the edges have
    // anything to draw.
    if (r.conCeldas) {
        r.datosPoligono->SetPolys(r.celdas);
    }
}

// Applied once, as an actor is made. From then on the setters below write to the actor itself and
// the stored look is no longer updated.
void DarAspecto(vtkActor* actor, const AspectoActor& aspecto) {
    if (aspecto.color) {
        PonerColor(actor, *aspecto.color);
    }
    const auto& p = aspecto.posicion;
    actor->SetPosition(p[0], p[1], p[2]);
    actor->GetProperty()->SetOpacity(aspecto.opacidad);
}

AspectoActor& Aspecto(poligono& r, ActorRegistro actor) {
    switch (actor) {
        case kActorSuperficie:
            return r.aspectoSuperficie;
        case kActorCaraOpuesta:
            return r.aspectoCaraOpuesta;
        case kActorContorno:
            break;
    }
    return r.aspectoContorno;
}

}  // namespace

// The null result is per actor, not per record: a record whose surface is built can still lack its
// back face or its edges. The setters below rely on this to choose between the actor and its
// stored look.
vtkActor* Actor(const poligono& r, ActorRegistro actor) {
    switch (actor) {
        case kActorSuperficie:
            return r.actorSuperficie;
        case kActorCaraOpuesta:
            return r.actorCaraOpuesta;
        case kActorContorno:
            break;
    }
    return r.actorContorno;
}

void PonerColor(poligono& r, ActorRegistro actor, const ColorRGB& color) {
    if (vtkActor* a = Actor(r, actor)) {
        PonerColor(a, color);
    } else {
        Aspecto(r, actor).color = color;
    }
}

void PonerOpacidad(poligono& r, ActorRegistro actor, double opacidad) {
    if (vtkActor* a = Actor(r, actor)) {
        a->GetProperty()->SetOpacity(opacidad);
    } else {
        Aspecto(r, actor).opacidad = opacidad;
    }
}

void PonerPosicion(poligono& r, ActorRegistro actor, const std::array<double, 3>& posicion) {
    if (vtkActor* a = Actor(r, actor)) {
        a->SetPosition(posicion[0], posicion[1], posicion[2]);
    } else {
        Aspecto(r, actor).posicion = posicion;
    }
}

// Asking a new record for kActorContorno (4) builds the surface and the edges but no back face.
// Asking again changes nothing, because each part is made only while its actor is null.
void ConstruirDibujo(poligono& r, unsigned actores) {
    if (!r.Construido()) {
        HacerGeometria(r);
        r.filtroTriangulos = vtkSmartPointer<vtkTriangleFilter>::New();
        r.filtroTriangulos->SetInputData(r.datosPoligono);
        r.mapperSuperficie = vtkSmartPointer<vtkPolyDataMapper>::New();
        r.mapperSuperficie->SetInputConnection(r.filtroTriangulos->GetOutputPort());
        r.actorSuperficie = vtkSmartPointer<vtkActor>::New();
        r.actorSuperficie->SetMapper(r.mapperSuperficie);
        vtkProperty* superficie = r.actorSuperficie->GetProperty();
        // Ambient light carries 70% of the colour, so a face turned away from the light stays
        // recognisable.
        superficie->SetDiffuse(0.3);
        superficie->SetAmbient(0.7);
        superficie->SetSpecular(0.0);
        DarAspecto(r.actorSuperficie, r.aspectoSuperficie);
    }
    if ((actores & kActorCaraOpuesta) != 0 && r.actorCaraOpuesta == nullptr) {
        r.actorCaraOpuesta = vtkSmartPointer<vtkActor>::New();
        // Both faces share one mapper, so the polygon is triangulated once. The lighting values
        // set on the surface are not repeated here.
        r.actorCaraOpuesta->SetMapper(r.mapperSuperficie);
        DarAspecto(r.actorCaraOpuesta, r.aspectoCaraOpuesta);
    }
    if ((actores & kActorContorno) != 0 && r.actorContorno == nullptr) {
        r.mapperContorno = vtkSmartPointer<vtkPolyDataMapper>::New();
        // The edges read the polygon itself, not the filter's triangles, so the wireframe has no
        // inner diagonals.
        r.mapperContorno->SetInputData(r.datosPoligono);
        r.actorContorno = vtkSmartPointer<vtkActor>::New();
        r.actorContorno->SetMapper(r.mapperContorno);
        r.actorContorno->GetProperty()->SetRepresentationToWireframe();
        DarAspecto(r.actorContorno, r.aspectoContorno);
    }
}

// The record must be built already, since the filter and the surface actor are used without a null
// check.
void RehacerGeometria(poligono& r) {
    HacerGeometria(r);
    // The filter still points at the replaced polygon data. The surface mapper follows through its
    // connection to the filter, while the edge mapper needs the new data directly.
    r.filtroTriangulos->SetInputData(r.datosPoligono);
    r.actorSuperficie->SetMapper(r.mapperSuperficie);
    if (r.actorCaraOpuesta != nullptr) {
        r.actorCaraOpuesta->SetMapper(r.mapperSuperficie);
    }
    if (r.mapperContorno != nullptr) {
        r.mapperContorno->SetInputData(r.datosPoligono);
    }
}
