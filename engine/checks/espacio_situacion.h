#pragma once
// Placement of a space's points in building coordinates: a rotation by an azimuth (or by the
// angle between two frames) and a translation, applied floor by floor up to the building.

#include <memory>
#include <span>
#include <string>

#include "engine/core/geometria3.h"

class PoliArea;

namespace motor {

// An optional real of the input that is absent holds this value.
inline constexpr float kNoDado = -1e10F;
inline bool Dado(float valor) {
    return valor != kNoDado;
}
// An azimuth outside ±1e8 counts as not given.
inline bool AzimutDado(float azimut) {
    return azimut >= -1e8F && azimut <= 1e8F;
}

struct Punto2 {
    float x = 0.0F;
    float y = 0.0F;
};

// A point as the file writes it: a float holds a site's northing (4.47e6 m) only to 0.5 m.
struct Punto2Exacto {
    double x = 0.0;
    double y = 0.0;
};

// Clockwise angle of (dx, dy) measured from the negative x axis, radians (up to 2π more).
float AnguloDireccion(float dx, float dy);

// Rotates every point by the azimuth (degrees, clockwise) or, when it is not given, by the angle
// from the frame q0→q1 to the frame p0→p1; then moves it by (x, y), or by p0 − q0 where x or y
// is not given. z is kept.
void TransformarPuntos(Punto2 p0, Punto2 p1, Punto2 q0, Punto2 q1, float azimut, float x, float y,
                       std::span<Point3> puntos);

// TransformarPuntos for one point in double precision, its x and y given unless kNoDado: where a
// building stands in site coordinates its frames are placed exactly.
Punto2Exacto TransformarPuntoExacto(Punto2Exacto p0, Punto2Exacto p1, Punto2Exacto q0,
                                    Punto2Exacto q1, float azimut, double x, double y,
                                    Punto2Exacto punto);

// A coordinate of the building's local frame as a file gives it on the map. At the origin the
// stored value is written as it is, its sign of zero kept.
inline double CoordenadaEnMapa(float local, double origen) {
    return origen == 0.0 ? static_cast<double>(local) : origen + static_cast<double>(local);
}

// A prepared one-contour polygon with a copy of the points, in reverse order when asked; the
// outline of `elemento`, which a stop on it names (empty: unknown).
std::unique_ptr<PoliArea> PoligonoDePuntos(std::span<const Point3> puntos, bool invertido,
                                           const std::string& elemento = {});

// The floor vertex key of a space's LOCATION ("V1" unless it names one). Answers whether the
// space stands at a vertex of its floor's polygon; valida is false for a "FLOOR-V" without its
// vertex number.
bool ClaveVerticeEspacio(const std::string& localizacion, std::string& clave, bool& valida);

}  // namespace motor
