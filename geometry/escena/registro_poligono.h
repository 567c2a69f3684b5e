#pragma once
// One drawn item of the building scene: the outline of a floor or a space, an enclosure, a window
// or a window's shading solid. The scene owns its records; a record owns its VTK objects, whose
// actors may be in the view's renderer while it lives.
//
// A record keeps its geometry and its look as plain values and gets its VTK objects only when
// they are first needed (ConstruirDibujo): a large building has thousands of items, of which the
// view usually shows one floor. Its surface comes first; the back face and the edges, which many
// items never show, each when first wanted. Until an actor exists `actoresPedidos` holds whether
// the renderer is to receive it, and its `aspecto` how it looks.

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/escena/colores_escena.h"

class ObjetoBase;

// The three actors of a record, as bits of `poligono::actoresPedidos`.
enum ActorRegistro : unsigned {
    kActorSuperficie = 1U,
    kActorCaraOpuesta = 2U,
    kActorContorno = 4U,
};
inline constexpr unsigned kTodosLosActores = kActorSuperficie | kActorCaraOpuesta | kActorContorno;

// What an actor is given before it exists: its colour (none keeps VTK's own), its translation
// and its opacity.
struct AspectoActor {
    std::optional<ColorRGB> color;
    std::array<double, 3> posicion = {0.0, 0.0, 0.0};
    double opacidad = 1.0;
};

struct poligono {
    std::string nombrePlanta;    // the item's floor
    std::string nombreEspacio;   // the item's space
    std::string nombreElemento;  // the item itself; a shading solid's label
    int tipo = 0;                // the drawn element's kind code, or 54 for a shading solid
    int estado = 0;              // 1 = shown: its surface is, or is due, in the renderer
    int idDibujo = 0;

    // The item's points in their order; `puntos` is made from them.
    std::vector<std::array<float, 3>> coordenadas;
    // Whether the polygon cell is part of the drawing: an update with fewer than two points
    // leaves the points alone.
    bool conCeldas = true;
    // Until the VTK objects exist: the actors due in the renderer (ActorRegistro bits) and the
    // look of each actor.
    unsigned actoresPedidos = 0;
    AspectoActor aspectoSuperficie;
    AspectoActor aspectoCaraOpuesta;
    AspectoActor aspectoContorno;

    // None until built: the points, cell, polygon data, filter and surface mapper with the
    // surface; the back face, and the edge mapper with the edges, each on its own.
    vtkSmartPointer<vtkActor> actorSuperficie;
    // Only a window puts it in the renderer: the window's other face.
    vtkSmartPointer<vtkActor> actorCaraOpuesta;
    vtkSmartPointer<vtkActor> actorContorno;
    vtkSmartPointer<vtkPoints> puntos;
    vtkSmartPointer<vtkPolyDataMapper> mapperContorno;
    vtkSmartPointer<vtkTriangleFilter> filtroTriangulos;
    vtkSmartPointer<vtkCellArray> celdas;
    vtkSmartPointer<vtkPolyData> datosPoligono;
    vtkSmartPointer<vtkPolyDataMapper> mapperSuperficie;

    // What a pick leads back to; none for shading solids. The scene never reads it.
    ObjetoBase* elemento = nullptr;

    // Whether its surface, at least, is built.
    bool Construido() const { return actorSuperficie != nullptr; }
};

// The colour, the opacity or the translation of one of the record's actors: on the actor once
// built, else kept for its build.
void PonerColor(poligono& registro, ActorRegistro actor, const ColorRGB& color);
void PonerOpacidad(poligono& registro, ActorRegistro actor, double opacidad);
void PonerPosicion(poligono& registro, ActorRegistro actor, const std::array<double, 3>& posicion);
// The actor itself; none before the record is built.
vtkActor* Actor(const poligono& registro, ActorRegistro actor);

// Makes what the given actors (ActorRegistro bits) need of the record's VTK objects and it
// lacks, the surface always; each new actor takes its look. No renderer is touched.
void ConstruirDibujo(poligono& registro, unsigned actores);
// Remakes the points, cell and polygon data of a built record from its points, feeding the
// filter and mappers it has.
void RehacerGeometria(poligono& registro);
