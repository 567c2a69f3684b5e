#pragma once
// The building's 3-D scene: the drawing service that floors, spaces, enclosures and windows draw
// themselves through, by drawing id, and the display operations of the geometry window (show and
// hide, transparency, plan view, highlight).
//
// Records keep the order of their addition; every look-up by drawing id answers the first record
// of that id in that order, through an index, so that a building of thousands of drawings is not
// walked for each one. The scene adds its actors to the view's renderer only once a view is set.
//
//   Vedificio escena;
//   escena.PonerVista(&vista);
//   PonerEscenaActual(&escena);  // the model now draws here

#include <vtkPicker.h>
#include <vtkSmartPointer.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/escena_edificio.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/registro_poligono.h"

class vtkActor;
class vtkRenderer;
class vtkRenderWindowInteractor;
class VistaEscena;

// The plan rectangle that covers every point drawn so far; it only grows.
struct RectanguloPlanta {
    float xMin = -30.0F;
    float xMax = 30.0F;
    float yMin = -30.0F;
    float yMax = 30.0F;
};

class Vedificio : public EscenaEdificio {
  public:
    Vedificio();
    ~Vedificio() override;
    Vedificio(const Vedificio&) = delete;
    Vedificio& operator=(const Vedificio&) = delete;

    // Not owned; the view's renderer receives the actors and Redibujar renders its window.
    void PonerVista(VistaEscena* vista);
    // The view's interactor and the scene's picker, for picking in the view.
    void PonerInteractor(vtkRenderWindowInteractor* interactor) { interactorVista = interactor; }
    vtkRenderWindowInteractor* Interactor() const { return interactorVista; }
    vtkPicker* Picker() const { return picker; }

    // Drawing service.
    void AnadirElemento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                        std::string_view espacio, std::string_view elemento,
                        ObjetoBase* objeto) override;
    // Also renames: a floor's new name passes to every record of that floor, a space's to every
    // record of that space.
    void ActualizarElemento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                            std::string_view espacio, std::string_view elemento) override;
    // Leaves the camera's view angle at 45/1.3 degrees when the solid has points.
    void AnadirSombreamiento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                             std::string_view espacio, std::string_view etiqueta) override;
    int EliminarElemento(int id) override;
    poligono* BuscarRegistro(int id);
    // The level test of an enclosure against the first floor record of its floor's name.
    PosicionPlanta PosicionRespectoPlanta(const poligono& registro) const;

    // Display. Showing a record puts at least its surface into the renderer; hiding takes
    // every actor of it out.
    void MostrarTodos() override;  // surfaces only
    void OcultarTodos() override;  // no render
    void MostrarPlanta(std::string_view planta) override;
    void MostrarElementos(const std::vector<std::string>& ids) override;
    void ActivarTransparencia();
    void DesactivarTransparencia();
    // A perspective view from above the plan rectangle's centre, fitted to the shown items.
    void VistaPlanta();
    // The 3-D view's highlight: puts the previous one back and shows the new one in red.
    void ResaltarElemento(int id) override;
    // The element tree's highlight: a hidden item is drawn in red without being shown, until the
    // next selection takes it out again.
    void SeleccionarEnArbol(int id);
    void RestaurarColores();  // no render
    void Redibujar() override;

    const std::list<poligono>& Registros() const { return registros; }
    int NumeroRegistros() const { return static_cast<int>(registros.size()); }
    int IdResaltado() const { return idResaltado; }
    const RectanguloPlanta& Rectangulo() const { return rectangulo; }

  private:
    vtkSmartPointer<vtkPoints> LeerPuntos(const Coordenadas& origen);
    const poligono* PrimeraPlanta(const std::string& nombre) const;
    void ColorNormal(poligono& registro) const;
    void ColorResaltado(poligono& registro) const;
    void PonerActor(vtkActor* actor) const;
    void QuitarActor(vtkActor* actor) const;
    void PonerSuperficie(poligono& registro) const;  // a window's back face too
    void QuitarSuperficie(poligono& registro) const;

    VistaEscena* vista = nullptr;
    vtkRenderer* rendererVista = nullptr;
    vtkRenderWindowInteractor* interactorVista = nullptr;
    vtkSmartPointer<vtkPicker> picker;

    std::list<poligono> registros;  // in the order of their addition
    // Each id's records, in list order.
    std::unordered_map<int, std::vector<std::list<poligono>::iterator>> porId;
    // The first floor record of each floor name, for the level test; an addition keeps it, any
    // other change has it made again from the list when next asked.
    mutable std::unordered_map<std::string, const poligono*> primeraPlanta;
    mutable bool primeraPlantaVigente = true;
    int idResaltado = -1;
    RectanguloPlanta rectangulo;
};
