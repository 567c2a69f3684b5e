#pragma once
// Edges of the element outlines and the building's contour table built from them. An element's
// face is outside when its idCaras entry is a surface number (>= 0), towards a zone when it is
// negative; an interior element has two zone faces.

#include <memory>
#include <vector>

#include "engine/checks/element_contour.h"
#include "engine/checks/elemento.h"
#include "engine/checks/tabla_contornos.h"

class PoliArea;

namespace motor {

using TablaElementos = std::vector<std::unique_ptr<Elemento>>;

bool CaraExterior(const Elemento& elemento, int cara);
bool TieneCaraExterior(const Elemento& elemento);
bool EsInterior(const Elemento& elemento);

// Less than 60 degrees from level (its first face's normal within 60 degrees of the vertical): a
// roof or a floor to the building code, whatever its exact tilt.
bool CercaDelNivel(const Elemento& elemento);
// True when the zone on face `cara` (0 or 1) lies below the element: that face's outline, whose
// normal points into its zone, faces down.
bool ZonaDebajo(const Elemento& elemento, int cara);

// The outline whose edges an element with an outside face gives: its first face's when that is
// outside, else its second face's. Null for an interior element.
const PoliArea* ContornoExterior(const Elemento& elemento);

// The closed edges of the polygon's first contour: node i-1 to node i, then the last node back
// to the first.
std::vector<ElementContour> AristasDeContorno(const PoliArea& poligono);

// A size hint for a contour table: multiplicador (MULTIPLICADOR-CONTORNOS) times the nodes of
// the outside outlines. The tables grow beyond it when they must.
int CalcularCapacidadContornos(const TablaElementos& elementos, int multiplicador);

// The bridge contours: the outside outlines' edges inserted in table order, then every interior
// element's index added to each contour one of its first-face edges overlaps.
TablaContornos ExtraerContornos(const TablaElementos& elementos, int multiplicador);

}  // namespace motor
