#include "common/lados_que_se_cortan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Cruz(const VerticePlano& o, const VerticePlano& a, const VerticePlano& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The side of line ab that p lies on: 0 within the holgura of it.
int Lado(const VerticePlano& a, const VerticePlano& b, const VerticePlano& p) {
    const double cruz = Cruz(a, b, p);
    const double tolerancia = kHolguraLados * std::hypot(b.x - a.x, b.y - a.y);
    return cruz > tolerancia ? 1 : cruz < -tolerancia ? -1 : 0;
}

bool SeCruzan(const VerticePlano& a, const VerticePlano& b, const VerticePlano& c,
              const VerticePlano& d) {
    return Lado(a, b, c) * Lado(a, b, d) < 0 && Lado(c, d, a) * Lado(c, d, b) < 0;
}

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
    double xMin;
    double xMax;
    double yMin;
    double yMax;
    std::size_t lado;
};

}  // namespace

std::optional<LadosQueSeCortan> BuscarLadosQueSeCortan(const std::vector<VerticePlano>& vertices) {
    const std::size_t n = vertices.size();
    if (n < 3) {
        return std::nullopt;
    }
    // Relative to the first vertex: site coordinates (northings near 4.5e6 m) keep their
    // precision.
    std::vector<VerticePlano> v;
    v.reserve(n);
    for (const VerticePlano& p : vertices) {
        v.push_back({p.x - vertices[0].x, p.y - vertices[0].y});
    }
    const auto Fin = [&](std::size_t lado) { return v[lado + 1 == n ? 0 : lado + 1]; };

    std::vector<Caja> cajas;
    cajas.reserve(n);
    for (std::size_t lado = 0; lado < n; ++lado) {
        const VerticePlano& a = v[lado];
        const VerticePlano b = Fin(lado);
        cajas.push_back({std::min(a.x, b.x) - kHolguraLados, std::max(a.x, b.x) + kHolguraLados,
                         std::min(a.y, b.y) - kHolguraLados, std::max(a.y, b.y) + kHolguraLados,
                         lado});
    }
    std::sort(cajas.begin(), cajas.end(),
              [](const Caja& p, const Caja& q) { return p.xMin < q.xMin; });

    std::optional<LadosQueSeCortan> primera;
    const auto Antes = [&primera](std::size_t i, std::size_t j) {
        return !primera || i < primera->primero || (i == primera->primero && j < primera->segundo);
    };
    for (std::size_t p = 0; p < n; ++p) {
        const Caja& cp = cajas[p];
        for (std::size_t q = p + 1; q < n && cajas[q].xMin <= cp.xMax; ++q) {
            const Caja& cq = cajas[q];
            if (cq.yMin > cp.yMax || cq.yMax < cp.yMin) {
                continue;
            }
            const std::size_t i = std::min(cp.lado, cq.lado);
            const std::size_t j = std::max(cp.lado, cq.lado);
            if (!Antes(i, j)) {
                continue;
            }
            const bool contiguos = j == i + 1 || (i == 0 && j == n - 1);
            const VerticePlano& a = v[i];
            const VerticePlano& c = v[j];
            if ((!contiguos && SeCruzan(a, Fin(i), c, Fin(j))) ||
                Superpuestos(a, Fin(i), c, Fin(j))) {
                primera = LadosQueSeCortan{i, j};
            }
        }
    }
    return primera;
}
