/*
 * Models a glazing by winter and summer shading coefficients and an overall conductance. The
 * constructor picks one of two fixed optical sets and derives the resistance of the glass alone.
 * For hourly use, Temporada chooses the season's solar factor and resistance multiplier, Optica
 * gives the angular properties, and Repartir combines both into transmitted and absorbed sun;
 * RepartoSolarDetallado goes on to solve the two surface temperatures. BalanceTermico also uses
 * Optica but applies no seasonal factors.
 */
#include "engine/checks/vidrio_simple.h"

#include <algorithm>
#include <cmath>

#include "common/leer_bdl.h"
#include "engine/checks/elemento.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {

namespace {

constexpr float kGradosARadianes = 0.017453292F;

// The two arrays are relative to normal incidence, one value per cosine of tablaCosenos, and are
// multiplied by the normal values when used. The hemispherical values are absolute and apply to
// diffuse and back irradiance.
struct DatosOpticos {
    std::array<float, 10> absortancia;
    std::array<float, 10> transmitancia;
    float transmitanciaHemisferica;
    float absortanciaHemisferica;
    float transmitanciaNormal;
    float absortanciaNormal;
};

constexpr DatosOpticos kConjunto1 = {
    {1.0F, 1.0F, 1.01F, 1.03F, 1.05F, 1.1F, 1.21F, 1.47F, 1.65F, 0.0F},
    {1.0F, 0.999F, 0.996F, 0.99F, 0.976F, 0.946F, 0.873F, 0.691F, 0.352F, 0.0F},
    0.6990252F,
    0.1956803F,
    0.79980004F,
    0.2238905F};

constexpr DatosOpticos kConjunto2 = {
    {1.0F, 0.999F, 0.997F, 0.993F, 0.983F, 0.959F, 0.894F, 0.746F, 0.459F, 0.0F},
    {1.0F, 0.999F, 0.997F, 0.993F, 0.983F, 0.959F, 0.894F, 0.746F, 0.459F, 0.0F},
    0.7457748F,
    0.0845724F,
    0.8342F,
    0.0946F};

}  // namespace

ContextoVidrio ContextoVidrioMotor() {
    ContextoVidrio contexto;
    const DefectosElemento defectos = DefectosElementoMotor();
    contexto.hcInt = defectos.hcInt;
    contexto.hrInt = defectos.hrInt;
    // Without the engine globals the hour callback is left unset, and Temporada then treats each
    // hour as heating. The callback keeps the raw pointer, so the globals must outlive any glazing
    // that holds this context.
    if (Global2* g = Global2Motor()) {
        std::string tipo = g->tipoEdificio;
        // Works on a copy, so the quotes are stripped for the comparison and the global text stays
        // as it was.
        QuitarComillas(tipo);
        contexto.referencia = tipo == "REFERENCIA";
        contexto.esHoraDeCalefaccion = [g](int hora) { return g->EsHoraDeCalefaccion(hora); };
    }
    return contexto;
}

VidrioSimple::VidrioSimple(float coefSombraInvierno, float coefSombraVerano, float ug, float hce,
                           float hre, float hci, float hri, ContextoVidrio contexto)
    : Vidrio(1), contexto_(std::move(contexto)) {
    // The winter coefficient alone decides the set, with the change near 0.988: 0.98 gives 0.843
    // and set 1, while 1.0 gives 0.86 and set 2.
    conjunto_ = 0.86F * coefSombraInvierno < 0.85F ? 1 : 2;
    const DatosOpticos& o = conjunto_ == 1 ? kConjunto1 : kConjunto2;
    tablaAbsortancia = o.absortancia;
    tablaTransmitancia = o.transmitancia;
    transmitanciaHemisferica = o.transmitanciaHemisferica;
    absortanciaHemisferica[0] = o.absortanciaHemisferica;
    absortanciaTrasera = o.absortanciaHemisferica;
    transmitanciaNormal = o.transmitanciaNormal;
    absortanciaNormal[0] = o.absortanciaNormal;

    this->hce = hce;
    this->hre = hre;
    this->hci = hci;
    this->hri = hri;
    sumaPeliculaInterior = hci + hri;

    // Takes both surface films out of the total resistance. With ug = 2.5 and films of 25 and 8,
    // 0.4 − 0.04 − 0.125 leaves 0.235 m2K/W. With ug = 7 the films alone exceed the total and the
    // check below fails; exactly zero is accepted.
    resistenciaVidrio = 1.0F / ug - 1.0F / (hce + hre) - 1.0F / (hci + hri);
    ComprobarFatal(resistenciaVidrio >= 0.0F, "Error en Vidrio Simple, U demasiado alto");

    // Zero and negative coefficients are raised to 0.001, so the stored ones stay positive.
    coeficienteSombraInvierno = coefSombraInvierno <= 0.0F ? 0.001F : coefSombraInvierno;
    coeficienteSombraVerano = coefSombraVerano <= 0.0F ? 0.001F : coefSombraVerano;
    coeficienteSombraActual = coeficienteSombraInvierno;
    u_ = ug;
    coeficienteSombraVeranoCopia_ = coeficienteSombraVerano;
    // Until an angular operation runs, the normal-incidence values stand.
    transmitanciaDirecta_ = transmitanciaNormal;
    transmitanciaHemisfericaCopia_ = transmitanciaHemisferica;
}

