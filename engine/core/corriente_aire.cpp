/*
 * Keeps the state of a moist air stream as dry bulb, humidity ratio and pressure, and derives the
 * other psychrometric quantities from it. The setters limit their input, convert it to a humidity
 * ratio and cap that at saturation; dame then computes the requested quantity from the stored
 * state. The wet bulb has no direct formula here, so dameTh searches for it with PasoRaiz, which
 * carries its history between steps in an EstadoRaiz.
 */
#include "engine/core/corriente_aire.h"

#include <cmath>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

constexpr double kMasasMolares = 0.6219779385109357;
// Differs from the constant above from the ninth decimal on and serves only the dew point; merging
// the two could change its last digits.
constexpr double kMasasMolaresRocio = 0.6219779305666405;
constexpr double kPsat0 = 610.5;
constexpr double kLatente = 2501000.0;
constexpr double kCpAire = 1006.0;
constexpr double kCpVapor = 1805.0;
constexpr double kCpAgua = 4186.0;
constexpr double kLatenteBulboHumedo = 2381.0;
constexpr double kRAire = 287.055;
constexpr double kFactorVapor = 1.6078;
constexpr double kKelvin = 273.15;

// Lower bound first, then upper bound: with min > max the upper bound wins.
void Acotar(float& v, float minimo, float maximo) {
    if (v < minimo) {
        v = minimo;
    }
    if (v > maximo) {
        v = maximo;
    }
}

void AcotarTemperaturaYPresion(float& t, float& p) {
    Acotar(t, -100.0f, 99.0f);
    Acotar(p, 0.0014f, 1555070.0f);
}

// Inverse of the humidity ratio formula w = kMasasMolares * pv / (p - pv). For p = 101325 and w =
// 0.01 it gives about 1603 Pa.
double PresionVapor(double p, double w, double masasMolares) {
    const double suma = masasMolares + w;
    return suma > 0.0 ? p * w / suma : 0.0;
}

// Humidity ratio that the psychrometer relation gives for dry bulb t and wet bulb th.
double HumedadBulboHumedo(double t, double th, double p) {
    const double divisor = kCpVapor * t + kLatente - kCpAgua * th;
    if (divisor == 0.0) {
        return 0.0;
    }
    // When th equals t both factors coincide, because kCpAgua - kCpVapor is kLatenteBulboHumedo,
    // and the result is exactly the saturation humidity.
    return ((kLatente - kLatenteBulboHumedo * th) * HumedadSaturacion(th, p) - (t - th) * kCpAire) /
           divisor;
}

}  // namespace

double HumedadSaturacion(double t, double p) {
    const double psat = CorrienteAire::damePsat(static_cast<float>(t));
    // At or above boiling the vapour pressure reaches p and the formula has no meaning; the 0
    // answered then also forces the setters' humidity to 0.
    return p - psat > 0.0 ? kMasasMolares * psat / (p - psat) : 0.0;
}

