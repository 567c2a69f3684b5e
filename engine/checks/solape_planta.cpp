/*
 * Measures what two plan outlines share by walking their borders, without building the
 * intersection polygon. SolapePlanta brings both outlines to one origin and one sense, BordeDentro
 * cuts each side where the other outline meets it, and Situar decides which pieces bound the
 * common part. The cross products of those pieces add up to twice the area. AreaPlanta and
 * Perimetro work on a single outline and skip that preparation.
 */
#include "engine/checks/solape_planta.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace motor {

namespace {

// Below this (m) a point lies on a side, and two sides run along one line.
constexpr double kSobreLado = 1e-7;

struct P {
    double x;
    double y;
};

P Menos(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
double Cruz(P a, P b) {
    return a.x * b.y - a.y * b.x;
}
double Punto(P a, P b) {
    return a.x * b.x + a.y * b.y;
}

// The outline from `origen`, counter-clockwise, without repeated vertices.
std::vector<P> Preparado(std::span<const Punto2Exacto> contorno, Punto2Exacto origen) {
    std::vector<P> c;
    c.reserve(contorno.size());
    for (const Punto2Exacto& v : contorno) {
        const P p{v.x - origen.x, v.y - origen.y};
        if (c.empty() || std::hypot(p.x - c.back().x, p.y - c.back().y) > kSobreLado) {
            c.push_back(p);
        }
    }
    while (c.size() > 1 &&
           std::hypot(c.front().x - c.back().x, c.front().y - c.back().y) <= kSobreLado) {
        c.pop_back();
    }
    double doble = 0.0;
    double perimetro = 0.0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        doble += Cruz(c[j], c[i]);
        perimetro += std::hypot(c[i].x - c[j].x, c[i].y - c[j].y);
    }
    // No wider than a point on a side: a turned straight line keeps a rounding's area.
    if (c.size() < 3 || std::fabs(doble) <= kSobreLado * perimetro) {
        return {};
    }
    // Both outlines must run the same way: only then does a shared side with equal direction mean
    // that the two interiors lie on the same side of it.
    if (doble < 0.0) {
        std::reverse(c.begin(), c.end());
    }
    return c;
}

enum class Lugar { kDentro, kFuera, kLadoMismoSentido, kLadoContrario };

// Where m, a point of a side running along d, lies against the outline c.
Lugar Situar(const std::vector<P>& c, P m, P d) {
    const double ld = std::hypot(d.x, d.y);
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const P e = Menos(c[i], c[j]);
        const double le = std::hypot(e.x, e.y);
        const P r = Menos(m, c[j]);
        const double t = Punto(r, e) / (le * le);
        // Three conditions put m on this side: its distance from the line is within the tolerance,
        // its projection falls between the ends, and d is parallel to the side. Without the last,
        // a piece that merely crosses the side at m would be taken as running along it.
        if (std::fabs(Cruz(e, r)) / le <= kSobreLado && t >= 0.0 && t <= 1.0 &&
            std::fabs(Cruz(e, d)) / (le * ld) <= kSobreLado) {
            return Punto(e, d) > 0.0 ? Lugar::kLadoMismoSentido : Lugar::kLadoContrario;
        }
    }
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        // Even-odd count of the sides crossed by a ray from m towards +x. Testing one end with >
        // and the other alike makes a vertex on the ray count once, and skips horizontal sides, so
        // the division has a nonzero divisor.
        if ((c[i].y > m.y) != (c[j].y > m.y) &&
            m.x < (c[j].x - c[i].x) * (m.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
            dentro = !dentro;
        }
    }
    return dentro ? Lugar::kDentro : Lugar::kFuera;
}

