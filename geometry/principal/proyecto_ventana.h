#pragma once
// The geometry window's project operations: the close that the presenter runs before it deletes
// the window, and the new building.

struct EstadoVentanaPrincipal;

// Deletes the whole model (when the window has a building) and releases it; releases the polygon
// and reference-drawing lists; puts the project defaults back to their initial values; empties
// the standard annual-schedule and operating-condition libraries; forgets the current floor and
// empties the floor selector; releases the defaults, the condition descriptions, the version and
// language objects and the project's DXF rules. The caller disables the build buttons. A window
// into which nothing was imported closes too.
void btnCerrarClick(EstadoVentanaPrincipal& estado);

// The building "Edificio" and the general data become the window's, the tree is filled, the
// polygon list taken, and the building's operating condition follows the housing type.
void btnNuevoClick(EstadoVentanaPrincipal& estado);
