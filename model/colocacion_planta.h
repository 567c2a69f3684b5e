#pragma once
// Where a vertex of a floor outline lies in building coordinates: the floor turns its plan by its
// azimuth and shifts it by its offset, the building turns the result by its own azimuth and shifts
// it by its reference point, and the point rises to the floor's level. Positive azimuths turn
// clockwise. Angles in degrees; the values are floats, the placement is worked in double so that
// site coordinates (northings near 4.5e6 m) keep their millimetres.

struct ColocacionPlanta {
    float x = 0.0F;  // the floor's offset
    float y = 0.0F;
    float z = 0.0F;  // the floor's level
    float azimut = 0.0F;
    float azimutEdificio = 0.0F;
    float xRef = 0.0F;  // the building's reference point
    float yRef = 0.0F;
};

struct PuntoEdificio {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

PuntoEdificio ColocarVerticePlanta(double u, double v, const ColocacionPlanta& colocacion);
