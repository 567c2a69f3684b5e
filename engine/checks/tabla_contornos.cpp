/*
 * Keeps a table of contours in which an inserted edge is split against those it overlaps, so that
 * a shared stretch holds the element ids of both. Insertar does the splitting for two callers: a
 * free function that scans the whole table, and TablaContornos, which looks up candidates in a
 * grid of hashed cells. The grid has levels of doubling cell size, and each contour is filed at
 * the level that suits its box. Contours, boxes, marks and level positions are parallel arrays
 * under one index, so a change to a contour must be followed by refiling it.
 */
#include "engine/checks/tabla_contornos.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motor {

namespace {

// Shared insertion steps; `buscar` finds the first overlapping contour of the table (-1 when
// none), `reemplazar` and `anadir` keep any index up to date.
template <typename Buscar, typename Reemplazar, typename Anadir>
void Insertar(std::vector<ElementContour>& tabla, const ElementContour& arista,
              std::vector<int> ids, Buscar&& buscar, Reemplazar&& reemplazar, Anadir&& anadir) {
    struct Pendiente {
        ElementContour pieza;
        std::vector<int> ids;
    };
    // Work stack: the outer pieces left by a split may overlap further contours, so each goes
    // through the search again before it is stored.
    std::vector<Pendiente> pendientes;
    pendientes.push_back({arista, std::move(ids)});
    while (!pendientes.empty()) {
        Pendiente actual = std::move(pendientes.back());
        pendientes.pop_back();
        ElementContour primero;
        ElementContour ultimo;
        ElementContour medio;
        bool primeroDeArista = true;
        bool ultimoDeArista = true;
        const int encontrado = buscar(actual.pieza);
        if (encontrado < 0) {
            ElementContour nuevo = actual.pieza;
            nuevo.elementosContorno = actual.ids;
            tabla.push_back(std::move(nuevo));
            anadir(static_cast<int>(tabla.size()) - 1);
            continue;
        }
        ElementContour::Dividir(actual.pieza, tabla[static_cast<std::size_t>(encontrado)], primero,
                                ultimo, medio, &primeroDeArista, &ultimoDeArista);
        ElementContour& almacenado = tabla[static_cast<std::size_t>(encontrado)];
        // No outer piece is left, so the stored contour keeps its geometry and needs no refiling;
        // it only gains the ids, without a check for repeats.
        if (primero.EstaVacio() && ultimo.EstaVacio()) {
            almacenado.elementosContorno.insert(almacenado.elementosContorno.end(),
                                                actual.ids.begin(), actual.ids.end());
            continue;
        }
        // The shared stretch carries both id lists; each outer piece carries the ids of the
        // contour it lies on.
        std::vector<int> idsAlmacenado = almacenado.elementosContorno;
        medio.elementosContorno = idsAlmacenado;
        medio.elementosContorno.insert(medio.elementosContorno.end(), actual.ids.begin(),
                                       actual.ids.end());
        almacenado = std::move(medio);
        reemplazar(encontrado);
        // Last pushed first: the first piece is inserted before the last one.
        if (!ultimo.EstaVacio()) {
            pendientes.push_back({ultimo, ultimoDeArista ? actual.ids : idsAlmacenado});
        }
        if (!primero.EstaVacio()) {
            pendientes.push_back({primero, primeroDeArista ? actual.ids : idsAlmacenado});
        }
    }
}

// Overlap needs the edges within a few thousandths of their lengths of each other; this margin
// is generous on purpose: it only bounds where to look.
double Margen(double longitud) {
    return 0.02 * longitud + 0.02;
}

// Cell coordinates are kept well inside 64 bits: a far coordinate clamped to the bound still
// shares its cells with every box that reaches it, which is all the look-up needs.
constexpr double kCeldaMaxima = 4.0e18;

std::int64_t Celda(double v, double tam) {
    const double c = std::floor(v / tam);
    return static_cast<std::int64_t>(std::clamp(c, -kCeldaMaxima, kCeldaMaxima));
}

// Mixes the level and the cell into one key. Two cells may share a key; that only brings extra
// candidates, which SeSolapan then rejects.
std::uint64_t Clave(int nivel, std::int64_t x, std::int64_t y, std::int64_t z) {
    const auto mezclar = [](std::uint64_t h, std::int64_t v) {
        h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        return h;
    };
    return mezclar(mezclar(mezclar(mezclar(0, nivel), x), y), z);
}

}  // namespace

void InsertarContorno(std::vector<ElementContour>& tabla, const ElementContour& arista,
                      int indiceElemento) {
    const auto buscar = [&tabla](const ElementContour& pieza) {
        // Returns the lowest overlapping index, the same choice TablaContornos makes, since the
        // order of splits shapes the resulting table.
        for (std::size_t c = 0; c < tabla.size(); ++c) {
            if (ElementContour::SeSolapan(pieza, tabla[c])) {
                return static_cast<int>(c);
            }
        }
        return -1;
    };
    Insertar(
        tabla, arista, {indiceElemento}, buscar, [](int) {}, [](int) {});
}

