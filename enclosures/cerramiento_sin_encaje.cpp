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
    const auto Anadir = [&](const ObjetoBase* hijo) {
        const auto* otro = dynamic_cast<const Espacio*>(hijo);
        if (otro != nullptr && MismoNivel(NivelDeCara(*otro, Opuesta(cara)), nivel) &&
            otro->ObtenerCoordenadas()->ObtenerContorno() != nullptr) {
            espacios.push_back(otro);
        }
    };
    for (const ObjetoBase* planta : PlantasAlOtroLado(espacio, cara)) {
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

const Espacio* PrimeroBajoElPlano(const std::vector<const Espacio*>& espacios,
                                  const RegionPlano& plano) {
    const CajaRejilla caja = CajaDeRegion(plano);
    for (const Espacio* otro : espacios) {
        const RegionPlano& suyo = *otro->ObtenerCoordenadas()->ObtenerContorno();
        if (!CajaDeRegion(suyo).ComparteArea(caja)) {
            continue;
        }
        const plataforma::ResultadoRegion comun =
            plataforma::OperarRegiones(plano, suyo, plataforma::kInterseccionRegiones);
        if (comun.region && CubreAlgo(*comun.region)) {
            return otro;
        }
    }
    return nullptr;
}

bool EsEspacioDelEdificio(const Espacio& espacio, const std::string& nombre) {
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

void InformarCara(const Espacio& espacio, Cara cara, const IndiceHorizontal* indice) {
    const std::vector<Muro*> muros = CerramientosEnCara(espacio, cara);
    if (muros.empty()) {
        return;
    }
    CajaRejilla caja;
    for (const Muro* muro : muros) {
        const RegionPlano plano = PlanoDeCerramiento(*muro);
        for (const plataforma::ContornoRegion& contorno : plano.Contornos()) {
            caja.Anadir(contorno.puntos);
        }
    }
    const std::vector<const Espacio*> otros = EspaciosAlOtroLado(espacio, cara, indice, caja);
    const std::string enCara =
        std::string(cara == Cara::Suelo ? "en el suelo de " : "en el techo de ") +
        espacio.ObtenerNombre();
    for (const Muro* muro : muros) {
        const int tipo = muro->ObtenerTipo();
        if (const Espacio* otro = PrimeroBajoElPlano(otros, PlanoDeCerramiento(*muro))) {
            if (tipo == kParedExterior || tipo == kContactoTerreno || tipo == kCubierta) {
                Informar(*muro,
                         enCara +
                             (cara == Cara::Suelo ? ", sobre el espacio " : ", bajo el espacio ") +
                             otro->ObtenerNombre() + ", donde va un forjado entre espacios");
            }
            continue;
        }
        const std::string vecino = TextoPropiedad(*muro, "Vecino");
        if (tipo == kParedInterior && TextoPropiedad(*muro, "TipoParamento") == "ESTANDAR" &&
            !EsEspacioDelEdificio(espacio, vecino)) {
            Informar(*muro, enCara + ", sin espacio al otro lado: su vecino (\"" + vecino +
                                "\") no es ning\xFAn espacio");
        }
    }
}

}  // namespace

void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara) {
    InformarCara(espacio, cara, nullptr);
}

void InformarCerramientosSinEncaje(const Espacio& espacio, Cara cara,
                                   const IndiceHorizontal& indice) {
    InformarCara(espacio, cara, &indice);
}