// Twice the area swept from the origin by the parts of a's sides that bound the intersection
// (those inside b, and those along a side of b running the same way when `comunes`, so that a
// side both outlines share is counted once), and their length.
Solape BordeDentro(const std::vector<P>& a, const std::vector<P>& b, bool comunes) {
    Solape suma;
    std::vector<double> cortes;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        const P p = a[j];
        const P d = Menos(a[i], p);
        const double ld = std::hypot(d.x, d.y);
        cortes.assign({0.0, 1.0});
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            const P e = Menos(b[k], b[l]);
            const double le = std::hypot(e.x, e.y);
            const P r = Menos(b[l], p);
            const double den = Cruz(d, e);
            if (std::fabs(den) > kSobreLado * ld * le) {
                // Solves p + t*d = b[l] + u*e. The slack on u is a length divided by le, so a cut
                // at a corner of b is not lost to rounding.
                const double t = Cruz(r, e) / den;
                const double u = Cruz(r, d) / den;
                if (t > 0.0 && t < 1.0 && u >= -kSobreLado / le && u <= 1.0 + kSobreLado / le) {
                    cortes.push_back(t);
                }
            } else if (std::fabs(Cruz(d, r)) / ld <= kSobreLado) {
                // Sides on one line have no single crossing; the ends of b's side that fall within
                // a's side are the cuts instead.
                for (const P q : {b[l], b[k]}) {
                    const double t = Punto(Menos(q, p), d) / (ld * ld);
                    if (t > 0.0 && t < 1.0) {
                        cortes.push_back(t);
                    }
                }
            }
        }
        std::sort(cortes.begin(), cortes.end());
        for (std::size_t k = 1; k < cortes.size(); ++k) {
            const double t0 = cortes[k - 1];
            const double t1 = cortes[k];
            if ((t1 - t0) * ld <= kSobreLado) {
                continue;
            }
            // Between neighbouring cuts the piece does not change place relative to b, so its
            // midpoint speaks for all of it.
            const double tm = (t0 + t1) / 2.0;
            const Lugar lugar = Situar(b, {p.x + d.x * tm, p.y + d.y * tm}, d);
            if (lugar == Lugar::kDentro || (comunes && lugar == Lugar::kLadoMismoSentido)) {
                suma.area +=
                    Cruz({p.x + d.x * t0, p.y + d.y * t0}, {p.x + d.x * t1, p.y + d.y * t1});
                suma.perimetro += (t1 - t0) * ld;
            }
        }
    }
    return suma;
}

}  // namespace

Solape SolapePlanta(std::span<const Punto2Exacto> a, std::span<const Punto2Exacto> b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    const std::vector<P> pa = Preparado(a, a.front());
    const std::vector<P> pb = Preparado(b, a.front());
    if (pa.empty() || pb.empty()) {
        return {};
    }
    // Shared sides are taken from a only. For unit squares, b shifted 0.5 along x, a's pieces give
    // 1.5 and b's left side gives -0.5, so the area is (1.5 - 0.5) / 2 = 0.5 and the perimeter 2 +
    // 1 = 3.
    const Solape deA = BordeDentro(pa, pb, true);
    const Solape deB = BordeDentro(pb, pa, false);
    const double area = (deA.area + deB.area) / 2.0;
    if (area <= 0.0) {
        return {};
    }
    return {area, deA.perimetro + deB.perimetro};
}

double AreaComun(std::span<const Punto2Exacto> a, std::span<const Punto2Exacto> b) {
    return SolapePlanta(a, b).area;
}

double AreaPlanta(std::span<const Punto2Exacto> contorno) {
    if (contorno.empty()) {
        return 0.0;
    }
    const Punto2Exacto o = contorno.front();
    double doble = 0.0;
    for (std::size_t i = 0, j = contorno.size() - 1; i < contorno.size(); j = i++) {
        doble += (contorno[j].x - o.x) * (contorno[i].y - o.y) -
                 (contorno[i].x - o.x) * (contorno[j].y - o.y);
    }
    return std::fabs(doble) / 2.0;
}

double Perimetro(std::span<const Punto2Exacto> contorno) {
    double l = 0.0;
    // For an empty outline the start value of j wraps round, but the loop body does not run and
    // the result is 0.
    for (std::size_t i = 0, j = contorno.size() - 1; i < contorno.size(); j = i++) {
        l += std::hypot(contorno[i].x - contorno[j].x, contorno[i].y - contorno[j].y);
    }
    return l;
}

}  // namespace motor
