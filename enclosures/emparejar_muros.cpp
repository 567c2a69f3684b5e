#include "enclosures/emparejar_muros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/coordenadas.h"
#include "common/fichero_log.h"
#include "enclosures/contorno_plano.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/fachada.h"
#include "enclosures/lado_de_origen.h"
#include "enclosures/mover_ventanas.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/muro.h"
#include "model/espacio.h"

namespace {

// Wider than any tolerance of the side search, so that the box never drops a space whose side
// the search would find.
constexpr double kHolguraCaja = 0.25;
// A box over this many cells is looked at for every point instead.
constexpr std::int64_t kCeldasMaximas = 4096;

int Multiplicado(const Espacio& espacio) {
    int multiplicado = 0;
    espacio.ObtenerEntero("Multiplicado", multiplicado);
    return multiplicado;
}

// A space of the floor with its outline, in the floor's local frame, as a polygon and a box.
struct Candidato {
    Espacio* espacio = nullptr;
    std::unique_ptr<Poligono> poligono;
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// The spaces of a floor by place: a point finds the spaces whose box (widened by the side
// search's tolerance) holds it, through a grid of square cells.
class IndiceLugar {
  public:
    IndiceLugar(const std::vector<Espacio*>& espacios, const OrigenPlano& origen) {
        double suma = 0.0;
        for (Espacio* espacio : espacios) {
            const Coordenadas& puntos = *espacio->ObtenerCoordenadas();
            if (puntos.NumeroPuntos() < 3) {
                continue;
            }
            Candidato c;
            c.espacio = espacio;
            c.poligono = PoligonoDeCoordenadas(puntos, origen);
            c.xMin = c.yMin = 1e300;
            c.xMax = c.yMax = -1e300;
            for (int i = 0; i < c.poligono->NumeroVertices(); ++i) {
                c.xMin = std::min<double>(c.xMin, c.poligono->XVertice(i));
                c.xMax = std::max<double>(c.xMax, c.poligono->XVertice(i));
                c.yMin = std::min<double>(c.yMin, c.poligono->YVertice(i));
                c.yMax = std::max<double>(c.yMax, c.poligono->YVertice(i));
            }
            c.xMin -= kHolguraCaja;
            c.yMin -= kHolguraCaja;
            c.xMax += kHolguraCaja;
            c.yMax += kHolguraCaja;
            suma += std::max(c.xMax - c.xMin, c.yMax - c.yMin);
            candidatos_.push_back(std::move(c));
        }
        if (candidatos_.empty()) {
            return;
        }
        celda_ = std::max(1.0, suma / static_cast<double>(candidatos_.size()));
        for (std::size_t k = 0; k < candidatos_.size(); ++k) {
            const Candidato& c = candidatos_[k];
            const std::int64_t x0 = Celda(c.xMin);
            const std::int64_t x1 = Celda(c.xMax);
            const std::int64_t y0 = Celda(c.yMin);
            const std::int64_t y1 = Celda(c.yMax);
            if (x1 - x0 >= kCeldasMaximas || y1 - y0 >= kCeldasMaximas ||
                (x1 - x0 + 1) * (y1 - y0 + 1) > kCeldasMaximas) {
                grandes_.push_back(k);
                continue;
            }
            for (std::int64_t cx = x0; cx <= x1; ++cx) {
                for (std::int64_t cy = y0; cy <= y1; ++cy) {
                    celdas_[Clave(cx, cy)].push_back(k);
                }
            }
        }
    }

    // The candidates whose box holds the point, in no particular order.
    template <typename Accion>
    void Cerca(double x, double y, Accion&& accion) const {
        const auto Probar = [&](std::size_t k) {
            const Candidato& c = candidatos_[k];
            if (x >= c.xMin && x <= c.xMax && y >= c.yMin && y <= c.yMax) {
                accion(c);
            }
        };
        if (candidatos_.empty()) {
            return;
        }
        const auto celda = celdas_.find(Clave(Celda(x), Celda(y)));
        if (celda != celdas_.end()) {
            for (const std::size_t k : celda->second) {
                Probar(k);
            }
        }
        for (const std::size_t k : grandes_) {
            Probar(k);
        }
    }

  private:
    // Within a range no outline reaches, so that the cell always fits.
    std::int64_t Celda(double valor) const {
        constexpr double kCeldaLimite = 1e15;
        const double celda = std::floor(valor / celda_);
        return std::isfinite(celda)
                   ? static_cast<std::int64_t>(std::clamp(celda, -kCeldaLimite, kCeldaLimite))
                   : 0;
    }
    static std::uint64_t Clave(std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx) << 32U) ^ static_cast<std::uint32_t>(cy);
    }

