/*
 * Turns an UNDERGROUND-WALL block into a stack of layers with the ground in front, then answers
 * its heat loss and its condensation checks from that stack. The constructor does the reading and
 * building in a fixed order: faces, insulation data, geometry, construction layers, ground layer,
 * insulation fold, transmittance and last the vapour values. The later steps depend on the earlier
 * ones. Afterwards the methods work from the stored transmittance, depth, area, perimeter and
 * insulation, and the ground-corrected U is worked out on each call, not kept. Input that gives no
 * finite, positive U stops the run during construction.
 */
#include "engine/checks/underground.h"

#include <algorithm>
#include <cmath>

#include "common/leer_bdl.h"
#include "engine/checks/aviso_cumplimiento.h"
#include "engine/checks/condensacion_intersticial.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/valores_por_defecto.h"

namespace motor {

namespace {

constexpr float kFactorVaporMaximo = 1e6F;

// The defaults are set before the reads because a key that is not found is expected to leave its
// variable alone. The two branches fill different fields, conductivity with thickness or a bare
// resistance, and PlegarAislamientoPerimetral later picks its formula by whether there is a
// conductivity. Any other TYPE returns a default CapaMuro.
CapaMuro LeerMaterial(const LeerBDL& material, float factorVapor) {
    CapaMuro capa;
    std::string tipo;
    material.LeerTexto("TYPE", tipo);
    if (tipo == "PROPERTIES") {
        material.LeerReal("CONDUCTIVITY", capa.conductividad);
        material.LeerReal("THICKNESS", capa.espesor);
        material.LeerReal("DENSITY", capa.densidad);
        material.LeerReal("SPECIFIC-HEAT", capa.calorEspecifico);
        capa.resistenciaVapor = factorVapor;
        material.LeerReal("VAPOUR-DIFFUSIVITY-FACTOR", capa.resistenciaVapor);
        capa.resistenciaVapor = std::min(capa.resistenciaVapor, kFactorVaporMaximo);
    } else if (tipo == "RESISTANCE") {
        capa.resistenciaVapor = factorVapor;
        material.LeerReal("VAPOUR-RESISTANCE", capa.resistenciaVapor);
        material.LeerReal(" RESISTANCE", capa.resistencia);
    }
    return capa;
}

// Tells a layer described by its properties from one with a bare resistance; one nonzero field is
// enough. LeerCapas uses it to keep THICKNESS entries off resistance layers, which have no
// conductivity to go with a thickness.
bool TieneMasa(const CapaMuro& c) {
    return c.conductividad != 0.0F || c.espesor != 0.0F || c.densidad != 0.0F ||
           c.calorEspecifico != 0.0F;
}

}  // namespace

// Runs as a default argument of the constructor, so it is evaluated, and can stop the run, only
// when the caller passes no DefectosTerreno. Every field is overwritten, so none of the struct's
// own initial values survive here.
DefectosTerreno DefectosTerrenoMotor() {
    const ValoresPorDefecto* v = DefectosMotor();
    ComprobarFatal(v != nullptr, "Cerramiento en contacto con el terreno sin valores por defecto");
    DefectosTerreno d;
    d.groundK = v->groundK;
    d.groundL = v->groundL;
    d.groundRo = v->groundRo;
    d.groundSh = v->groundSh;
    d.groundRv = v->groundRv;
    d.factorVapor = v->vapourDiffusivityFactor;
    d.hcExt = v->hcext;
    d.hrExt = v->hrext;
    d.hcInt = v->hcint;
    d.hrInt = v->hrint;
    return d;
}

int CapaMasAislante(std::span<const CapaMuro> capas) {
    int elegida = 0;
    float mayor = 0.0F;
    // Starts at 1 so that the ground layer is never compared, however resistant it is.
    for (std::size_t i = 1; i < capas.size(); ++i) {
        const float r = ResistenciaCapa(capas[i]);
        if (r > mayor) {
            mayor = r;
            elegida = static_cast<int>(i);
        }
    }
    return elegida;
}

float PlegarAislamientoPerimetral(std::span<CapaMuro> capas, float d, float ra) {
    if (capas.empty()) {
        return 0.0F;
    }
    CapaMuro& capa = capas[static_cast<std::size_t>(CapaMasAislante(capas))];
    const float previa = ResistenciaCapa(capa);
    const float anadida = ResistenciaAnadidaPerimetral(d, ra);
    if (capa.conductividad > 0.0F) {
        // Keeps the thickness and lowers the conductivity until the layer's resistance has grown
        // by `anadida`. With 0.04 m at 0.04 W/mK the resistance is 1; adding 1 gives 0.04 / (1 +
        // 1) = 0.02 W/mK, which is a resistance of 2. Leaving the thickness alone also leaves the
        // later vapour product unchanged.
        capa.conductividad = capa.espesor / (capa.espesor / capa.conductividad + anadida);
    } else {
        capa.resistencia += anadida;
    }
    return previa;
}

Underground::Underground(const std::string& nombreElemento, int n, std::span<const float> med,
                         std::span<const int> ids, float alturaDelEspacio, float nivelDelSuelo,
                         bool sueloEspacio, const LeerBDL* entrada, DefectosTerreno defectosTerreno,
                         DefectosElemento defectos)
    : Elemento1D(std::move(defectos)), defectosTerreno_(defectosTerreno) {
    adyacencia = "none";
    esSueloEspacio = sueloEspacio;
    tipo = TiposElemento::kUnderground;
    nivelSuelo = nivelDelSuelo;
    alturaEspacio = alturaDelEspacio;
    // Comes before the area and perimeter are taken from `medidas`. The message uses the parameter
    // because `nombre` is not assigned until the next line; the helpers called further down need
    // `nombre` for theirs.
    IniciarCaras(n, med, ids, "Caras del elemento mal definidas: " + nombreElemento);
    nombre = nombreElemento;

    const LeerBDL* lector = entrada != nullptr ? entrada : LectorEntradaMotor();
    ComprobarFatal(lector != nullptr, "No se encuentra: " + nombre);

    // The BUILD-PARAMETERS block is optional. Without it both insulation values stay at 0, which
    // selects the substitute values after the fold.
    bool hayParametros = false;
    const auto parametros = LeerBDL::CrearDeBloque(*lector, "BUILD-PARAMETERS", hayParametros);
    if (hayParametros && parametros != nullptr) {
        parametros->LeerReal("D-AISLAMIENTO-PERIMETRAL", anchoAislamiento);
        parametros->LeerReal("RA-AISLAMIENTO-PERIMETRAL", resistenciaAislamiento);
    }

    const auto bloque = ObjetoRequerido(*lector, "UNDERGROUND-WALL", nombre);
    // The outline measures are only the starting values; AREA and PERIMETRO in the block replace
    // them. `medidas` itself is not changed, and the UA methods still multiply by medidas[0].
    area = medidas.size() > 0 ? medidas[0] : 0.0F;
    perimetro = medidas.size() > 1 ? medidas[1] : 0.0F;
    bloque->LeerReal(" AREA ", area);
    bloque->LeerReal(" PERIMETRO ", perimetro);
    LeerGeometria(*bloque);

    std::string nombreConstruccion;
    ComprobarFatal(bloque->LeerTexto("CONSTRUCTION", nombreConstruccion) == 0,
                   "CONSTRUCTION del muro " + nombre + " esta mal definida");
    const auto construccion = ObjetoRequerido(*lector, "CONSTRUCTION", nombreConstruccion);
    std::string tipoConstruccion;
    ComprobarFatal(construccion->LeerTexto(" TYPE ", tipoConstruccion) == 0,
                   "CONSTRUCTION mal definido: " + nombre);
    bloque->LeerReal(" ABSORPTANCE ", absorptividad1);
    emisividad1 = 0.9F;
    emisividad2 = 0.9F;

    if (tipoConstruccion == "LAYERS") {
        LeerCapas(*lector, *construccion);
    } else {
        float u = 0.0F;
        const bool conU = construccion->LeerReal("U-VALUE =", u) == 0;
        // A U-VALUE that is present must be positive and finite. An absent one is accepted, so the
        // 1e6 resistance below is reached only in that case. A U-VALUE of 0.5 gives a layer with a
        // resistance of 2.
        ComprobarFatal(!conU || (u > 0.0F && std::isfinite(u)),
                       "CONSTRUCTION mal definido: " + nombre + ": U-VALUE de " +
                           nombreConstruccion + " = " + FormatoValor(u) + " debe ser > 0");
        capas.assign(2, CapaMuro{});
        capas[1].resistencia = u > 0.0F ? 1.0F / u : 1e6F;
    }
    // Both branches above leave slot 0 empty for the ground. It is filled before the fold and the
    // transmittance, which both read the whole stack.
    CapaMuro& suelo = capas[0];
    suelo.espesor = defectosTerreno_.groundL;
    suelo.conductividad = defectosTerreno_.groundK;
    suelo.densidad = defectosTerreno_.groundRo;
    suelo.calorEspecifico = defectosTerreno_.groundSh;
    suelo.resistencia = 0.0F;
    suelo.resistenciaVapor = defectosTerreno_.groundRv;

    const float mayor =
        PlegarAislamientoPerimetral(capas, anchoAislamiento, resistenciaAislamiento);
    // With either value at 0 there is no perimeter insulation to describe, so both are replaced:
    // the resistance of the most insulating layer before the fold, and a width of 1.5. If D is 0.8
    // but RA is 0, the 0.8 is dropped too. This must follow the fold, or the substitutes would be
    // added to the layer as real insulation.
    if (anchoAislamiento == 0.0F || resistenciaAislamiento == 0.0F) {
        resistenciaAislamiento = mayor;
        anchoAislamiento = 1.5F;
    }

    transmitancia = CalcularTransmitancia();
    // Turns the vapour factor into an equivalent air thickness: a factor of 10 over 0.2 m becomes
    // 2 m. Layers without thickness keep the value they were read with. It must run once only,
    // since a second pass would multiply by the thickness again.
    for (auto& capa : capas) {
        if (capa.espesor > 0.0F) {
            capa.resistenciaVapor = capa.espesor * capa.resistenciaVapor;
        }
    }

    // Without area or perimeter, or with values the ground tables cannot take, there is no
    // heat loss to speak of: that is an error of the input, not a number.
    ComprobarFatal(
        area > 0.0F && perimetro > 0.0F && std::isfinite(area) && std::isfinite(perimetro),
        "El cerramiento en contacto con el terreno " + nombre + " no tiene area o perimetro");
    // Computed only to reject bad input early; the result is not stored. The test also catches
    // NaN, which fails every comparison.
    const float u = CalcularUTerreno();
    ComprobarFatal(std::isfinite(u) && u > 0.0F,
                   "El cerramiento en contacto con el terreno " + nombre + " est\xE1 mal definido");
}

// LOCATION takes precedence over TILT, and any text other than BOTTOM or TOP makes a wall. Exactly
// one of the three flags ends up set for a finite tilt.
void Underground::LeerGeometria(const LeerBDL& bloque) {
    std::string situacion;
    if (bloque.LeerTexto("LOCATION", situacion) == 0) {
        esSuelo = situacion == "BOTTOM";
        esTecho = situacion == "TOP";
        esMuro = !esSuelo && !esTecho;
    } else {
        float inclinacion = 90.0F;
        if (bloque.LeerReal("TILT", inclinacion) != 0) {
            if (Global2* g = Global2Motor()) {
                g->Log() << "El cerramiento en contacto con el terreno " << nombre
                         << " est\xE1 mal definido" << '\n'
                         << "falta TILT. Se tomar\xE1 por defecto  90" << '\n';
            }
            inclinacion = 90.0F;
        }
        // The cosine and its inverse fold any angle into 0 to 180 degrees before it is classified:
        // 200 becomes 160, a floor, and 270 becomes 90, a wall.
        const double theta =
            std::acos(std::cos(static_cast<double>(inclinacion) * 0.017453292)) / 0.017453292;
        esMuro = theta >= 45.0 && theta <= 135.0;
        esTecho = theta < 45.0;
        esSuelo = theta > 135.0;
    }
    // Depth is kept as zero or negative whatever sign the input uses: a ground level of 1.5 or of
    // -1.5 both end as -1.5, and so does a Z-GROUND of 1.5.
    profundidad = -nivelSuelo;
    bloque.LeerReal("Z-GROUND =", profundidad);
    if (profundidad > 0.0F) {
        profundidad = -profundidad;
    }
    altura = alturaEspacio;
    bloque.LeerReal("HEIGHT =", altura);
}

void Underground::LeerCapas(const LeerBDL& entrada, const LeerBDL& construccion) {
    std::string nombreCapas;
    construccion.LeerTexto("LAYERS =", nombreCapas);
    const auto bloqueCapas = ObjetoRequerido(entrada, "LAYERS", nombreCapas);
    std::vector<std::string> materiales;
    ComprobarFatal(bloqueCapas->LeerListaTextos("MATERIAL", materiales) >= 0,
                   "CONSTRUCTION mal definido: " + nombre);
    // One slot more than there are materials, so material i lands in layer i + 1 and the
    // constructor can fill slot 0.
    capas.assign(materiales.size() + 1, CapaMuro{});
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        const auto material = ObjetoRequerido(entrada, "MATERIAL", materiales[i]);
        capas[i + 1] = LeerMaterial(*material, defectosTerreno_.factorVapor);
    }
    std::vector<float> espesores;
    if (bloqueCapas->LeerListaReales("THICKNESS", espesores) >= 0) {
        for (std::size_t i = 0; i < materiales.size(); ++i) {
            // A THICKNESS list replaces the materials' own thicknesses by position. An entry of -1
            // keeps the material's value, while a list that is too short counts as 0: for three
            // property materials, {0.1, -1} gives 0.1, the original and 0.
            const float valor = i < espesores.size() ? espesores[i] : 0.0F;
            CapaMuro& capa = capas[i + 1];
            if (valor != -1.0F && TieneMasa(capa)) {
                capa.espesor = valor;
            }
        }
    }
}

