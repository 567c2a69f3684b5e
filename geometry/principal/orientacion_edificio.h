#pragma once
// The building's orientation field of the geometry window, the show handler that fills it, and
// the hidden coordinate readout of the 3-D view.

#include <optional>
#include <string>

struct EstadoVentanaPrincipal;

// A typed angle brought into [-360, 360] by whole turns (360 and -360 stay); none beyond 1000
// degrees either way.
std::optional<double> PlegarOrientacion(double grados);

// The field loses the focus: its text, read with the user's separator and folded, becomes the
// building's "Ángulo", which the answer gives for the needle. Text that is no number, or beyond
// 1000 degrees, puts the building's angle back into the field in whole degrees, says "El ángulo
// introducido no es válido" and answers none; so does a window without building.
std::optional<double> edOrientacionEdiExit(EstadoVentanaPrincipal& estado, std::string& texto);

// The window is shown with a building: the tree is rebuilt, the default constructions taken from
// the project's library, and the building's angle put into the field in whole degrees and stored
// back from there. Nothing without a building.
void FormShow(EstadoVentanaPrincipal& estado, std::string& textoOrientacion);

// The readout of a world coordinate, "0.00" with the user's separator; a height that reads
// "-0.01" (the workspace plane's level) reads "0.00", with either separator.
std::string LecturaCoordenada(double valor);
std::string LecturaAltura(double z);
