#include "engine/checks/forjado_repetido.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/checks/solape_planta.h"
#include "engine/core/poliarea.h"
#include "platform/numeros.h"

namespace motor {

namespace {

// How far apart two outlines may lie and still be one place (m): a drawing's rounding.
constexpr double kHolgura = 0.01;
// How far above a space's ceiling the next space's floor may stand on the same slab (m): storeys
// are written with the space's height under the floor-to-floor height, the slab between.
constexpr double kCanto = 0.5;
// Height of the index's layers (m).
constexpr double kCapa = 1.0;

enum class Lado { kDesconocido, kTecho, kSuelo };

struct Losa {
    std::size_t indice = 0;  // in the element table
    int propio = 0;          // the space it is written in
    int otro = 0;            // what lies beyond it: a space, or an outside surface
    bool entreDos = false;   // an interior wall between two spaces
    Lado lado = Lado::kDesconocido;
    std::vector<Punto2Exacto> planta;  // face 1's first contour
    double area = 0.0;                 // of the plan (m2)
    double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
    int nivel = 0;  // of the index: its plan spans at most 2 x 2 cells of that level
};

bool EsLosa(const Elemento& e) {
    return (e.tipo == TiposElemento::kMuro1D || e.tipo == TiposElemento::kUnderground) &&
           e.idCaras.size() >= 2 && e.idCaras[1] < 0 && CercaDelNivel(e);
}

std::optional<Losa> LosaDe(const Elemento& e, std::size_t indice,
                           std::span<const AlturaEspacio> espacios) {
    const PoliArea* cara = e.superficies[Elemento::kCara1].get();
    const PLinea* contorno = cara != nullptr ? cara->DameContorno(0) : nullptr;
    if (contorno == nullptr) {
        return std::nullopt;
    }
    Losa l;
    l.indice = indice;
    l.propio = e.idCaras[1];
    l.otro = e.idCaras[0];
    l.entreDos =
        e.tipo == TiposElemento::kMuro1D && e.idCaras[0] < 0 && e.idCaras[0] != e.idCaras[1];
    for (int i = 0; i < contorno->NumeroNodos(); ++i) {
        const Point3* p = contorno->Nodo(i);
        if (p == nullptr) {
            continue;
        }
        const double x = p->x;
        const double y = p->y;
        const double z = p->z;
        const bool primero = l.planta.empty();
        l.planta.push_back({x, y});
        l.x0 = primero ? x : std::min(l.x0, x);
        l.x1 = primero ? x : std::max(l.x1, x);
        l.y0 = primero ? y : std::min(l.y0, y);
        l.y1 = primero ? y : std::max(l.y1, y);
        l.z0 = primero ? z : std::min(l.z0, z);
        l.z1 = primero ? z : std::max(l.z1, z);
    }
    if (l.planta.size() < 3) {
        return std::nullopt;
    }
    l.area = AreaPlanta(l.planta);
    // Its space's ceiling or floor by where it lies in the space's height: neither the
    // outline's sense nor the keyword it is written in tells.
    const auto espacio = static_cast<std::size_t>(-1 - static_cast<long long>(l.propio));
    if (espacio < espacios.size() && espacios[espacio].conocida) {
        const AlturaEspacio& s = espacios[espacio];
        l.lado = (l.z0 + l.z1) / 2.0 > s.suelo + std::max(s.altura, 0.0) / 2.0 ? Lado::kTecho
                                                                               : Lado::kSuelo;
    }
    return l;
}

// Whether a, b stand at the heights of one slab: a ceiling and the floor above it (within the
// slab's thickness) or below it by a drawing's rounding; two blocks written from one space at
// one height. One slab written from its two spaces may still slope a little differently from
// each (a BOTTOM keeps the plan's y, a TOP does not).
bool AlturasDeUnForjado(const Losa& a, const Losa& b) {
    if (a.lado != b.lado) {
        const Losa& techo = a.lado == Lado::kTecho ? a : b;
        const Losa& suelo = a.lado == Lado::kTecho ? b : a;
        return suelo.z1 + kHolgura >= techo.z0 && suelo.z0 <= techo.z1 + kCanto;
    }
    return a.z1 + kHolgura >= b.z0 && b.z1 + kHolgura >= a.z0;
}

// a, b (a before b in table order) as one slab written twice or two slabs overlapping, with the
// two spaces it separates or they are written in.
std::optional<ForjadoRepetido> Encuentro(const Losa& a, const Losa& b) {
    std::optional<std::pair<int, int>> espacios;
    if (a.propio != b.propio && a.lado != Lado::kDesconocido && b.lado != Lado::kDesconocido &&
        a.lado != b.lado) {
        espacios = {a.propio, b.propio};
    } else if (a.entreDos && b.entreDos &&
               std::minmax(a.propio, a.otro) == std::minmax(b.propio, b.otro)) {
        espacios = {a.propio, a.otro};
    }
    if (!espacios || !AlturasDeUnForjado(a, b) || a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 ||
        b.y1 <= a.y0) {
        return std::nullopt;
    }
    // A strip no wider than 1 cm (twice its area over its outline's length) is a drawing's
    // rounding, not a slab.
    const Solape comun = SolapePlanta(a.planta, b.planta);
    if (2.0 * comun.area <= kHolgura * comun.perimetro) {
        return std::nullopt;
    }
    const bool solapados = comun.area <= std::min(a.area, b.area) / 2.0;
    return ForjadoRepetido{a.indice,
                           b.indice,
                           solapados ? a.propio : espacios->first,
                           solapados ? b.propio : espacios->second,
                           solapados,
                           comun.area};
}

// The slabs by plan cell and height layer, on grids of doubling cell sizes: each slab on the
// finest grid where it spans at most 2 x 2 cells, so two slabs that may meet share a cell of the
// larger one's grid, and a storey of many rooms pairs each slab with its neighbours only.
struct Celda {
    int nivel;
    std::int64_t x, y, z;
    bool operator==(const Celda&) const = default;
};
struct HashCelda {
    std::size_t operator()(const Celda& c) const {
        auto h = static_cast<std::uint64_t>(c.nivel);
        for (const std::int64_t v : {c.x, c.y, c.z}) {
            h = h * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(v);
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

class Indice {
  public:
    explicit Indice(std::vector<Losa>& losas) : losas_(losas) {
        double menor = -1.0;
        for (const Losa& l : losas_) {
            const double lado = std::max(l.x1 - l.x0, l.y1 - l.y0);
            menor = menor < 0.0 ? lado : std::min(menor, lado);
        }
        celda_ = std::max(menor, kHolgura);
        celdas_.reserve(8 * losas_.size());
        for (std::uint32_t i = 0; i < losas_.size(); ++i) {
            Losa& l = losas_[i];
            const double lado = std::max(l.x1 - l.x0, l.y1 - l.y0);
            while (l.nivel < 60 && Tamano(l.nivel) < lado) {
                ++l.nivel;
            }
            if (std::find(niveles_.begin(), niveles_.end(), l.nivel) == niveles_.end()) {
                niveles_.push_back(l.nivel);
            }
            Recorrer(l, l.nivel, [this, i](const Celda& c) { celdas_[c].push_back(i); });
        }
        std::sort(niveles_.begin(), niveles_.end());
    }

    // f(j) for every other slab j that may meet slab i; over all i, once for each pair.
    template <typename F>
    void Vecinas(std::uint32_t i, std::vector<std::uint32_t>& visto, F&& f) const {
        const Losa& a = losas_[i];
        for (const int nivel : niveles_) {
            if (nivel < a.nivel) {
                continue;
            }
            Recorrer(a, nivel, [&](const Celda& c) {
                const auto it = celdas_.find(c);
                if (it == celdas_.end()) {
                    return;
                }
                for (const std::uint32_t j : it->second) {
                    if (j == i || visto[j] == i + 1 || (losas_[j].nivel == a.nivel && j < i)) {
                        continue;
                    }
                    visto[j] = i + 1;
                    f(j);
                }
            });
        }
    }

  private:
    double Tamano(int nivel) const { return std::ldexp(celda_, nivel); }

    template <typename F>
    void Recorrer(const Losa& l, int nivel, F&& f) const {
        const double t = Tamano(nivel);
        const auto celda = [](double v, double tam) {
            return static_cast<std::int64_t>(std::floor(v / tam));
        };
        for (std::int64_t x = celda(l.x0, t); x <= celda(l.x1, t); ++x) {
            for (std::int64_t y = celda(l.y0, t); y <= celda(l.y1, t); ++y) {
                // Its heights and the slab's thickness above: of two slabs at the heights of
                // one, the lower's layers hold the upper's lowest point.
                for (std::int64_t z = celda(l.z0, kCapa); z <= celda(l.z1 + kCanto, kCapa); ++z) {
                    f(Celda{nivel, x, y, z});
                }
            }
        }
    }

    std::vector<Losa>& losas_;
    double celda_ = kHolgura;
    std::vector<int> niveles_;
    std::unordered_map<Celda, std::vector<std::uint32_t>, HashCelda> celdas_;
};

}  // namespace

std::optional<ForjadoRepetido> BuscarForjadoRepetido(const TablaElementos& elementos,
                                                     std::span<const AlturaEspacio> espacios) {
    std::vector<Losa> losas;
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        if (EsLosa(*elementos[i])) {
            if (auto l = LosaDe(*elementos[i], i, espacios)) {
                losas.push_back(std::move(*l));
            }
        }
    }
    const Indice indice(losas);
    // The first pair in table order of each kind.
    std::optional<ForjadoRepetido> repetido;
    std::optional<ForjadoRepetido> solapados;
    const auto antes = [](const Losa& a, const Losa& b, const std::optional<ForjadoRepetido>& r) {
        return !r || std::pair(a.indice, b.indice) < std::pair(r->primero, r->segundo);
    };
    std::vector<std::uint32_t> visto(losas.size(), 0);
    for (std::uint32_t i = 0; i < losas.size(); ++i) {
        indice.Vecinas(i, visto, [&](std::uint32_t j) {
            const Losa& a = losas[std::min(i, j)];
            const Losa& b = losas[std::max(i, j)];
            if (!antes(a, b, repetido)) {
                return;
            }
            if (auto r = Encuentro(a, b)) {
                auto& primero = r->solapados ? solapados : repetido;
                if (antes(a, b, primero)) {
                    primero = r;
                }
            }
        });
    }
    return repetido ? repetido : solapados;
}

std::string MensajeForjadoRepetido(const Elemento& primero, const Elemento& segundo,
                                   const ForjadoRepetido& repetido,
                                   std::span<const std::string> nombres) {
    const auto espacio = [nombres](int id) {
        const auto i = static_cast<std::size_t>(-1 - static_cast<long long>(id));
        return i < nombres.size() ? nombres[i] : std::string("?");
    };
    if (repetido.solapados) {
        // A few square centimetres keep their digits.
        const std::string area = repetido.areaComun < 0.01
                                     ? plataforma::FormatoC("%.4f", repetido.areaComun)
                                     : plataforma::FormatoC("%.2f", repetido.areaComun);
        return "Los forjados " + primero.nombre + " del espacio " + espacio(repetido.espacioA) +
               " y " + segundo.nombre + " del espacio " + espacio(repetido.espacioB) +
               " se solapan en " + area + " m2. Dos forjados distintos no ocupan el mismo sitio";
    }
    return "El forjado entre los espacios " + espacio(repetido.espacioA) + " y " +
           espacio(repetido.espacioB) + " est\xE1 escrito dos veces: " + primero.nombre +
           " en el espacio " + espacio(primero.idCaras[1]) + " y " + segundo.nombre +
           " en el espacio " + espacio(segundo.idCaras[1]) +
           ". Un forjado se escribe desde uno solo de sus espacios";
}

}  // namespace motor
