#pragma once
// The one way an enclosure leaves its space during generation, pairing and the window's
// commands: the drawings of its windows (with their shading solids) and its own leave the scene
// before anything is destroyed, so that no drawing outlives its element.

class ObjetoBase;

enum class PoligonoQuitado {
    SinUso,  // the enclosure's outline leaves the polygon list when no other element bears it
    Queda,   // the outline stays in the polygon list
};

// Removes the enclosure's drawing and its windows' drawings, then detaches and destroys it with
// its windows. The container is the enclosure's space; anything else is passed over.
void QuitarCerramiento(ObjetoBase& espacio, ObjetoBase& cerramiento,
                       PoligonoQuitado poligono = PoligonoQuitado::SinUso);

// Each child's drawing leaves the scene and the child is detached and destroyed; then the element
// leaves its container (a space destroys it, and its outline when no other element bears it).
// The element's own drawing is the caller's.
void EliminarElementoConHijos(ObjetoBase& contenedor, ObjetoBase& elemento);
