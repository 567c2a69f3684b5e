#pragma once
// The one frame every point of a building is placed in. A building drawn in site coordinates
// (a northing of 4.47e6 m, which a float holds only to 0.5 m) is placed relative to its first
// space's first vertex, taken in double precision; a space more than 10 km from that one is no
// part of the same building, and the building is refused rather than computed in 0.5 m steps.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/checks/espacio_situacion.h"

namespace motor {

// From here on a float no longer holds a building's millimetres; no building spreads farther.
inline constexpr double kDistanciaObra = 1e4;  // m

// A point this far from the map's origin on either axis stands in site coordinates.
bool EnCoordenadasDeObra(Punto2Exacto punto);

struct EspacioLejano {
    std::size_t indice = 0;  // into the positions given
    double distancia = 0.0;  // m, from the first
};

// The position farthest from the first one when it lies more than kDistanciaObra from it
// (the first of equals); none otherwise. A distance that is no number is left to the
// outline's own checks.
std::optional<EspacioLejano> EspacioFueraDelEdificio(std::span<const Punto2Exacto> posiciones);

// Where a space stands, and where it would stand without its floor's own AZIMUTH, X and Y (the
// same where the floor gives none, or the space does not stand at the floor's vertex).
struct PosicionEspacio {
    Punto2Exacto situada;
    Punto2Exacto sinPlanta;
};

// Whose floor carried the first space and the farthest apart: the farthest's alone, else the
// first's alone, else both, where without it the two lie within kDistanciaObra.
struct PlantasQueAlejan {
    bool primero = false;
    bool lejano = false;
};
PlantasQueAlejan PlantasQueLosAlejan(const PosicionEspacio& primero, const PosicionEspacio& lejano);

// A floor that placed a space of the message by its own keys: the floor, the space and the
// values as given ("AZIMUTH = 23, X = 5").
struct PlantaQueSitua {
    std::string planta;
    std::string espacio;
    std::string valores;
};

// A floor's AZIMUTH, X and Y as the message gives them: those given, in that order.
std::string ValoresDePlanta(double azimut, double x, double y);

// The fatal message naming the first space and the farthest one, with their distance measured
// from the first, and the floors that placed them there.
std::string MensajeEspaciosLejanos(const std::string& primero, const std::string& lejano,
                                   double distancia, std::span<const PlantaQueSitua> plantas = {});

// The point, in the frame the outlines are written in, that an element drawn on its own
// POLYGON with neither LOCATION nor X, Y is turned about: the frame's origin, as at the map's
// origin; for outlines written in site coordinates, the building's first space's first vertex
// as written (`primerVertice`), so that the element turns as its twin at the origin instead of
// landing twice the site's distance away.
Punto2Exacto CentroGiroPoligonoPropio(Punto2Exacto primerVertice);

}  // namespace motor
