#pragma once
// Where a vertex of a floor outline lies in building coordinates: the floor turns its plan by its
// azimuth and shifts it by its offset, the building turns the result by its own azimuth and shifts
// it by its reference point, and the point rises to the floor's level. Positive azimuths turn
// clockwise. Angles in degrees. Offsets and the reference point are kept, and the placement is
// worked, in double, so that site coordinates (northings near 4.5e6 m) keep their millimetres.

struct ColocacionPlanta {
    double x = 0.0;  // the floor's offset
    double y = 0.0;
    float z = 0.0F;  // the floor's level
    float azimut = 0.0F;
    float azimutEdificio = 0.0F;
    double xRef = 0.0;  // the building's reference point
    double yRef = 0.0;
};

struct PuntoEdificio {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

PuntoEdificio ColocarVerticePlanta(double u, double v, const ColocacionPlanta& colocacion);
