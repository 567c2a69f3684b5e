/*
 * Files the spaces of each floor in a uniform grid of square cells laid over the floor's plan, and
 * answers box queries from it. Indexar measures each space with CajaDeEspacio and hands the boxes
 * to Repartir, which sizes the cells and packs their contents into one array; Cerca and Solapan
 * both go through Buscar and differ only in the test they apply to a box. Beside the grids, the
 * index keeps which floors adjoin which, and gathers the space names on the first request that
 * needs them. It holds plain pointers, so the building must outlive it.
 */
#include "enclosures/indice_horizontal.h"

#include <algorithm>
#include <cmath>

#include "common/contenedor.h"
#include "common/coordenadas.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"
#include "model/revision_plantas.h"

namespace {

// A centimetre round each box: the enclosures a command adds are read back from the grid with
// its rounding.
constexpr std::int64_t kMargen = 10;
// Cells per space at most, so that the grid never outgrows the floor.
constexpr std::int64_t kCeldasPorEspacio = 4;

void AnadirPuntos(const Coordenadas& puntos, CajaRejilla& caja) {
    std::vector<plataforma::PuntoRejilla> rejilla;
    rejilla.reserve(static_cast<std::size_t>(puntos.NumeroPuntos()));
    for (int k = 0; k < puntos.NumeroPuntos(); ++k) {
        const Vec3d p = puntos.Punto(k);
        rejilla.push_back(plataforma::PuntoEnRejilla(p.x, p.y));
    }
    caja.Anadir(rejilla);
}

// A box of a single point, with equal minima and maxima, is not empty.
bool Vacia(const CajaRejilla& caja) {
    return caja.xMin > caja.xMax || caja.yMin > caja.yMax;
}

using PorNombre = std::unordered_map<std::string, std::vector<const ObjetoBase*>>;

// The building's floors by the floor they name as previous, in child order; kept from one
// command to the next while the revision of the floors stays, so that a click on one floor does
// not walk them all.
const PorNombre& PlantasPorAnterior(const ObjetoBase& edificio) {
    struct Guardado {
        const ObjetoBase* edificio = nullptr;
        std::uint64_t revision = 0;
        // Tells a table not built yet from one that is empty because the building has no floors.
        bool hecho = false;
        PorNombre porAnterior;
    };
    static Guardado guardado;
    if (!guardado.hecho || guardado.edificio != &edificio ||
        guardado.revision != RevisionPlantas()) {
        // Without this, floors of the earlier revision would stay listed beside the new ones.
        guardado.porAnterior.clear();
        for (const ObjetoBase* hijo : Hijos(edificio)) {
            if (const auto* planta = dynamic_cast<const Planta*>(hijo)) {
                guardado.porAnterior[planta->ObtenerPlantaAnterior()].push_back(planta);
            }
        }
        guardado.edificio = &edificio;
        guardado.revision = RevisionPlantas();
        guardado.hecho = true;
    }
    return guardado.porAnterior;
}

}  // namespace

// The space itself must have coordinates, as they are read unchecked; its children may lack them.
CajaRejilla CajaDeEspacio(const Espacio& espacio) {
    const Coordenadas& propias = *espacio.ObtenerCoordenadas();
    CajaRejilla caja;
    if (const plataforma::RegionPlano* contorno = propias.ObtenerContorno()) {
        caja = CajaDeRegion(*contorno);
    }
    AnadirPuntos(propias, caja);
    for (const ObjetoBase* hijo : Hijos(espacio)) {
        if (const Coordenadas* suyas = hijo->ObtenerCoordenadas()) {
            AnadirPuntos(*suyas, caja);
        }
    }
    // An empty box gets no margin, so that it goes on reading as empty.
    if (!Vacia(caja)) {
        caja.xMin -= kMargen;
        caja.yMin -= kMargen;
        caja.xMax += kMargen;
        caja.yMax += kMargen;
    }
    return caja;
}

IndiceHorizontal::IndiceHorizontal(const ObjetoBase& edificio) : edificio_(&edificio) {
    for (const ObjetoBase* hijo : Hijos(edificio)) {
        if (const auto* planta = dynamic_cast<const Planta*>(hijo)) {
            porNombre_[planta->ObtenerNombre()].push_back(planta);
            porAnterior_[planta->ObtenerPlantaAnterior()].push_back(planta);
            Indexar(*planta);
        }
    }
}

