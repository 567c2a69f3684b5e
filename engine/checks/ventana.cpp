/*
 * Builds an opening from its WINDOW block and answers its solar factors, its heat loss and its
 * limit checks. The constructor settles the films first because simple glass needs them, then the
 * frame, the glass and the size, from which the area shares follow. Those shares weight frame
 * against glass in the solar factors and in U, and AnadirArea works them out again when the
 * opening grows. The element type also carries state: once it is an opaque door, the permeability
 * is fixed and its check is skipped.
 */
#include "engine/checks/ventana.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/leer_bdl.h"
#include "engine/checks/aviso_cumplimiento.h"
#include "engine/checks/vidrio_complejo.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/valores_por_defecto.h"
#include "platform/numeros.h"

namespace motor {

namespace {

// The accepted SPACER-TYPE texts, matched exactly. All five lead to the same coefficient; any
// other text leaves the window without a spacer object.
constexpr std::array<std::string_view, 5> kEspaciadores = {"ALUMINIUM", "BUTYL/METAL", "INSULATED",
                                                           "STEEL", "UE-EQ-UC"};
constexpr float kCoeficienteEspaciador = 0.06F;

}  // namespace

void ComprobarMedidasVentana(const std::string& nombre, bool conAncho, float ancho, bool conAlto,
                             float alto) {
    // Both keys are tested for presence before either value is looked at, so a missing HEIGHT is
    // reported ahead of a negative WIDTH.
    ComprobarFatal(conAncho, "Ventana mal definida falta WIDTH");
    ComprobarFatal(conAlto, "Ventana mal definida falta HEIGHT");
    // Without a positive size the frame and glass shares are undefined.
    const auto positiva = [&](const char* clave, float valor) {
        ComprobarFatal(valor > 0.0F, "Ventana mal definida " + nombre + ": " + clave + " = " +
                                         plataforma::FormatoC("%.15g", static_cast<double>(valor)) +
                                         " y debe ser >0");
    };
    positiva("WIDTH", ancho);
    positiva("HEIGHT", alto);
}

// Copies what a window needs from the run's shared state, so the constructor can also be given a
// DefectosVentana filled by hand. The null test comes before the first read through `v`.
DefectosVentana DefectosVentanaMotor() {
    const ValoresPorDefecto* v = DefectosMotor();
    ComprobarFatal(v != nullptr, "Ventana creada sin los valores por defecto de la ejecucion");
    DefectosVentana d;
    d.hcExt = v->hcext;
    d.hrExt = v->hrext;
    d.hcInt = v->hcint;
    d.hrInt = v->hrint;
    d.spacerType = v->spacerType;
    d.frameWidth = v->frameWidth;
    d.frameAbs = v->frameAbs;
    d.frameConduct = v->frameConduct;
    d.permeabilidad = v->permeabilidad;
    d.bibliotecaVidrios = Directorios::Instancia().RutaLibreria("BDLLIB.DAT");
    d.contextoVidrio = ContextoVidrioMotor();
    return d;
}

Ventana::Ventana(int numero, const std::string& nombre, int n, std::span<const float> medidas,
                 std::span<const int> idCaras, const LeerBDL* entrada,
                 DefectosVentana defectosVentana, DefectosElemento defectos)
    : Elemento1D(std::move(defectos)),
      numeroVentana(numero),
      defectosVentana_(std::move(defectosVentana)) {
    tipo = TiposElemento::kVentana;
    adyacencia = "window";
    IniciarCaras(n, medidas, idCaras, "Ventana mal definida: " + nombre);
    this->nombre = nombre;

    if (entrada == nullptr) {
        entrada = LectorEntradaMotor();
    }
    ComprobarFatal(entrada != nullptr, "No se encuentra: " + nombre);
    std::unique_ptr<LeerBDL> bloque = ObjetoRequerido(*entrada, "WINDOW", nombre);

    // Refers to the member because the parameter of almost the same name has been moved from by
    // now, and its text and path can no longer be relied on.
    const DefectosVentana& d = defectosVentana_;
    // The defaults file gives the starting films and the window's own keys replace them one by
    // one. The final values go both to the element and to LeerVidrio, so they must be settled
    // before the glass is created.
    float hce = d.hcExt;
    float hre = d.hrExt;
    float hci = d.hcInt;
    float hri = d.hrInt;
    bloque->LeerReal("HCEXT", hce);
    bloque->LeerReal("HREXT", hre);
    bloque->LeerReal("HCINT", hci);
    bloque->LeerReal("HRINT", hri);
    funcionConveccionExterior = -1;
    funcionRadiacionExterior = -1;
    LlenarPeliculas(hce, hre, hci, hri);

    std::string espaciadorTipo = d.spacerType;
    bloque->LeerTexto("SPACER-TYPE", espaciadorTipo);
    // `espaciador` stays null for an unlisted type, so code that uses it has to test it first.
    if (std::find(kEspaciadores.begin(), kEspaciadores.end(), espaciadorTipo) !=
        kEspaciadores.end()) {
        espaciador = std::make_unique<Espaciador>(kCoeficienteEspaciador);
    }

    marco = std::make_unique<Marco>();
    marco->ancho = d.frameWidth;
    marco->absortancia = d.frameAbs;
    marco->transmitancia = d.frameConduct;
    // FRAME-WIDTH governs the group: without it, FRAME-ABS and FRAME-CONDUCT are not read even if
    // present, and the frame is wholly the default one. A width of 0 is allowed and describes an
    // opening without a frame.
    if (bloque->LeerReal("FRAME-WIDTH", marco->ancho) == 0) {
        ComprobarFatal(marco->ancho >= 0.0F && std::isfinite(marco->ancho),
                       "Ventana mal definida: " + nombre + ": FRAME-WIDTH = " +
                           FormatoValor(marco->ancho) + " no puede ser negativo");
        bloque->LeerReal("FRAME-ABS", marco->absortancia);
        bloque->LeerReal("FRAME-CONDUCT", marco->transmitancia);
    }

    LeerVidrio(*entrada, *bloque, hce, hre, hci, hri);

    const bool conAncho = bloque->LeerReal(" WIDTH", ancho) == 0;
    const bool conAlto = bloque->LeerReal("HEIGHT", alto) == 0;
    // The size is checked before CalcularAreas, which needs positive sides and the frame width
    // read above.
    ComprobarMedidasVentana(nombre, conAncho, ancho, conAlto, alto);
    CalcularAreas();

    float infiltracion = 0.0F;
    const bool conInfiltracion = bloque->LeerReal("INF-COEF", infiltracion) == 0;
    permeabilidad = conInfiltracion ? infiltracion : d.permeabilidad;
    // The exact comparison works because 60 has an exact float value. An INF-COEF of 59.9 is an
    // ordinary permeability, and a default of 60 does not count here since the key must be
    // present.
    const bool puertaPorInfiltracion = conInfiltracion && infiltracion == kPermeabilidadPuerta;
    if (puertaPorInfiltracion) {
        tipo = TiposElemento::kPuertaOpaca;
    }

    // COEFF may be short, long or absent: missing places keep 1, which is neutral for a
    // multiplier, and entries past the fourth are ignored. {0.8, 0.7} gives 0.8, 0.7, 1, 1.
    std::array<float, 4> multiplicadores = {1.0F, 1.0F, 1.0F, 1.0F};
    std::vector<float> coeficientes;
    if (bloque->LeerListaReales("COEFF", coeficientes) >= 0) {
        for (std::size_t i = 0; i < 4 && i < coeficientes.size(); ++i) {
            multiplicadores[i] = coeficientes[i];
        }
    }
    vidrio->PonerMultiplicadores(multiplicadores[0], multiplicadores[1], multiplicadores[2],
                                 multiplicadores[3]);

    std::string posicion;
    // Slats count as given only if every LAMAS key is present and both width and distance are
    // nonzero; an angle, transmissivity or reflectivity of 0 is accepted. Each later test can only
    // clear the flag, never set it again.
    lamasDadas = bloque->LeerTexto("POSITION-LAMAS", posicion) == 0;
    const bool vertical = posicion == "VERTICAL";
    float anchoLamas = 0.0F;
    float distancia = 0.0F;
    float angulo = 0.0F;
    float transmisividad = 0.0F;
    float reflectividad = 0.0F;
    if (bloque->LeerReal("LAMAS-WIDTH", anchoLamas) != 0 || anchoLamas == 0.0F) {
        lamasDadas = false;
    }
    if (bloque->LeerReal("LAMAS-DISTANCE", distancia) != 0 || distancia == 0.0F) {
        lamasDadas = false;
    }
    // Evaluation stops at the first missing key, so the keys after it are not read and their
    // values stay 0.
    if (bloque->LeerReal("LAMAS-ANGLE", angulo) != 0 ||
        bloque->LeerReal("LAMAS-TRANSMISIVITY", transmisividad) != 0 ||
        bloque->LeerReal("LAMAS-REFLECTIVITY", reflectividad) != 0) {
        lamasDadas = false;
    }
    // The object is created even when the data is incomplete, with zeros for what was not read.
    // `lamasDadas`, not the pointer, tells whether there are slats.
    lamas_ = std::make_unique<lamas>(anchoLamas, distancia, angulo, transmisividad, reflectividad,
                                     vertical);
    bloque.reset();

    if (EsPuertaOpacaPorMarco(fraccionMarco) || puertaPorInfiltracion) {
        tipo = TiposElemento::kPuertaOpaca;
    }
    // Runs last because a door may come from the frame share or from INF-COEF. An opening that is
    // a door by its frame and has an INF-COEF of 27 ends with 60.
    if (EsPuertaOpaca()) {
        permeabilidad = kPermeabilidadPuerta;
    }
}

Ventana::~Ventana() = default;

// Creates the glass by one of two routes. A GLASS-TYPE-CODE is looked up in the glass library and
// returns early, without using the films; any other TYPE must give a shading coefficient and a
// conductance and is combined with the films. Either way `vidrio` is set on return, which the
// constructor and the solar methods count on.
void Ventana::LeerVidrio(const LeerBDL& entrada, const LeerBDL& bloque, float hce, float hre,
                         float hci, float hri) {
    std::string nombreVidrio;
    ComprobarFatal(bloque.LeerTexto("GLASS-TYPE", nombreVidrio) == 0,
                   "Ventana mal definida, falta clave GLASS-TYPE");
    std::unique_ptr<LeerBDL> tipoVidrio = ObjetoRequerido(entrada, "GLASS-TYPE", nombreVidrio);
    std::string clase;
    ComprobarFatal(tipoVidrio->LeerTexto(" TYPE ", clase) == 0,
                   "GLASS-TYPE mal definido, falta clave obligatoria TYPE");
    if (clase == "GLASS-TYPE-CODE") {
        std::string codigo;
        tipoVidrio->LeerTexto("GLASS-TYPE-CODE", codigo);
        if (const Global2* g = Global2Motor()) {
            g->QuitarComillas(codigo);
        }
        vidrio = std::make_unique<VidrioComplejo>(defectosVentana_.bibliotecaVidrios,
                                                  "GLASS-TYPE-CODE", codigo, entrada.Opciones());
        return;
    }
    float sombra = 0.0F;
    ComprobarFatal(tipoVidrio->LeerReal("SHADING-COEF ", sombra) == 0,
                   "GLASS-TYPE mal definido falta SHADING-COEF");
    // Starts from the general coefficient so that glass without SHADING-COEF-SUMMER uses the same
    // value in both seasons.
    float sombraVerano = sombra;
    tipoVidrio->LeerReal("SHADING-COEF-SUMMER", sombraVerano);
    float conductancia = 0.0F;
    ComprobarFatal(tipoVidrio->LeerReal("GLASS-CONDUCTANCE", conductancia) == 0,
                   "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
    vidrio = std::make_unique<VidrioSimple>(sombra, sombraVerano, conductancia, hce, hre, hci, hri,
                                            defectosVentana_.contextoVidrio);
}

// Derives everything that depends on the size, so it must run again after any change to `ancho`,
// `alto` or the frame. It can turn the opening into a door but does not undo that: a type set
// earlier stays.
void Ventana::CalcularAreas() {
    const AreasHueco a = CalcularAreasHueco(ancho, alto, marco->ancho);
    areaTotal = a.total;
    areaAcristalada = a.acristalada;
    areaMarco = a.marco;
    perimetroMarco = a.perimetroMarco;
    fraccionAcristalada = a.fraccionAcristalada;
    fraccionMarco = a.fraccionMarco;
    if (EsPuertaOpacaPorMarco(fraccionMarco)) {
        tipo = TiposElemento::kPuertaOpaca;
    }
    uMarco = TransmitanciaMarco(marco->transmitancia);
}

void Ventana::AnadirArea(float area) {
    // The added area becomes extra width at constant height: 1.5 m² on a height of 1.5 m adds 1 m.
    // The constructor guarantees a height above 0. The frame is then recalculated for one wider
    // opening, not for two side by side.
    ancho += area / alto;
    CalcularAreas();
}

// Adds the sun absorbed by the frame to that passed by the glass, each by its share of the area.
// With a 0.2 frame share, a frame U of 4, an absorptance of 0.7 and a summer coefficient of 0.5:
// 0.04 * 0.2 * 4 * 0.7 + 0.5 * 0.8 = 0.4224. The winter version differs only in the glass
// coefficient.
void Ventana::DameFactorSolarVerano(float& factor) const {
    factor = 0.04F * fraccionMarco * uMarco * marco->absortancia +
             vidrio->DameCoeficienteSombraVerano() * fraccionAcristalada;
}

void Ventana::DameFactorSolarInvierno(float& factor) const {
    factor = 0.04F * fraccionMarco * uMarco * marco->absortancia +
             vidrio->DameCoeficienteSombra() * fraccionAcristalada;
}

void Ventana::DameFactorAngularActual(float& factor) const {
    factor = vidrio->DameTransmitanciaDirecta();
}

void Ventana::DameCoeficienteSolarNormal(float& coeficiente) const {
    coeficiente = vidrio->DameAbsortanciaNormal();
}

float Ventana::Transmitancia() const {
    return TransmitanciaHueco(fraccionMarco, uMarco, fraccionAcristalada, vidrio->DameU());
}

void Ventana::DameUA(float& ua) const {
    ua = Transmitancia() * areaTotal;
}

// The films passed in have no effect here or in the next method; both give the same UA as DameUA.
void Ventana::DameUAConPeliculas(float& ua, float /*h1*/, float /*h2*/) const {
    DameUA(ua);
}

void Ventana::DameUAConPeliculasSinTerreno(float& ua, float /*h1*/, float /*h2*/) const {
    DameUA(ua);
}

void Ventana::ComprobarLimitesHueco(float uLimite, float /*h1*/, float /*h2*/,
                                    float permeabilidadLimite) {
    float u = 0.0F;
    // Without area, U stays at 0 instead of dividing by zero.
    if (areaTotal > 0.0F) {
        float ua = 0.0F;
        DameUA(ua);
        u = ua / areaTotal;
    }
    const VeredictoHueco vu = VeredictoTransmitanciaHueco(nombre, u, uLimite);
    AgregarAvisoMotor(vu.cumple, vu.mensaje, 0);
    // A door is still held to the transmittance limit above; only the permeability verdict is left
    // out, as its value was imposed by the constructor.
    if (!EsPuertaOpaca()) {
        const VeredictoHueco vp =
            VeredictoPermeabilidad(nombre, permeabilidad, permeabilidadLimite);
        AgregarAvisoMotor(vp.cumple, vp.mensaje, 3);
    }
}

}  // namespace motor
