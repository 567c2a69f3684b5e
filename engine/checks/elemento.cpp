/*
 * Holds the state every envelope element shares and the steps that prepare it. Construction copies
 * the run defaults and creates four empty outlines; a concrete kind then sizes its faces through
 * IniciarCaras, which also resets the bridge accumulators and builds the hourly films from the
 * face ids. Bridge lengths are added afterwards with AcumularPuente, and InformarCondensacion
 * reads the resulting factors. Sizing the faces again discards whatever the bridges had
 * accumulated. The virtual operations at the end do nothing or return zero until a kind overrides
 * them.
 */
#include "engine/checks/elemento.h"

#include <algorithm>
#include <utility>

#include "engine/checks/aviso_cumplimiento.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"

namespace motor {

// Works on plain lists and records nothing itself. Stopping at the shorter list also gives an
// empty report while the accumulators are still unprepared.
std::vector<AvisoCondensacionPuente> AvisosCondensacionPuentes(
    const std::vector<TipoPuenteElemento>& tipos, const std::vector<float>& fRsiPuentes,
    float fRsiMinimo) {
    std::vector<AvisoCondensacionPuente> avisos;
    // The last accumulator collects edges of no known type and is never reported.
    const std::size_t n = std::min(tipos.size(), fRsiPuentes.size());
    for (std::size_t i = 0; i < n; ++i) {
        AvisoCondensacionPuente aviso;
        // Compares unrounded values although the message shows two decimals: 0.598 against a
        // minimum of 0.6 fails, yet both print as 0.60. Equality passes.
        aviso.cumple = fRsiPuentes[i] >= fRsiMinimo;
        aviso.mensaje =
            tipos[i].nombre + ": fRsi = " +
            FormatoFinito("%1.2f", static_cast<double>(fRsiPuentes[i]),
                          "el puente " + tipos[i].nombre) +
            " fRsi_minimo = " +
            FormatoFinito("%1.2f", static_cast<double>(fRsiMinimo), "el puente " + tipos[i].nombre);
        avisos.push_back(std::move(aviso));
    }
    return avisos;
}

// The parameter has been moved from by the time the body runs, so the defaults are read from
// defectos_. Both faces start with the same surface properties.
Elemento::Elemento(DefectosElemento defectos) : defectos_(std::move(defectos)) {
    absorptividad1 = defectos_.absCorta;
    emisividad1 = defectos_.emisividad;
    absorptividad2 = defectos_.absCorta;
    emisividad2 = defectos_.emisividad;
    CrearSuperficiesVacias();
}

// Defined here because the header only forward-declares PoliArea, and destroying the unique_ptr
// outlines needs the complete type.
Elemento::~Elemento() = default;

void Elemento::CrearSuperficiesVacias() {
    for (auto& s : superficies) {
        s = std::make_unique<PoliArea>(1);
    }
}

namespace {

// The outline receives its own copy of the first n nodes of the polygon's first contour.
void CopiarContorno(PoliArea& destino, const PoliArea& origen, int n, const std::string& nombre) {
    destino.PonerElemento(nombre);
    const PLinea* contorno = origen.DameContorno(0);
    // Extra nodes are dropped, fewer are fatal: with n = 4, a five-node contour loses its last
    // node and a three-node one stops the run.
    ComprobarFatal(contorno != nullptr && contorno->NumeroNodos() >= n,
                   "Elemento " + nombre + ": contorno sin los nodos de su otra cara");
    auto copia = std::make_unique<PLinea>(n);
    for (int i = 0; i < n; ++i) {
        const Point3* p = contorno->Nodo(i);
        ComprobarFatal(p != nullptr, "Elemento " + nombre + ": contorno incompleto");
        copia->PonerNodo(i, *p);
    }
    // Inicializar comes last because it prepares the outline from the contour just handed over.
    destino.PonerContorno(0, std::move(copia));
    destino.Inicializar();
}

void PonerCaras(std::unique_ptr<PoliArea>& a, std::unique_ptr<PoliArea>& b, const PoliArea& cara1,
                const PoliArea& cara2, const std::string& nombre) {
    const PLinea* contorno = cara1.DameContorno(0);
    ComprobarFatal(contorno != nullptr, "Elemento " + nombre + ": cara sin contorno");
    const int n = contorno->NumeroNodos();
    // The old outlines are destroyed before anything is copied, so cara1 and cara2 must not be the
    // polygons held in the slots being replaced.
    a = std::make_unique<PoliArea>(1);
    b = std::make_unique<PoliArea>(1);
    CopiarContorno(*a, cara1, n, nombre);
    CopiarContorno(*b, cara2, n, nombre);
}

}  // namespace

void Elemento::PonerSuperficies(const PoliArea& cara1, const PoliArea& cara2) {
    PonerCaras(superficies[kCara1], superficies[kCara2], cara1, cara2, nombre);
}

void Elemento::PonerSuperficiesLocales(const PoliArea& cara1, const PoliArea& cara2) {
    PonerCaras(superficies[kCara1Local], superficies[kCara2Local], cara1, cara2, nombre);
}

// A negative n counts as zero here. Films and numCarasZona are not touched, so they match the new
// faces only after PrepararPeliculas.
void Elemento::DimensionarCaras(int n) {
    numCaras = std::max(n, 0);
    idCaras.assign(static_cast<std::size_t>(numCaras), 0);
    medidas.assign(static_cast<std::size_t>(numCaras), 0.0F);
    PrepararPuentes();
}

void Elemento::IniciarCaras(int n, std::span<const float> medidasCara, std::span<const int> ids,
                            const std::string& mensajeError) {
    // The sign of n is tested first, since a negative n converted to size_t would become a huge
    // count.
    ComprobarFatal(n >= 0 && medidasCara.size() >= static_cast<std::size_t>(n) &&
                       ids.size() >= static_cast<std::size_t>(n),
                   mensajeError);
    DimensionarCaras(n);
    std::copy_n(ids.begin(), n, idCaras.begin());
    std::copy_n(medidasCara.begin(), n, medidas.begin());
    // Must follow the copy of the ids: on the zeros left by DimensionarCaras it would count no
    // zone faces and create no interior films.
    PrepararPeliculas();
}

void Elemento::PrepararPeliculas() {
    const auto horas = static_cast<std::size_t>(std::max(defectos_.numHoras, 0));
    hcExterior = PeliculaHoraria(horas, 0.0F);
    hrExterior = PeliculaHoraria(horas, 0.0F);
    // Zone faces are the negative ids, zone 0 being stored as -1. For ids {-1, 4, -3} the count is
    // 2 (zones 0 and 2), and each interior list gets two films.
    numCarasZona = static_cast<int>(
        std::count_if(idCaras.begin(), idCaras.end(), [](int id) { return id < 0; }));
    hcInterior.assign(static_cast<std::size_t>(numCarasZona),
                      PeliculaHoraria(horas, defectos_.hcInt));
    hrInterior.assign(static_cast<std::size_t>(numCarasZona),
                      PeliculaHoraria(horas, defectos_.hrInt));
}

// Fills only films that already exist, so PrepararPeliculas must have run; it replaces the HCINT
// and HRINT values set there.
void Elemento::LlenarPeliculas(float hce, float hre, float hci, float hri) {
    hcExterior.Llenar(hce);
    hrExterior.Llenar(hre);
    for (auto& pelicula : hcInterior) {
        pelicula.Llenar(hci);
    }
    for (auto& pelicula : hrInterior) {
        pelicula.Llenar(hri);
    }
}

void Elemento::PrepararPuentes() {
    const auto& tipos = defectos_.tiposPuente;
    // One entry more than the known types: with two types, indices 0 and 1 are theirs and index 2
    // gathers the length of all other edges.
    numTiposPuente = static_cast<int>(tipos.size()) + 1;
    psiPuentes.clear();
    fRsiPuentes.clear();
    longitudPuentes.clear();
    for (const auto& t : tipos) {
        psiPuentes.push_back(t.ttl);
        fRsiPuentes.push_back(t.frsi);
        longitudPuentes.push_back(0.0F);
    }
    psiPuentes.push_back(0.0F);
    fRsiPuentes.push_back(1.0F);
    longitudPuentes.push_back(0.0F);
}

void Elemento::AcumularPuente(int tipoPuente, float psi, float fRsi, float longitud, float factor) {
    if (numTiposPuente <= 0) {
        return;  // accumulators not prepared yet
    }
    if (tipoPuente >= 0 && tipoPuente < numTiposPuente - 1) {
        const auto i = static_cast<std::size_t>(tipoPuente);
        // Turns the mean back into a total using the old length, so it has to run before the
        // length grows.
        psiPuentes[i] = psiPuentes[i] * longitudPuentes[i] + psi * factor * longitud;
        longitudPuentes[i] += longitud;
        // Avoids dividing zero by zero while no length has been added.
        if (longitudPuentes[i] != 0.0F) {
            psiPuentes[i] /= longitudPuentes[i];
        }
        fRsiPuentes[i] = fRsi;
    } else {
        // A tipoPuente of -1, the initial value in ElementContour, ends up here; its psi and fRsi
        // are ignored.
        longitudPuentes[static_cast<std::size_t>(numTiposPuente - 1)] += longitud;
    }
}

void Elemento::InformarCondensacion(float fRsiMinimo) {
    for (const auto& aviso :
         AvisosCondensacionPuentes(defectos_.tiposPuente, fRsiPuentes, fRsiMinimo)) {
        AgregarAvisoMotor(aviso.cumple, aviso.mensaje, 4);
    }
}

// The bridge accumulators survive, so InformarCondensacion can still be called afterwards.
// numCaras and numCarasZona also keep their values and no longer give the array sizes.
void Elemento::LiberarCaras() {
    idCaras.clear();
    medidas.clear();
    hcExterior.clear();
    hrExterior.clear();
    hcInterior.clear();
    hrInterior.clear();
}

// Defaults with an output reference do not write to it, so a caller must initialise the variable
// before asking an element of unknown kind.
void Elemento::AnadirArea(float /*area*/) {}
float Elemento::DamePermeabilidad() const {
    return 0.0F;
}
void Elemento::DameMasaSuperficial(float& /*masa*/) const {}
void Elemento::DameFactorSolarVerano(float& /*factor*/) const {}
void Elemento::DameFactorSolarInvierno(float& /*factor*/) const {}
void Elemento::DameFactorAngularActual(float& /*factor*/) const {}
void Elemento::DameCoeficienteSolarNormal(float& /*coeficiente*/) const {}
void Elemento::DameUA(float& /*ua*/) const {}
void Elemento::DameUAConPeliculas(float& /*ua*/, float /*h1*/, float /*h2*/) const {}
void Elemento::DameUAConPeliculasSinTerreno(float& /*ua*/, float /*h1*/, float /*h2*/) const {}
void Elemento::DameUAislamientoPerimetral(float& /*u*/, float /*anchoAislamiento*/,
                                          float /*resistenciaAislamiento*/, float /*h1*/,
                                          float /*h2*/) const {}
void Elemento::ComprobarCondensacionSuperficial(float /*fRsiMinimo*/, float /*h1*/, float /*h2*/) {}
void Elemento::ComprobarLimitesHueco(float /*uLimite*/, float /*h1*/, float /*h2*/,
                                     float /*permeabilidadLimite*/) {}
void Elemento::OperacionReservada14() {}
void Elemento::ComprobarCondensacionIntersticial(float /*fRsiMinimo*/, float /*h1*/, float /*h2*/,
                                                 std::span<const float, 12> /*tExterior*/,
                                                 std::span<const float, 12> /*tInterior*/,
                                                 std::span<const float, 12> /*hrExterior*/,
                                                 std::span<const float, 12> /*hrInterior*/) {}
void Elemento::OperacionReservada16() {}
void Elemento::AnadirPerimetro(float /*longitud*/) {}
void Elemento::CerrarPerimetro() {}
void Elemento::PonerNumeroCerramiento(int /*numero*/) {}
int Elemento::DameNumeroCerramiento() const {
    return 0;
}

}  // namespace motor