// `porNombre_` and `porAnterior_` stay empty here: PlantasAlOtroLado answers from `encima_` for
// this floor's top and leaves the other questions to the free function. When `planta` is not a
// Planta, the index holds no spaces.
IndiceHorizontal::IndiceHorizontal(const ObjetoBase& edificio, const ObjetoBase& planta)
    : edificio_(&edificio), soloPlanta_(&planta) {
    const auto* propia = dynamic_cast<const Planta*>(&planta);
    if (propia == nullptr) {
        return;
    }
    Indexar(planta);
    const auto& porAnterior = PlantasPorAnterior(edificio);
    if (const auto encima = porAnterior.find(propia->ObtenerNombre());
        encima != porAnterior.end()) {
        for (const ObjetoBase* otra : encima->second) {
            // A floor that names itself as previous is already filed above, and Indexar must not
            // run twice on it.
            if (otra != propia) {
                encima_.push_back(otra);
                Indexar(*otra);
            }
        }
    }
}

std::vector<const ObjetoBase*> IndiceHorizontal::PlantasAlOtroLado(const Espacio& espacio,
                                                                   Cara cara) const {
    const auto* propia = dynamic_cast<const Planta*>(espacio.ObtenerPadre());
    // The tables describe `edificio_` alone, so a space of another building, or one outside a
    // floor, is answered by walking.
    if (propia == nullptr || propia->ObtenerPadre() != edificio_) {
        return ::PlantasAlOtroLado(espacio, cara);
    }
    if (soloPlanta_ != nullptr) {
        return propia == soloPlanta_ && cara == Cara::Techo ? encima_
                                                            : ::PlantasAlOtroLado(espacio, cara);
    }
    // The relation is stored on the upper floor only, hence two tables. If "B" names "A" as
    // previous, the bottom of "B" looks up "A" in `porNombre_`, and the top of "A" looks up "A" in
    // `porAnterior_` and finds "B".
    const auto& relacion = cara == Cara::Suelo ? porNombre_ : porAnterior_;
    const auto encontradas = relacion.find(cara == Cara::Suelo ? propia->ObtenerPlantaAnterior()
                                                               : propia->ObtenerNombre());
    std::vector<const ObjetoBase*> plantas;
    if (encontradas != relacion.end()) {
        for (const ObjetoBase* planta : encontradas->second) {
            if (planta != propia) {
                plantas.push_back(planta);
            }
        }
    }
    return plantas;
}

bool IndiceHorizontal::EsEspacioDelEdificio(const Espacio& espacio, Cara cara,
                                            std::string_view nombre) const {
    const ObjetoBase* propia = espacio.ObtenerPadre();
    const ObjetoBase* edificio = propia != nullptr ? propia->ObtenerPadre() : nullptr;
    if (edificio == nullptr) {
        return false;
    }
    // A neighbour is nearly always a space of the floor or of a floor at the face.
    std::vector<const ObjetoBase*> cerca = PlantasAlOtroLado(espacio, cara);
    cerca.push_back(propia);
    // A hit here ends the search; a miss proves nothing yet, because other floors, and floors that
    // are not a Contenedor, have not been asked.
    for (const ObjetoBase* planta : cerca) {
        const auto* contenedor = dynamic_cast<const Contenedor*>(planta);
        if (contenedor == nullptr) {
            continue;
        }
        for (const ObjetoBase* hijo : contenedor->BuscarHijos(nombre)) {
            if (dynamic_cast<const Espacio*>(hijo) != nullptr) {
                return true;
            }
        }
    }
    // The gathered names belong to `edificio_`, so they cannot answer for another building.
    if (edificio != edificio_) {
        return ::EsEspacioDelEdificio(espacio, nombre);
    }
    // Both names of each space go into one set, so a single look-up covers either. The set is not
    // refreshed afterwards: a renamed space needs a new index.
    if (!nombresEspacios_) {
        nombresEspacios_.emplace();
        for (const ObjetoBase* planta : Hijos(*edificio_)) {
            for (const ObjetoBase* hijo : Hijos(*planta)) {
                if (const auto* otro = dynamic_cast<const Espacio*>(hijo)) {
                    nombresEspacios_->insert(otro->ObtenerNombre());
                    nombresEspacios_->insert(otro->ObtenerNombreBDL());
                }
            }
        }
    }
    return nombresEspacios_->contains(std::string(nombre));
}