float Underground::CalcularTransmitancia() const {
    const float r = ResistenciaCapas(capas);
    ComprobarFatal(r > 0.0F && std::isfinite(r), "El cerramiento en contacto con el terreno " +
                                                     nombre + " no tiene resistencia termica");
    return 1.0F / r;
}

DatosUTerreno Underground::DatosU() const {
    DatosUTerreno datos;
    datos.clase =
        esMuro ? ClaseTerreno::Muro : (esTecho ? ClaseTerreno::Techo : ClaseTerreno::Suelo);
    datos.u = transmitancia;
    datos.profundidad = profundidad;
    datos.groundL = defectosTerreno_.groundL;
    datos.groundK = defectosTerreno_.groundK;
    return datos;
}

float Underground::CalcularUTerreno() const {
    // B' for 100 m² with a 40 m perimeter is 100 / 20 = 5 m. The constructor has already refused a
    // perimeter that is not positive, so the division holds.
    const float bPrima = area / (perimetro * 0.5F);
    return UTerrenoCorregida(DatosU(), bPrima, anchoAislamiento, resistenciaAislamiento);
}

void Underground::DameUAConPeliculas(float& ua, float /*h1*/, float /*h2*/) const {
    ua = CalcularUTerreno() * medidas[0];
}

void Underground::DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const {
    // Adds the two film resistances to that of the stack, with no ground-table correction. With h1
    // = h2 = 10 and U = 0.5, the resistance is 0.1 + 0.1 + 2 = 2.2, so 22 m² give a UA of 10.
    ua = medidas[0] / (1.0F / h1 + 1.0F / h2 + 1.0F / transmitancia);
}

