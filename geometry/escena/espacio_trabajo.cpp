/*
 * Draws the working plane of the scene with a north marker, an arrow inside a ring, near its left
 * far corner. Construir wires points, cells, mappers and actors together and adds them to the
 * renderer; Actualizar later rewrites the same points from the current size and level, so it
 * relies on Construir having run first. Both take their measures from ancho, fondo and cota, and
 * reach the scene through control, whose absence turns the drawing calls into no-ops.
 */
#include "geometry/escena/espacio_trabajo.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <cmath>
#include <memory>

#include "common/singletons.h"
#include "geometry/escena/vista_escena.h"

namespace {

constexpr float kFactorMarca = 0.1F;  // the marker's size against the plane's depth
constexpr float kSemiangulo = 0.52F;  // the arrowhead's half angle, in radians
constexpr float kBajoNivel = -0.01F;  // the plane, below the working level
constexpr float kSobreNivel = 0.01F;  // the arrow and the ring, above it

// The holder is a local static, so it exists from the first call on, and Instancia and
// LiberarInstancia work on the same pointer.
std::unique_ptr<EspacioTrabajo>& Registrada() {
    static std::unique_ptr<EspacioTrabajo> unica;
    return unica;
}

// One four-sided cell over points 0 to 3. The ids are joined in this order, so the callers must
// set their points going round the outline.
vtkSmartPointer<vtkCellArray> Cuadrilatero() {
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[] = {0, 1, 2, 3};
    celdas->InsertNextCell(4, ids);
    return celdas;
}

}  // namespace

EspacioTrabajo& EspacioTrabajo::Instancia() {
    return singletons::Unico(Registrada(), LiberarInstancia, [] { return new EspacioTrabajo(); });
}

// Destroys the instance, so a reference obtained earlier from Instancia must not be used
// afterwards.
void EspacioTrabajo::LiberarInstancia() {
    Registrada().reset();
}

EspacioTrabajo::EspacioTrabajo()
    : actorPlano(vtkSmartPointer<vtkActor>::New()),
      puntosPlano(vtkSmartPointer<vtkPoints>::New()),
      celdasPlano(vtkSmartPointer<vtkCellArray>::New()),
      mapperPlano(vtkSmartPointer<vtkPolyDataMapper>::New()),
      datosPlano(vtkSmartPointer<vtkPolyData>::New()),
      actorFlecha(vtkSmartPointer<vtkActor>::New()),
      puntosFlecha(vtkSmartPointer<vtkPoints>::New()),
      celdasFlecha(vtkSmartPointer<vtkCellArray>::New()),
      mapperFlecha(vtkSmartPointer<vtkPolyDataMapper>::New()),
      datosFlecha(vtkSmartPointer<vtkPolyData>::New()),
      disco(vtkSmartPointer<vtkDiskSource>::New()),
      mapperAnillo(vtkSmartPointer<vtkPolyDataMapper>::New()),
      actorAnillo(vtkSmartPointer<vtkActor>::New()) {}

EspacioTrabajo::~EspacioTrabajo() = default;

// The plane is centred on the origin: with ancho 20, fondo 10 and cota 3 the corners lie at x ±10,
// y ±5 and z 2.99.
void EspacioTrabajo::PuntosPlano() {
    const float w = ancho / 2.0F;
    const float d = fondo / 2.0F;
    const float z = cota + kBajoNivel;
    puntosPlano->SetNumberOfPoints(4);
    puntosPlano->SetPoint(0, -w, -d, z);
    puntosPlano->SetPoint(1, w, -d, z);
    puntosPlano->SetPoint(2, w, d, z);
    puntosPlano->SetPoint(3, -w, d, z);
    // SetPoint does not update the modification time; without this call the pipeline could keep
    // drawing the old coordinates.
    puntosPlano->Modified();
}

// The points are relative to the marker's centre, but z already includes the level. With fondo 10,
// largo is 0.5: the tip is at y 0.5, the wings at about x ±0.248, y -0.434, and the notch between
// them at y -0.25.
void EspacioTrabajo::PuntosFlecha() {
    const float largo = kFactorMarca * fondo / 2.0F;
    const float z = cota + kSobreNivel;
    puntosFlecha->SetNumberOfPoints(4);
    puntosFlecha->SetPoint(0, 0.0, largo, z);
    puntosFlecha->SetPoint(1, -std::sin(kSemiangulo) * largo, -std::cos(kSemiangulo) * largo, z);
    puntosFlecha->SetPoint(2, 0.0, -largo / 2.0F, z);
    puntosFlecha->SetPoint(3, std::sin(kSemiangulo) * largo, -std::cos(kSemiangulo) * largo, z);
    puntosFlecha->Modified();
}

