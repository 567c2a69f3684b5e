/*
 * Loads a multi-pane glazing from its library entry and solves its steady heat balance. LeerCapas
 * validates the keys, fills the optical and thermal properties and sizes the work arrays, which
 * BalanceCapas then reuses on each run. A balance builds conduction, long-wave radiation and
 * convection matrices over the 2n faces, solves one linear system for the face temperatures and
 * derives the room gains from them. Pane i owns faces 2i (outer) and 2i + 1 (inner), so face 0
 * looks outdoors and the last face looks into the room. Results stay in the members until the next
 * balance overwrites them.
 */
#include "engine/checks/vidrio_complejo.h"

#include <cmath>

#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {

namespace {

constexpr float kKelvin = 273.15F;
constexpr float kSigma = 5.67e-8F;
constexpr float kConvectivoCamara = 5.0F;

float SigmaMotor() {
    const Global2* g = Global2Motor();
    return g != nullptr ? g->constanteStefanBoltzmann : kSigma;
}

MatrizReal Cuadrada(int n) {
    return MatrizReal(n, std::vector<float>(n, 0.0F));
}

void Producto(const MatrizReal& a, const MatrizReal& b, MatrizReal& c) {
    MultiplicarMatrices(a, b, c);
}

// Exactly `cuantos` reals of the key, else a fatal error naming the code and the key.
std::vector<float> LeerValores(const LeerBDL& entrada, const std::string& clave, int cuantos,
                               std::string_view codigo) {
    std::vector<float> v;
    const int leidos = entrada.LeerListaReales(clave, v);
    ComprobarFatal(leidos >= cuantos && static_cast<int>(v.size()) >= cuantos,
                   "GLASS-TYPE-CODE " + std::string(codigo) + " mal definido: " + clave);
    // A longer list is accepted and cut to its first `cuantos` values.
    v.resize(static_cast<std::size_t>(cuantos));
    return v;
}

// Angular values relative to normal incidence and their fitted curve; a zero normal value
// makes the curve irrelevant (it is multiplied by 0).
void AjustarRelativa(const std::vector<float>& valores, float& a, float& b) {
    if (valores[0] == 0.0F) {
        a = 0.0F;
        b = 0.0F;
        return;
    }
    // Takes the ten values that pair with kCosenos; the eleventh is the hemispherical one and has
    // no place in the fit. Dividing by the first makes the series start at 1, which is also what
    // the curve gives at c = 1.
    std::array<float, 10> relativos{};
    for (int k = 0; k < 10; ++k) {
        relativos[k] = valores[k] / valores[0];
    }
    Vidrio::AjustarCurvaAngular(Vidrio::kCosenos, relativos, a, b);
}

}  // namespace

VidrioComplejo::VidrioComplejo(const std::filesystem::path& fichero, std::string_view tipo,
                               std::string_view codigo, OpcionesLector opciones)
    : VidrioComplejo(
          LeerBDL::CrearDeEntradaLibreria(fichero, tipo, "*", codigo, std::move(opciones)),
          codigo) {}

// The base starts with no layers because the pane count is known only once NLAYER has been read;
// LeerCapas then resizes the per-layer vectors.
VidrioComplejo::VidrioComplejo(std::unique_ptr<LeerBDL> entrada, std::string_view codigo)
    : Vidrio(0) {
    LeerCapas(std::move(entrada), codigo);
}