float VidrioSimple::DameAbsortanciaNormal() const {
    return InterpolarTablaAngular(1.0F, kTablaAbsortancia) * absortanciaNormal[0];
}

// Stores the direct transmittance for this angle. Beyond 90° the cosine is negative and the table
// lookup clamps it to 0, where the transmittance is 0.
void VidrioSimple::DameFactorAngular(float angulo) {
    const float c = std::cos(angulo * kGradosARadianes);
    transmitanciaDirecta_ =
        std::min(1.0F, InterpolarTablaAngular(c, kTablaTransmitancia) * transmitanciaNormal);
    transmitanciaHemisfericaCopia_ = transmitanciaHemisferica;
}

// The inner film comes from the context, not from hci and hri, and replaces sumaPeliculaInterior
// as a side effect. With inner 8, outer 25 and glass 0.235, the result is 1/0.4 = 2.5.
float VidrioSimple::DameU() {
    sumaPeliculaInterior = contexto_.hcInt + contexto_.hrInt;
    return 1.0F / (1.0F / sumaPeliculaInterior + 1.0F / (hce + hre) + resistenciaVidrio);
}

// resistenciaVidrio keeps the value derived from the constructor's films; new coefficients change
// the surface exchange, not the glass.
void VidrioSimple::PonerCoeficientesPelicula(float hce, float hre, float hci, float hri) {
    this->hce = hce;
    this->hre = hre;
    this->hci = hci;
    this->hri = hri;
    sumaPeliculaInterior = hci + hri;
}

// Returns in f the factor for all solar terms and in m the one for the glass resistance. The
// reference building takes the seasonal shading coefficient but ignores the window's multipliers.
// Otherwise, a summer coefficient of 0.6 with a solar multiplier of 0.5 gives f = 0.3.
void VidrioSimple::Temporada(int hora, float& f, float& m) {
    const bool calefaccion = !contexto_.esHoraDeCalefaccion || contexto_.esHoraDeCalefaccion(hora);
    coeficienteSombraActual = calefaccion ? coeficienteSombraInvierno : coeficienteSombraVerano;
    if (contexto_.referencia) {
        f = coeficienteSombraActual;
        m = 1.0F;
    } else if (calefaccion) {
        f = coeficienteSombraActual * multiplicadorSolarInvierno;
        m = multiplicadorResistenciaInvierno;
    } else {
        f = coeficienteSombraActual * multiplicadorSolarVerano;
        m = multiplicadorResistenciaVerano;
    }
}

void VidrioSimple::Optica(float c, float& alfa, float& tau) {
    alfa = InterpolarTablaAngular(c, kTablaAbsortancia) * absortanciaNormal[0];
    tau = std::min(1.0F, InterpolarTablaAngular(c, kTablaTransmitancia) * transmitanciaNormal);
    // Transmittance takes priority and absorptance gives way, so the two never add up to more than
    // 1. Set 1 needs this at normal incidence: 0.2239 + 0.7998 = 1.0237, and alfa drops to 0.2002.
    if (alfa + tau > 1.0F) {
        alfa = 1.0F - tau;
    }
    transmitanciaDirecta_ = tau;
    transmitanciaHemisfericaCopia_ = transmitanciaHemisferica;
}

// Returns the absorbed sun and fills in the transmitted parts, all scaled by the same seasonal
// factor. The resistance multiplier is handed back without being applied, since only the detailed
// split solves temperatures.
float VidrioSimple::Repartir(int hora, float c, float directa, float difusa, float trasera,
                             float& multiplicador, float& cero, float& transmitidaTrasera,
                             float& transmitidaDirecta, float& transmitidaDifusa) {
    float f = 0.0F;
    Temporada(hora, f, multiplicador);
    float alfa = 0.0F;
    float tau = 0.0F;
    Optica(c, alfa, tau);
    transmitidaDirecta = directa * tau * f;
    transmitidaDifusa = difusa * transmitanciaHemisferica * f;
    cero = 0.0F;
    transmitidaTrasera = f * trasera * transmitanciaHemisferica;
    return (trasera * absortanciaTrasera + difusa * absortanciaHemisferica[0] + directa * alfa) * f;
}

