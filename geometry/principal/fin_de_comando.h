#pragma once
// How every command of the geometry window that changes the model ends.

struct EstadoVentanaPrincipal;

// The scene renders, the element tree is rebuilt from the model and the project counts as
// changed (which clears its calculated state).
void TerminarCambioDelModelo(EstadoVentanaPrincipal& estado);