// Run once per floor: it appends to the floor's entry while `cajas` starts empty, so a second run
// would break the match between positions and boxes.
void IndiceHorizontal::Indexar(const ObjetoBase& hijo) {
    {
        PlantaIndexada& planta = plantas_[&hijo];
        std::vector<CajaRejilla> cajas;
        for (const ObjetoBase* otro : Hijos(hijo)) {
            if (const auto* espacio = dynamic_cast<const Espacio*>(otro)) {
                const CajaRejilla caja = CajaDeEspacio(*espacio);
                // Counted before this space is added: with five spaces filed, two of them without
                // outline, the sixth gets 3.
                const int antes = static_cast<int>(planta.espacios.size()) - planta.sinContorno;
                const plataforma::RegionPlano* contorno =
                    espacio->ObtenerCoordenadas()->ObtenerContorno();
                planta.espacios.push_back(
                    {espacio, antes,
                     contorno != nullptr ? CajaDeRegion(*contorno) : CajaRejilla{}});
                if (contorno == nullptr) {
                    ++planta.sinContorno;
                }
                // Empty boxes are kept too, since Repartir takes the index in `cajas` as the
                // position in `espacios`.
                cajas.push_back(caja);
                if (!Vacia(caja)) {
                    planta.todo.Anadir({{caja.xMin, caja.yMin}, {caja.xMax, caja.yMax}});
                }
            }
        }
        Repartir(planta, cajas);
    }
}

void IndiceHorizontal::Repartir(PlantaIndexada& planta, const std::vector<CajaRejilla>& cajas) {
    // With no box to lay out, the grid stays without cells, which Buscar checks for before reading
    // it. Past this point there is at least one space, so the division by `n` holds.
    if (Vacia(planta.todo)) {
        return;
    }
    const auto n = static_cast<std::int64_t>(planta.espacios.size());
    // Box limits are inclusive, hence the 1 added to each extent.
    const std::int64_t ancho = planta.todo.xMax - planta.todo.xMin + 1;
    const std::int64_t alto = planta.todo.yMax - planta.todo.yMin + 1;
    // About one space per cell: the side of an even share of the floor's box, or the spaces'
    // mean extent where they are larger than their share (they overlap or stand apart).
    double extension = 0.0;
    int conCaja = 0;
    for (const CajaRejilla& caja : cajas) {
        if (!Vacia(caja)) {
            extension +=
                static_cast<double>(std::max(caja.xMax - caja.xMin, caja.yMax - caja.yMin) + 1);
            ++conCaja;
        }
    }
    // A floor of 20000 by 10000 units with 8 spaces gives an even share of 5000; if the mean
    // extent is 4000, the side is 5000 and the grid has 4 columns and 2 rows.
    const double reparto =
        std::sqrt(static_cast<double>(ancho) * static_cast<double>(alto) / static_cast<double>(n));
    double lado = std::max({1.0, reparto, conCaja > 0 ? extension / conCaja : 1.0});
    const auto Celdas = [&](double l) {
        return std::ceil(static_cast<double>(ancho) / l) * std::ceil(static_cast<double>(alto) / l);
    };
    // Rounding up to whole cells can multiply them on a long, thin floor. Two spaces of 100 units
    // at the ends of a strip of 100000 by 100 start from a side of about 2236 and 45 cells, over
    // the limit of 24; two enlargements bring them to 30 and then 20.
    while (Celdas(lado) > static_cast<double>(kCeldasPorEspacio * n + 16)) {
        lado *= 1.5;
    }
    planta.lado = static_cast<std::int64_t>(std::ceil(lado));
    // Rounding up leaves the far edge of the floor's box inside the last column, and likewise the
    // last row.
    planta.columnas = (ancho + planta.lado - 1) / planta.lado;
    planta.filas = (alto + planta.lado - 1) / planta.lado;
    const auto celdas = static_cast<std::size_t>(planta.columnas * planta.filas);
    // Every cell a box lies in, once to count and once to fill.
    const auto ParaCadaCelda = [&planta, &cajas](auto accion) {
        for (std::size_t i = 0; i < cajas.size(); ++i) {
            const CajaRejilla& caja = cajas[i];
            if (Vacia(caja)) {
                continue;
            }
            const std::int64_t c0 = (caja.xMin - planta.todo.xMin) / planta.lado;
            const std::int64_t c1 = (caja.xMax - planta.todo.xMin) / planta.lado;
            const std::int64_t f0 = (caja.yMin - planta.todo.yMin) / planta.lado;
            const std::int64_t f1 = (caja.yMax - planta.todo.yMin) / planta.lado;
            for (std::int64_t f = f0; f <= f1; ++f) {
                for (std::int64_t c = c0; c <= c1; ++c) {
                    accion(static_cast<std::size_t>(f * planta.columnas + c), i);
                }
            }
        }
    };
    // Each count goes one place ahead of its cell, so that the running sum turns counts into
    // starts: cells holding 2, 0 and 3 entries give 0, 2, 2, 5, and the third cell's run is
    // entries 2 to 4.
    planta.inicios.assign(celdas + 1, 0);
    ParaCadaCelda([&planta](std::size_t celda, std::size_t) { ++planta.inicios[celda + 1]; });
    for (std::size_t celda = 0; celda < celdas; ++celda) {
        planta.inicios[celda + 1] += planta.inicios[celda];
    }
    planta.entradas.resize(planta.inicios[celdas]);
    // A separate write position per cell, so that filling leaves `inicios` intact.
    std::vector<std::size_t> siguiente(planta.inicios.begin(), planta.inicios.end() - 1);
    ParaCadaCelda([&planta, &cajas, &siguiente](std::size_t celda, std::size_t i) {
        planta.entradas[siguiente[celda]++] = {static_cast<int>(i), cajas[i]};
    });
}