    std::vector<Candidato> candidatos_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> celdas_;
    std::vector<std::size_t> grandes_;
    double celda_ = 1.0;
};

// Where a neighbour comes in the space's list of names; nothing when it is not in it.
using RangoEnLista = std::function<std::optional<std::size_t>(const Espacio&)>;

// The floor's spaces by name, in child order.
class EspaciosPorNombre {
  public:
    explicit EspaciosPorNombre(const ObjetoBase& planta) {
        for (int i = 0; i < planta.NumeroHijos(); ++i) {
            if (auto* espacio = dynamic_cast<Espacio*>(planta.ObtenerHijo(i))) {
                todos_.push_back(espacio);
                porNombre_[espacio->ObtenerNombre()].push_back(espacio);
            }
        }
    }

    const std::vector<Espacio*>& Todos() const { return todos_; }

    // The space a name stands for when `propio` looks it up: the first of that name that is not
    // `propio` itself.
    Espacio* Buscar(const std::string& nombre, const Espacio& propio) const {
        const auto grupo = porNombre_.find(nombre);
        if (grupo == porNombre_.end()) {
            return nullptr;
        }
        for (Espacio* espacio : grupo->second) {
            if (espacio != &propio) {
                return espacio;
            }
        }
        return nullptr;
    }

    // The k-th space of that name, from 0; null when there are not so many.
    Espacio* Enesimo(const std::string& nombre, std::size_t k) const {
        const auto grupo = porNombre_.find(nombre);
        return grupo != porNombre_.end() && k < grupo->second.size() ? grupo->second[k] : nullptr;
    }

  private:
    std::vector<Espacio*> todos_;
    std::unordered_map<std::string, std::vector<Espacio*>> porNombre_;
};

bool Generado(const Muro& muro) {
    PropiedadColor color = kColorNegro;
    muro.ObtenerColor("Inclinación", color);
    const std::string origen = TextoPropiedad(muro, "Origen");
    return color == kColorVerde && TextoPropiedad(muro, "Poligono") == "Ninguno" &&
           origen != "TECHO" && origen != "SUELO" && !muro.EstaAlNivelDelSuelo();
}

void QuitarParedDeLado(Espacio& vecino, int lado) {
    for (ObjetoBase* hijo : vecino.CerramientosEn(OrigenDeLado(lado))) {
        if (hijo->ObtenerTipo() == 5) {
            QuitarCerramiento(vecino, *hijo);
            return;
        }
    }
}

// The outside wall in place of the interior one, with its windows; a location that names no side
// leaves it. The interior wall goes before the facade is made, as the facade's default name counts
// on.
void PasarAFachada(Espacio& espacio, Muro& muro) {
    const std::optional<int> lado = LadoDeOrigenCerramiento(
        TextoPropiedad(muro, "Origen"), espacio.ObtenerCoordenadas()->NumeroPuntos());
    if (!lado) {
        return;
    }
    auto ventanas = SacarVentanas(muro);
    if (BajoElTerreno(espacio)) {
        for (const auto& ventana : ventanas) {
            FicheroLog::Instancia().AnadirError(
                ventana->ObtenerTipo(),
                ventana->ObtenerNombre() + ": el muro " + muro.ObtenerNombre() +
                    " no tiene vecino y queda bajo el terreno, donde no hay ventanas; la ventana "
                    "se elimina.");
            ventana->QuitarDibujo();
        }
        ventanas.clear();
    }
    QuitarCerramiento(espacio, muro);
    const int anterior = espacio.LadoActual();
    if (Muro* fachada = CerrarFachada(espacio, *lado)) {
        PonerVentanas(std::move(ventanas), *fachada);
    } else {
        for (const auto& ventana : ventanas) {
            ventana->QuitarDibujo();
        }
    }
    espacio.PonerEntero("Contorno", anterior);
}

struct Encontrado {
    std::size_t rango = 0;
    Espacio* vecino = nullptr;
    int lado = -1;
};

