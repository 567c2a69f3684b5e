#pragma once
// The building scene of the geometry window, as the model reaches it. Every drawn element is a
// drawing under its element's drawing id (ObjetoBase::ObtenerIdDibujo), built from the points of
// its outline and kept with its kind code and the names of its floor, its space and itself
// (Windows-1252). The geometry window installs its scene while it is open; without one, drawing
// reaches nothing.

#include <string>
#include <string_view>
#include <vector>

class Coordenadas;
class ObjetoBase;

class EscenaEdificio {
  public:
    virtual ~EscenaEdificio() = default;

    // A new drawing of the element, from the points in their order; `objeto` is what a pick in
    // the view leads back to.
    virtual void AnadirElemento(const Coordenadas& puntos, int id, int tipo,
                                std::string_view planta, std::string_view espacio,
                                std::string_view elemento, ObjetoBase* objeto) = 0;
    // Rebuilds the drawing of that id from the new points, with the new kind and element name;
    // nothing when no drawing bears the id.
    virtual void ActualizarElemento(const Coordenadas& puntos, int id, int tipo,
                                    std::string_view planta, std::string_view espacio,
                                    std::string_view elemento) = 0;
    // A shading solid of a window: the label "OVERHANG", "RIGHTFIN" or "LEFTFIN" is its element
    // name, and it leads back to no element.
    virtual void AnadirSombreamiento(const Coordenadas& puntos, int id, int tipo,
                                     std::string_view planta, std::string_view espacio,
                                     std::string_view etiqueta) = 0;
    // Removes the first drawing of that id and answers the id; 0 when none bears it.
    virtual int EliminarElemento(int id) = 0;

    virtual void MostrarTodos() = 0;
    virtual void OcultarTodos() = 0;
    // The drawings whose floor name is this one.
    virtual void MostrarPlanta(std::string_view planta) = 0;
    // The drawings whose id, written as a decimal ("%i"), is one of the texts.
    virtual void MostrarElementos(const std::vector<std::string>& ids) = 0;
    // Marks the drawing of that id, putting back the one marked before; -1 marks nothing.
    virtual void ResaltarElemento(int id) = 0;
    // The element tree's mark: the drawing of that id in red, shown or not, putting back the one
    // marked before; -1 marks nothing.
    virtual void SeleccionarEnArbol(int id) = 0;
    // Every drawing back to the colour of its kind; no render.
    virtual void RestaurarColores() = 0;
    virtual void Redibujar() = 0;
};

// The scene in use; one that draws nothing until a scene is installed.
EscenaEdificio& EscenaActual();
// Not owned; null goes back to drawing nothing. Forgotten when the singletons are released.
void PonerEscenaActual(EscenaEdificio* escena);
