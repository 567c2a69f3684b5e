#include "enclosures/lugar_horizontal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/coordenadas.h"
#include "enclosures/caja_rejilla.h"
#include "enclosures/cerramiento_tendido.h"
#include "enclosures/indice_horizontal.h"
#include "envelope/muro.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

using plataforma::RegionPlano;

constexpr float kToleranciaNivel = 0.01F;

// The child's points when they lie at the level, their mean height within a centimetre of it:
// the first and cheapest test of what a space holds at one of its faces, as most of its
// enclosures stand upright or lie at its other face.
const Coordenadas* PuntosAlNivel(const ObjetoBase& hijo, float nivel) {
    const Coordenadas* puntos = hijo.ObtenerCoordenadas();
    const bool alNivel =
        puntos != nullptr && puntos->NumeroPuntos() > 0 && MismoNivel(puntos->AlturaMedia(), nivel);
    return alNivel ? puntos : nullptr;
}

// The nearest grid point: an enclosure's computed points carry the float noise of its own
// outline, which truncation would turn into a sliver left beside it.
plataforma::PuntoRejilla PuntoCercano(double x, double y) {
    constexpr double kMilesima = 0.001;
    constexpr double kDentro = 0.0004;  // within the thousandth, so that truncation keeps it
    const auto Cercana = [](double v) {
        const double redondeada = std::round(v / kMilesima) * kMilesima;
        return redondeada + std::copysign(kDentro, redondeada);
    };
    return plataforma::PuntoEnRejilla(Cercana(x), Cercana(y));
}

std::vector<plataforma::PuntoRejilla> PuntosEnRejilla(const Muro& muro) {
    const Coordenadas& puntos = *muro.ObtenerCoordenadas();
    std::vector<plataforma::PuntoRejilla> rejilla;
    rejilla.reserve(static_cast<std::size_t>(puntos.NumeroPuntos()));
    for (int k = 0; k < puntos.NumeroPuntos(); ++k) {
        const Vec3d p = puntos.Punto(k);
        rejilla.push_back(PuntoCercano(p.x, p.y));
    }
    return rejilla;
}

void Unir(RegionPlano& ocupado, const RegionPlano& suyo) {
    plataforma::ResultadoRegion union_ =
        plataforma::OperarRegiones(ocupado, suyo, plataforma::kUnionRegiones);
    if (union_.region) {
        ocupado = std::move(*union_.region);
    }
}

// The plans of the enclosures lying flat at a level that share some area with a space's box, in
// order.
using Planos = std::vector<std::vector<plataforma::PuntoRejilla>>;

// The box of an enclosure's points on the nearest grid points, as PuntosEnRejilla gives them.
// That rounding keeps the order of values, so only the corners of the points' own box need it.
CajaRejilla CajaCercana(const Coordenadas& puntos) {
    if (puntos.NumeroPuntos() == 0) {
        return {};
    }
    Vec3d menor = puntos.Punto(0);
    Vec3d mayor = menor;
    for (int k = 1; k < puntos.NumeroPuntos(); ++k) {
        const Vec3d p = puntos.Punto(k);
        menor = {std::min(menor.x, p.x), std::min(menor.y, p.y), 0.0};
        mayor = {std::max(mayor.x, p.x), std::max(mayor.y, p.y), 0.0};
    }
    const plataforma::PuntoRejilla desde = PuntoCercano(menor.x, menor.y);
    const plataforma::PuntoRejilla hasta = PuntoCercano(mayor.x, mayor.y);
    return {desde.x, desde.y, hasta.x, hasta.y};
}

