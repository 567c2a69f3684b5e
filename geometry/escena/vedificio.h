#pragma once
// The building's 3-D scene: the drawing service that floors, spaces, enclosures and windows draw
// themselves through, by drawing id, and the display operations of the geometry window (show and
// hide, transparency, plan view, highlight).
//
// Records keep the order of their addition; every look-up by drawing id answers the first record
// of that id in that order, through an index, so that a building of thousands of drawings is not
// walked for each one. The scene adds its actors to the view's renderer only once a view is set.
//
// A record gets its VTK objects the first time they are needed: when the view is to show it (at
// the next render through Redibujar, a display operation, a removal, the plan view or a pick), or
// when a caller reads it through BuscarRegistro or Registros. Importing a building with thousands
// of drawings of which one floor is shown thus builds that floor's pipelines only.
//
//   Vedificio escena;
//   escena.PonerVista(&vista);
//   PonerEscenaActual(&escena);  // the model now draws here

#include <vtkPicker.h>
#include <vtkSmartPointer.h>

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/escena_edificio.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/origen_escena.h"
#include "geometry/escena/registro_poligono.h"

class vtkActor;
class vtkPropCollection;
class vtkRenderer;
class vtkRenderWindowInteractor;
class VistaEscena;

// The plan rectangle that covers every point drawn so far, in the scene's frame; it only grows.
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
    // With every shown item's actors in the renderer, as a pick needs them.
    vtkPicker* Picker();
    // The records whose surface is among the picked actors, in the order of their addition.
    std::vector<const poligono*> RegistrosTocados(vtkPropCollection* actores) const;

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
    // The record with its VTK objects, built now if they were not.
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
    void SeleccionarEnArbol(int id) override;
    void RestaurarColores() override;  // no render
    // Readies the view (PrepararVista), then renders it.
    void Redibujar() override;
    // Builds the records whose actors the renderer is due to hold and puts the actors in, so
    // that the renderer holds every shown item.
    void PrepararVista();

    // Every record with its VTK objects, built now where they were not.
    const std::list<poligono>& Registros() const;
    int NumeroRegistros() const { return static_cast<int>(registros.size()); }
    // Whether the record of that id has its surface's VTK objects yet; false when none bears
    // the id.
    bool Construido(int id) const;
    int RegistrosConstruidos() const { return construidos; }
    int IdResaltado() const { return idResaltado; }
    const RectanguloPlanta& Rectangulo() const { return rectangulo; }
    // The building point drawn at the view's origin: records, actors, camera and ground plane
    // are in the frame it starts. Fixed by the first point drawn into an empty scene.
    OrigenEscena Origen() const { return origenEscena.value_or(OrigenEscena{}); }

  private:
    void LeerPuntos(const Coordenadas& origen, poligono& registro);
    // The look of a new record's actors, by its kind and, for walls, its level.
    void AspectoInicial(poligono& registro) const;
    poligono* Buscar(int id);  // without building
    const poligono* PrimeraPlanta(const std::string& nombre) const;
    // Builds what the given actors need, and the actors due in the renderer, and puts the due
    // ones in. Building changes nothing a caller sees of the scene: the look and the shown state
    // are the same before and after; only the VTK objects come into being.
    void Construir(poligono& registro, unsigned actores) const;
    void ColorNormal(poligono& registro) const;
    void ColorResaltado(poligono& registro) const;
    // Into and out of the renderer; for an actor not built yet, noted for its build.
    void PonerActor(poligono& registro, ActorRegistro actor) const;
    void QuitarActor(poligono& registro, ActorRegistro actor) const;
    void PonerSuperficie(poligono& registro);  // a window's back face too
    void QuitarSuperficie(poligono& registro) const;
    // Renders the view as it stands, without building anything.
    void Renderizar();

    VistaEscena* vista = nullptr;
    vtkRenderer* rendererVista = nullptr;
    vtkRenderWindowInteractor* interactorVista = nullptr;
    vtkSmartPointer<vtkPicker> picker;

    // In the order of their addition; mutable since their VTK objects are built when first
    // read.
    mutable std::list<poligono> registros;
    // Each id's records, in list order.
    std::unordered_map<int, std::vector<std::list<poligono>::iterator>> porId;
    // The first floor record of each floor name, for the level test; an addition keeps it, any
    // other change has it made again from the list when next asked.
    mutable std::unordered_map<std::string, const poligono*> primeraPlanta;
    mutable bool primeraPlantaVigente = true;
    int idResaltado = -1;
    mutable int construidos = 0;
    // Some actor not built yet is due in the renderer.
    mutable bool hayPendientes = false;
    RectanguloPlanta rectangulo;
    std::optional<OrigenEscena> origenEscena;
};
