/*
 * Turns and shifts plan points between frames, in single precision for spans of points and in
 * double for one point. Both forms take the angle from the azimuth if given, otherwise from the
 * difference between two frame directions, and both must keep the same sense of turn for their
 * results to agree.
 */
#include "engine/checks/espacio_situacion.h"

#include <cmath>

namespace motor {

float AnguloDireccion(float dx, float dy) {
    constexpr float kPi = 3.141592654F;
    // Avoids dividing by zero; a direction of no length also lands here and gives 3π/2.
    if (dx == 0.0F) {
        return dy > 0.0F ? 1.5707964F : 4.712389F;
    }
    float angulo = kPi - std::atan(dy / dx);
    if (dx < 0.0F) {
        angulo += kPi;
    }
    return angulo;
}

void TransformarPuntos(Punto2 p0, Punto2 p1, Punto2 q0, Punto2 q1, float azimut, float x, float y,
                       std::span<Point3> puntos) {
    float theta = 0.0F;
    if (AzimutDado(azimut)) {
        theta = azimut * 0.017453292F;
    } else {
        theta =
            AnguloDireccion(p1.x - p0.x, p1.y - p0.y) - AnguloDireccion(q1.x - q0.x, q1.y - q0.y);
    }
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // Each axis is decided alone: a given x replaces p0.x - q0.x even when y is not given.
    const float tx = Dado(x) ? x : p0.x - q0.x;
    const float ty = Dado(y) ? y : p0.y - q0.y;
    for (Point3& p : puntos) {
        // Both old coordinates are kept because p.x is overwritten before p.y is computed. At
        // azimuth 90, (1, 0) goes to (0, -1), which is clockwise.
        const float px = p.x;
        const float py = p.y;
        p.x = c * px + s * py + tx;
        p.y = -s * px + c * py + ty;
    }
}

namespace {

double AnguloDireccionExacto(double dx, double dy) {
    constexpr double kPi = 3.14159265358979323846;
    if (dx == 0.0) {
        return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    }
    double angulo = kPi - std::atan(dy / dx);
    if (dx < 0.0) {
        angulo += kPi;
    }
    return angulo;
}

}  // namespace

Punto2Exacto TransformarPuntoExacto(Punto2Exacto p0, Punto2Exacto p1, Punto2Exacto q0,
                                    Punto2Exacto q1, float azimut, double x, double y,
                                    Punto2Exacto punto) {
    const double theta = AzimutDado(azimut) ? azimut * (3.14159265358979323846 / 180.0)
                                            : AnguloDireccionExacto(p1.x - p0.x, p1.y - p0.y) -
                                                  AnguloDireccionExacto(q1.x - q0.x, q1.y - q0.y);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double tx = x != kNoDado ? x : p0.x - q0.x;
    const double ty = y != kNoDado ? y : p0.y - q0.y;
    return {c * punto.x + s * punto.y + tx, -s * punto.x + c * punto.y + ty};
}

}  // namespace motor
