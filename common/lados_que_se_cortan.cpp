#include "common/lados_que_se_cortan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

double Cruz(const VerticePlano& o, const VerticePlano& a, const VerticePlano& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double DistanciaAlLado(const VerticePlano& p, const VerticePlano& a, const VerticePlano& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double largo2 = dx * dx + dy * dy;
    const double t =
        largo2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Zero for sides whose insides cross; else the least distance from an end of one to the other.
double DistanciaEntreLados(const VerticePlano& a, const VerticePlano& b, const VerticePlano& c,
                           const VerticePlano& d) {
    const double c1 = Cruz(a, b, c);
    const double c2 = Cruz(a, b, d);
    const double c3 = Cruz(c, d, a);
    const double c4 = Cruz(c, d, b);
    if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0))) {
        return 0.0;
    }
    return std::min({DistanciaAlLado(a, c, d), DistanciaAlLado(b, c, d), DistanciaAlLado(c, a, b),
                     DistanciaAlLado(d, a, b)});
}

// The shorter side's ends on the longer one's line, sharing more than the holgura of it.
bool Superpuestos(VerticePlano a, VerticePlano b, VerticePlano c, VerticePlano d) {
    if (std::hypot(d.x - c.x, d.y - c.y) > std::hypot(b.x - a.x, b.y - a.y)) {
        std::swap(a, c);
        std::swap(b, d);
    }
    const double largo = std::hypot(b.x - a.x, b.y - a.y);
    if (largo <= kHolguraLados) {
        return false;
    }
    const double ux = (b.x - a.x) / largo;
    const double uy = (b.y - a.y) / largo;
    const auto Lejos = [&](const VerticePlano& p) {
        return std::fabs(ux * (p.y - a.y) - uy * (p.x - a.x)) > kHolguraLados;
    };
    if (Lejos(c) || Lejos(d)) {
        return false;
    }
    const double tc = ux * (c.x - a.x) + uy * (c.y - a.y);
    const double td = ux * (d.x - a.x) + uy * (d.y - a.y);
    return std::min(largo, std::max(tc, td)) - std::max(0.0, std::min(tc, td)) > kHolguraLados;
}

struct Caja {
    double largo = 0.0;  // of the longest side in it
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();

    void Anadir(const Caja& otra) {
        largo = std::max(largo, otra.largo);
        xMin = std::min(xMin, otra.xMin);
        xMax = std::max(xMax, otra.xMax);
        yMin = std::min(yMin, otra.yMin);
        yMax = std::max(yMax, otra.yMax);
    }
};

// Whether side ab passes within the holgura of the box (a square margin: never less).
bool PasaCerca(const VerticePlano& a, const VerticePlano& b, const Caja& caja) {
    const double xMin = caja.xMin - kHolguraLados;
    const double xMax = caja.xMax + kHolguraLados;
    const double yMin = caja.yMin - kHolguraLados;
    const double yMax = caja.yMax + kHolguraLados;
    if (std::max(a.x, b.x) < xMin || std::min(a.x, b.x) > xMax || std::max(a.y, b.y) < yMin ||
        std::min(a.y, b.y) > yMax) {
        return false;
    }
    // The part of the side within the box's x and y slabs.
    double desde = 0.0;
    double hasta = 1.0;
    const auto Recortar = [&](double p0, double dp, double lo, double hi) {
        if (dp == 0.0) {
            return p0 >= lo && p0 <= hi;
        }
        double t0 = (lo - p0) / dp;
        double t1 = (hi - p0) / dp;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        desde = std::max(desde, t0);
        hasta = std::min(hasta, t1);
        return desde <= hasta;
    };
    return Recortar(a.x, b.x - a.x, xMin, xMax) && Recortar(a.y, b.y - a.y, yMin, yMax);
}

// Relative to the first vertex: site coordinates (northings near 4.5e6 m) keep their precision.
// The tolerance of a cross product: the rounding of the outline's extent squared.
double Relativos(const std::vector<VerticePlano>& vertices, std::vector<VerticePlano>& v) {
    v.clear();
    if (vertices.empty()) {
        return 0.0;
    }
    v.reserve(vertices.size());
    double extension = 0.0;
    for (const VerticePlano& p : vertices) {
        v.push_back({p.x - vertices[0].x, p.y - vertices[0].y});
        extension = std::max({extension, std::abs(v.back().x), std::abs(v.back().y)});
    }
    return 1e-9 * std::max(extension * extension, 1e-12);
}

class Juicio {
  public:
    explicit Juicio(const std::vector<VerticePlano>& vertices) : n_(vertices.size()) {
        Relativos(vertices, v_);
        recorrido_.assign(n_ + 1, 0.0);
        for (std::size_t i = 0; i < n_; ++i) {
            recorrido_[i + 1] = recorrido_[i] + std::hypot(Fin(i).x - v_[i].x, Fin(i).y - v_[i].y);
        }
        // Leaf k of the tree is side k; a node holds the box of its leaves' sides.
        while (hojas_ < n_) {
            hojas_ *= 2;
        }
        cajas_.assign(2 * hojas_, Caja{});
        for (std::size_t i = 0; i < n_; ++i) {
            cajas_[hojas_ + i] = {Largo(i), std::min(v_[i].x, Fin(i).x),
                                  std::max(v_[i].x, Fin(i).x), std::min(v_[i].y, Fin(i).y),
                                  std::max(v_[i].y, Fin(i).y)};
        }
        for (std::size_t k = hojas_ - 1; k >= 1; --k) {
            cajas_[k] = cajas_[2 * k];
            cajas_[k].Anadir(cajas_[2 * k + 1]);
        }
    }

