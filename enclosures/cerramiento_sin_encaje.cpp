/*
 * Logs the enclosures on a space's floor or ceiling whose kind disagrees with what lies beyond
 * that face, and changes none of them. The enclosures that could disagree are picked first, then
 * the spaces across the face are gathered once for all of them, and each enclosure's plan is
 * clipped against those spaces. An index, when given, supplies the candidate spaces and answers
 * the neighbour question; the rules for reporting are the same without it.
 */
#include "enclosures/cerramiento_sin_encaje.h"

#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "common/fichero_log.h"
#include "enclosures/caja_rejilla.h"
#include "enclosures/indice_horizontal.h"
#include "envelope/muro.h"
#include "model/espacio.h"
#include "model/hijos.h"

namespace {

using plataforma::RegionPlano;

constexpr int kParedExterior = 3;
constexpr int kParedInterior = 5;
constexpr int kContactoTerreno = 6;
constexpr int kCubierta = 8;

// A floor meets the ceiling of the space below it, and a ceiling the floor of the space above.
Cara Opuesta(Cara cara) {
    return cara == Cara::Suelo ? Cara::Techo : Cara::Suelo;
}

// The spaces of the floors beyond whose opposite face lies at the face's level; with an index,
// only those whose box meets `caja`.
std::vector<const Espacio*> EspaciosAlOtroLado(const Espacio& espacio, Cara cara,
                                               const IndiceHorizontal* indice,
                                               const CajaRejilla& caja) {
    const float nivel = NivelDeCara(espacio, cara);
    std::vector<const Espacio*> espacios;
    // Both ways of finding candidates pass through this filter, so the index narrows the search
    // but does not relax the level test. The contour check matters later: `PrimeroBajoElPlano`
    // dereferences it without looking.
    const auto Anadir = [&](const ObjetoBase* hijo) {
        const auto* otro = dynamic_cast<const Espacio*>(hijo);
        if (otro != nullptr && MismoNivel(NivelDeCara(*otro, Opuesta(cara)), nivel) &&
            otro->ObtenerCoordenadas()->ObtenerContorno() != nullptr) {
            espacios.push_back(otro);
        }
    };
    for (const ObjetoBase* planta : indice != nullptr ? indice->PlantasAlOtroLado(espacio, cara)
                                                      : PlantasAlOtroLado(espacio, cara)) {
        if (indice == nullptr) {
            for (const ObjetoBase* hijo : Hijos(*planta)) {
                Anadir(hijo);
            }
            continue;
        }
        for (const IndiceHorizontal::Cercano& cerca : indice->Cerca(*planta, caja)) {
            Anadir(cerca.espacio);
        }
    }
    return espacios;
}

// Returns the first space, in list order, that shares area with the plan, or null when there is
// none. One match is enough, since the message names a single space.
const Espacio* PrimeroBajoElPlano(const std::vector<const Espacio*>& espacios,
                                  const RegionPlano& plano) {
    const CajaRejilla caja = CajaDeRegion(plano);
    for (const Espacio* otro : espacios) {
        const RegionPlano& suyo = *otro->ObtenerCoordenadas()->ObtenerContorno();
        // The box test spares a clipper call. Spaces that only touch along an edge are dropped
        // here too, as they share no area.
        if (!CajaDeRegion(suyo).ComparteArea(caja)) {
            continue;
        }
        const plataforma::ResultadoRegion comun =
            plataforma::OperarRegiones(plano, suyo, plataforma::kInterseccionRegiones);
        // A clip that yields no region counts as no overlap.
        if (comun.region && CubreAlgo(*comun.region)) {
            return otro;
        }
    }
    return nullptr;
}

// Words for the log message. `PuedeNoEncajar` lets through just the four kinds named here, so the
// default is not reached from this code.
std::string Clase(int tipo) {
    switch (tipo) {
        case kParedExterior:
            return "muro exterior";
        case kParedInterior:
            return "muro interior";
        case kContactoTerreno:
            return "cerramiento en contacto con el terreno";
        case kCubierta:
            return "cubierta";
        default:
            return "cerramiento";
    }
}

void Informar(const Muro& muro, const std::string& texto) {
    FicheroLog::Instancia().AnadirError(
        muro.ObtenerTipo(), muro.ObtenerNombre() + ": " + Clase(muro.ObtenerTipo()) + " " + texto +
                                "; se mantiene y la generaci\xF3n no pone otro "
                                "cerramiento en ese lugar.");
}

// Whether the enclosure's kind can be told of at all: an adiabatic interior one, a party wall or
// one whose neighbour is a space of the building fits at a slab whatever lies beyond it, so only
// the others need the look at the spaces there.
bool PuedeNoEncajar(const Espacio& espacio, Cara cara, const Muro& muro,
                    const IndiceHorizontal* indice) {
    // These three kinds are wrong if a space lies across the face, which only the geometry can
    // tell.
    const int tipo = muro.ObtenerTipo();
    if (tipo == kParedExterior || tipo == kContactoTerreno || tipo == kCubierta) {
        return true;
    }
    // An interior enclosure stays a candidate only when its "TipoParamento" is exactly "ESTANDAR"
    // and its "Vecino" names no space of the building.
    if (tipo != kParedInterior || TextoPropiedad(muro, "TipoParamento") != "ESTANDAR") {
        return false;
    }
    const std::string vecino = TextoPropiedad(muro, "Vecino");
    return indice != nullptr ? !indice->EsEspacioDelEdificio(espacio, cara, vecino)
                             : !EsEspacioDelEdificio(espacio, vecino);
}

void InformarCara(const Espacio& espacio, Cara cara, const IndiceHorizontal* indice) {
    std::vector<Muro*> muros = CerramientosEnCara(espacio, cara);
    // Filtering comes before the plans are built, so `planos[i]` always belongs to `muros[i]`, and
    // a face with nothing to check skips the search for spaces.
    std::erase_if(muros,
                  [&](const Muro* muro) { return !PuedeNoEncajar(espacio, cara, *muro, indice); });
    if (muros.empty()) {
        return;
    }
    std::vector<RegionPlano> planos;
    planos.reserve(muros.size());
    // One box round all the plans serves a single search. It may also take in spaces lying between
    // two enclosures; the clip of each plan sorts those out.
    CajaRejilla caja;
    for (const Muro* muro : muros) {
        planos.push_back(PlanoDeCerramiento(*muro));
        for (const plataforma::ContornoRegion& contorno : planos.back().Contornos()) {
            caja.Anadir(contorno.puntos);
        }
    }
    const std::vector<const Espacio*> otros = EspaciosAlOtroLado(espacio, cara, indice, caja);
    const std::string enCara =
        std::string(cara == Cara::Suelo ? "en el suelo de " : "en el techo de ") +
        espacio.ObtenerNombre();
    for (std::size_t i = 0; i < muros.size(); ++i) {
        const Muro& muro = *muros[i];
        // Two cases are reported. A roof (8) with a space overlapping its plan is, because a slab
        // between spaces belongs there; the same roof with nothing above stays silent. An interior
        // enclosure (5) is the reverse: reported when no space overlaps it, silent when one does,
        // even though its neighbour's name matched no space.
        if (const Espacio* otro = PrimeroBajoElPlano(otros, planos[i])) {
            if (muro.ObtenerTipo() != kParedInterior) {
                Informar(muro,
                         enCara +
                             (cara == Cara::Suelo ? ", sobre el espacio " : ", bajo el espacio ") +
                             otro->ObtenerNombre() + ", donde va un forjado entre espacios");
            }
        } else if (muro.ObtenerTipo() == kParedInterior) {
            Informar(muro, enCara + ", sin espacio al otro lado: su vecino (\"" +
                               TextoPropiedad(muro, "Vecino") + "\") no es ning\xFAn espacio");
        }
    }
}

}  // namespace

// Without an index, every child of the floors beyond is tried for each call, which suits a single
// face.
void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara) {
    InformarCara(espacio, cara, nullptr);
}

// The index is used only during the call and is not kept. It has to describe the same building as
// `espacio`, since both the candidates and the neighbour lookup come from it.
void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara,
                                   const IndiceHorizontal& indice) {
    InformarCara(espacio, cara, &indice);
}
