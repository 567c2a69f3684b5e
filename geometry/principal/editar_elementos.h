#pragma once
// The geometry window's edit commands: each opens the edit view of one element through the views
// seam (modal; the view writes the accepted values and records the change), then refreshes what
// the edit may have changed: the 3-D view, the node's caption or its icon.

class Planta;
class VistasEdicion;
struct EstadoVentanaPrincipal;
struct RegistroEscena;

// The 3-D menu's "Editar", by the record's kind: a floor (then the view renders), a space (then
// the selected node takes its element's name), a wall of any kind or a roof; anything else,
// windows among them, opens nothing.
void EditarElemento(EstadoVentanaPrincipal& estado, VistasEdicion& vistas,
                    const RegistroEscena& registro);

// The floor's view, then the view renders.
void EditarPlanta(VistasEdicion& vistas, Planta& planta);

// The tree's double click on its selected node: the building, a floor or a space (found by the
// node's caption, and its parent's for a space) opens its view, after which the node's icon shows
// the element's ventilation flags. A space "No habitable" is refused with a warning; a node whose
// element no longer exists, or of any other kind, opens nothing.
void tvGeometriaDblClick(EstadoVentanaPrincipal& estado, VistasEdicion& vistas);