// One step of a root search: takes the point x with its value f and answers the next x to try. The
// caller counts the steps in k from 0 and passes the same state each time; x1 is the latest
// earlier point and x2 the one before it. When hecho comes back true the answer is x itself.
float PasoRaiz(EstadoRaiz& e, double x, double f, int k, bool& hecho) {
    // The tolerance is relative, with a floor so that it does not vanish near zero: at 1e-5, x =
    // 20 allows 2e-4 and any x below 0.01 in size allows 1e-7.
    const double tol = std::fabs(x) >= 0.01 ? e.tolerancia * std::fabs(x) : e.tolerancia * 0.01;
    if ((k > 0 && std::fabs(x - e.x1) < tol) || f == 0.0) {
        hecho = true;
        return static_cast<float>(x);
    }
    hecho = false;

    int modo = k;
    double siguiente = 0.0;
    if (modo >= 2) {
        if (x == e.x1) {
            e.x1 = e.x2;
            e.f1 = e.f2;
            modo = 1;
        } else if (x == e.x2) {
            // A point equal to the older one would make s2 divide by zero, so the secant with the
            // newer point is used.
            modo = 1;
        } else {
            const double s1 = (e.f1 - f) / (e.x1 - x);
            const double s2 = (e.f2 - f) / (e.x2 - x);
            const double a = (s2 - s1) / (e.x2 - e.x1);
            const double b = s1 - a * (e.x1 + x);
            const double c = f - (a * x + b) * x;
            const double q1 = (a * e.x1 + b) * e.x1 + c;
            const double d = b * b - 4.0 * a * c;
            if (std::fabs(a) > 1e-10 || std::fabs((q1 - e.f1) / e.f1) > 0.0001 || d < 0.0) {
                modo = 1;
            } else if (d == 0.0) {
                siguiente = a != 0.0 ? -b / a * 0.5 : -b * 0.5;
            } else {
                const double raiz = std::sqrt(d);
                double r1, r2;
                if (a != 0.0) {
                    r1 = (-b + raiz) / a * 0.5;
                    r2 = -r1 - b / a;
                } else {
                    r1 = (-b + raiz) * 0.5;
                    r2 = -r1 - b;
                }
                siguiente = std::fabs(r1 - x) > std::fabs(r2 - x) ? r2 : r1;
            }
        }
    }
    if (modo == 1) {
        // Secant step: with (10, 4) stored and (11, 2) now, the slope is -2 and the next x is 12.
        // A flat slope has no crossing and falls through to the plain displacement.
        const double pendiente = (e.f1 - f) / (e.x1 - x);
        if (pendiente == 0.0) {
            modo = 0;
        } else {
            siguiente = x - f / pendiente;
        }
    }
    if (modo == 0) {
        // Moves 10 % away, 20 to 22, to obtain a second point; near zero that would hardly move,
        // hence the fixed 0.1.
        siguiente = std::fabs(x) > 0.01 ? 1.1 * x : 0.1;
    }

    // Simple steps just shift the history. Otherwise the point to drop is chosen so that, if a
    // stored value has the opposite sign to f, one such point remains as x2.
    if (modo <= 1) {
        e.x2 = e.x1;
        e.f2 = e.f1;
    } else if (e.f1 * f > 0.0) {
        if (e.f2 * f > 0.0 && std::fabs(e.f2) > std::fabs(e.f1)) {
            e.x2 = e.x1;
            e.f2 = e.f1;
        }
    } else if (e.f2 * f > 0.0) {
        e.x2 = e.x1;
        e.f2 = e.f1;
    }
    e.x1 = x;
    e.f1 = f;
    return static_cast<float>(siguiente);
}

CorrienteAire::CorrienteAire() {
    ponThr(25.0f, 50.0f, 101325.0f);
}

void CorrienteAire::ponTw(float tSeca, float humedad, float presion) {
    // The limits go first because the saturation humidity on the next line must belong to the
    // limited temperature and pressure.
    AcotarTemperaturaYPresion(tSeca, presion);
    Acotar(humedad, 0.0f, static_cast<float>(HumedadSaturacion(tSeca, presion)));
    t = tSeca;
    w = humedad;
    p = presion;
}

void CorrienteAire::ponTth(float tSeca, float tHumeda, float presion) {
    AcotarTemperaturaYPresion(tSeca, presion);
    // The wet bulb cannot exceed the dry bulb, so this uses the temperature already limited.
    Acotar(tHumeda, -100.0f, tSeca);
    t = tSeca;
    p = presion;
    const double divisor = kCpVapor * t + kLatente - kCpAgua * tHumeda;
    float humedad = 0.0f;
    if (divisor > 0.0) {
        humedad = static_cast<float>(
            ((kLatente - kLatenteBulboHumedo * tHumeda) * HumedadSaturacion(tHumeda, p) -
             kCpAire * (t - tHumeda)) /
            divisor);
    }
    // In very cold air saturation lies below the 0.0001 minimum and wins: at -50 °C and normal
    // pressure w ends near 0.00002.
    Acotar(humedad, 0.0001f, static_cast<float>(HumedadSaturacion(t, p)));
    w = humedad;
}

void CorrienteAire::ponThr(float tSeca, float hr, float presion) {
    AcotarTemperaturaYPresion(tSeca, presion);
    Acotar(hr, 0.0f, 100.0f);
    t = tSeca;
    p = presion;
    const double psat = damePsat(t);
    // hr is a percentage. At 25 °C, 50 % and 101325 Pa, psat is about 3166, pv 1583 and the
    // humidity ratio 0.00987.
    const double pv = psat > 0.0 ? 0.01 * hr * psat : 0.0;
    float humedad = p - pv > 0.0 ? static_cast<float>(kMasasMolares * pv / (p - pv)) : 0.0f;
    Acotar(humedad, 0.0001f, static_cast<float>(HumedadSaturacion(t, p)));
    w = humedad;
}