void Underground::DameUAislamientoPerimetral(float& u, float d, float ra, float /*h1*/,
                                             float /*h2*/) const {
    // Uses the width and resistance passed in, not the element's own.
    u = UAislamientoPerimetral(transmitancia, defectosTerreno_.groundL, defectosTerreno_.groundK, d,
                               ra);
}

void Underground::ComprobarCondensacionSuperficial(float fRsiMinimo, float /*h1*/, float /*h2*/) {
    // U per m² directly: an element whose net area is 0 still has its own U.
    const float fRsi = FactorTemperaturaSuperficial(CalcularUTerreno());
    AgregarAvisoMotor(fRsi >= fRsiMinimo, MensajeCondensacionSuperficial(nombre, fRsi, fRsiMinimo),
                      1);
}

void Underground::ComprobarCondensacionIntersticial(float /*fRsiMinimo*/, float /*h1*/,
                                                    float /*h2*/,
                                                    std::span<const float, 12> tExterior,
                                                    std::span<const float, 12> tInterior,
                                                    std::span<const float, 12> hrExterior,
                                                    std::span<const float, 12> hrInterior) {
    ClimaMensual clima;
    for (std::size_t m = 0; m < 12; ++m) {
        clima.tExterior[m] = tExterior[m];
        clima.tInterior[m] = tInterior[m];
        clima.hrExterior[m] = hrExterior[m];
        clima.hrInterior[m] = hrInterior[m];
    }
    // The layers already carry vapour values multiplied by thickness, as the constructor left
    // them. Each film is the sum of its convective and radiative parts from the defaults; h1 and
    // h2 are ignored.
    const ResultadoCondensacion r =
        CalcularCondensacionIntersticial(capas, defectosTerreno_.hcExt + defectosTerreno_.hrExt,
                                         defectosTerreno_.hcInt + defectosTerreno_.hrInt, clima);
    AgregarAvisoMotor(r.cumple, nombre, 2);
}

}  // namespace motor
