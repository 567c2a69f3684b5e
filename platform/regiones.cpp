#include "platform/regiones.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plataforma {
namespace {

// Products of grid differences need 65 bits.
__extension__ typedef __int128 Entero128;

Entero128 Cruz(const PuntoRejilla& o, const PuntoRejilla& a, const PuntoRejilla& b) {
    const Entero128 ax = static_cast<Entero128>(a.x) - o.x;
    const Entero128 ay = static_cast<Entero128>(a.y) - o.y;
    const Entero128 bx = static_cast<Entero128>(b.x) - o.x;
    const Entero128 by = static_cast<Entero128>(b.y) - o.y;
    return ax * by - ay * bx;
}

// Twice the signed area, positive counter-clockwise.
Entero128 DobleArea(const std::vector<PuntoRejilla>& puntos) {
    Entero128 suma = 0;
    for (std::size_t i = 0, n = puntos.size(); i < n; ++i) {
        const PuntoRejilla& p = puntos[i];
        const PuntoRejilla& q = puntos[(i + 1) % n];
        suma += static_cast<Entero128>(p.x) * q.y - static_cast<Entero128>(q.x) * p.y;
    }
    return suma;
}

// A point equal to its predecessor, or on the line through its neighbours, adds nothing to the
// outline; dropping one can make its neighbour such a point, so the pass repeats.
// Each pass walks the points in order, judging each against the last point kept and the next
// one (the first kept after the last), as erasing them one by one in place would, but copies
// what it keeps once: an outline of thousands of points on the grid's lines is not shifted once
// per point dropped.
void QuitarPuntosSobrantes(std::vector<PuntoRejilla>& puntos) {
    bool quitado = true;
    std::vector<PuntoRejilla> quedan;
    while (quitado && puntos.size() >= 3) {
        quitado = false;
        quedan.clear();
        const std::size_t m = puntos.size();
        std::size_t j = 0;
        for (; j < m && quedan.size() + (m - j) >= 3; ++j) {
            const PuntoRejilla& anterior = quedan.empty() ? puntos[m - 1] : quedan.back();
            const PuntoRejilla& siguiente = j + 1 < m ? puntos[j + 1] : quedan.front();
            if (Cruz(anterior, puntos[j], siguiente) == 0) {
                quitado = true;
            } else {
                quedan.push_back(puntos[j]);
            }
        }
        quedan.insert(quedan.end(), puntos.begin() + static_cast<std::ptrdiff_t>(j), puntos.end());
        puntos.swap(quedan);
    }
}

constexpr double kKilometro = 1000.0;
constexpr std::int64_t kMilesimasPorKilometro = 1000000;
// Far beyond any map: keeps the products of grid differences within the clipper's range.
constexpr double kCoordenadaMaxima = 1e12;

std::int64_t EnRejilla(double valor) {
    if (!std::isfinite(valor)) {
        return 0;
    }
    valor = std::clamp(valor, -kCoordenadaMaxima, kCoordenadaMaxima);
    const double kilometros = std::trunc(valor / kKilometro);
    const auto resto = static_cast<float>(valor - kilometros * kKilometro);
    return static_cast<std::int64_t>(kilometros) * kMilesimasPorKilometro +
           static_cast<std::int64_t>(resto * 1000.0F);
}

ClipperLib::Path ACamino(const std::vector<PuntoRejilla>& puntos) {
    ClipperLib::Path camino;
    camino.reserve(puntos.size());
    for (const PuntoRejilla& p : puntos) {
        camino.emplace_back(p.x, p.y);
    }
    return camino;
}

void AnadirRegion(ClipperLib::Clipper& clipper, const RegionPlano& region,
                  ClipperLib::PolyType papel) {
    for (const ContornoRegion& contorno : region.Contornos()) {
        clipper.AddPath(ACamino(contorno.puntos), papel, true);
    }
}

}  // namespace

PuntoRejilla PuntoEnRejilla(double x, double y) {
    return {EnRejilla(x), EnRejilla(y)};
}

double CoordenadaDeRejilla(std::int64_t valor) {
    const std::int64_t kilometros = valor / kMilesimasPorKilometro;
    const auto resto = static_cast<float>(valor - kilometros * kMilesimasPorKilometro);
    return static_cast<double>(kilometros) * kKilometro + static_cast<double>(resto * 0.001F);
}

double AreaDeContorno(const std::vector<PuntoRejilla>& puntos) {
    const Entero128 doble = DobleArea(puntos);
    return static_cast<double>(doble < 0 ? -doble : doble) / 2.0;
}

bool RegionPlano::AnadirContorno(std::vector<PuntoRejilla> puntos, bool hueco) {
    QuitarPuntosSobrantes(puntos);
    if (puntos.size() < 3) {
        return false;
    }
    const Entero128 area = DobleArea(puntos);
    if (area == 0) {
        return false;
    }
    if ((area > 0) == hueco) {
        std::reverse(puntos.begin(), puntos.end());
    }
    contornos_.push_back({std::move(puntos), hueco});
    return true;
}

double RegionPlano::Area() const {
    double area = 0.0;
    for (const ContornoRegion& contorno : contornos_) {
        area += static_cast<double>(DobleArea(contorno.puntos)) / 2.0;
    }
    return area;
}

ResultadoRegion OperarRegiones(const RegionPlano& primera, const RegionPlano& segunda,
                               int operacion) {
    ClipperLib::ClipType tipo = ClipperLib::ctUnion;
    switch (operacion) {
        case kUnionRegiones:
            tipo = ClipperLib::ctUnion;
            break;
        case kInterseccionRegiones:
            tipo = ClipperLib::ctIntersection;
            break;
        case kDiferenciaRegiones:
            tipo = ClipperLib::ctDifference;
            break;
        case kXorRegiones:
            tipo = ClipperLib::ctXor;
            break;
        default:
            return {1, nullptr};
    }

    if (primera.Vacia() && segunda.Vacia()) {
        return {0, nullptr};  // the library refuses to work on nothing at all
    }
    ClipperLib::PolyTree arbol;
    try {
        ClipperLib::Clipper clipper;
        AnadirRegion(clipper, primera, ClipperLib::ptSubject);
        AnadirRegion(clipper, segunda, ClipperLib::ptClip);
        // Orientation carries the meaning (holes run against their outer boundary), so the
        // non-zero rule reads each region as it was built.
        if (!clipper.Execute(tipo, arbol, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
            return {2, nullptr};
        }
    } catch (const ClipperLib::clipperException&) {
        return {2, nullptr};
    }

    auto region = std::make_unique<RegionPlano>();
    for (const ClipperLib::PolyNode* nodo = arbol.GetFirst(); nodo != nullptr;
         nodo = nodo->GetNext()) {
        std::vector<PuntoRejilla> puntos;
        puntos.reserve(nodo->Contour.size());
        for (const ClipperLib::IntPoint& p : nodo->Contour) {
            puntos.push_back({static_cast<std::int64_t>(p.X), static_cast<std::int64_t>(p.Y)});
        }
        region->AnadirContorno(std::move(puntos), nodo->IsHole());
    }
    if (region->Vacia()) {
        return {0, nullptr};
    }
    return {0, std::move(region)};
}

}  // namespace plataforma
