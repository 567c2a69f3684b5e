/*
 * Computes what the checks need from a window or door: glazed and frame areas, combined U, limit
 * verdicts, corner points and whether the opening fits its wall's outline. The area fractions from
 * CalcularAreasHueco are the weights TransmitanciaHueco expects and the share
 * EsPuertaOpacaPorMarco tests. HuecoDentroDeContorno shrinks the opening by the allowance, then
 * needs both helpers: its corners must lie in the outline and no outline edge may run through it.
 * The functions keep no state between calls.
 */
#include "engine/checks/hueco.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error_fatal.h"

namespace motor {

namespace {

struct Caja {
    double x0, y0, x1, y1;
};

// Even-odd rule; a point on the outline counts as inside.
bool PuntoEnContorno(std::span<const Punto2> c, double px, double py) {
    bool dentro = false;
    // j trails i and starts at the last vertex, so the closing edge is tested too. The outline
    // must not be empty, or c.size() - 1 would wrap; the caller refuses fewer than 3 points.
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const double xi = c[i].x;
        const double yi = c[i].y;
        const double xj = c[j].x;
        const double yj = c[j].y;
        // The cross product is the point's distance from the edge line times the edge's length.
        // Scaling the tolerance by the edge's extent therefore keeps it near 1e-9 m for short and
        // long edges alike.
        const double cruz = (xj - xi) * (py - yi) - (yj - yi) * (px - xi);
        const bool enTramo = std::fabs(cruz) <= 1e-9 * (std::fabs(xj - xi) + std::fabs(yj - yi)) &&
                             px >= std::min(xi, xj) && px <= std::max(xi, xj) &&
                             py >= std::min(yi, yj) && py <= std::max(yi, yj);
        if (enTramo) {
            return true;
        }
        // The one-sided comparison counts a vertex shared by two edges once, and it rules out
        // level edges, so yj - yi is never 0 in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
            dentro = !dentro;
        }
    }
    return dentro;
}

// True when the segment a-b passes through the open inside of the box.
bool TramoCruzaCaja(const Punto2& a, const Punto2& b, const Caja& k) {
    if (!(k.x0 < k.x1 && k.y0 < k.y1)) {
        return false;  // a box without inside
    }
    // t0 and t1 bound the part of the segment still inside the sides tried so far. For a box 0..2
    // by 0..1 and a segment from (-1, 0.5) to (3, 0.5), the left side raises t0 to 0.25 and the
    // right one lowers t1 to 0.75; the middle (1, 0.5) is inside, so it crosses.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const auto recortar = [&](double p, double q) {
        // A segment parallel to this side has no crossing to compute: it lies on the inner side
        // for its whole length or misses the box.
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double r = q / p;
        if (p < 0.0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        return t0 <= t1;
    };
    if (!recortar(-dx, a.x - k.x0) || !recortar(dx, k.x1 - a.x) || !recortar(-dy, a.y - k.y0) ||
        !recortar(dy, k.y1 - a.y)) {
        return false;
    }
    // The clipped part is a chord of the box: it runs through the inside unless it lies on an
    // edge, and then its middle lies on that edge too.
    const double t = 0.5 * (t0 + t1);
    const double mx = a.x + t * dx;
    const double my = a.y + t * dy;
    return mx > k.x0 && mx < k.x1 && my > k.y0 && my < k.y1;
}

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
        // Each side is clamped before multiplying, because two negative sides would give a
        // positive area: 0.2 × 0.2 m with a 0.15 m frame would yield 0.01 m2 of glass. For 1.2 ×
        // 1.5 m with a 0.1 m frame, the glass is 1.0 × 1.3 = 1.3 m2 and the frame 0.5 m2.
        a.acristalada =
            std::max(ancho - 2.0F * anchoMarco, 0.0F) * std::max(alto - 2.0F * anchoMarco, 0.0F);
        a.marco = a.total - a.acristalada;
        a.perimetroMarco = 2.0F * ancho + 2.0F * alto;
    }
    // Guards the divisions; an opening without area keeps both fractions at 0.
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

// The comparison uses the unrounded values, so 2.704 against 2.70 does not pass although both
// print as 2.70.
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
        // (-uy, ux) is the base direction turned a quarter to the left. The distance u up the
        // slope splits into a level part, u × cos, along it and a rise, u × sin: an upright wall
        // puts practically all of it into Z, a level one none.
        esquinas[i] =
            Point3(base.ox + d * ux - u * uy * c, base.oy + d * uy + u * ux * c, base.z0 + u * s);
    }
    return esquinas;
}

bool HuecoDentroDeContorno(std::span<const Punto2> contorno, float x, float y, float ancho,
                           float alto, float holgura) {
    const auto finito = [](double v) { return std::isfinite(v); };
    if (contorno.size() < 3 || !finito(x) || !finito(y) || !finito(ancho) || !finito(alto)) {
        return false;
    }
    for (const Punto2& p : contorno) {
        if (!finito(p.x) || !finito(p.y)) {
            return false;
        }
    }
    // The opening less the allowance; a side shorter than twice the allowance keeps its middle.
    const auto tramo = [holgura](double inicio, double largo, double& a, double& b) {
        a = inicio + holgura;
        b = inicio + largo - holgura;
        if (a > b) {
            a = b = inicio + 0.5 * largo;
        }
    };
    Caja k{};
    tramo(x, ancho, k.x0, k.x1);
    // An opening from x = -0.005, 1 m wide, with the default 0.01 m allowance is tested from 0.005
    // to 0.985, so it still fits an outline starting at 0.
    tramo(y, alto, k.y0, k.y1);
    for (const auto& [px, py] : {std::pair{k.x0, k.y0}, std::pair{k.x1, k.y0},
                                 std::pair{k.x1, k.y1}, std::pair{k.x0, k.y1}}) {
        if (!PuntoEnContorno(contorno, px, py)) {
            return false;
        }
    }
    // Corners alone do not settle it for an outline with a notch, which can reach into the opening
    // between them. A box collapsed to a line or a point has no inside, so there the corners
    // decide.
    for (std::size_t i = 0, j = contorno.size() - 1; i < contorno.size(); j = i++) {
        if (TramoCruzaCaja(contorno[j], contorno[i], k)) {
            return false;
        }
    }
    return true;
}

}  // namespace motor
