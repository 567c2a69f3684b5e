#pragma once
// The fixed surroundings of the building in the 3-D view: a teal ground plane centred on the
// origin just below the working level, and a north marker (an arrow inside a thin ring) near its
// corner, pointing to +Y whatever the building's orientation. One object for the program's run,
// made on first use and released explicitly; each geometry window attaches it to its view.

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

#include <cstdint>

class VistaEscena;

class EspacioTrabajo {
  public:
    static EspacioTrabajo& Instancia();
    static void LiberarInstancia();

    ~EspacioTrabajo();
    EspacioTrabajo(const EspacioTrabajo&) = delete;
    EspacioTrabajo& operator=(const EspacioTrabajo&) = delete;

    // Not owned; its renderer receives the three actors.
    void PonerControl(VistaEscena* vista) { control = vista; }
    // Builds the plane, the arrow and the ring, adds them to the view and renders.
    void Construir();
    // The same again at the current level, the actors taken out and put back; renders.
    void Actualizar();

    vtkActor* ActorPlano() const { return actorPlano; }
    vtkActor* ActorFlecha() const { return actorFlecha; }
    vtkActor* ActorAnillo() const { return actorAnillo; }
    vtkPolyData* DatosPlano() const { return datosPlano; }
    vtkPolyData* DatosFlecha() const { return datosFlecha; }
    vtkDiskSource* Disco() const { return disco; }
    float AnguloNorte() const { return anguloNorte; }

  private:
    EspacioTrabajo();
    void PuntosPlano();
    void PuntosFlecha();
    void PrepararAnillo();
    void Poner(vtkActor* actor) const;
    void Quitar(vtkActor* actor) const;
    void Renderizar() const;

    float ancho = 60.0F;
    float fondo = 60.0F;
    float anguloNorte = 0.0F;
    VistaEscena* control = nullptr;
    vtkSmartPointer<vtkActor> actorPlano;
    vtkSmartPointer<vtkPoints> puntosPlano;
    vtkSmartPointer<vtkCellArray> celdasPlano;
    vtkSmartPointer<vtkPolyDataMapper> mapperPlano;
    vtkSmartPointer<vtkPolyData> datosPlano;
    std::uint32_t colorPlano = 0x00808000;  // teal, in the 0x00BBGGRR form
    float cota = 0.0F;                      // the working level; nothing changes it
    vtkSmartPointer<vtkActor> actorFlecha;
    vtkSmartPointer<vtkPoints> puntosFlecha;
    vtkSmartPointer<vtkCellArray> celdasFlecha;
    vtkSmartPointer<vtkPolyDataMapper> mapperFlecha;
    vtkSmartPointer<vtkPolyData> datosFlecha;
    vtkSmartPointer<vtkDiskSource> disco;
    vtkSmartPointer<vtkPolyDataMapper> mapperAnillo;
    vtkSmartPointer<vtkActor> actorAnillo;
};
