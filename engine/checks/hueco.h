#pragma once
// Plain computations of a window or opaque door: its areas from the size and the frame width,
// its U from the frame and glazing shares, the two limit verdicts and where its corners lie in
// the plane of its wall.

#include <array>
#include <span>
#include <string>

#include "engine/checks/espacio_situacion.h"
#include "engine/core/geometria3.h"

namespace motor {

struct AreasHueco {
    float total = 0.0F;  // m2
    float acristalada = 0.0F;
    float marco = 0.0F;
    float perimetroMarco = 0.0F;  // m; 0 without a frame
    float fraccionAcristalada = 0.0F;
    float fraccionMarco = 0.0F;
};

// A frame wider than half the opening leaves no glass: the glazed sides never go below 0. An
// opening without area has both fractions 0.
AreasHueco CalcularAreasHueco(float ancho, float alto, float anchoMarco);

// Frame U as the engine takes it: at most 5.88 W/m2K.
float TransmitanciaMarco(float frameConduct);
// frame fraction × frame U + glazed fraction × glazing U.
float TransmitanciaHueco(float fraccionMarco, float uMarco, float fraccionAcristalada,
                         float uVidrio);
// A frame over half the area makes an opaque door.
bool EsPuertaOpacaPorMarco(float fraccionMarco);

struct VeredictoHueco {
    bool cumple = true;
    std::string mensaje;
};
// "<name>: Uventana = <U>W/m2K Ulimite = <limit>W/m2K", passing when U <= limit.
VeredictoHueco VeredictoTransmitanciaHueco(const std::string& nombre, float u, float uLimite);
// "<name>: Permeabilidad = <p> Permeabilidad_limite = <limit>", passing when p <= limit.
VeredictoHueco VeredictoPermeabilidad(const std::string& nombre, float permeabilidad, float limite);

// The base of the wall that holds the opening, in the space's local coordinates.
struct BaseMuroHueco {
    float ox = 0.0F;  // base origin
    float oy = 0.0F;
    float vx = 1.0F;  // base vector, of length > 0
    float vy = 0.0F;
    float inclinacion = 0.0F;  // tilt, radians
    float z0 = 0.0F;           // base level
};

// Corners (X, Y), (X + width, Y), (X + width, Y + height), (X, Y + height) of the opening, as
// distances along the base and up the slope from the wall's first point, carried into the
// space's local coordinates. A wall with its own polygon gives them before its placement at its
// vertex.
std::array<Point3, 4> EsquinasHueco(const BaseMuroHueco& base, float x, float y, float ancho,
                                    float alto);

// How far an opening may stand past its wall's outline (m): a drawing's rounding, no more.
inline constexpr float kHolguraHueco = 0.01F;

// True when the opening [x, x + width] × [y, y + height] lies inside the closed outline but for
// `holgura` on any side. Both are in the wall's plane, in the frame the opening's X and Y are
// measured in. A value that is not finite lies nowhere.
bool HuecoDentroDeContorno(std::span<const Punto2> contorno, float x, float y, float ancho,
                           float alto, float holgura = kHolguraHueco);

}  // namespace motor