// The enclosures of `espacio` lying flat at the level whose box shares some area with the plan's:
// one that only touches it, as the slabs of the spaces beside do, holds none of the plan. A
// command asks this of every space near each one it works on: the cheap tests go first.
void AnadirOcupados(const ObjetoBase& espacio, float nivel, const CajaRejilla& caja,
                    Planos& planos) {
    for (int i = 0, n = espacio.NumeroHijos(); i < n; ++i) {
        const ObjetoBase* hijo = espacio.ObtenerHijo(i);
        const Coordenadas* puntos = PuntosAlNivel(*hijo, nivel);
        if (puntos == nullptr || !CajaCercana(*puntos).ComparteArea(caja)) {
            continue;
        }
        const auto* muro = dynamic_cast<const Muro*>(hijo);
        if (muro != nullptr && EstaTendido(*muro)) {
            planos.push_back(PuntosEnRejilla(*muro));
        }
    }
}

}  // namespace

NivelEspacio NivelDeEspacio(const Espacio& espacio) {
    float zPlanta = 0.0F;
    float zEspacio = 0.0F;
    float altura = 0.0F;
    if (const ObjetoBase* planta = espacio.ObtenerPadre()) {
        planta->ObtenerReal("Z", zPlanta);
    }
    espacio.ObtenerReal("Z", zEspacio);
    espacio.ObtenerReal("Altura", altura);
    return {zPlanta + zEspacio, altura};
}

bool MismoNivel(float a, float b) {
    return std::fabs(a - b) < kToleranciaNivel;
}

float NivelDeCara(const Espacio& espacio, Cara cara) {
    const NivelEspacio nivel = NivelDeEspacio(espacio);
    return cara == Cara::Techo ? nivel.base + nivel.altura : nivel.base;
}

std::vector<const ObjetoBase*> PlantasAlOtroLado(const Espacio& espacio, Cara cara) {
    std::vector<const ObjetoBase*> plantas;
    const auto* propia = dynamic_cast<const Planta*>(espacio.ObtenerPadre());
    const ObjetoBase* edificio = propia != nullptr ? propia->ObtenerPadre() : nullptr;
    if (edificio == nullptr) {
        return plantas;
    }
    for (const ObjetoBase* hijo : Hijos(*edificio)) {
        const auto* planta = dynamic_cast<const Planta*>(hijo);
        if (planta == nullptr || planta == propia) {
            continue;
        }
        const bool alOtroLado = cara == Cara::Suelo
                                    ? planta->TieneNombre(propia->ObtenerPlantaAnterior())
                                    : propia->TieneNombre(planta->ObtenerPlantaAnterior());
        if (alOtroLado) {
            plantas.push_back(planta);
        }
    }
    return plantas;
}

bool EsEspacioDelEdificio(const Espacio& espacio, std::string_view nombre) {
    const ObjetoBase* planta = espacio.ObtenerPadre();
    const ObjetoBase* edificio = planta != nullptr ? planta->ObtenerPadre() : nullptr;
    if (edificio == nullptr) {
        return false;
    }
    for (const ObjetoBase* p : Hijos(*edificio)) {
        for (const ObjetoBase* hijo : Hijos(*p)) {
            const auto* otro = dynamic_cast<const Espacio*>(hijo);
            if (otro != nullptr &&
                (otro->ObtenerNombre() == nombre || otro->ObtenerNombreBDL() == nombre)) {
                return true;
            }
        }
    }
    return false;
}

RegionPlano PlanoDeCerramiento(const Muro& muro) {
    RegionPlano plano;
    plano.AnadirContorno(PuntosEnRejilla(muro));
    return plano;
}

namespace {

// The plans lying flat at the face's level from the spaces whose box shares area with the box:
// the floor's own spaces and those of the floors beyond.
Planos Reunir(const Espacio& espacio, Cara cara, const CajaRejilla& caja,
              const IndiceHorizontal& indice) {
    const float nivel = NivelDeCara(espacio, cara);
    Planos planos;
    std::vector<const ObjetoBase*> plantas = indice.PlantasAlOtroLado(espacio, cara);
    if (const ObjetoBase* propia = espacio.ObtenerPadre()) {
        plantas.push_back(propia);
    } else {
        AnadirOcupados(espacio, nivel, caja, planos);
    }
    for (const ObjetoBase* planta : plantas) {
        for (const IndiceHorizontal::Cercano& otro : indice.Solapan(*planta, caja)) {
            AnadirOcupados(*otro.espacio, nivel, caja, planos);
        }
    }
    return planos;
}

}  // namespace