    std::optional<LadosQueSeCortan> Primera() const {
        for (std::size_t i = 0; i + 1 < n_; ++i) {
            if (auto par = PrimeraCon(i)) {
                return par;
            }
        }
        return std::nullopt;
    }

  private:
    const VerticePlano& Fin(std::size_t lado) const { return v_[lado + 1 == n_ ? 0 : lado + 1]; }

    double Largo(std::size_t lado) const { return recorrido_[lado + 1] - recorrido_[lado]; }

    // Every side j > i of the leaves [desde, hasta) is joined to side i (Unidos), and no pair of
    // them can lie along one another over more than the holgura: one of the two is not longer.
    // Densely written outlines have many such neighbours within the holgura of each side.
    bool SoloUnidos(std::size_t i, std::size_t desde, std::size_t hasta, double largo) const {
        if (std::min(Largo(i), largo) > kHolguraLados) {
            return false;
        }
        const std::size_t primero = std::max(desde, i + 1);
        const std::size_t ultimo = std::min(hasta, n_) - 1;
        return recorrido_[ultimo] - recorrido_[i + 1] <= kHolguraLados ||
               recorrido_[n_] - recorrido_[primero + 1] + recorrido_[i] <= kHolguraLados;
    }

    // The outline between sides i < j, the shorter way round, is no longer than the holgura.
    bool Unidos(std::size_t i, std::size_t j) const {
        const double ida = recorrido_[j] - recorrido_[i + 1];
        const double vuelta = recorrido_[n_] - recorrido_[j + 1] + recorrido_[i];
        return std::min(ida, vuelta) <= kHolguraLados;
    }

    std::optional<ComoSeTocanLados> Juzgar(std::size_t i, std::size_t j) const {
        const VerticePlano& a = v_[i];
        const VerticePlano& c = v_[j];
        if (Unidos(i, j)) {
            if (Superpuestos(a, Fin(i), c, Fin(j))) {
                return ComoSeTocanLados::SeCortan;
            }
            return std::nullopt;
        }
        const double distancia = DistanciaEntreLados(a, Fin(i), c, Fin(j));
        if (distancia <= kLadosQueSeTocan) {
            return ComoSeTocanLados::SeCortan;
        }
        if (distancia <= kHolguraLados) {
            return ComoSeTocanLados::MuyCerca;
        }
        return std::nullopt;
    }

    // The first side after i that side i is judged against. From leaf i up, the right siblings
    // of its ancestors hold the sides after it, nearest first; each is walked from the left,
    // leaving every node whose box side i does not come near.
    std::optional<LadosQueSeCortan> PrimeraCon(std::size_t i) const {
        std::size_t k = hojas_ + i;
        std::size_t desde = i;
        std::size_t ancho = 1;
        for (; k > 1 && desde + ancho < n_; k /= 2, ancho *= 2) {
            if (k % 2 == 0) {
                if (auto par = PrimeraEn(i, {k + 1, desde + ancho, desde + 2 * ancho})) {
                    return par;
                }
            } else {
                desde -= ancho;
            }
        }
        return std::nullopt;
    }

    struct Nodo {
        std::size_t k;
        std::size_t desde;
        std::size_t hasta;  // the leaves [desde, hasta)
    };

    // The first side of the node's leaves, all after i, that side i is judged against.
    std::optional<LadosQueSeCortan> PrimeraEn(std::size_t i, Nodo raiz) const {
        Nodo pila[64];
        std::size_t tope = 0;
        pila[tope++] = raiz;
        while (tope > 0) {
            const Nodo nodo = pila[--tope];
            if (nodo.desde >= n_ || !PasaCerca(v_[i], Fin(i), cajas_[nodo.k]) ||
                SoloUnidos(i, nodo.desde, nodo.hasta, cajas_[nodo.k].largo)) {
                continue;
            }
            if (nodo.hasta - nodo.desde == 1) {
                if (const auto como = Juzgar(i, nodo.desde)) {
                    return LadosQueSeCortan{i, nodo.desde, *como};
                }
                continue;
            }
            const std::size_t medio = (nodo.desde + nodo.hasta) / 2;
            pila[tope++] = {2 * nodo.k + 1, medio, nodo.hasta};
            pila[tope++] = {2 * nodo.k, nodo.desde, medio};
        }
        return std::nullopt;
    }

    std::size_t n_;
    std::vector<VerticePlano> v_;
    // recorrido_[k]: the length of sides 0 .. k - 1.
    std::vector<double> recorrido_;
    std::size_t hojas_ = 1;
    std::vector<Caja> cajas_;
};

}  // namespace

bool VerticesAlineados(const std::vector<VerticePlano>& vertices) {
    std::vector<VerticePlano> v;
    const double tolerancia = Relativos(vertices, v);
    for (std::size_t i = 2; i < v.size(); ++i) {
        if (std::fabs(Cruz(v[0], v[1], v[i])) > tolerancia) {
            return false;
        }
    }
    return true;
}

double SuperficieEncerrada(const std::vector<VerticePlano>& vertices) {
    std::vector<VerticePlano> v;
    const double tolerancia = Relativos(vertices, v);
    double doble = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const VerticePlano& a = v[i];
        const VerticePlano& b = v[(i + 1) % v.size()];
        doble += a.x * b.y - b.x * a.y;
    }
    return std::fabs(doble) <= tolerancia ? 0.0 : std::fabs(doble) / 2.0;
}

std::optional<LadosQueSeCortan> BuscarLadosQueSeCortan(const std::vector<VerticePlano>& vertices) {
    if (vertices.size() < 3) {
        return std::nullopt;
    }
    return Juicio(vertices).Primera();
}
