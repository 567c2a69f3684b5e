/*
 * Judges the elements of a building's habitable zones against tabulated limits and sends each
 * verdict to an output object. Ejecutar first derives a humidity rule for each zone, then walks
 * zones and elements. One variant checks and reports element by element; the other also
 * accumulates the envelope in a summary, closed before the checks and written after them. The
 * zone's rule must be recomputed just before its elements are checked, because it leaves the
 * interior humidity in the shared climate data. Reduction factors for unheated neighbours are
 * cached and serve both walks.
 */
#include "engine/checks/comprobacion_requisitos.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/contornos_edificio.h"
#include "engine/checks/edificio.h"
#include "engine/checks/elemento.h"
#include "engine/checks/zona.h"
#include "engine/core/error_fatal.h"
#include "engine/core/redondeo.h"
#include "engine/core/tablas.h"

namespace motor {
namespace {

constexpr const char* kSolera = "\"Aislamiento Perimetral de la Solera\"";

bool Positivo(float v) {
    return v > 0.0F;
}

// A negative face id names a zone, and an element with fewer than two faces can't lie between
// zones.
bool AmbasCarasEnZonas(const Elemento& e) {
    return e.idCaras.size() >= 2 && e.idCaras[0] < 0 && e.idCaras[1] < 0;
}

// Zone ids are stored as -1 minus the index, so -1 is zone 0 and -4 is zone 3. A face id of 0 or
// more comes out negative, which EsZona turns down.
int ZonaDeCara(const Elemento& e, int cara) {
    return static_cast<std::size_t>(cara) < e.idCaras.size() ? -1 - e.idCaras[cara] : 0;
}

float InclinacionDe(const Elemento& e) {
    float inclinacion = 90.0F;
    float azimut = 0.0F;
    Zona::OrientacionElemento(e, inclinacion, azimut);
    return inclinacion;
}

}  // namespace

ComprobacionRequisitos::ComprobacionRequisitos(const Edificio& edificio, const Tablas& tablas,
                                               float he, float hi, float alturaForjado,
                                               bool variantePorElementos, SalidaRequisitos salida)
    : edificio_(edificio),
      tablas_(tablas),
      he_(he),
      hi_(hi),
      alturaForjado_(alturaForjado),
      porElementos_(variantePorElementos),
      salida_(std::move(salida)) {}

// The range is tested before indexing, and an empty slot in the list counts as no zone.
bool ComprobacionRequisitos::EsZona(int z) const {
    return z >= 0 && static_cast<std::size_t>(z) < edificio_.zonas.size() &&
           edificio_.zonas[static_cast<std::size_t>(z)] != nullptr;
}

// The list of multiplied flags may be shorter than the list of zones; a zone beyond its end counts
// as not multiplied.
bool ComprobacionRequisitos::ZonaOmitida(int z) const {
    const auto i = static_cast<std::size_t>(z);
    return !EsZona(z) || (i < edificio_.multiplicado.size() && edificio_.multiplicado[i] != 0);
}

// A side naming a multiplied space (which has no zone) is taken as habitable: such a space
// repeats a dwelling's space.
bool ComprobacionRequisitos::ZonaHabitable(int z) const {
    return !EsZona(z) || edificio_.zonas[static_cast<std::size_t>(z)]->habitable;
}

// Takes the first rule the zone has data for: a fixed humidity, then a moisture load with its air
// change and volume, then the hygrometry class. The minimum factor is returned, while the humidity
// goes out through clima.hrInterior, so a call has an effect even when its result is dropped.
float ComprobacionRequisitos::ReglaZona(const Zona& zona, const ClimaRequisitos& clima) const {
    const float te = clima.tExterior[0];
    const Higrometria& h = zona.higrometria;
    float fRsi = 0.0F;
    float phi = 0.0F;
    const float volumen = zona.area * zona.altura;
    if (Positivo(h.hr)) {
        // Five points are added to the given humidity before the factor is worked out: 55 is
        // judged as 60.
        phi = h.hr + 5.0F;
        fRsi = CalcularFRsiMinimo(te, phi);
    } else if (Positivo(h.g) && Positivo(h.n) && volumen > 0.0F) {
        CalcularHumedadInterior(clima.tInterior[0], te, clima.hrExterior[0], volumen, h.g, h.n,
                                fRsi, phi);
    } else {
        // Classes up to 3 take index 0 and 55 % humidity, above 3 and up to 4 index 1 and 62 %,
        // and anything higher index 2 and 70 %.
        const int indice = h.clase <= 3.0F ? 0 : h.clase <= 4.0F ? 1 : 2;
        static constexpr float kHumedadClase[3] = {55.0F, 62.0F, 70.0F};
        fRsi = tablas_.fRsiMinimo[static_cast<std::size_t>(indice)];
        phi = kHumedadClase[indice];
    }
    // With a January as warm as the interior the factor is undefined: no surface can condense.
    if (te == 20.0F && (Positivo(h.hr) || Positivo(h.g))) {
        // Has to come before the finite check below, which would otherwise stop the run on the
        // undefined factor. A zone judged by its class keeps the table's value, as that never
        // depended on the outside temperature.
        fRsi = 0.0F;
    }
    // Rule inputs no room can have (a humidity beyond saturation, a moisture load that cannot be
    // carried) leave the factor without a value: the zone's hygrometry is then ill-defined.
    ComprobarFatal(std::isfinite(fRsi) && std::isfinite(phi) && phi >= 0.0F,
                   "Error en definición de higrometría en la zona: " + zona.nombre);
    // Writes the same humidity over the whole series, replacing what the previous zone left there.
    std::fill(clima.hrInterior.begin(), clima.hrInterior.end(), phi);
    return fRsi;
}

void ComprobacionRequisitos::Ejecutar(const ClimaRequisitos& clima,
                                      const std::string& zonaClimatica) {
    const int numZonas = static_cast<int>(edificio_.zonas.size());
    fRsiMaximo_ = 0.0F;
    for (int z = 0; z < numZonas; ++z) {
        if (!ZonaOmitida(z)) {
            // Non-habitable zones count towards this maximum too. It is the building-wide value
            // passed to the condensation report, while the interstitial check uses the zone's own.
            fRsiMaximo_ = std::max(fRsiMaximo_, ReglaZona(*edificio_.zonas[z], clima));
        }
    }

    // Created in both variants, but filled and written just in the one that does not go element by
    // element.
    ResumenEnvolvente resumen(zonaClimatica);
    if (!porElementos_) {
        for (int z = 0; z < numZonas; ++z) {
            // Walking from habitable zones means that an element towards a non-habitable space is
            // accumulated from its habitable side.
            if (ZonaOmitida(z) || !edificio_.zonas[z]->habitable) {
                continue;
            }
            const Zona& zona = *edificio_.zonas[z];
            for (int i = 0; i < zona.NumElementos(); ++i) {
                AcumularEnvolvente(z, i, zona.ElementoZona(i), resumen);
            }
        }
        resumen.Cerrar();
    }

    for (int z = 0; z < numZonas; ++z) {
        if (ZonaOmitida(z)) {
            continue;
        }
        const Zona& zona = *edificio_.zonas[z];
        // Recomputed although the first loop already had it: clima.hrInterior still holds the
        // humidity of the last zone treated, and the interstitial checks below read this zone's.
        fRsiZona_ = ReglaZona(zona, clima);
        if (!zona.habitable) {
            continue;
        }
        for (int i = 0; i < zona.NumElementos(); ++i) {
            ComprobarElemento(z, i, zona.ElementoZona(i), clima);
        }
    }
    // CUMPLE says the building's elements were judged: a run that judged none has no outcome.
    ComprobarFatal(juzgados_ > 0,
                   "Edificio mal definido: no se ha comprobado ning\xFAn elemento (ning\xFAn "
                   "espacio habitable tiene cerramientos ni huecos que comprobar)");

    if (!porElementos_) {
        LimitesEnvolvente l;
        l.muros = tablas_.transmitanciaMaximaMuros;
        l.techumbres = tablas_.transmitanciaMaximaCubiertas;
        l.pisos = tablas_.transmitanciaMaximaSuelos;
        l.porcentajeMaximo = tablas_.porcentajeMaximoVentanas;
        l.transmitanciaPonderada = tablas_.transmitanciaMaximaPonderada;
        l.porcentajePonderadoVentanas1 = tablas_.porcentajeMaximoPonderadoVentanas;
        resumen.EscribirResumen(l, salida_);
    }
}

// Having a zone on both faces takes precedence over the class the zone itself would give the
// element.
int ComprobacionRequisitos::Clase(int z, int indice, const Elemento& e) const {
    return AmbasCarasEnZonas(e)
               ? kClaseEntreZonas
               : edificio_.zonas[static_cast<std::size_t>(z)]->TipoElemento(indice);
}

// Below the zone a floor, above it a roof, upright a wall, whichever space the element is
// written in: the tilt of its first outline would judge one slab as the garage's roof and as the
// bath's floor. Windows and doors between zones keep their tilt.
Inclinacion ComprobacionRequisitos::PosicionRespectoZona(int z, const Elemento& e) const {
    // Picks the zone on the other side of the element from z. It stays null for a multiplied
    // space, and the classification then works without a neighbour.
    const int a = ZonaDeCara(e, 0);
    const int otra = a == z ? ZonaDeCara(e, 1) : a;
    const Zona* vecina =
        EsZona(otra) ? edificio_.zonas[static_cast<std::size_t>(otra)].get() : nullptr;
    switch (ClasificarElementoZona(e, kClaseEntreZonas,
                                   *edificio_.zonas[static_cast<std::size_t>(z)], vecina)) {
        case kClaseSuelo:
            return Inclinacion::Suelo;
        case kClaseCubierta:
            return Inclinacion::Techo;
        case kClaseMuro:
            // A slab its block's tilt made neither ceiling nor floor (30 to 60 degrees from
            // level) lies above the zone when it faces the zone downwards.
            if (CercaDelNivel(e)) {
                // The last argument is the index of the face that looks into z, 0 or 1, since the
                // same slab is a roof for the zone below it and a floor for the one above.
                return ZonaDebajo(e, ZonaDeCara(e, 0) == z ? 0 : 1) ? Inclinacion::Techo
                                                                    : Inclinacion::Suelo;
            }
            return Inclinacion::Vertical;
        default:
            return ClasificarInclinacion(InclinacionDe(e));
    }
}

std::vector<const Elemento*> ComprobacionRequisitos::ElementosEnLasZonas(const Zona& zona) const {
    // The zones' lists are the table's order restricted to each zone, so sorting the zone's own
    // elements by listing zone, stably, gives each zone's share in its own order.
    std::vector<std::pair<int, const Elemento*>> listados;
    for (const Elemento* e : zona.Elementos()) {
        // Marks where this element's entries begin, so the duplicate search covers this element
        // and not earlier ones. Faces -2 and -3 list it under zones 1 and 2, so it appears twice
        // in the result; faces -2 and -2 list it once.
        const std::size_t primero = listados.size();
        for (const int idCara : e->idCaras) {
            const int k = -1 - idCara;
            if (idCara >= 0 || ZonaOmitida(k)) {
                continue;
            }
            // Both faces may name one zone: it lists the element once.
            if (std::none_of(listados.begin() + static_cast<std::ptrdiff_t>(primero),
                             listados.end(), [k](const auto& l) { return l.first == k; })) {
                listados.emplace_back(k, e);
            }
        }
    }
    // The caller adds floats in this order, so a different order could change the last digits of
    // the sums.
    std::stable_sort(listados.begin(), listados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Elemento*> elementos;
    elementos.reserve(listados.size());
    for (const auto& l : listados) {
        elementos.push_back(l.second);
    }
    return elementos;
}

// Scales u in place by the factor of the zone on the far side from z. The callers come from a
// habitable z with a non-habitable space on one side, so the far zone is the non-habitable one.
void ComprobacionRequisitos::AplicarFactorReduccion(float& u, int z, int a, int b) {
    const int lejana = a == z ? b : a;
    if (!EsZona(lejana)) {
        return;  // a multiplied space has no zone to shield anything
    }
    // The factor depends on the far zone and not on the element asking, so it is worked out on
    // first use and kept under that zone's index.
    auto hecho = factores_.find(lejana);
    if (hecho == factores_.end()) {
        const Zona& u0 = *edificio_.zonas[static_cast<std::size_t>(lejana)];
        ConductanciasNoHabitable c;
        for (const Elemento* e : ElementosEnLasZonas(u0)) {
            const int p = ZonaDeCara(*e, 0);
            const int q = ZonaDeCara(*e, 1);
            // Adds one element's conductance to the side it leads to: hIu towards a habitable
            // space, with interior films on both faces, and hUe towards the outside, with an
            // exterior and an interior film. Another non-habitable zone adds nothing, and a
            // multiplied space counts as habitable.
            const auto sumar = [&](int lado, bool ladoEsZona) {
                float ua = 0.0F;
                if (ladoEsZona) {
                    if (ZonaHabitable(lado)) {
                        e->DameUAConPeliculas(ua, hi_, hi_);
                        c.hIu += ua;
                    }
                } else {
                    e->DameUAConPeliculas(ua, he_, hi_);
                    c.hUe += ua;
                }
            };
            if (p == lejana) {
                sumar(q, e->idCaras.size() >= 2 && e->idCaras[1] < 0);
            }
            if (q == lejana) {
                sumar(p, e->idCaras[0] < 0);
            }
        }
        // Ventilation joins the losses to the outside after the elements have been added and
        // before the factor is formed from both sums.
        c.hUe = ConVentilacion(c.hUe, u0.infiltracion, u0.infiltracionPorRenovaciones, u0.area,
                               u0.altura, alturaForjado_);
        hecho = factores_.emplace(lejana, FactorReduccion(c)).first;
    }
    u *= hecho->second;
}

void ComprobacionRequisitos::ComprobarElemento(int z, int indice, Elemento& e,
                                               const ClimaRequisitos& clima) {
    // Leaves before the counter, so elements not marked for checking do not count as judged. If
    // none is marked, Ejecutar ends in its fatal check.
    if (porElementos_ && !e.comprobarRequisitos) {
        return;
    }
    ++juzgados_;
    const bool entreZonas = AmbasCarasEnZonas(e);
    // Between two zones neither face is exposed, so both films take the interior coefficient.
    const float h1 = entreZonas ? hi_ : he_;
    const float h2 = hi_;
    const int clase = Clase(z, indice, e);
    const int a = ZonaDeCara(e, 0);
    const int b = ZonaDeCara(e, 1);
    const bool medianera = e.adyacencia == "PARTY-WALL";

    // Windows and doors are finished here. In the summary variant they are judged through the
    // accumulated envelope, so nothing is reported, though they have already been counted.
    if (clase == kClaseHueco) {
        if (porElementos_) {
            e.ComprobarLimitesHueco(tablas_.transmitanciaMaximaHuecos, h1, h2,
                                    tablas_.permeabilidadMaximaHuecos);
            e.InformarCondensacion(fRsiMaximo_);
        }
        return;
    }

    // An element whose windows cover it has no U of its own to judge; its other checks run.
    const float area = e.medidas.empty() ? 0.0F : e.medidas[0];
    // Also keeps a zero area out of the division below.
    const bool conU = area > 0.0F;
    float ua = 0.0F;
    e.DameUAConPeliculas(ua, h1, h2);
    // Rounded to two decimals before comparing, so the printed value and the verdict agree: 6.54
    // W/K over 10 m2 is 0.654, judged as 0.65, and meets a limit of 0.65.
    float u = conU ? Redondear(ua / area, 2) : 0.0F;
    const auto aviso = [&](bool cumple, const std::string& mensaje) {
        if (conU) {
            salida_.aviso(cumple, mensaje, 0);
        }
    };
    // Relies on fRsiZona_ and clima.hrInterior as ReglaZona left them for the current zone.
    const auto intersticial = [&] {
        e.ComprobarCondensacionIntersticial(fRsiZona_, h1, h2, clima.tExterior, clima.tInterior,
                                            clima.hrExterior, clima.hrInterior);
    };

    switch (clase) {
        case kClaseMuro:
            if (porElementos_) {
                aviso(u <= tablas_.transmitanciaMaximaMuros,
                      MensajeULimite(e.nombre, u, tablas_.transmitanciaMaximaMuros));
                intersticial();
            } else {
                aviso(u <= tablas_.transmitanciaMaximaMuros,
                      MensajeUMuros(e.nombre, u, tablas_.transmitanciaMaximaMuros));
            }
            break;
        case kClaseEntreZonas:
            // Party walls have a limit in the element variant alone, and being party walls they
            // skip the reduction. An element between two habitable zones that is not a party wall
            // gets no U check.
            if (medianera) {
                if (porElementos_) {
                    aviso(u <= tablas_.transmitanciaMaximaMedianeras,
                          MensajeULimite(e.nombre, u, tablas_.transmitanciaMaximaMedianeras));
                }
            } else if (!ZonaHabitable(a) || !ZonaHabitable(b)) {
                AplicarFactorReduccion(u, z, a, b);
                // The reduction applies to an already rounded U, and the product is rounded again:
                // 0.62 with a factor of 0.8 gives 0.496, judged as 0.50.
                u = Redondear(u, 2);
                const Inclinacion i = PosicionRespectoZona(z, e);
                const float limite = i == Inclinacion::Techo ? tablas_.transmitanciaMaximaCubiertas
                                     : i == Inclinacion::Suelo ? tablas_.transmitanciaMaximaSuelos
                                                               : tablas_.transmitanciaMaximaMuros;
                aviso(u <= limite, porElementos_ ? MensajeULimite(e.nombre, u, limite)
                                                 : MensajeUInclinacion(e.nombre, u, limite, i));
            }
            break;
        case kClaseCubierta:
            if (porElementos_) {
                aviso(u <= tablas_.transmitanciaMaximaCubiertas,
                      MensajeULimite(e.nombre, u, tablas_.transmitanciaMaximaCubiertas));
                intersticial();
            } else {
                aviso(u <= tablas_.transmitanciaMaximaCubiertas,
                      MensajeUTechumbres(e.nombre, u, tablas_.transmitanciaMaximaCubiertas));
            }
            break;
        case kClaseSuelo: {
            const bool terreno = e.tipo == TiposElemento::kUnderground;
            // A floor in contact with the ground is left out of the summary variant, both here and
            // in the accumulation.
            if (porElementos_ || !terreno) {
                aviso(u <= tablas_.transmitanciaMaximaSuelos,
                      MensajeULimite(e.nombre, u, tablas_.transmitanciaMaximaSuelos));
            }
            // The perimeter insulation is judged for ground floors less than half a metre deep: a
            // depth of -0.2 enters and one of -0.5 does not.
            if (porElementos_ && terreno && e.profundidad > -0.5F) {
                float up = 0.0F;
                e.DameUAislamientoPerimetral(up, edificio_.dAislamientoPerimetral,
                                             edificio_.raAislamientoPerimetral, h1, h2);
                // Goes straight to the output instead of through aviso, because up does not come
                // from the element's own area and is reported even when conU is false.
                salida_.aviso(up <= tablas_.transmitanciaMaximaMuros,
                              MensajeULimite(kSolera, up, tablas_.transmitanciaMaximaMuros), 0);
            }
            break;
        }
        default:
            break;
    }

    // Elements between zones report condensation only when they are party walls; windows already
    // reported theirs above.
    const bool informa = clase == kClaseMuro || clase == kClaseCubierta || clase == kClaseSuelo ||
                         (clase == kClaseEntreZonas && medianera);
    if (porElementos_ && informa) {
        e.InformarCondensacion(fRsiMaximo_);
    }
}

void ComprobacionRequisitos::AcumularEnvolvente(int z, int indice, const Elemento& e,
                                                ResumenEnvolvente& resumen) {
    const float area = e.medidas.empty() ? 0.0F : e.medidas[0];
    const int clase = Clase(z, indice, e);
    const bool hueco = clase == kClaseHueco;
    const bool puerta = e.tipo == TiposElemento::kPuertaOpaca;
    // Leaves before the division by the area. Opaque doors share the class of the windows but must
    // not enter the window figures.
    if (area <= 0.0F || (hueco && puerta)) {
        return;
    }
    const float h1 = clase == kClaseEntreZonas ? hi_ : he_;
    float ua = 0.0F;
    e.DameUAConPeliculas(ua, h1, hi_);
    // Kept unrounded, unlike in the element check, so that rounding errors do not build up in the
    // summary.
    const float u = ua / area;
    const int a = ZonaDeCara(e, 0);
    const int b = ZonaDeCara(e, 1);

    switch (clase) {
        case kClaseMuro:
            resumen.AnadirMuro(area, ua);
            break;
        case kClaseEntreZonas: {
            const bool noHabitable = !ZonaHabitable(a) || !ZonaHabitable(b);
            // Towards a non-habitable space the position relative to z decides. Between habitable
            // ones the element's own tilt is enough, because its value is just used to pick out
            // upright partitions.
            const Inclinacion i =
                noHabitable ? PosicionRespectoZona(z, e) : ClasificarInclinacion(InclinacionDe(e));
            if (i == Inclinacion::Vertical) {
                if (e.adyacencia == "PARTY-WALL" || noHabitable) {
                    // Passes the unreduced conductance, whereas slabs towards a non-habitable
                    // space have the reduction factor applied before they are added.
                    resumen.AnadirMuroInterior(area, ua);
                } else if (edificio_.tipoEdificio == "Bloque") {
                    resumen.AnadirParticionBloque(area);
                }
            } else if (noHabitable) {
                float reducida = u;
                AplicarFactorReduccion(reducida, z, a, b);
                if (i == Inclinacion::Techo) {
                    resumen.AnadirTechumbre(reducida);
                } else {
                    resumen.AnadirPiso(reducida);
                }
            }
            break;
        }
        case kClaseCubierta:
            resumen.AnadirTechumbre(u);
            break;
        case kClaseSuelo:
            if (e.tipo != TiposElemento::kUnderground) {
                resumen.AnadirPiso(u);
            }
            break;
        case kClaseHueco: {
            const Inclinacion i = ClasificarInclinacion(InclinacionDe(e));
            // Skylights also receive the output object, so they can report while being added. A
            // window that faces down enters neither figure.
            if (i == Inclinacion::Techo) {
                resumen.AnadirVentanaTecho(area, ua, salida_);
            } else if (i == Inclinacion::Vertical) {
                resumen.AnadirVentanaVertical(area, ua);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace motor
