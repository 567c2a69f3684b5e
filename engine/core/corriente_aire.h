#pragma once
// Moist air: a dry-bulb temperature, a total pressure and a humidity ratio. Every setter stores
// the three together, clamped to the ranges the engine accepts; every derived property is asked
// for by a short code. Computations run in double; stored values and results are floats.

#include <string_view>

namespace motor {

// State of one secant/quadratic root search, owned by its caller.
struct EstadoRaiz {
    double x1 = 0.0;  // last point
    double x2 = 0.0;  // the one before
    double f1 = 0.0;
    double f2 = 0.0;
    double tolerancia = 1e-5;  // relative
};

// One step of the search: answers the next point to try after point x with residual f at step k
// (from 0). `hecho` turns true, and x comes back, once the points stop moving or f is 0.
float PasoRaiz(EstadoRaiz& estado, double x, double f, int k, bool& hecho);

class CorrienteAire {
  public:
    // 25 °C, 50 %, 101325 Pa.
    CorrienteAire();

    void ponTw(float t, float w, float p);    // dry bulb °C, humidity ratio kg/kg, pressure Pa
    void ponTth(float t, float th, float p);  // dry bulb and wet bulb °C, pressure Pa
    void ponThr(float t, float hr, float p);  // dry bulb °C, relative humidity %, pressure Pa

    // Codes: "m" "p" "t" "w" "th" "tr" "hr" "h" "ro" "ve" "pv" "psat". Any other code is fatal.
    float dame(std::string_view codigo) const;

    // Saturation vapour pressure (Pa) of a temperature (°C), over water from 0 °C, over ice below.
    static float damePsat(float t);
    // The temperature (°C) whose saturation pressure is p (Pa).
    static float dameTsat(float p);
    // Dew point (°C) of a humidity ratio at the state's pressure.
    float dameTrocio(float w) const;
    // Wet-bulb temperature (°C), found by iteration.
    float dameTh(float t, float w, float p) const;

    float caudal = 15.0f;
    float t = 0.0f;
    float p = 0.0f;
    float w = 0.0f;
};

// Saturation humidity ratio (kg/kg) at temperature t (°C) and total pressure p (Pa); 0 when the
// saturation pressure reaches p.
double HumedadSaturacion(double t, double p);

}  // namespace motor