// The order matters: n sizes everything else, the absorptances must be in place before
// propiedadesCara copies them, and both TSOL and RBSOL-HEMI are needed for the back absorptance.
// DimensionarTrabajo comes last and relies on n.
void VidrioComplejo::LeerCapas(std::unique_ptr<LeerBDL> entrada, std::string_view codigo) {
    const std::string noEncontrado = "No se encuentra: " + std::string(codigo);
    ComprobarFatal(entrada != nullptr && entrada->Contenido() != nullptr, noEncontrado);
    int capas = 0;
    ComprobarFatal(entrada->LeerEntero("NLAYER", capas) == 0, noEncontrado);
    const std::string malDefinido = "GLASS-TYPE-CODE " + std::string(codigo) + " mal definido: ";
    ComprobarFatal(capas >= 1, malDefinido + "NLAYER");
    n = capas;
    const int caras = 2 * n;

    curvaAbsortanciaA.assign(n, 0.0F);
    curvaAbsortanciaB.assign(n, 0.0F);
    absortanciaNormal.assign(n, 0.0F);
    absortanciaHemisferica.assign(n, 0.0F);
    for (int i = 0; i < n; ++i) {
        const std::vector<float> abs =
            LeerValores(*entrada, "ABS-" + std::to_string(i + 1), 11, codigo);
        // Slot 10 holds the hemispherical value and slot 0 the one at normal incidence, which
        // later scales the relative curve.
        absortanciaHemisferica[i] = abs[10];
        absortanciaNormal[i] = abs[0];
        AjustarRelativa(abs, curvaAbsortanciaA[i], curvaAbsortanciaB[i]);
    }
    const std::vector<float> tsol = LeerValores(*entrada, "TSOL", 11, codigo);
    transmitanciaHemisferica = tsol[10];
    transmitanciaNormal = tsol[0];
    AjustarRelativa(tsol, curvaTransmitanciaA, curvaTransmitanciaB);

    ComprobarFatal(entrada->LeerReal("RBSOL-HEMI", reflectanciaTrasera) == 0,
                   malDefinido + "RBSOL-HEMI");
    // What is neither transmitted nor reflected is absorbed: 0.60 transmitted and 0.15 reflected
    // leave 0.25.
    absortanciaTrasera = 1.0F - transmitanciaHemisferica - reflectanciaTrasera;

    espesor = LeerValores(*entrada, "PANES-THICK", n, codigo);
    for (float& e : espesor) {
        ComprobarFatal(e > 0.0F, malDefinido + "PANES-THICK");
        // Converts to metres, so a 6 in the list becomes 0.006. The balance divides by this
        // thickness, hence the check for a positive value just before.
        e *= 0.001F;
    }
    conductividad = LeerValores(*entrada, "PANES-COND", n, codigo);
    for (float k : conductividad) {
        ComprobarFatal(k > 0.0F, malDefinido + "PANES-COND");
    }

    const std::vector<float> tir = LeerValores(*entrada, "PANES-TIR", n, codigo);
    transmitanciaInfrarroja = Cuadrada(caras);
    for (int k = 0; k < caras; ++k) {
        // Integer division gives both faces of a pane the same transmittance: faces 2 and 3 both
        // read tir[1].
        transmitanciaInfrarroja[k][k] = tir[k / 2];
    }

    const std::vector<float> emisF = LeerValores(*entrada, "PANES-EMIS-F", n, codigo);
    const std::vector<float> emisB = LeerValores(*entrada, "PANES-EMIS-B", n, codigo);
    for (auto& fila : propiedadesCara) {
        fila.assign(caras, 0.0F);
    }
    for (int i = 0; i < n; ++i) {
        // The balance divides by the emissivity of every face.
        ComprobarFatal(emisF[i] > 0.0F, malDefinido + "PANES-EMIS-F");
        ComprobarFatal(emisB[i] > 0.0F, malDefinido + "PANES-EMIS-B");
        propiedadesCara[0][2 * i] = emisF[i];
        propiedadesCara[0][2 * i + 1] = emisB[i];
        propiedadesCara[2][2 * i] = absortanciaHemisferica[i];
        propiedadesCara[2][2 * i + 1] = absortanciaHemisferica[i];
    }
    contornoRadiante.assign(caras, 0.0F);

    const std::vector<float> peliculas = LeerValores(*entrada, "FILMS-COND", 3, codigo);
    hce = peliculas[0];
    hre = peliculas[1];
    // The third film value is the whole inner film, split here into a fixed radiant part and a
    // convective remainder: 8 gives hci = 3 and hri = 5.
    hci = peliculas[2] - kConvectivoCamara;
    hri = kConvectivoCamara;
    sumaPeliculaInterior = hci + hri;
    // Faces that look into a gap keep the fixed coefficient, while the two end faces are
    // overwritten with the film values. With a single pane there are no gap faces, and both
    // entries are replaced.
    convectivo.assign(caras, kConvectivoCamara);
    convectivo[0] = hce;
    convectivo[caras - 1] = hci;

    ComprobarFatal(entrada->LeerReal("U-CENTER", u) == 0, malDefinido + "U-CENTER");
    entrada.reset();
    temperaturaCara.assign(caras, 0.0F);
    DimensionarTrabajo();
}

