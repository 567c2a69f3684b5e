#pragma once
// Wall creation: one EXTERIOR-WALL, ROOF, INTERIOR-WALL or UNDERGROUND-WALL object of the space
// being read becomes a placed element. Its outline is a rectangle standing on an edge of the
// space's polygon (or given by a point, an azimuth and a width) or a polygon (the space's own,
// or the wall's); it is placed in building coordinates, its windows are created, its net area
// and perimeter computed, its face-1 outline registered as a surface of the building, and the
// element (one-dimensional wall or ground-contact element) appended to the element table.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/espacio_situacion.h"
#include "engine/checks/objetos_en_texto.h"
#include "engine/core/geometria3.h"

namespace motor {

class Edificio;
class Elemento;

enum ClaseCerramiento { kMuroExterior = 0, kCubierta = 1, kMuroInterior = 2, kMuroEnterrado = 3 };

// What a window needs of the wall it follows, as the wall stands when its windows are created.
struct MuroDeVentanas {
    int clase = 0;
    std::string nombreMuro;
    float azimut = kNoDado;  // A, X, Y as they stand
    float x = kNoDado;
    float y = kNoDado;
    bool conSituacion = false;
    bool conPoligono = false;
    Punto2 p1;             // start of the wall in the space's polygon coordinates
    Punto2 d{1.0F, 0.0F};  // its direction and length
    float longitud = 1.0F;
    float zBase = 0.0F;
    float inclinacion = 0.0F;  // radians
    std::string situacion;
    std::string claveVertice;
    std::string poligono;
    std::string vecino;
    // The wall's outline in the frame its windows' X and Y are measured in: along the base and
    // up the slope for a rectangle; a polygon's own vertices from its first, its y turned over
    // where the element faces down.
    std::vector<Punto2> contornoHuecos;
    bool rectangular = false;
    // On a side of a clockwise outline the wall runs from the side's end to its start, so its
    // windows' X, measured from the start as written, are taken from the other end.
    bool reflejado = false;
    // An own polygon drawn in the space's frame (no LOCATION, X or Y), its vertices taken from
    // the space's origin, as the space's outline is.
    bool libre = false;
};

// Creates one window or door of the wall, appends it to the building's element table and
// answers it (observed): its face-1 outline gives its area.
using CrearVentanaMuro = std::function<Elemento*(
    Edificio& edificio, const std::string& nombreVentana, const MuroDeVentanas& muro)>;

// Azimuth (degrees) of a wall standing on the plan edge (dx, dy): +x 180, +y 90, -x 0, -y -90.
float AzimutDeArista(float dx, float dy);

// "SPACE-V<n>" gives "V<n>" (one or two digits); any other text "V1".
std::string ClaveVerticeDeSituacion(const std::string& situacion);

// A wall's LOCATION the engine can place: "TOP", "BOTTOM" or "SPACE-V<n>" with n a side of a
// space of `lados` sides (1 to lados, one or two digits).
bool SituacionValida(std::string_view situacion, std::size_t lados);

// The rectangle from p1 to p2 at zBase, `altura` long up the tilt (radians): p1, p2, then the
// two upper corners.
std::array<Point3, 4> PuntosMuroRectangular(Punto2 p1, Punto2 p2, float zBase, float altura,
                                            float inclinacion);

// A polygon's vertices tilted about the line through its first vertex along x; for the side
// "BOTTOM" y is kept as it is. The lever is taken from the file's digits: measured from the
// map's axis, a northing in single precision lifted a floor in site coordinates 0.39 m off its
// level (sin 180 degrees is no exact 0 in a float). The vertices are given in the frame they
// are to be placed in (a space's outline and a free own polygon from the space's origin).
std::vector<Point3> PuntosMuroPoligonal(std::span<const Punto2Exacto> vertices, float zBase,
                                        float inclinacion, bool abajo);

// The outline a polygon wall's windows are measured in: its vertices from its first one, y turned
// over when `invertido`. Taken in double precision from the file's digits, so a polygon in site
// coordinates measures as its twin at the origin.
std::vector<Punto2> ContornoHuecosPoligono(std::span<const Punto2Exacto> vertices, bool invertido);

// The whole creation for the building's current floor and space; the windows are those written
// after the wall's header (VentanasDeMuro).
void CrearCerramiento(Edificio& edificio, int clase, const ObjetoEnTexto& muro,
                      const CrearVentanaMuro& crearVentana);

}  // namespace motor
