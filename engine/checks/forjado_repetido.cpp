#include "engine/checks/forjado_repetido.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/poliarea.h"

namespace motor {

namespace {

// How far apart two outlines may lie and still be one place (m): a drawing's rounding.
constexpr double kHolgura = 0.01;

struct P2 {
    double x;
    double y;
};

struct Losa {
    std::vector<Point3> nodos;  // face 1's first contour
    double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
};

Losa LosaDe(const Elemento& e) {
    Losa l;
    const PoliArea* cara = e.superficies[Elemento::kCara1].get();
    const PLinea* contorno = cara != nullptr ? cara->DameContorno(0) : nullptr;
    for (int i = 0; contorno != nullptr && i < contorno->NumeroNodos(); ++i) {
        if (const Point3* p = contorno->Nodo(i)) {
            l.nodos.push_back(*p);
        }
    }
    if (!l.nodos.empty()) {
        l.x0 = l.x1 = l.nodos.front().x;
        l.y0 = l.y1 = l.nodos.front().y;
        l.z0 = l.z1 = l.nodos.front().z;
        for (const Point3& p : l.nodos) {
            l.z0 = std::min(l.z0, static_cast<double>(p.z));
            l.z1 = std::max(l.z1, static_cast<double>(p.z));
            l.x0 = std::min(l.x0, static_cast<double>(p.x));
            l.x1 = std::max(l.x1, static_cast<double>(p.x));
            l.y0 = std::min(l.y0, static_cast<double>(p.y));
            l.y1 = std::max(l.y1, static_cast<double>(p.y));
        }
    }
    return l;
}

double Cruz(P2 o, P2 a, P2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double AreaConSigno(const std::vector<P2>& c) {
    double a = 0.0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        a += c[j].x * c[i].y - c[i].x * c[j].y;
    }
    return a / 2.0;
}

bool Dentro(const std::vector<P2>& c, P2 p) {
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
            dentro = !dentro;
        }
    }
    return dentro;
}

// The segments cross at one point inside both (touching or running along is no crossing).
bool SeCruzan(P2 a, P2 b, P2 c, P2 d) {
    constexpr double e = 1e-6;
    const double d1 = Cruz(c, d, a);
    const double d2 = Cruz(c, d, b);
    const double d3 = Cruz(a, b, c);
    const double d4 = Cruz(a, b, d);
    return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) &&
           ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

// A point just inside the outline beside the middle of each side long enough to hold one.
std::vector<P2> PuntosJuntoALosLados(const std::vector<P2>& c) {
    std::vector<P2> puntos;
    const double sentido = AreaConSigno(c) > 0.0 ? 1.0 : -1.0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const double dx = c[i].x - c[j].x;
        const double dy = c[i].y - c[j].y;
        const double l = std::hypot(dx, dy);
        if (l > 2.0 * kHolgura) {
            puntos.push_back({(c[i].x + c[j].x) / 2.0 - sentido * dy / l * kHolgura,
                              (c[i].y + c[j].y) / 2.0 + sentido * dx / l * kHolgura});
        }
    }
    return puntos;
}

// Their heights meet and their plans (from a's first node, in double precision) share area.
bool MismoSitio(const Losa& a, const Losa& b) {
    if (a.nodos.size() < 3 || b.nodos.size() < 3 || a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 ||
        b.y1 < a.y0) {
        return false;
    }
    const Point3& o = a.nodos.front();
    const auto relativo = [&o](const Point3& p) {
        return std::array<double, 3>{static_cast<double>(p.x) - o.x, static_cast<double>(p.y) - o.y,
                                     static_cast<double>(p.z) - o.z};
    };
    // One above the other they are two slabs; one slab written from its two spaces may still
    // slope a little differently from each (a BOTTOM keeps the plan's y, a TOP does not).
    if (a.z1 + kHolgura < b.z0 || b.z1 + kHolgura < a.z0) {
        return false;
    }
    const auto plano = [&](const Losa& l) {
        std::vector<P2> c;
        for (const Point3& p : l.nodos) {
            const auto r = relativo(p);
            c.push_back({r[0], r[1]});
        }
        return c;
    };
    const std::vector<P2> pa = plano(a);
    const std::vector<P2> pb = plano(b);
    for (std::size_t i = 0, j = pa.size() - 1; i < pa.size(); j = i++) {
        for (std::size_t k = 0, m = pb.size() - 1; k < pb.size(); m = k++) {
            if (SeCruzan(pa[j], pa[i], pb[m], pb[k])) {
                return true;
            }
        }
    }
    const auto alguno = [](const std::vector<P2>& puntos, const std::vector<P2>& contorno) {
        return std::any_of(puntos.begin(), puntos.end(),
                           [&contorno](P2 p) { return Dentro(contorno, p); });
    };
    return alguno(PuntosJuntoALosLados(pa), pb) || alguno(PuntosJuntoALosLados(pb), pa);
}

}  // namespace

std::optional<ForjadoRepetido> BuscarForjadoRepetido(const TablaElementos& elementos) {
    std::map<std::pair<int, int>, std::vector<std::size_t>> porZonas;
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = *elementos[i];
        if (e.tipo != TiposElemento::kMuro1D || e.idCaras.size() < 2 || e.idCaras[0] >= 0 ||
            e.idCaras[1] >= 0 || e.idCaras[0] == e.idCaras[1] || !CercaDelNivel(e)) {
            continue;
        }
        porZonas[std::minmax(e.idCaras[0], e.idCaras[1])].push_back(i);
    }
    std::optional<ForjadoRepetido> primero;
    for (const auto& [zonas, indices] : porZonas) {
        std::vector<Losa> losas;
        losas.reserve(indices.size());
        for (const std::size_t i : indices) {
            losas.push_back(LosaDe(*elementos[i]));
        }
        for (std::size_t a = 0; a < indices.size(); ++a) {
            for (std::size_t b = a + 1; b < indices.size(); ++b) {
                if ((!primero || indices[a] < primero->primero) && MismoSitio(losas[a], losas[b])) {
                    primero = ForjadoRepetido{indices[a], indices[b]};
                }
            }
        }
    }
    return primero;
}

std::string MensajeForjadoRepetido(const Elemento& primero, const Elemento& segundo,
                                   std::span<const std::string> nombres) {
    const auto espacio = [nombres](int id) {
        const auto i = static_cast<std::size_t>(-1 - static_cast<long long>(id));
        return i < nombres.size() ? nombres[i] : std::string("?");
    };
    return "El forjado entre los espacios " + espacio(primero.idCaras[1]) + " y " +
           espacio(primero.idCaras[0]) + " est\xE1 escrito dos veces: " + primero.nombre +
           " en el espacio " + espacio(primero.idCaras[1]) + " y " + segundo.nombre +
           " en el espacio " + espacio(segundo.idCaras[1]) +
           ". Un forjado se escribe desde uno solo de sus espacios";
}

}  // namespace motor