// BalanceCapas indexes these arrays up to 2n without resizing them, so a change of n requires
// calling this again.
void VidrioComplejo::DimensionarTrabajo() {
    const int caras = 2 * n;
    for (MatrizReal* m : {&e_, &rf_, &t_, &f_, &p_, &a_, &trabajo1_, &trabajo2_, &g_, &l_, &h_}) {
        *m = Cuadrada(caras);
    }
    for (std::vector<float>* v : {&s_, &hv_, &r_, &b_, &w_, &incidente_, &radiosidad_, &aux_}) {
        v->assign(caras, 0.0F);
    }
    m_.assign(caras, std::vector<double>(caras, 0.0));
    q_.assign(caras, 0.0);
}

float VidrioComplejo::DameAbsortanciaNormal() const {
    return absortanciaNormal.empty() ? 0.0F : absortanciaNormal[0];
}

// The end entries of convectivo must follow hce and hci because BalanceCapas reads convection from
// that vector. It does not read hre or hri: its radiation exchange is worked out from the
// emissivities and the radiant temperatures.
void VidrioComplejo::PonerCoeficientesPelicula(float hce, float hre, float hci, float hri) {
    this->hce = hce;
    this->hre = hre;
    this->hci = hci;
    this->hri = hri;
    sumaPeliculaInterior = hci + hri;
    convectivo.front() = hce;
    convectivo.back() = hci;
}

// Runs the full balance, so the room gains and transmitted solar members are refreshed as well as
// the two returned temperatures.
void VidrioComplejo::BalanceTermico(float angulo, float directa, float difusa, float tAireExterior,
                                    float tRadianteExterior, float trasera, float tAireInterior,
                                    float tRadianteInterior, float& tExterior, float& tInterior) {
    BalanceCapas(angulo, directa, difusa, tAireExterior, tRadianteExterior, trasera, tAireInterior,
                 tRadianteInterior);
    tExterior = temperaturaCara.front();
    tInterior = temperaturaCara.back();
}