// Written as > 0 so that a NaN size also falls back to 2.
TablaContornos::TablaContornos(float tamCelda) : tamCelda_(tamCelda > 0.0F ? tamCelda : 2.0F) {}

void TablaContornos::Reservar(std::size_t capacidad) {
    contornos_.reserve(capacidad);
    marcas_.reserve(capacidad);
    cajas_.reserve(capacidad);
}

void TablaContornos::InsertarContorno(const ElementContour& arista, int indiceElemento) {
    const auto buscar = [this](const ElementContour& pieza) {
        const auto candidatos = Solapados(pieza);
        return candidatos.empty() ? -1 : candidatos.front();
    };
    const auto reemplazar = [this](int indice) {
        // Unfiling must come first: it walks the cells of the stored box, which still describes
        // the old contour, and Indexar overwrites that box.
        Desindexar(indice);
        Indexar(indice);
    };
    const auto anadir = [this](int indice) { Indexar(indice); };
    Insertar(contornos_, arista, {indiceElemento}, buscar, reemplazar, anadir);
}

bool TablaContornos::LimitesDe(const ElementContour& c, Limites& limites) const {
    const double longitud = c.DameLongitud();
    // A contour of zero length overlaps nothing and is never looked for; nor is one whose
    // length cannot be measured.
    if (!(longitud > 0.0) || !std::isfinite(longitud)) {
        return false;
    }
    const double margen = Margen(longitud);
    const double a[3] = {c.extremoInicial.x, c.extremoInicial.y, c.extremoInicial.z};
    const double b[3] = {c.extremoFinal.x, c.extremoFinal.y, c.extremoFinal.z};
    for (int k = 0; k < 3; ++k) {
        limites.min[k] = std::min(a[k], b[k]) - margen;
        limites.max[k] = std::max(a[k], b[k]) + margen;
    }
    return true;
}

// The first level whose cells are at least as large as the box on every axis.
int TablaContornos::NivelDe(const Limites& limites) const {
    double extension = 0.0;
    for (int k = 0; k < 3; ++k) {
        extension = std::max(extension, limites.max[k] - limites.min[k]);
    }
    // A 4.8 m contour along an axis grows by 0.116 m at each end to 5.032 m; with 2 m cells the
    // sizes 2 and 4 are too small, so it gets level 2, with 8 m cells. A box no larger than its
    // cell touches at most two cells per axis, eight in all.
    int nivel = 0;
    while (std::ldexp(static_cast<double>(tamCelda_), nivel) < extension) {
        ++nivel;
    }
    return nivel;
}

TablaContornos::Caja TablaContornos::CeldasEn(const Limites& limites, int nivel) const {
    const double tam = std::ldexp(static_cast<double>(tamCelda_), nivel);
    Caja caja{};
    caja.nivel = nivel;
    for (int k = 0; k < 3; ++k) {
        caja.min[k] = Celda(limites.min[k], tam);
        caja.max[k] = Celda(limites.max[k], tam);
    }
    return caja;
}

template <typename F>
void TablaContornos::RecorrerCeldas(const Caja& caja, F&& f) {
    for (std::int64_t x = caja.min[0]; x <= caja.max[0]; ++x) {
        for (std::int64_t y = caja.min[1]; y <= caja.max[1]; ++y) {
            for (std::int64_t z = caja.min[2]; z <= caja.max[2]; ++z) {
                f(Clave(caja.nivel, x, y, z));
            }
        }
    }
}

void TablaContornos::Indexar(int indice) {
    const auto i = static_cast<std::size_t>(indice);
    // New marks start at 0, a value no running look-up uses, so a new contour never seems already
    // visited.
    if (marcas_.size() < contornos_.size()) {
        marcas_.resize(contornos_.size(), 0);
        cajas_.resize(contornos_.size());
        posicionEnNivel_.resize(contornos_.size(), 0);
    }
    Limites limites{};
    // The contour stays in the table without a box; Desindexar takes the missing box as a sign
    // that there is nothing to remove.
    if (!LimitesDe(contornos_[i], limites)) {
        cajas_[i].reset();
        return;
    }
    const Caja caja = CeldasEn(limites, NivelDe(limites));
    cajas_[i] = caja;
    const auto nivel = static_cast<std::size_t>(caja.nivel);
    if (niveles_.size() <= nivel) {
        niveles_.resize(nivel + 1);
    }
    posicionEnNivel_[i] = niveles_[nivel].size();
    niveles_[nivel].push_back(indice);
    RecorrerCeldas(caja, [&](std::uint64_t clave) { celdas_[clave].push_back(indice); });
}

