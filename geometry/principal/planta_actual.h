#pragma once
// The choice of the current floor from the floor selector's text.

struct EstadoVentanaPrincipal;

// The floor named by the selector's text becomes the current one, with its outline from the
// polygon list (none when the list lacks it). Whether or not such a floor exists, the scene drops
// its marking, hides everything and shows the drawings of the current floor.
void cbListaPlantasChange(EstadoVentanaPrincipal& estado);
