/*
 * Settles what each zone is and which class its elements take in the requirement check. A zone
 * first reads its SPACE block, falling back to the operating conditions for infiltration and to
 * the building for hygrometry. AsignarElementos then fills the element lists and spreads the
 * pillar bridges, so it has to run before a zone is asked for its elements. Classification comes
 * last: it combines names, tilt and the habitability of the zone on the other side, so both zones
 * must already be constructed.
 */
#include "engine/checks/zona.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/leer_bdl.h"
#include "engine/checks/elemento.h"
#include "engine/checks/zona_condiciones.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"

namespace motor {

// Each end is tested on its own, so a text quoted on one side loses just that quote. The second
// emptiness test covers a text made of a single quote mark, which the first step has already
// emptied.
std::string QuitarComillasZona(const std::string& texto) {
    std::string t = texto;
    if (!t.empty() && t.front() == '"') {
        t.erase(0, 1);
    }
    if (!t.empty() && t.back() == '"') {
        t.pop_back();
    }
    return t;
}

bool EsZonaHabitable(const std::string& nombreZona, const std::string& nombreCondicion,
                     const std::vector<std::string>& noHabitables, const std::string& tipoEspacio) {
    bool habitable = true;
    const std::string condicion = QuitarComillasZona(nombreCondicion);
    for (const auto& entrada : noHabitables) {
        const std::string nombre = QuitarComillasZona(entrada);
        // An empty entry would be contained in every name and leave no zone habitable.
        if (nombre.empty()) {
            continue;
        }
        // The zone's name must match whole and is compared as received, without stripping. The
        // condition matches by containment either way: entry GARAJE hits condition GARAJE-FRIO,
        // and the reverse. An empty condition is kept out of the last test because an empty text
        // is found in every name.
        if (nombre == nombreZona || condicion.find(nombre) != std::string::npos ||
            (!condicion.empty() && nombre.find(condicion) != std::string::npos)) {
            habitable = false;
        }
    }
    if (tipoEspacio == "UNHABITED") {
        habitable = false;
    }
    return habitable;
}

// Keeps the addresses of both condition objects, not copies, so they must outlive the zone;
// entrada and entorno are needed only during construction.
Zona::Zona(int id_, std::string nombre_, float area_, std::string nombreTecho_,
           std::vector<std::string> nombresSuelos_, const CondicionesOperacionales& operacionales,
           const CondicionesSistemas& sistemas, int numeroPilares_, float altura_,
           const LeerBDL& entrada, const EntornoZonas& entorno)
    : area(area_),
      altura(altura_),
      id(id_),
      nombre(std::move(nombre_)),
      nombreTecho(std::move(nombreTecho_)),
      nombresSuelos(std::move(nombresSuelos_)),
      condicionesOperacionales(&operacionales),
      condicionesSistemas(&sistemas),
      numeroPilares(numeroPilares_),
      pilar_(entorno.pilar) {
    const auto bloque = ObjetoRequerido(entrada, "SPACE ", nombre);

    // Flag and value are inherited together, since the value is air changes or flow per area
    // depending on the flag.
    if (!LeerInfiltracion(*bloque, infiltracionPorRenovaciones, infiltracion)) {
        infiltracionPorRenovaciones = operacionales.infiltracionPorRenovaciones;
        infiltracion = operacionales.infiltracion;
    }

    std::string tipo;
    bloque->LeerTexto(" TYPE ", tipo);
    habitable = EsZonaHabitable(nombre, operacionales.nombre, entorno.noHabitables, tipo);

    if (!LeerHigrometria(*bloque, " ", "Error en definición de higrometría en la zona: " + nombre,
                         higrometria)) {
        higrometria = HigrometriaHeredada(entorno.higrometriaEdificio);
    }
}

bool Zona::EsSuelo(const std::string& nombreElemento) const {
    return std::find(nombresSuelos.begin(), nombresSuelos.end(), nombreElemento) !=
           nombresSuelos.end();
}

void Zona::AsignarElementos(std::span<const std::unique_ptr<Zona>> zonas,
                            std::span<const std::unique_ptr<Elemento>> elementos) {
    // Emptying every list first lets the assignment be repeated without listing elements twice.
    for (const auto& zona : zonas) {
        if (zona != nullptr) {
            zona->elementos_.clear();
        }
    }
    for (const auto& e : elementos) {
        if (e == nullptr) {
            continue;
        }
        for (const int idCara : e->idCaras) {
            // Non-negative ids do not name a zone; they mark an outside face, as TieneCaraExterior
            // reads them.
            if (idCara >= 0) {
                continue;
            }
            // Turns the id back into the zone's slot: -1 gives 0 and -3 gives 2. The id is
            // compared again below, so a slot holding another zone receives nothing.
            const auto k = static_cast<std::size_t>(-1 - static_cast<long long>(idCara));
            Zona* zona = k < zonas.size() ? zonas[k].get() : nullptr;
            // Both faces may name one zone: it lists the element once.
            if (zona != nullptr && zona->id == idCara &&
                (zona->elementos_.empty() || zona->elementos_.back() != e.get())) {
                zona->elementos_.push_back(e.get());
            }
        }
    }
    // Done after the whole table has been read, because the share of each element depends on the
    // final count of outside elements in its zone.
    for (const auto& zona : zonas) {
        if (zona != nullptr) {
            zona->AsignarPuentesPilares();
        }
    }
}

namespace {

bool TieneCaraExterior(const Elemento& e) {
    return (!e.idCaras.empty() && e.idCaras[0] >= 0) || (e.idCaras.size() > 1 && e.idCaras[1] >= 0);
}

}  // namespace

void Zona::AsignarPuentesPilares() {
    // Without a PILLAR type in the defaults there is no pillar bridge to spread.
    if (pilar_.tipo < 0) {
        return;
    }
    const auto exteriores = std::count_if(elementos_.begin(), elementos_.end(),
                                          [](const Elemento* e) { return TieneCaraExterior(*e); });
    // With no outside element nothing can receive the bridge, and the factor below would divide by
    // zero.
    if (exteriores == 0) {
        return;
    }
    // Four pillars in a zone 3 high give a length of 12; with five outside elements each one gets
    // that full length with factor 0.2.
    const float longitud = static_cast<float>(numeroPilares) * altura;
    const float factor = 1.0F / static_cast<float>(exteriores);
    for (Elemento* e : elementos_) {
        if (TieneCaraExterior(*e)) {
            e->AcumularPuente(pilar_.tipo, pilar_.psi, pilar_.fRsi, longitud, factor);
        }
    }
}

void OrientacionNormal(const Vector3& normal, float& inclinacion, float& azimut) {
    constexpr float kPequeno = 1e-5F;
    constexpr float kGrado = 0.017453292F;
    const float nx = normal.x;
    const float ny = normal.y;
    const float nz = normal.z;
    const float h = std::sqrt(nx * nx + ny * ny);
    // The near-zero cases are settled first so that neither quotient below divides by a vanishing
    // component. A zero normal ends up with tilt 90 and azimuth 270.
    if (std::fabs(nz) < kPequeno) {
        inclinacion = 90.0F;
    } else if (std::fabs(h) < kPequeno) {
        inclinacion = nz > 0.0F ? 0.0F : 180.0F;
    } else {
        // The arctangent only covers -90 to 90, so normals pointing down are moved half a turn:
        // (0, 1, 1) gives 45, while (0, 1, -1) gives -45 + 180 = 135.
        inclinacion = std::atan(h / nz) / kGrado;
        if (nz < 0.0F) {
            inclinacion += 180.0F;
        }
    }
    if (inclinacion < 0.0F) {
        inclinacion += 360.0F;
    }
    // A horizontal surface also lands here, since both components are near zero, and reports 270.
    if (std::fabs(ny) < kPequeno) {
        azimut = nx > 0.0F ? 90.0F : 270.0F;
    } else if (std::fabs(nx) < kPequeno) {
        azimut = ny > 0.0F ? 0.0F : 180.0F;
    } else {
        // Same half-turn correction for negative y: (1, -1) gives -45 + 180 = 135. For (-1, 1) the
        // result is -45, which the last step turns into 315.
        azimut = std::atan(nx / ny) / kGrado;
        if (ny < 0.0F) {
            azimut += 180.0F;
        }
    }
    if (azimut < 0.0F) {
        azimut += 360.0F;
    }
}

void Zona::OrientacionElemento(const Elemento& elemento, float& inclinacion, float& azimut) {
    Vector3 normal;
    if (elemento.superficies[Elemento::kCara1] != nullptr) {
        elemento.superficies[Elemento::kCara1]->DameNormal(normal);
    }
    OrientacionNormal(normal, inclinacion, azimut);
}

// Collects flags first and resolves them at the end, so the order of the final tests decides when
// several hold.
int ClasificarElementoZona(const Elemento& elemento, int claseBase, const Zona& zona,
                           const Zona* otraZona) {
    bool suelo = false;
    bool cubierta = false;
    bool muro = false;
    int clase = claseBase;
    if (claseBase == kClaseMuro) {
        cubierta = zona.EsTecho(elemento.nombre);
        suelo = zona.EsSuelo(elemento.nombre);
        float inclinacion = 0.0F;
        float azimut = 0.0F;
        Zona::OrientacionElemento(elemento, inclinacion, azimut);
        // The limits are strict: a tilt of exactly 60 stays a wall unless the names say otherwise.
        if (inclinacion < 60.0F || inclinacion > 300.0F) {
            cubierta = true;
        }
        if (inclinacion > 150.0F && inclinacion < 210.0F) {
            suelo = true;
        }
    } else if (claseBase == kClaseEntreZonas) {
        // A neighbour without a zone (a multiplied space) is taken as habitable.
        if (otraZona != nullptr && !otraZona->habitable) {
            muro = true;
            cubierta = zona.EsTecho(elemento.nombre);
            suelo = zona.EsSuelo(elemento.nombre);
            // Seen from the other side the roles swap: the neighbour's roof is this zone's floor,
            // and its floor is this zone's roof.
            if (!cubierta && !suelo) {
                suelo = otraZona->EsTecho(elemento.nombre);
                cubierta = otraZona->EsSuelo(elemento.nombre);
            }
        }
        // Openings between zones drop the flags set above, so they stay openings whatever the
        // neighbour is.
        if (elemento.tipo == TiposElemento::kVentana ||
            elemento.tipo == TiposElemento::kPuertaOpaca) {
            clase = kClaseHueco;
            suelo = cubierta = muro = false;
        }
    }
    // Applied after the opening case, so this mark overrides every class found so far.
    if (elemento.esSuelo) {
        suelo = true;
    }
    // Floor wins over roof, and wall comes last because it is set together with the other two for
    // a non-habitable neighbour.
    if (suelo) {
        return kClaseSuelo;
    }
    if (cubierta) {
        return kClaseCubierta;
    }
    if (muro) {
        return kClaseMuro;
    }
    return clase;
}

}  // namespace motor