// The ring is a thin disc scaled like the arrow: with fondo 10 its radii are 0.4 and 0.42, so the
// arrow's tip at 0.5 sticks out of it.
void EspacioTrabajo::PrepararAnillo() {
    const float radio = kFactorMarca * fondo / 2.0F;
    disco->SetInnerRadius(0.8 * radio);
    disco->SetOuterRadius(0.84 * radio);
    disco->SetRadialResolution(80);
    disco->SetCircumferentialResolution(80);
    mapperAnillo->SetInputConnection(disco->GetOutputPort());
    actorAnillo->SetMapper(mapperAnillo);
    actorAnillo->GetProperty()->SetColor(0.0, 0.0, 0.0);
    actorAnillo->GetProperty()->SetOpacity(1.0);
}

void EspacioTrabajo::Construir() {
    PuntosPlano();
    // Replaces the empty cell array made in the constructor, so it has to happen before SetPolys
    // takes the pointer.
    celdasPlano = Cuadrilatero();
    datosPlano->SetPoints(puntosPlano);
    datosPlano->SetPolys(celdasPlano);
    mapperPlano->SetInputData(datosPlano);
    actorPlano->SetMapper(mapperPlano);
    vtkProperty* plano = actorPlano->GetProperty();
    // The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF gives 1.0,
    // 0.0, 0.0.
    plano->SetColor((colorPlano & 0xFF) / 255.0, ((colorPlano >> 8) & 0xFF) / 255.0,
                    ((colorPlano >> 16) & 0xFF) / 255.0);
    plano->SetOpacity(1.0);
    // Mostly ambient light keeps the plane's shade nearly the same whatever the angle of the
    // lights.
    plano->SetDiffuse(0.2);
    plano->SetAmbient(0.8);
    Poner(actorPlano);

    // The centre is set in from the edges by a tenth of each half side: ancho 20 and fondo 10 give
    // (-9, 4.5), and the arrow's tip, 0.5 further, just reaches the plane's edge at y 5.
    const float xMarca = -(1.0F - kFactorMarca) * ancho / 2.0F;
    const float yMarca = (1.0F - kFactorMarca) * fondo / 2.0F;
    PuntosFlecha();
    celdasFlecha = Cuadrilatero();
    datosFlecha->SetPoints(puntosFlecha);
    datosFlecha->SetPolys(celdasFlecha);
    mapperFlecha->SetInputData(datosFlecha);
    actorFlecha->SetMapper(mapperFlecha);
    // The height stays 0 here because the arrow's points carry the level; adding it again would
    // raise the arrow twice.
    actorFlecha->SetPosition(xMarca, yMarca, 0.0);
    actorFlecha->GetProperty()->SetColor(0.0, 0.0, 0.0);
    actorFlecha->GetProperty()->SetOpacity(1.0);
    Poner(actorFlecha);

    PrepararAnillo();
    actorAnillo->SetPosition(xMarca, yMarca, 0.0);
    Poner(actorAnillo);

    Renderizar();
}

// Changes the existing objects in place: the mappers stay connected to the same data, so new
// coordinates are enough for the plane and the arrow.
void EspacioTrabajo::Actualizar() {
    PuntosPlano();
    actorPlano->GetProperty()->SetOpacity(1.0);

    const float xMarca = -(1.0F - kFactorMarca) * ancho / 2.0F;
    const float yMarca = (1.0F - kFactorMarca) * fondo / 2.0F;
    PuntosFlecha();
    // The north marker never turns with the building: undo the last turn, and the new one is 0.
    actorFlecha->RotateZ(-anguloNorte);
    const float angulo = 0.0F;
    actorFlecha->RotateZ(angulo);
    anguloNorte = angulo;
    actorFlecha->SetPosition(xMarca, yMarca, 0.0);
    actorFlecha->GetProperty()->SetOpacity(1.0);
    // Removing before adding puts the actor at the end of the renderer's list, and also brings it
    // in if it was not there yet.
    Quitar(actorFlecha);
    Poner(actorFlecha);

    PrepararAnillo();
    // The disc source generates its points at z 0, so the ring's height has to come from the
    // actor's position.
    actorAnillo->SetPosition(xMarca, yMarca, cota + kSobreNivel);
    Quitar(actorAnillo);
    Poner(actorAnillo);

    Quitar(actorPlano);
    Poner(actorPlano);
    Renderizar();
}

// A control may exist without a renderer, so both are tested; in either case the actor is simply
// not added.
void EspacioTrabajo::Poner(vtkActor* actor) const {
    if (control != nullptr && control->Renderer() != nullptr) {
        control->Renderer()->AddActor(actor);
    }
}

void EspacioTrabajo::Quitar(vtkActor* actor) const {
    if (control != nullptr && control->Renderer() != nullptr) {
        control->Renderer()->RemoveActor(actor);
    }
}

void EspacioTrabajo::Renderizar() const {
    if (control != nullptr) {
        control->Renderizar();
    }
}
