#pragma once
// The needle beside the building's orientation field: a compass needle on a dial that points
// where the building's "Ángulo" says, turning clockwise from the top as a bearing does.

struct PuntoAguja {
    double x = 0.0;
    double y = 0.0;
};

// The needle's four corners about the dial's centre, in screen coordinates (y grows downwards):
// its tip and its tail on the circle of that radius, and its two sides, an eighth of the radius
// out from the centre, to the right and to the left of the tip's direction.
struct FormaAguja {
    PuntoAguja punta;
    PuntoAguja derecha;
    PuntoAguja cola;
    PuntoAguja izquierda;
};

FormaAguja GeometriaAguja(double grados, double radio);