void TablaContornos::Desindexar(int indice) {
    auto& caja = cajas_[static_cast<std::size_t>(indice)];
    if (!caja) {
        return;
    }
    RecorrerCeldas(*caja, [&](std::uint64_t clave) {
        auto& indices = celdas_[clave];
        // Removes every occurrence, as two cells of one box with equal keys would have listed the
        // index twice.
        indices.erase(std::remove(indices.begin(), indices.end(), indice), indices.end());
    });
    // Out of its level's list: the last one takes its place.
    auto& lista = niveles_[static_cast<std::size_t>(caja->nivel)];
    // Constant-time removal that does not keep the list's order. It also holds when the index is
    // itself the last one: the assignments change nothing and pop_back drops it.
    const std::size_t pos = posicionEnNivel_[static_cast<std::size_t>(indice)];
    lista[pos] = lista.back();
    posicionEnNivel_[static_cast<std::size_t>(lista[pos])] = pos;
    lista.pop_back();
    caja.reset();
}

void TablaContornos::Reindexar() {
    celdas_.clear();
    niveles_.clear();
    cajas_.assign(contornos_.size(), std::nullopt);
    posicionEnNivel_.assign(contornos_.size(), 0);
    marcas_.assign(contornos_.size(), 0);
    marcaActual_ = 0;
    for (int i = 0; i < Numero(); ++i) {
        Indexar(i);
    }
}

// Counts filings, not contours: one that spans four cells adds four.
std::size_t TablaContornos::EntradasIndice() const {
    std::size_t n = 0;
    for (const auto& [clave, indices] : celdas_) {
        n += indices.size();
    }
    return n;
}

std::vector<int> TablaContornos::Solapados(const ElementContour& arista) const {
    std::vector<int> resultado;
    Limites limites{};
    if (!LimitesDe(arista, limites)) {
        return resultado;
    }
    // Each look-up has its own mark number, which spares clearing marcas_ every time. When the
    // counter wraps to 0, old marks could match again, so they are cleared and counting restarts
    // at 1. As this const method changes shared marks, look-ups on one table must not run at the
    // same time.
    if (++marcaActual_ == 0) {
        std::fill(marcas_.begin(), marcas_.end(), 0);
        marcaActual_ = 1;
    }
    const auto candidato = [&](int i) {
        auto& marca = marcas_[static_cast<std::size_t>(i)];
        // A contour filed in several cells turns up once per cell; the mark lets it be tested and
        // reported only once.
        if (marca == marcaActual_) {
            return;
        }
        marca = marcaActual_;
        if (ElementContour::SeSolapan(arista, contornos_[static_cast<std::size_t>(i)])) {
            resultado.push_back(i);
        }
    };
    for (std::size_t nivel = 0; nivel < niveles_.size(); ++nivel) {
        const std::vector<int>& lista = niveles_[nivel];
        if (lista.empty()) {
            continue;
        }
        // Every level in use has to be searched, with the box expressed in that level's cells,
        // since an overlapping contour may be far longer or shorter than the edge.
        const Caja caja = CeldasEn(limites, static_cast<int>(nivel));
        // Counted in double because the product of three 64-bit spans could overflow. A long edge
        // may cover 500 small cells at a level that lists 12 contours; testing those 12 directly
        // is then cheaper.
        double numCeldas = 1.0;
        for (int k = 0; k < 3; ++k) {
            numCeldas *= static_cast<double>(caja.max[k]) - static_cast<double>(caja.min[k]) + 1.0;
        }
        if (numCeldas > static_cast<double>(lista.size())) {
            for (const int i : lista) {
                candidato(i);
            }
            continue;
        }
        RecorrerCeldas(caja, [&](std::uint64_t clave) {
            const auto celda = celdas_.find(clave);
            if (celda == celdas_.end()) {
                return;
            }
            for (const int i : celda->second) {
                candidato(i);
            }
        });
    }
    // Cells are visited in no useful order; sorting makes the result repeatable and puts the
    // lowest index in front, which InsertarContorno relies on.
    std::sort(resultado.begin(), resultado.end());
    return resultado;
}

void TablaContornos::Quitar(const std::vector<bool>& quitar) {
    std::vector<ElementContour> quedan;
    quedan.reserve(contornos_.size());
    for (std::size_t i = 0; i < contornos_.size(); ++i) {
        // Indices beyond the end of a short quitar list are kept.
        if (i >= quitar.size() || !quitar[i]) {
            quedan.push_back(std::move(contornos_[i]));
        }
    }
    contornos_ = std::move(quedan);
    // Removal shifts the later indices, for example 2 becomes 1 when 1 goes, so the whole grid is
    // rebuilt and indices obtained earlier no longer hold.
    Reindexar();
}

}  // namespace motor
