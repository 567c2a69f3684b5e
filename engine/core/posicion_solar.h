#pragma once
// Where the sun stands for a latitude, a date and an hour of solar time (no equation of time, no
// longitude or time-zone correction). The hour is a clock value from 1 to 24 and the sun is placed
// at that value: a weather file's hour h is the sun at the end of that hour, hour 12 is solar noon.
// Angles in degrees; the azimuth is measured from the south, positive toward the west.

namespace motor {

struct PosicionSolar {
    float declinacion = 0.0f;  // of the last date computed, degrees
    double gradosARadianes = 0.0174532925199433;
    double pi = 3.141592654;
    int solSobreHorizonte = 0;  // 1 when the sun was up at the last hour computed

    // Sunrise and sunset hours of the day; -1 and 25 when the sun does not set, -1 and -1 when
    // it does not rise. Stores the declination.
    void CalcularOrtoOcaso(float latitud, int mes, int dia, float& orto, float& ocaso);

    // Direction cosines of the sun: c1 up (sine of the altitude), c2 toward the west, c3 toward
    // the equator side of the sky (south in the northern hemisphere). All 0 with the sun down.
    void CalcularCosenosDirectores(float latitud, int mes, int dia, float hora, float& c1,
                                   float& c2, float& c3);

    // Azimuth (-180..180 from south, west positive), altitude and zenith. With the sun down:
    // azimuth 0, altitude 0, zenith 90.
    void CalcularPosicion(float latitud, int mes, int dia, float hora, float& azimut, float& altura,
                          float& cenit);
};

// Day of the year, 1 January = 1, in a year of 365 days.
int DiaDelAnno(int mes, int dia);

}  // namespace motor
