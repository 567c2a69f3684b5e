/*
 * Judges whether an element lies by its space, and writes the message that refuses it when it does
 * not. ElementoFueraDeSuEspacio runs two tests in order: the distance limit, then, for a TOP or
 * BOTTOM element only, the shared plan area. Bounding boxes come first in both, and the outline
 * geometry decides only what they leave open. Nothing is kept between calls; the caller brings the
 * space's extent along with its outline.
 */
#include "engine/checks/elemento_en_espacio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/checks/marco_edificio.h"
#include "engine/checks/solape_planta.h"
#include "platform/numeros.h"

namespace motor {

namespace {

// A plan sharing less than this (m2, a 1 cm square) shares none.
constexpr double kAreaMinima = 1e-4;

// The gap on an axis is 0 where the boxes overlap on it, so boxes that overlap or touch give
// exactly 0. Gaps of 3 m in x and 4 m in y give 5 m.
double DistanciaExtensiones(const ExtensionPlanta& a, const ExtensionPlanta& b) {
    return std::hypot(std::max({0.0, a.x0 - b.x1, b.x0 - a.x1}),
                      std::max({0.0, a.y0 - b.y1, b.y0 - a.y1}));
}

double Diagonal(const ExtensionPlanta& c) {
    return std::hypot(c.x1 - c.x0, c.y1 - c.y0);
}

std::vector<Punto2Exacto> Planta(std::span<const Point3> puntos) {
    std::vector<Punto2Exacto> planta;
    planta.reserve(puntos.size());
    for (const Point3& p : puntos) {
        planta.push_back({p.x, p.y});
    }
    return planta;
}

// Even-odd count of the edges that a ray from m towards +x crosses. Using > for both ends keeps
// the parity right when the ray passes through a vertex, and keeps horizontal edges away from the
// division. A point on the outline itself may fall either way.
bool Dentro(std::span<const Punto2Exacto> c, Punto2Exacto m) {
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > m.y) != (c[j].y > m.y) &&
            m.x < (c[j].x - c[i].x) * (m.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
            dentro = !dentro;
        }
    }
    return dentro;
}