void Emparejar(Espacio& espacio, const IndiceLugar& indice, const OrigenPlano& origen,
               const RangoEnLista& rango) {
    ListaTextos nombres;
    espacio.ListarNombres(nombres);
    std::vector<Encontrado> encontrados;
    for (const std::string& nombre : nombres) {
        auto* muro = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
        if (muro == nullptr || muro->ObtenerTipo() != 5 || !Generado(*muro)) {
            continue;
        }
        if (muro->NumeroVertices() < 3) {
            return;
        }
        const Coordenadas& puntos = *muro->ObtenerCoordenadas();
        const PuntoLocal medio = MedioDeLaBase(puntos, origen);
        encontrados.clear();
        indice.Cerca(medio.x, medio.y, [&](const Candidato& c) {
            if (c.espacio == &espacio) {
                return;  // never its own neighbour
            }
            const std::optional<std::size_t> donde = rango(*c.espacio);
            if (!donde) {
                return;
            }
            const int lado = c.poligono->ComprobarLados(medio.x, medio.y);
            if (lado != -1) {
                encontrados.push_back({*donde, c.espacio, lado});
            }
        });
        std::ranges::sort(encontrados, {}, &Encontrado::rango);
        bool emparejado = false;
        for (const Encontrado& e : encontrados) {
            QuitarParedDeLado(*e.vecino, e.lado);
            if (Multiplicado(*e.vecino) == 0) {
                muro->PonerTexto("Vecino", e.vecino->ObtenerNombre());
                muro->PonerTexto("TipoParamento", "ESTANDAR");
            } else {
                muro->PonerTexto("TipoParamento", "ADIABATICO");
                muro->PonerTexto("Vecino", espacio.ObtenerNombre());
            }
            emparejado = true;
        }
        if (!emparejado && TextoPropiedad(*muro, "TipoParamento") != "ADIABATICO") {
            PasarAFachada(espacio, *muro);
        }
    }
}

// Positions of each name in a list, in order.
std::unordered_map<std::string, std::vector<std::size_t>> Posiciones(const ListaTextos& nombres) {
    std::unordered_map<std::string, std::vector<std::size_t>> posiciones;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        posiciones[nombres[i]].push_back(i);
    }
    return posiciones;
}

}  // namespace

void ActualizarMuros(Espacio& espacio, const ListaTextos& otros) {
    const ObjetoBase* planta = espacio.ObtenerPadre();
    if (planta == nullptr) {
        return;
    }
    const EspaciosPorNombre espacios(*planta);
    const OrigenPlano origen = OrigenLocal(*planta);
    const auto posiciones = Posiciones(otros);
    std::vector<Espacio*> listados;
    for (const auto& [nombre, lugares] : posiciones) {
        if (Espacio* listado = espacios.Buscar(nombre, espacio)) {
            listados.push_back(listado);
        }
    }
    const IndiceLugar indice(listados, origen);
    Emparejar(espacio, indice, origen, [&](const Espacio& vecino) -> std::optional<std::size_t> {
        const auto lugares = posiciones.find(vecino.ObtenerNombre());
        if (lugares == posiciones.end() ||
            espacios.Buscar(vecino.ObtenerNombre(), espacio) != &vecino) {
            return std::nullopt;
        }
        return lugares->second.front();
    });
}

void EmparejarPlanta(ObjetoBase& planta, const ListaTextos& nombres) {
    const EspaciosPorNombre espacios(planta);
    const OrigenPlano origen = OrigenLocal(planta);
    const IndiceLugar indice(espacios.Todos(), origen);
    const auto posiciones = Posiciones(nombres);
    // The last position of each name, letter case aside: a multiplied space before the asking one
    // joins its list only when no later name is its name.
    std::unordered_map<std::string, std::size_t> ultimaSinMayusculas;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        ultimaSinMayusculas[ClaveSinMayusculas(nombres[i])] = i;
    }
    const std::size_t n = nombres.size();
    std::unordered_map<std::string, std::size_t> vistos;
    for (std::size_t j = 0; j < n; ++j) {
        // A repeated name stands for the next space of that name.
        Espacio* espacio = espacios.Enesimo(nombres[j], vistos[nombres[j]]++);
        if (espacio == nullptr || Multiplicado(*espacio) != 0) {
            continue;
        }
        Emparejar(
            *espacio, indice, origen, [&](const Espacio& vecino) -> std::optional<std::size_t> {
                const std::string& nombre = vecino.ObtenerNombre();
                const auto lugares = posiciones.find(nombre);
                if (lugares == posiciones.end() || espacios.Buscar(nombre, *espacio) != &vecino) {
                    return std::nullopt;
                }
                const auto despues = std::ranges::upper_bound(lugares->second, j);
                if (despues != lugares->second.end()) {
                    return *despues;
                }
                const std::size_t primera = lugares->second.front();
                if (primera < j && Multiplicado(vecino) != 0 &&
                    ultimaSinMayusculas.at(ClaveSinMayusculas(nombre)) <= j) {
                    return n + primera;
                }
                return std::nullopt;
            });
    }
}