// Solves M·T = q in kelvin, one row per face, where M adds conduction and convection and subtracts
// net radiation, and q collects absorbed sun, air and radiant surroundings with their signs
// reversed. The radiation is linearised, so a single solve is enough and no iteration takes place.
void VidrioComplejo::BalanceCapas(float angulo, float directa, float difusa, float tAireExterior,
                                  float tRadianteExterior, float trasera, float tAireInterior,
                                  float tRadianteInterior) {
    const int nc = 2 * n;
    const float sigma = SigmaMotor();
    const float toK = tAireExterior + kKelvin;
    const float tiK = tAireInterior + kKelvin;
    std::fill(contornoRadiante.begin(), contornoRadiante.end(), 0.0F);

    // Conduction through each pane.
    MatrizReal& c = trabajo1_;
    // c is an alias of trabajo1_, so that matrix must not serve as scratch until m_ has been
    // filled; the products below use trabajo2_, g_ and l_ instead.
    for (auto& fila : c) {
        std::fill(fila.begin(), fila.end(), 0.0F);
    }
    for (int i = 0; i < n; ++i) {
        // Conductance of the pane: 1 W/mK over 0.006 m gives about 167 W/m2K. Each row sums to
        // zero, so equal face temperatures carry no heat.
        const float g = conductividad[i] / espesor[i];
        c[2 * i][2 * i] = -g;
        c[2 * i + 1][2 * i + 1] = -g;
        c[2 * i][2 * i + 1] = g;
        c[2 * i + 1][2 * i] = g;
    }

    const float coseno = std::cos(angulo / 180.0F * 3.1415926F);
    // DameTransmitanciaDirecta returns this member, so it reports the angle of the latest balance
    // and 0 before the first one.
    transmitanciaDirectaAngulo =
        EvaluarCurvaAngular(coseno, curvaTransmitanciaA, curvaTransmitanciaB) * transmitanciaNormal;

    std::fill(s_.begin(), s_.end(), 0.0F);
    for (int i = 0; i < n; ++i) {
        const float alfa = EvaluarCurvaAngular(coseno, curvaAbsortanciaA[i], curvaAbsortanciaB[i]) *
                           absortanciaNormal[i];
        propiedadesCara[1][2 * i] = alfa;
        propiedadesCara[1][2 * i + 1] = 0.0F;
        // Half of what a pane absorbs goes to each of its faces: alfa 0.1 with 500 direct, plus
        // 0.1 with 100 diffuse, is 60 W/m2, or 30 per face.
        const float absorbida = 0.5F * (alfa * directa + propiedadesCara[2][2 * i] * difusa);
        s_[2 * i] = absorbida;
        s_[2 * i + 1] = absorbida;
    }
    // Irradiance from the room side is absorbed entirely in the innermost pane, again half per
    // face.
    s_[nc - 2] += 0.5F * absortanciaTrasera * trasera;
    s_[nc - 1] += 0.5F * absortanciaTrasera * trasera;

    transmitidaDirecta = transmitanciaDirectaAngulo * directa;
    transmitidaDifusa = transmitanciaHemisferica * difusa;
    solarTransmitida = transmitidaDirecta + transmitidaDifusa;

    // Net radiation between the faces.
    for (int k = 0; k < nc; ++k) {
        for (int j = 0; j < nc; ++j) {
            e_[k][j] = 0.0F;
            rf_[k][j] = 0.0F;
            t_[k][j] = 0.0F;
            f_[k][j] = 0.0F;
            p_[k][j] = 0.0F;
        }
        const float eps = propiedadesCara[0][k];
        const float tir = transmitanciaInfrarroja[k][k];
        e_[k][k] = eps;
        // Long-wave reflectance is the remainder: emissivity 0.84 with no transmittance leaves
        // 0.16.
        rf_[k][k] = 1.0F - eps - tir;
        t_[k][k] = tir;
    }
    // F links the two faces that look at each other across a gap. Faces 0 and nc − 1 have no
    // partner; their surroundings enter through b_. With one pane F stays zero and A is the
    // identity.
    for (int i = 0; i + 1 < n; ++i) {
        f_[2 * i + 1][2 * i + 2] = 1.0F;
        f_[2 * i + 2][2 * i + 1] = 1.0F;
    }
    for (int i = 0; i < n; ++i) {
        // P swaps the two faces of a pane, so T·P brings to one face the radiation that enters
        // through the other.
        p_[2 * i][2 * i + 1] = 1.0F;
        p_[2 * i + 1][2 * i] = 1.0F;
    }
    // A = I − F·Rf − F·T·P
    Producto(f_, rf_, trabajo2_);  // F·Rf
    Producto(f_, t_, g_);          // F·T
    Producto(g_, p_, l_);          // F·T·P
    // Incident radiation H is F·J plus the surroundings, and leaving radiation J is E·σT⁴ + (Rf +
    // T·P)·H. Substituting J and gathering H on the left gives A.
    for (int k = 0; k < nc; ++k) {
        for (int j = 0; j < nc; ++j) {
            a_[k][j] = (k == j ? 1.0F : 0.0F) - trabajo2_[k][j] - l_[k][j];
        }
    }
    // From here on a_ holds the inverse, which both G and r_ use.
    InvertirMatriz(a_);
    // G = E − E·(A⁻¹·F·E)
    Producto(a_, f_, trabajo2_);  // A⁻¹·F
    Producto(trabajo2_, e_, g_);  // A⁻¹·F·E
    Producto(e_, g_, l_);         // E·A⁻¹·F·E
    const float tm = (toK + tiK) / 2.0F;
    // Replaces σT⁴ by 4σ·tm³·T, a good approximation for differences between temperatures close to
    // tm. Air at 0 and 20 °C gives tm = 283.15 K and about 5.15 W/m2K.
    const float lineal = 4.0F * kSigma * tm * tm * tm;
    const float linealMotor = 4.0F * sigma * tm * tm * tm;
    for (int k = 0; k < nc; ++k) {
        for (int j = 0; j < nc; ++j) {
            g_[k][j] = e_[k][j] - l_[k][j];
            l_[k][j] = g_[k][j] * lineal;
        }
    }

    std::fill(b_.begin(), b_.end(), 0.0F);
    // The surroundings enter with a minus sign, so r_ is minus what each face absorbs from them
    // and L·T + r_ is the net radiation leaving the face.
    b_[0] = -(tRadianteExterior + kKelvin) * linealMotor;
    b_[nc - 1] = -(tRadianteInterior + kKelvin) * linealMotor;
    Producto(e_, a_, trabajo2_);  // E·A⁻¹
    MultiplicarMatrizVector(trabajo2_, b_, r_);

    // Convection: the two faces of a gap exchange through its air, face to face h1·h2/(h1 + h2).
    for (auto& fila : h_) {
        std::fill(fila.begin(), fila.end(), 0.0F);
    }
    std::fill(hv_.begin(), hv_.end(), 0.0F);
    h_[0][0] = -convectivo[0];
    h_[nc - 1][nc - 1] = -convectivo[nc - 1];
    for (int i = 0; i + 1 < n; ++i) {
        const float h1 = convectivo[2 * i + 1];
        const float h2 = convectivo[2 * i + 2];
        // Equals −h1·h2/(h1 + h2), which cancels the off-diagonal term so that the row sums to
        // zero. With 5 on both faces, 25/10 − 5 = −2.5 against +2.5.
        h_[2 * i + 1][2 * i + 1] = h1 * h1 / (h1 + h2) - h1;
        h_[2 * i + 2][2 * i + 2] = h2 * h2 / (h1 + h2) - h2;
        h_[2 * i + 1][2 * i + 2] = h1 * h2 / (h1 + h2);
        h_[2 * i + 2][2 * i + 1] = h1 * h2 / (h1 + h2);
    }
    hv_[0] = convectivo[0] * toK;
    hv_[nc - 1] = convectivo[nc - 1] * tiK;

    for (int k = 0; k < nc; ++k) {
        for (int j = 0; j < nc; ++j) {
            m_[k][j] = static_cast<double>(c[k][j] + h_[k][j] - l_[k][j]);
        }
        q_[k] = static_cast<double>(-s_[k] - hv_[k] + r_[k]);
    }
    // The inverse replaces m_, which is rebuilt on each balance, and the product leaves the face
    // temperatures in kelvin.
    InvertirMatrizDoble(m_);
    MultiplicarMatrizVectorDoble(m_, q_, temperaturaCara);

    conveccionSala = (temperaturaCara[nc - 1] - tiK) * convectivo[nc - 1];
    MultiplicarMatrizVector(l_, temperaturaCara, w_);
    for (int k = 0; k < nc; ++k) {
        w_[k] += r_[k];
        const float t = temperaturaCara[k];
        const float emitida = sigma * t * t * t * t;
        // Net loss is w = ε·(σT⁴ − H), so H = σT⁴ − w/ε.
        incidente_[k] = emitida - w_[k] / propiedadesCara[0][k];
        aux_[k] = emitida;
    }
    // J = E·(σT⁴) + (Rf + T·P)·H
    Producto(t_, p_, trabajo2_);
    for (int k = 0; k < nc; ++k) {
        float suma = e_[k][k] * aux_[k];
        for (int j = 0; j < nc; ++j) {
            suma += (rf_[k][j] + trabajo2_[k][j]) * incidente_[j];
        }
        radiosidad_[k] = suma;
    }
    // Leaving minus arriving radiation, so a positive value heats the room, the same sign as
    // conveccionSala and solarTransmitida in the total.
    ondaLargaSala = radiosidad_[nc - 1] - incidente_[nc - 1];
    ondaLargaExterior = radiosidad_[0] - incidente_[0];
    gananciaSala = ondaLargaSala + conveccionSala + solarTransmitida;

    // Must stay last: the convection and σT⁴ terms above need kelvin, while callers read °C.
    for (float& t : temperaturaCara) {
        t -= kKelvin;
    }
}

}  // namespace motor