void VidrioSimple::RepartoSolar(int hora, float angulo, float directa, float difusa, float trasera,
                                float& multiplicador, float& absorbida, float& cero,
                                float& transmitidaTrasera, float& transmitidaDirecta,
                                float& transmitidaDifusa) {
    absorbida =
        Repartir(hora, std::cos(angulo * kGradosARadianes), directa, difusa, trasera, multiplicador,
                 cero, transmitidaTrasera, transmitidaDirecta, transmitidaDifusa);
}

void VidrioSimple::RepartoSolarDetallado(int hora, float angulo, float directa, float difusa,
                                         float tAireExterior, float tRadianteExterior,
                                         float trasera, float tAireInterior,
                                         float tRadianteInterior, float& flujoExterior,
                                         float& /*sinUso1*/, float& cero, float& transmitidaTrasera,
                                         float& flujoInterior, float& /*sinUso2*/,
                                         float& transmitidaDirecta, float& transmitidaDifusa) {
    // The reference building is evaluated at normal incidence whatever the angle; RepartoSolar
    // makes no such exception.
    const float c = contexto_.referencia ? 1.0F : std::cos(angulo * kGradosARadianes);
    float m = 1.0F;
    const float q = Repartir(hora, c, directa, difusa, trasera, m, cero, transmitidaTrasera,
                             transmitidaDirecta, transmitidaDifusa);

    const float rm = resistenciaVidrio * m;
    if (!(rm > 0.0F)) {
        // A glass without resistance is one node: both faces share its temperature.
        const float t = (q + hce * tAireExterior + hre * tRadianteExterior + hci * tAireInterior +
                         hri * tRadianteInterior) /
                        (hce + hre + hci + hri);
        temperaturaNodoExterior = t;
        temperaturaNodoInterior = t;
    } else {
        // Each node takes half of the absorbed sun and its own side's films, and k couples the
        // two: d·To − k·Ti = re and a·Ti − k·To = ri, solved by determinants. With rm = 0.1, films
        // 25 and 8, no sun, 0 outside and 20 inside, To = 3.02 and Ti = 10.57.
        const float k = 1.0F / rm;
        const float a = hci + hri + k;
        const float d = hce + hre + k;
        const float b = -k;
        const float re = q / 2.0F + hce * tAireExterior + hre * tRadianteExterior;
        const float ri = q / 2.0F + hci * tAireInterior + hri * tRadianteInterior;
        const float det = a * d - b * b;
        temperaturaNodoExterior = (a * re - b * ri) / det;
        temperaturaNodoInterior = (d * ri - b * re) / det;
    }
    // Both flows are positive away from the glass, and together they equal the absorbed q. In the
    // example above they are +75.5 and −75.5 W/m2.
    flujoExterior = (temperaturaNodoExterior - tAireExterior) * hce +
                    (temperaturaNodoExterior - tRadianteExterior) * hre;
    flujoInterior = (temperaturaNodoInterior - tAireInterior) * hci +
                    (temperaturaNodoInterior - tRadianteInterior) * hri;
}

void VidrioSimple::BalanceTermico(float angulo, float directa, float difusa, float tAireExterior,
                                  float tRadianteExterior, float trasera, float tAireInterior,
                                  float tRadianteInterior, float& tExterior, float& tInterior) {
    const float c = std::cos(angulo * kGradosARadianes);
    float alfa = 0.0F;
    float tau = 0.0F;
    Optica(c, alfa, tau);
    // Front absorption is placed wholly on the outer face and back absorption on the inner one,
    // instead of being halved. The equations are multiplied through by r, so nothing divides by
    // it, and r = 0 gives both faces the same temperature.
    const float r = resistenciaVidrio;
    const float se = alfa * directa + absortanciaHemisferica[0] * difusa;
    const float si = absortanciaTrasera * trasera;
    const float he = hce + hre;
    const float hi = hci + hri;
    const float eo = hce * tAireExterior + hre * tRadianteExterior;
    const float ei = hci * tAireInterior + hri * tRadianteInterior;
    const float den = he * hi * r + he + hi;
    tExterior = ((1.0F + r * hi) * (se + eo) + si + ei) / den;
    tInterior = ((1.0F + r * he) * (si + ei) + se + eo) / den;
}

}  // namespace motor
