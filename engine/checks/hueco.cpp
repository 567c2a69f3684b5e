#include "engine/checks/hueco.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error_fatal.h"

namespace motor {

namespace {

std::string Dos(float v, const std::string& nombre) {
    return FormatoFinito("%1.2f", static_cast<double>(v), "el hueco " + nombre);
}

}  // namespace

AreasHueco CalcularAreasHueco(float ancho, float alto, float anchoMarco) {
    AreasHueco a;
    a.total = alto * ancho;
    if (anchoMarco == 0.0F) {
        a.acristalada = a.total;
        a.marco = 0.0F;
        a.perimetroMarco = 0.0F;
    } else {
        a.acristalada =
            std::max(ancho - 2.0F * anchoMarco, 0.0F) * std::max(alto - 2.0F * anchoMarco, 0.0F);
        a.marco = a.total - a.acristalada;
        a.perimetroMarco = 2.0F * ancho + 2.0F * alto;
    }
    if (a.total > 0.0F) {
        a.fraccionAcristalada = a.acristalada / a.total;
        a.fraccionMarco = a.marco / a.total;
    }
    return a;
}

float TransmitanciaMarco(float frameConduct) {
    return std::min(frameConduct, 5.88F);
}

float TransmitanciaHueco(float fraccionMarco, float uMarco, float fraccionAcristalada,
                         float uVidrio) {
    return fraccionMarco * uMarco + uVidrio * fraccionAcristalada;
}

bool EsPuertaOpacaPorMarco(float fraccionMarco) {
    return fraccionMarco > 0.5F;
}

VeredictoHueco VeredictoTransmitanciaHueco(const std::string& nombre, float u, float uLimite) {
    return {u <= uLimite, nombre + ": Uventana = " + Dos(u, nombre) +
                              "W/m2K Ulimite = " + Dos(uLimite, nombre) + "W/m2K"};
}

VeredictoHueco VeredictoPermeabilidad(const std::string& nombre, float permeabilidad,
                                      float limite) {
    return {permeabilidad <= limite, nombre + ": Permeabilidad = " + Dos(permeabilidad, nombre) +
                                         " Permeabilidad_limite = " + Dos(limite, nombre)};
}

std::array<Point3, 4> EsquinasHueco(const BaseMuroHueco& base, float x, float y, float ancho,
                                    float alto) {
    const float l = std::sqrt(base.vx * base.vx + base.vy * base.vy);
    const float ux = l > 0.0F ? base.vx / l : 0.0F;
    const float uy = l > 0.0F ? base.vy / l : 0.0F;
    const float c = std::cos(base.inclinacion);
    const float s = std::sin(base.inclinacion);
    const std::array<std::array<float, 2>, 4> planos = {
        {{x, y}, {x + ancho, y}, {x + ancho, y + alto}, {x, y + alto}}};
    std::array<Point3, 4> esquinas;
    for (std::size_t i = 0; i < 4; ++i) {
        const float d = planos[i][0];
        const float u = planos[i][1];
        if (base.definidoPorPoligono) {
            esquinas[i] = Point3(base.ox + d * ux - u * uy * c, d * uy + (u + base.oy) * ux * c,
                                 base.z0 + (u + base.oy) * s);
        } else {
            esquinas[i] = Point3(base.ox + d * ux - u * uy * c, base.oy + d * uy + u * ux * c,
                                 base.z0 + u * s);
        }
    }
    return esquinas;
}

}  // namespace motor
