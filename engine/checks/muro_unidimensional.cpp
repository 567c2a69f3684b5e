/*
 * Builds a wall with one-dimensional heat flow, either read by name from the input or generated as
 * a partition from the run's defaults, and runs its condensation checks. Both constructors set up
 * the faces, fill the layers or a direct U, and then derive transmittance and vapour thicknesses,
 * in that order, since both results depend on the layers. An empty layer list means that U was
 * given directly and must be kept. The U stored excludes surface films; the methods that need
 * films add them on each call.
 */
#include "engine/checks/muro_unidimensional.h"

#include <cmath>
#include <memory>

#include "common/leer_bdl.h"
#include "engine/checks/aviso_cumplimiento.h"
#include "engine/checks/condensacion_intersticial.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/excitacion.h"
#include "engine/core/global2.h"
#include "engine/core/valores_por_defecto.h"
#include "platform/numeros.h"

namespace motor {

namespace {

// Stands in for a layer's resistance when its conductivity is not positive, where thickness /
// conductivity cannot be used.
constexpr float kResistenciaSinConductividad = 10000000000.0F;
constexpr float kFactorVaporMaximo = 1000000.0F;

// Index of the formula of that exact name, the last equal one winning; -1 when none.
int IndiceFuncion(const std::vector<std::string>& funciones, const std::string& nombre) {
    int indice = -1;
    for (std::size_t i = 0; i < funciones.size(); ++i) {
        if (funciones[i] == nombre) {
            indice = static_cast<int>(i);
        }
    }
    return indice;
}

// The index is written in every case: -1 stands both for an absent key and for a name that matches
// no formula, so no earlier value survives.
void LeerFuncion(const LeerBDL& lector, std::string_view clave,
                 const std::vector<std::string>& funciones, int& indice) {
    std::string nombre;
    indice = lector.LeerTexto(clave, nombre) == 0 ? IndiceFuncion(funciones, nombre) : -1;
}

}  // namespace

// Copies the run's defaults into a value the wall keeps, so later steps read the copy and not the
// global objects. The defaults themselves are required, while the formula names and the method are
// filled in only if their objects exist.
DefectosMuro DefectosMuroMotor() {
    const ValoresPorDefecto* v = DefectosMotor();
    ComprobarFatal(v != nullptr, "Muro creado sin los valores por defecto de la ejecucion");
    DefectosMuro d;
    d.hcExt = v->hcext;
    d.hrExt = v->hrext;
    d.hcInt = v->hcint;
    d.hrInt = v->hrint;
    d.factorVapor = v->vapourDiffusivityFactor;
    d.absPartition = v->absPartition;
    d.emiPartition = v->emiPartition;
    d.conPartition = v->conPartition;
    d.denPartition = v->denPartition;
    d.shPartition = v->shPartition;
    d.thPartition = v->thPartition;
    d.resPartition = v->resPartition;
    d.typePartition = v->typePartition;
    d.uPartition = v->uPartition;
    if (const Global2* g = Global2Motor()) {
        // The indices LeerFuncion stores are positions in this list, so its order must stay that
        // of the source list.
        d.funciones = g->nombresFunciones;
    }
    if (const Excitacion* e = ExcitacionMotor()) {
        d.metodoDirecto = e->DameMetodo() == 1;
    }
    return d;
}

Muro1D::Muro1D(int /*numero*/, const std::string& nombre, int n, std::span<const float> medidas,
               std::span<const int> idCaras, const std::vector<std::string>& /*nombresEspacios*/,
               bool esSueloEspacio, const LeerBDL* entrada, DefectosMuro defectosMuro,
               DefectosElemento defectos)
    : Elemento1D(std::move(defectos)), defectosMuro_(std::move(defectosMuro)) {
    adyacencia = "none";
    this->esSueloEspacio = esSueloEspacio;
    tipo = TiposElemento::kMuro1D;
    IniciarCaras(n, medidas, idCaras, "Caras del muro mal definidas: " + nombre);
    // LeerMuro looks the wall up by this name, so it must be set before the call.
    this->nombre = nombre;

    // A caller that passes no reader gets the run's own; having neither is fatal.
    if (entrada == nullptr) {
        entrada = LectorEntradaMotor();
    }
    ComprobarFatal(entrada != nullptr, "No se encuentra: " + nombre);
    LeerMuro(*entrada);
    CalcularTransmitancia();
    CalcularEspesoresVapor();
}

// Generated partition: nothing is read from the input. It has at most one layer, and its
// properties and name come from the defaults and the two face ids.
Muro1D::Muro1D(int numero, int n, std::span<const float> medidas, std::span<const int> idCaras,
               DefectosMuro defectosMuro, DefectosElemento defectos)
    : Elemento1D(std::move(defectos)), defectosMuro_(std::move(defectosMuro)) {
    adyacencia = "none";
    tipo = TiposElemento::kMuro1D;
    IniciarCaras(n, medidas, idCaras, "Caras de la particion mal definidas");
    numCapas = 1;
    capas.assign(1, CapaMuro{});
    // Face ids of spaces are negative and offset by one: -1 gives 0 and -4 gives 3. Partition 7
    // between them is named PARTICION-007-E000-E003.
    const int zona1 = -this->idCaras.at(0) - 1;
    const int zona2 = -this->idCaras.at(1) - 1;
    nombre = plataforma::FormatoC("PARTICION-%03d-E%03d-E%03d", numero, zona1, zona2);

    ComprobarFatal(!defectosMuro_.metodoDirecto,
                   "EXCEPCION GRAVE: Se esta utilizando con metodo directo la detección "
                   "automática de cerramientos interiores (particiones). Deberia seleccionar "
                   "en el fichero de valores por defecto INTERNAL-PARTITIONS = DIRECTO El "
                   "programa se cerrará");

    // Both faces take the same values.
    absorptividad1 = absorptividad2 = defectosMuro_.absPartition;
    emisividad1 = emisividad2 = defectosMuro_.emiPartition;
    if (defectosMuro_.typePartition == "PROPERTIES") {
        CapaMuro& capa = capas[0];
        capa.conductividad = defectosMuro_.conPartition;
        capa.densidad = defectosMuro_.denPartition;
        capa.calorEspecifico = defectosMuro_.shPartition;
        capa.espesor = defectosMuro_.thPartition;
        capa.resistencia = defectosMuro_.resPartition;
        masaSuperficial = capa.densidad * capa.espesor;
    } else {
        // Clearing the layer makes CalcularTransmitancia return early and leave this U as it is.
        transmitancia = defectosMuro_.uPartition;
        numCapas = 0;
        capas.clear();
        masaSuperficial = 0.0F;
    }
    adyacencia = "partition";
    CalcularTransmitancia();
    CalcularEspesoresVapor();
}

Muro1D::~Muro1D() {
    LiberarCaras();
}

// Reads the wall's block first and then the construction it names. Missing blocks, a missing
// CONSTRUCTION and an unusable U are fatal, so a wall that gets through has a U to work with.
void Muro1D::LeerMuro(const LeerBDL& entrada) {
    bool encontrado = false;
    bool interior = false;
    // The three keywords are tried in turn and the first match is used. Only the last marks the
    // wall as interior, which matters below when no neighbour is named.
    std::unique_ptr<LeerBDL> muro =
        LeerBDL::CrearDeObjeto(entrada, "EXTERIOR-WALL", nombre, encontrado);
    if (!encontrado) {
        muro = LeerBDL::CrearDeObjeto(entrada, "ROOF", nombre, encontrado);
    }
    if (!encontrado) {
        muro = LeerBDL::CrearDeObjeto(entrada, "INTERIOR-WALL", nombre, encontrado);
        interior = encontrado;
    }
    ComprobarFatal(encontrado, "No se encuentra: " + nombre);

    // The neighbour's name replaces the wall type; an interior wall beside nothing named is a
    // party wall.
    if (muro->LeerTexto("INT-WALL-TYPE", adyacencia) != 0) {
        adyacencia = "none";
    }
    if (adyacencia == "ADIABATIC") {
        adyacencia = "PARTY-WALL";
    }
    std::string vecino;
    // NEXT-TO wins over the type: an ADIABATIC wall beside E2 ends as "E2". Without NEXT-TO an
    // interior wall becomes PARTY-WALL whatever its type says, while an exterior wall or roof with
    // neither key stays "none".
    if (muro->LeerTexto("NEXT-TO", vecino) == 0) {
        adyacencia = vecino;
    } else if (interior) {
        adyacencia = "PARTY-WALL";
    }

    std::string comprobar;
    // An absent key counts as YES; any other text switches the check off.
    comprobarRequisitos =
        muro->LeerTexto("COMPROBAR-REQUISITOS-MINIMOS", comprobar) != 0 || comprobar == "YES";

    // The film coefficients start from the run's defaults before the wall's own keys are read.
    float hce = defectosMuro_.hcExt;
    float hre = defectosMuro_.hrExt;
    float hci = defectosMuro_.hcInt;
    float hri = defectosMuro_.hrInt;
    muro->LeerReal("HCEXT", hce);
    muro->LeerReal("HREXT", hre);
    muro->LeerReal("HCINT", hci);
    muro->LeerReal("HRINT", hri);
    LlenarPeliculas(hce, hre, hci, hri);

    LeerFuncion(*muro, "OUTSIDE-FILM-CONV-COEF-FUNCTION", defectosMuro_.funciones,
                funcionConveccionExterior);
    LeerFuncion(*muro, "OUTSIDE-FILM-RAD-COEF-FUNCTION", defectosMuro_.funciones,
                funcionRadiacionExterior);

    std::string construccion;
    ComprobarFatal(muro->LeerTexto("CONSTRUCTION", construccion) == 0,
                   "CONSTRUCTION del muro mal definida: " + nombre);
    muro.reset();

    std::unique_ptr<LeerBDL> bloque = ObjetoRequerido(entrada, "CONSTRUCTION", construccion);
    LeerConstruccion(*bloque);
    std::string tipoConstruccion;
    // LeerConstruccion has already stopped the run if TYPE cannot be read, so the result is not
    // tested again. Any type other than LAYERS is treated as a construction given by its U.
    bloque->LeerTexto(" TYPE ", tipoConstruccion);
    if (tipoConstruccion != "LAYERS") {
        // A construction given by its U must give it.
        ComprobarFatal(bloque->LeerReal("U-VALUE =", transmitancia) == 0,
                       "CONSTRUCTION del muro mal definida: " + nombre);
        // No construction passes heat without resistance, nor gains it.
        ComprobarFatal(transmitancia > 0.0F && std::isfinite(transmitancia),
                       "CONSTRUCTION del muro mal definida: " + nombre + ": U-VALUE de " +
                           construccion + " = " + FormatoValor(transmitancia) + " debe ser > 0");
        // With no layers, CalcularTransmitancia keeps the U just read, and the surface mass stays
        // at the 0 set by LeerConstruccion.
        numCapas = 0;
        capas.clear();
        return;
    }
    LeerCapas(entrada, *bloque);
}

// Reads what both kinds of construction share. Emissivity is fixed at 0.9 on both faces, and the
// mass is reset here because only LeerCapas fills it in.
void Muro1D::LeerConstruccion(const LeerBDL& construccion) {
    std::string tipoConstruccion;
    ComprobarFatal(construccion.LeerTexto(" TYPE ", tipoConstruccion) == 0,
                   "CONSTRUCTION del muro mal definida: " + nombre);
    construccion.LeerReal(" ABSORPTANCE ", absorptividad1);
    LeerFuncion(construccion, "ABSORPTANCE-FUNCTION", defectosMuro_.funciones,
                funcionAbsorptividad);
    emisividad1 = 0.9F;
    emisividad2 = 0.9F;
    masaSuperficial = 0.0F;
}

// Fills one layer per material name, in list order, then applies the thicknesses written in the
// LAYERS block. The mass comes last because it depends on the final thicknesses.
void Muro1D::LeerCapas(const LeerBDL& entrada, const LeerBDL& construccion) {
    std::string nombreCapas;
    construccion.LeerTexto("LAYERS =", nombreCapas);
    std::unique_ptr<LeerBDL> bloque = ObjetoRequerido(entrada, "LAYERS", nombreCapas);
    // A list without names would leave U at 0, and such a wall would pass every check.
    ComprobarFatal(bloque->LeerListaTextos("MATERIAL", nombresCapas) > 0,
                   "CONSTRUCTION del muro mal definida: " + nombre);
    numCapas = static_cast<int>(nombresCapas.size());
    // nombresCapas and capas keep the same length, since the loop below pairs them by index.
    capas.assign(nombresCapas.size(), CapaMuro{});

    for (std::size_t i = 0; i < capas.size(); ++i) {
        std::unique_ptr<LeerBDL> material = ObjetoRequerido(entrada, "MATERIAL", nombresCapas[i]);
        CapaMuro& capa = capas[i];
        std::string tipoMaterial;
        material->LeerTexto("TYPE", tipoMaterial);
        if (tipoMaterial == "PROPERTIES") {
            capa.resistencia = 0.0F;
            material->LeerReal("CONDUCTIVITY", capa.conductividad);
            material->LeerReal("THICKNESS", capa.espesor);
            const bool conDensidad = material->LeerReal("DENSITY", capa.densidad) == 0;
            const bool conCalor = material->LeerReal("SPECIFIC-HEAT", capa.calorEspecifico) == 0;
            if (material->LeerReal("VAPOUR-DIFFUSIVITY-FACTOR", capa.resistenciaVapor) != 0) {
                capa.resistenciaVapor = defectosMuro_.factorVapor;
            }
            if (capa.resistenciaVapor > kFactorVaporMaximo) {
                capa.resistenciaVapor = kFactorVaporMaximo;
            }
            // Without density or specific heat the layer cannot store heat, so it is reduced to a
            // pure resistance: 0.1 m at 0.5 W/mK becomes 0.2 m2K/W. The resistance must be worked
            // out before conductivity and thickness are cleared. The vapour factor is kept.
            if (!conDensidad || !conCalor) {
                capa.resistencia = capa.conductividad > 0.0F ? capa.espesor / capa.conductividad
                                                             : kResistenciaSinConductividad;
                capa.conductividad = 0.0F;
                capa.espesor = 0.0F;
                capa.densidad = 0.0F;
                capa.calorEspecifico = 0.0F;
            }
        } else if (tipoMaterial == "RESISTANCE") {
            if (material->LeerReal("VAPOUR-RESISTANCE", capa.resistenciaVapor) != 0) {
                capa.resistenciaVapor = defectosMuro_.factorVapor;
            }
            material->LeerReal("RESISTANCE", capa.resistencia);
        }
    }

    std::vector<float> espesores;
    if (bloque->LeerListaReales("THICKNESS", espesores) >= 0) {
        // A short list leaves the remaining layers without thickness; entries beyond the
        // materials are not used.
        for (std::size_t i = 0; i < capas.size(); ++i) {
            CapaMuro& capa = capas[i];
            const float espesor = i < espesores.size() ? espesores[i] : 0.0F;
            // A layer with all four values at 0 is described by its resistance alone. Giving it a
            // thickness here would add a dimension that its resistance already accounts for.
            const bool sinMasa = capa.conductividad == 0.0F && capa.espesor == 0.0F &&
                                 capa.densidad == 0.0F && capa.calorEspecifico == 0.0F;
            // An entry of -1 keeps the material's own thickness. For three materials with mass and
            // the list 0.02, -1, the first gets 0.02, the second keeps its own and the third
            // becomes 0.
            if (espesor != -1.0F && !sinMasa) {
                capa.espesor = espesor;
            }
        }
    }
    masaSuperficial = MasaSuperficialCapas(capas);
}

void Muro1D::CalcularTransmitancia() {
    if (capas.empty()) {
        return;
    }
    const float r = ResistenciaCapas(capas);
    // A zero, negative or non-finite sum would give a meaningless U, so the run stops here.
    ComprobarFatal(r > 0.0F && std::isfinite(r), "CONSTRUCTION del muro mal definida: " + nombre);
    transmitancia = 1.0F / r;
}

void Muro1D::CalcularEspesoresVapor() {
    // The qualifier is needed: inside the class the bare name finds this member, which hides the
    // free function and takes no arguments.
    motor::CalcularEspesoresVapor(capas);
}

// medidas[0] serves as the wall's area; no surface films are included.
void Muro1D::DameUA(float& ua) const {
    ua = transmitancia * medidas[0];
}

void Muro1D::DameUAConPeliculas(float& ua, float h1, float h2) const {
    // Films and wall are resistances in series. With 10 m2, U = 0.5, h1 = 20 and h2 = 10, this is
    // 10 / (2 + 0.1 + 0.05) = 4.65 W/K. A transmittance above 0 is assumed.
    ua = medidas[0] / (1.0F / transmitancia + 1.0F / h2 + 1.0F / h1);
}

void Muro1D::DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const {
    // Nothing is subtracted for ground here, so the result equals DameUAConPeliculas.
    DameUAConPeliculas(ua, h1, h2);
}

float Muro1D::FactorTemperatura(float h1, float h2) const {
    float u = 0.0F;
    // Dividing UA by the area recovers U with films; an area of 0 would make that 0/0, hence the
    // other branch.
    if (medidas[0] != 0.0F) {
        float ua = 0.0F;
        DameUAConPeliculas(ua, h1, h2);
        u = ua / medidas[0];
    } else {
        // A wall covered by its windows still has a transmittance of its own.
        u = TransmitanciaConPeliculas(transmitancia, h1, h2);
    }
    return FactorTemperaturaSuperficial(u);
}

void Muro1D::ComprobarCondensacionSuperficial(float fRsiMinimo, float h1, float h2) {
    const float fRsi = FactorTemperatura(h1, h2);
    // Reaching the minimum exactly passes. The notice is handed over with its verdict in both
    // cases, not only on failure.
    AgregarAvisoMotor(fRsi >= fRsiMinimo, MensajeCondensacionSuperficial(nombre, fRsi, fRsiMinimo),
                      1);
}

void Muro1D::ComprobarCondensacionIntersticial(float fRsiMinimo, float h1, float h2,
                                               std::span<const float, 12> tExterior,
                                               std::span<const float, 12> tInterior,
                                               std::span<const float, 12> hrExterior,
                                               std::span<const float, 12> hrInterior) {
    // The surface check runs first, so one call hands over two notices: this one of kind 1 and the
    // interstitial one of kind 2.
    ComprobarCondensacionSuperficial(fRsiMinimo, h1, h2);
    ClimaMensual clima;
    for (int m = 0; m < 12; ++m) {
        clima.tExterior[m] = tExterior[m];
        clima.tInterior[m] = tInterior[m];
        clima.hrExterior[m] = hrExterior[m];
        clima.hrInterior[m] = hrInterior[m];
    }
    // h1 and h2 serve only the surface check; the layer calculation takes the run's default films,
    // convection plus radiation on each side.
    const ResultadoCondensacion r =
        CalcularCondensacionIntersticial(capas, defectosMuro_.hcExt + defectosMuro_.hrExt,
                                         defectosMuro_.hcInt + defectosMuro_.hrInt, clima);
    AgregarAvisoMotor(r.cumple, nombre, 2);
}

}  // namespace motor