// Every code is computed afresh on each call, and th runs an iterative search, so it costs far
// more than the others. An unknown code is fatal.
float CorrienteAire::dame(std::string_view codigo) const {
    if (codigo == "m") {
        return caudal;
    }
    if (codigo == "p") {
        return p;
    }
    if (codigo == "t") {
        return t;
    }
    if (codigo == "w") {
        return w;
    }
    if (codigo == "th") {
        return dameTh(t, w, p);
    }
    if (codigo == "tr") {
        return dameTrocio(w);
    }
    if (codigo == "hr") {
        const double pv = PresionVapor(p, w, kMasasMolares);
        const double psat = damePsat(t);
        return psat > 0.0 ? static_cast<float>(100.0 * pv / psat) : 0.0f;
    }
    if (codigo == "h") {
        return static_cast<float>((kCpVapor * t + kLatente) * w + kCpAire * t);
    }
    if (codigo == "ro") {
        const double divisor = (t + kKelvin) * kRAire * (kFactorVapor * w + 1.0);
        return divisor > 0.0 ? static_cast<float>(p / divisor) : 0.0f;
    }
    // Reciprocal of ro, built from the same expression.
    if (codigo == "ve") {
        return p > 0.0f ? static_cast<float>((t + kKelvin) * kRAire * (kFactorVapor * w + 1.0) / p)
                        : 0.0f;
    }
    if (codigo == "pv") {
        return static_cast<float>(PresionVapor(p, w, kMasasMolares));
    }
    if (codigo == "psat") {
        return damePsat(t);
    }
    Fatal("** cod no valido: float CorrienteAire::dame(char* cod)");
}

// Separate fits over water and over ice; both give kPsat0 at 0 °C, so the curve has no jump there.
float CorrienteAire::damePsat(float t) {
    const double td = t;
    if (td >= 0.0) {
        return static_cast<float>(kPsat0 * std::exp(17.269 * td / (237.3 + td)));
    }
    return static_cast<float>(kPsat0 * std::exp(21.875 * td / (265.5 + td)));
}

float CorrienteAire::dameTsat(float p) {
    // Dry air has no dew point: the ice branch tends to -265.5 as the pressure tends to 0, and
    // the logarithm of 0 would give no number at all.
    if (!(p > 0.0f)) {
        return -265.5f;
    }
    const double lx = std::log(p / kPsat0);
    // Solves damePsat for the temperature. kPsat0 is the pressure at 0 °C, so comparing with it
    // picks the same branch that damePsat would use.
    if (p >= kPsat0) {
        return static_cast<float>(237.3 * lx / (17.269 - lx));
    }
    return static_cast<float>(265.5 * lx / (21.875 - lx));
}

// Only the humidity comes from the argument; the pressure is the stored one.
float CorrienteAire::dameTrocio(float humedad) const {
    return dameTsat(static_cast<float>(PresionVapor(p, humedad, kMasasMolaresRocio)));
}

float CorrienteAire::dameTh(float tSeca, float humedad, float presion) const {
    const double ts = dameTsat(presion);
    // Starts from the dry bulb, kept 0.1 below the boiling temperature ts (about 99.78 at 101325
    // Pa), because the saturation humidity grows without limit as ts is approached.
    double x = ts - 0.1 > tSeca ? tSeca : ts - 0.1;
    if (x < 0.0) {
        x = 0.0;
    }
    EstadoRaiz estado;
    estado.tolerancia = 1e-5;
    for (int k = 0; k < 20; ++k) {
        // A step may overshoot towards boiling, so the guess is brought back before it is
        // evaluated.
        if (x >= ts - 0.09) {
            x = ts - 0.1;
        }
        const double f = humedad - HumedadBulboHumedo(tSeca, x, presion);
        bool hecho = false;
        x = PasoRaiz(estado, x, f, k, hecho);
        if (hecho) {
            break;
        }
    }
    // If twenty steps are not enough, the last estimate is used as it is.
    const float resultado = static_cast<float>(x);
    const float rocio = dameTrocio(humedad);
    // A wet bulb is never below the dew point, so the dew point serves as the floor of the answer.
    return resultado < rocio ? rocio : resultado;
}

}  // namespace motor
