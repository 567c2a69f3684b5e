#pragma once
// The geometry window's deletion of model elements: a floor with its spaces, enclosures and
// windows, a space with its enclosures and windows, an enclosure with its windows, or a window.
// Each element's drawings leave the scene, the objects are detached and destroyed, an outline
// leaves the polygon library with the last element that bears its name, and the floor selector
// and the element tree follow. A floor that another floor names as its previous floor stays.
//
// Two roads: the "Eliminar" item of the 3-D view's context menu, and the Delete key in the floor
// selector, which deletes the current floor. Every question and refusal goes through the message
// service.

class ObjetoBase;
struct EstadoVentanaPrincipal;
struct RegistroEscena;

// After "¿Está seguro de que desea eliminar el elemento <name>?" answered Yes, deletes the element
// of the record by its kind (a shading solid: nothing), then renders the scene, rebuilds the tree
// and marks the project changed. A floor that is another's previous floor is refused before any
// of it. While a floor goes, the windows may repaint once per enclosure, user input held back.
void EliminarElemento(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);

// The record's enclosure with its windows and their drawings; its outline goes when no other
// element bears its name.
void EliminarMuro(const RegistroEscena& registro);

// The record's window with its drawings and those of its shading solids.
void EliminarVentana(const RegistroEscena& registro);

// A space with its enclosures, their windows and every drawing of theirs, taken out of its floor;
// its outline goes when no other element bears its name. With `dejarPintar` the windows may
// repaint before each enclosure.
void QuitarEspacio(EstadoVentanaPrincipal& estado, ObjetoBase& espacio, bool dejarPintar);

// The floor selector's key events. Only a key going down acts, so a press runs once: the Delete
// key deletes the current floor (EliminarPlanta) and rebuilds the tree; any other key puts the
// selector back on the current floor.
enum class EventoTecla { Pulsada, Soltada };
inline constexpr int kTeclaSuprimir = 46;
void cbListaPlantasKeyDown(EstadoVentanaPrincipal& estado, int tecla, EventoTecla evento);

// Deletes the current floor after "¿Está seguro de que desea eliminar la planta <name>?" answered
// Yes; the first remaining floor of the selector becomes the current one (none: empty). Without a
// current floor, or when the building has no floor of its name (which then empties the current
// floor), it reports and deletes nothing. The change flag is left as it was.
void EliminarPlanta(EstadoVentanaPrincipal& estado);