int IndiceHorizontal::ConContorno(const ObjetoBase& planta) const {
    const auto encontrada = plantas_.find(&planta);
    return encontrada == plantas_.end() ? 0
                                        : static_cast<int>(encontrada->second.espacios.size()) -
                                              encontrada->second.sinContorno;
}

template <typename Condicion>
std::vector<IndiceHorizontal::Cercano> IndiceHorizontal::Buscar(const ObjetoBase& planta,
                                                                const CajaRejilla& caja,
                                                                Condicion condicion) const {
    std::vector<Cercano> cerca;
    const auto encontrada = plantas_.find(&planta);
    if (encontrada == plantas_.end() || Vacia(caja)) {
        return cerca;
    }
    const PlantaIndexada& p = encontrada->second;
    // The emptiness test also guards the clamps below, which need at least one column and one row.
    if (Vacia(p.todo) || caja.Separada(p.todo)) {
        return cerca;
    }
    // The box asked about may reach past the floor's own, so its cells are clamped to the grid.
    const auto Columna = [&](std::int64_t x) {
        return std::clamp<std::int64_t>((x - p.todo.xMin) / p.lado, 0, p.columnas - 1);
    };
    const auto Fila = [&](std::int64_t y) {
        return std::clamp<std::int64_t>((y - p.todo.yMin) / p.lado, 0, p.filas - 1);
    };
    // A space lies in up to four cells of its size: a box of one space's size meets some dozen.
    constexpr std::size_t kPosicionesHabituales = 32;
    std::vector<int> posiciones;
    posiciones.reserve(kPosicionesHabituales);
    for (std::int64_t f = Fila(caja.yMin); f <= Fila(caja.yMax); ++f) {
        for (std::int64_t c = Columna(caja.xMin); c <= Columna(caja.xMax); ++c) {
            const auto celda = static_cast<std::size_t>(f * p.columnas + c);
            for (std::size_t e = p.inicios[celda]; e < p.inicios[celda + 1]; ++e) {
                // Sharing a cell does not mean that the boxes meet, so each stored box is tested.
                if (condicion(p.entradas[e].caja)) {
                    posiciones.push_back(p.entradas[e].posicion);
                }
            }
        }
    }
    // A space spread over several cells turns up once per cell; sorting its positions lets the
    // repeats be dropped and restores the child order.
    std::sort(posiciones.begin(), posiciones.end());
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    cerca.reserve(posiciones.size());
    for (const int i : posiciones) {
        cerca.push_back(p.espacios[static_cast<std::size_t>(i)]);
    }
    return cerca;
}

std::vector<IndiceHorizontal::Cercano> IndiceHorizontal::Cerca(const ObjetoBase& planta,
                                                               const CajaRejilla& caja) const {
    // The stored margin counts here: a space starting at 5008 is filed from 4998 and so meets a
    // box that ends at 5000.
    return Buscar(planta, caja, [&caja](const CajaRejilla& suya) { return !suya.Separada(caja); });
}

std::vector<IndiceHorizontal::Cercano> IndiceHorizontal::Solapan(const ObjetoBase& planta,
                                                                 const CajaRejilla& caja) const {
    return Buscar(planta, caja, [&caja](const CajaRejilla& suya) {
        // Takes the margin off again. A neighbour starting at 5000 is filed from 4990, which
        // overlaps a box ending at 5000; back at 5000 it only touches it and is left out.
        const CajaRejilla propia{suya.xMin + kMargen, suya.yMin + kMargen, suya.xMax - kMargen,
                                 suya.yMax - kMargen};
        return propia.ComparteArea(caja);
    });
}
