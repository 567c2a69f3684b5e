#pragma once
// One drawn item of the building scene: the outline of a floor or a space, an enclosure, a window
// or a window's shading solid, with the VTK objects that draw it. The scene owns its records;
// a record owns its VTK objects, whose actors may be in the view's renderer while it lives.

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <string>

class ObjetoBase;

struct poligono {
    std::string nombrePlanta;    // the item's floor
    std::string nombreEspacio;   // the item's space
    std::string nombreElemento;  // the item itself; a shading solid's label
    int tipo = 0;                // the drawn element's kind code, or 54 for a shading solid
    int estado = 0;              // 1 = shown: its surface is in the renderer
    int idDibujo = 0;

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
};