double Cruz(Punto2Exacto o, Punto2Exacto a, Punto2Exacto b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double DistanciaPuntoSegmento(Punto2Exacto p, Punto2Exacto a, Punto2Exacto b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: from (5, 4) to (0, 0)-(2, 0), t is 2.5, cut
    // to 1, and the distance is 5. A segment of no length is measured from a.
    const double t =
        l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanciaSegmentos(Punto2Exacto a, Punto2Exacto b, Punto2Exacto c, Punto2Exacto d) {
    const double abc = Cruz(a, b, c);
    const double abd = Cruz(a, b, d);
    const double cda = Cruz(c, d, a);
    const double cdb = Cruz(c, d, b);
    // Only a proper crossing, with strict signs on both sides, is answered here. Segments that
    // touch or are collinear go on to the end-point distances, which are enough because segments
    // that do not cross are nearest at an end of one of them.
    if (((abc > 0.0 && abd < 0.0) || (abc < 0.0 && abd > 0.0)) &&
        ((cda > 0.0 && cdb < 0.0) || (cda < 0.0 && cdb > 0.0))) {
        return 0.0;
    }
    return std::min({DistanciaPuntoSegmento(a, c, d), DistanciaPuntoSegmento(b, c, d),
                     DistanciaPuntoSegmento(c, a, b), DistanciaPuntoSegmento(d, a, b)});
}

std::string Pista(const ElementoDeEspacio& elemento) {
    return elemento.desdeVertice
               ? " (un POLYGON propio situado por LOCATION se lee desde el v\xE9rtice de su "
                 "espacio)"
               : "";
}

}  // namespace

// Starts from an inside-out infinite box, so the first point sets all four sides; with no points
// it stays inside out.
ExtensionPlanta ExtensionDe(std::span<const Point3> puntos) {
    ExtensionPlanta e{
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Point3& p : puntos) {
        e.x0 = std::min(e.x0, static_cast<double>(p.x));
        e.y0 = std::min(e.y0, static_cast<double>(p.y));
        e.x1 = std::max(e.x1, static_cast<double>(p.x));
        e.y1 = std::max(e.y1, static_cast<double>(p.y));
    }
    return e;
}

double DistanciaEnPlanta(std::span<const Point3> a, std::span<const Point3> b) {
    if (a.empty() || b.empty()) {
        return 0.0;
    }
    // From a's first point, so that points on the map keep their digits.
    const Point3 origen = a.front();
    const auto relativa = [&origen](std::span<const Point3> puntos) {
        std::vector<Punto2Exacto> r;
        r.reserve(puntos.size());
        for (const Point3& p : puntos) {
            r.push_back({static_cast<double>(p.x) - origen.x, static_cast<double>(p.y) - origen.y});
        }
        return r;
    };
    const std::vector<Punto2Exacto> pa = relativa(a);
    const std::vector<Punto2Exacto> pb = relativa(b);
    // When no edges cross, either one outline holds the other whole or they are apart, so one
    // vertex of each settles it. The edge distances alone would give a positive value for a nested
    // outline.
    if (Dentro(pb, pa.front()) || Dentro(pa, pb.front())) {
        return 0.0;
    }
    double d = std::numeric_limits<double>::infinity();
    // j trails i, starting at the last vertex, so the closing edge is measured too.
    for (std::size_t i = 0, j = pa.size() - 1; i < pa.size(); j = i++) {
        for (std::size_t k = 0, l = pb.size() - 1; k < pb.size(); l = k++) {
            d = std::min(d, DistanciaSegmentos(pa[j], pa[i], pb[l], pb[k]));
        }
    }
    return d;
}

std::optional<std::string> ElementoFueraDeSuEspacio(const ElementoDeEspacio& elemento,
                                                    const std::string& espacio,
                                                    std::span<const Point3> contornoEspacio,
                                                    const ExtensionPlanta& cs) {
    if (elemento.puntos.empty() || contornoEspacio.empty()) {
        return std::nullopt;
    }
    const ExtensionPlanta ce = ExtensionDe(elemento.puntos);
    // The boxes bound the distance from both sides: the exact one only where they leave it open.
    if (DistanciaExtensiones(ce, cs) + Diagonal(ce) + Diagonal(cs) > kDistanciaObra) {
        // The box gap plus both diagonals is never less than the true distance, so a sum within
        // the limit needs no exact measure: a gap of 2000 m and two diagonals of 14 m give 2028 m.
        // The 10 km in the message is plain text and must follow kDistanciaObra.
        const double d = DistanciaEnPlanta(elemento.puntos, contornoEspacio);
        if (d > kDistanciaObra) {
            return "El cerramiento " + elemento.nombre + " est\xE1 a " +
                   plataforma::FormatoC("%.3f", d / 1000.0) + " km de su espacio " + espacio +
                   ": ning\xFAn cerramiento dista m\xE1s de 10 km de su espacio" + Pista(elemento);
        }
    }
    if (!elemento.techoOSuelo) {
        return std::nullopt;
    }
    const std::vector<Punto2Exacto> planta = Planta(elemento.puntos);
    // An upright element has no plan to share.
    if (!(AreaPlanta(planta) > kAreaMinima)) {
        // Written as a negation, the test also brings a NaN area here.
        return std::nullopt;
    }
    const bool solapan = DistanciaExtensiones(ce, cs) == 0.0 &&
                         AreaComun(planta, Planta(contornoEspacio)) > kAreaMinima;
    if (solapan) {
        return std::nullopt;
    }
    // Outlines that only touch along a side share no area, so they are refused too, at a distance
    // of 0.000 m.
    return "El cerramiento " + elemento.nombre +
           " no comparte superficie en planta con su espacio " + espacio + ": est\xE1 a " +
           plataforma::FormatoC("%.3f", DistanciaEnPlanta(elemento.puntos, contornoEspacio)) +
           " m de \xE9l" + Pista(elemento);
}

}  // namespace motor