OcupadoEnCara::OcupadoEnCara(const Espacio& espacio, Cara cara, const IndiceHorizontal& indice)
    : propio_(espacio.ObtenerCoordenadas()->ObtenerContorno()),
      caja_(propio_ != nullptr ? CajaDeRegion(*propio_) : CajaRejilla{}),
      planos_(Reunir(espacio, cara, caja_, indice)) {}

bool OcupadoEnCara::PorUnRectangulo() const {
    if (propio_ == nullptr) {
        return false;
    }
    // With every side along an axis the clipper's crossings fall on grid points, so the union
    // of the plans holds the rectangle whole.
    const auto SobreLosEjes = [](const std::vector<plataforma::PuntoRejilla>& contorno) {
        for (std::size_t i = 0, n = contorno.size(); i < n; ++i) {
            const plataforma::PuntoRejilla& p = contorno[i];
            const plataforma::PuntoRejilla& q = contorno[(i + 1) % n];
            if (p.x != q.x && p.y != q.y) {
                return false;
            }
        }
        return true;
    };
    return std::all_of(planos_.begin(), planos_.end(), SobreLosEjes) &&
           std::any_of(planos_.begin(), planos_.end(), [this](const auto& contorno) {
               return RectanguloQueCubre(contorno, caja_);
           });
}

RegionPlano OcupadoEnCara::Plano() const {
    RegionPlano ocupado;
    for (const std::vector<plataforma::PuntoRejilla>& contorno : planos_) {
        RegionPlano suyo;
        suyo.AnadirContorno(contorno);
        Unir(ocupado, suyo);
    }
    if (ocupado.Vacia() || propio_ == nullptr) {
        return ocupado;
    }
    // Only what lies over the space's own plan is its place.
    plataforma::ResultadoRegion suyo =
        plataforma::OperarRegiones(ocupado, *propio_, plataforma::kInterseccionRegiones);
    return suyo.region ? std::move(*suyo.region) : RegionPlano();
}

RegionPlano PlanoOcupado(const Espacio& espacio, Cara cara, const IndiceHorizontal& indice) {
    return OcupadoEnCara(espacio, cara, indice).Plano();
}

std::vector<ContornoRejilla> PiezasLibres(const Espacio& espacio, const RegionPlano& ocupado) {
    const RegionPlano* propio = espacio.ObtenerCoordenadas()->ObtenerContorno();
    if (propio == nullptr) {
        return {};
    }
    const RegionPlano libre = Sin(*propio, ocupado);
    return CubreAlgo(libre) ? PiezasSinHuecos(libre) : std::vector<ContornoRejilla>{};
}

std::vector<Muro*> CerramientosEnCara(const Espacio& espacio, Cara cara) {
    const float nivel = NivelDeCara(espacio, cara);
    std::vector<Muro*> muros;
    for (int i = 0, n = espacio.NumeroHijos(); i < n; ++i) {
        ObjetoBase* hijo = espacio.ObtenerHijo(i);
        auto* muro = PuntosAlNivel(*hijo, nivel) != nullptr ? dynamic_cast<Muro*>(hijo) : nullptr;
        if (muro != nullptr && EstaTendido(*muro)) {
            muros.push_back(muro);
        }
    }
    return muros;
}

bool CubreAlgo(const RegionPlano& region) {
    constexpr double kAreaTolerada = 0.01 * 1e6;  // 0.01 m2 in grid units
    return !region.Vacia() && region.Area() > kAreaTolerada;
}

RegionPlano Sin(const RegionPlano& region, const RegionPlano& otra) {
    if (region.Vacia()) {
        return {};
    }
    if (otra.Vacia()) {
        return region;
    }
    plataforma::ResultadoRegion resto =
        plataforma::OperarRegiones(region, otra, plataforma::kDiferenciaRegiones);
    return resto.region ? std::move(*resto.region) : RegionPlano();
}
