/*
 * Turns the building-wide settings and the FUNCTION formulas held by a reader into plain values.
 * The hygrometry reader takes a key suffix, empty for the building itself, and a second function
 * cuts the building's result down to a single definition. For a formula, the quotes come off first
 * and the numbered keys are then replaced by their texts in repeated passes. Where a read is
 * compared with 0, that result means the key was read.
 */
#include "engine/checks/edificio_parametros.h"

#include <memory>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"

namespace motor {

// The keys are tried in a fixed order and the first one present decides: a bad value there ends
// the run instead of falling through to the next key. Each branch clears h before filling it, so
// one kind of definition is left set.
bool LeerHigrometria(const LeerBDL& bloque, const std::string& sufijoClave,
                     const std::string& mensajeError, Higrometria& h) {
    float valor = 0.0F;
    if (bloque.LeerReal("HIGROMETRIA-HR" + sufijoClave, valor) == 0) {
        ComprobarFatal(valor > 0.0F, mensajeError);
        h = Higrometria{};
        // A value below 1 is a fraction: 0.55 becomes 55, while 1 stays 1 %.
        h.hr = valor < 1.0F ? valor * 100.0F : valor;
        // A relative humidity is a percentage: beyond 100 no air holds it.
        ComprobarFatal(h.hr <= 100.0F, mensajeError);
        return true;
    }
    if (bloque.LeerReal("HIGROMETRIA-G" + sufijoClave, valor) == 0) {
        float n = 0.0F;
        ComprobarFatal(bloque.LeerReal("HIGROMETRIA-n" + sufijoClave, n) == 0, mensajeError);
        ComprobarFatal(valor > 0.0F && n > 0.0F, mensajeError);
        h = Higrometria{};
        h.g = valor;
        h.n = n;
        return true;
    }
    if (bloque.LeerReal("CLASE-HIGROMETRIA" + sufijoClave, valor) == 0) {
        ComprobarFatal(valor == 3.0F || valor == 4.0F || valor == 5.0F, mensajeError);
        h = Higrometria{};
        h.clase = valor;
        return true;
    }
    return false;
}

Higrometria HigrometriaHeredada(const Higrometria& edificio) {
    Higrometria h;
    if (Dado(edificio.hr)) {
        h.hr = edificio.hr;
    } else if (Dado(edificio.g)) {
        h.g = edificio.g;
        h.n = edificio.n;
    } else if (Dado(edificio.clase)) {
        h.clase = edificio.clase;
    } else {
        h.clase = 5.0F;
    }
    return h;
}

ParametrosEdificio LeerParametrosEdificio(const LeerBDL& lector) {
    ParametrosEdificio p;
    // Set before the search so that the early return also carries class 5.
    p.higrometria.clase = 5.0F;
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeBloque(lector, "BUILD-PARAMETERS", encontrado);
    if (!encontrado || bloque == nullptr) {
        return p;
    }
    p.hayBloque = true;
    bloque->LeerTexto("TYPE-BUILD", p.tipo);
    bloque->LeerReal("AZIMUTH", p.azimut);
    bloque->LeerReal("X-REF", p.xRef);
    bloque->LeerReal("Y-REF", p.yRef);
    // Read again in double: near 4,000,000 m a float moves in steps of 0.25 m, too coarse for
    // centimetres.
    bloque->LeerReal("X-REF", p.refExacta.x);
    bloque->LeerReal("Y-REF", p.refExacta.y);
    // The default class stays unless the block gives a definition, which then replaces it whole,
    // class included.
    Higrometria h;
    if (LeerHigrometria(*bloque, "", "Error en definición de higrometría del edificio.", h)) {
        p.higrometria = h;
    }
    bloque->LeerReal("D-AISLAMIENTO-PERIMETRAL", p.dAislamientoPerimetral);
    bloque->LeerReal("RA-AISLAMIENTO-PERIMETRAL", p.raAislamientoPerimetral);
    return p;
}

std::string QuitarComillasIniciales(const std::string& texto) {
    if (texto.empty() || texto.front() != '"') {
        return texto;
    }
    const auto cierre = texto.find('"', 1);
    return cierre == std::string::npos ? texto.substr(1) : texto.substr(1, cierre - 1);
}

namespace {

// Beyond this an expansion is taken as runaway: the keys refer to each other without end.
constexpr std::size_t kLongitudMaximaFormula = 1U << 20U;

std::string ExpandirFormula(const LeerBDL& bloque, const std::string& nombre, std::string expresion,
                            int numVariables) {
    // One pass is not enough when a value names a lower key: with X5 = X4 * 2, X4 turns up after k
    // has gone past 4 and waits for the next pass.
    for (int pasada = 0; pasada < 100; ++pasada) {
        // Keys up to the variable count are left alone: with two variables X1 and X2 stay, and the
        // search starts at X3.
        for (int k = numVariables + 1; k <= 99; ++k) {
            std::string clave = "X";
            clave += std::to_string(k);
            auto pos = expresion.find(clave);
            if (pos == std::string::npos) {
                continue;
            }
            // The key text alone is also found inside the expression that uses it.
            const bool definida =
                bloque.BuscarClave(clave + " =", 0) != 0 || bloque.BuscarClave(clave + "=", 0) != 0;
            std::string valor;
            ComprobarFatal(definida && bloque.LeerTexto(clave, valor) == 0,
                           "Error en FUNCTION " + nombre + ": no se encuentra " + clave);
            valor = QuitarComillasIniciales(valor);
            // A value that holds its own key would be replaced for ever.
            ComprobarFatal(
                valor.find(clave) == std::string::npos,
                "Error en FUNCTION " + nombre + ": " + clave + " se define a partir de sí misma");
            // The brackets keep the value one operand: X3 = a + b inside 2*X3 gives 2*(a + b).
            const std::string sustituto = "(" + valor + ")";
            while (pos != std::string::npos) {
                expresion.replace(pos, clave.size(), sustituto);
                ComprobarFatal(expresion.size() <= kLongitudMaximaFormula,
                               "Error en FUNCTION " + nombre + ": expresión demasiado larga");
                pos = expresion.find(clave);
            }
        }
    }
    return expresion;
}

}  // namespace

Funcion LeerFuncion(const LeerBDL& bloque, const std::string& nombre) {
    Funcion f;
    f.nombre = nombre;
    bloque.LeerListaTextos("VARIABLE", f.variables);
    for (auto& v : f.variables) {
        v = QuitarComillasIniciales(v);
    }
    std::string calculo;
    bloque.LeerTexto("CALCULATE", calculo);
    f.expresion = ExpandirFormula(bloque, nombre, QuitarComillasIniciales(calculo),
                                  static_cast<int>(f.variables.size()));
    return f;
}

}  // namespace motor
