#pragma once
// What the building model reads from BUILD-PARAMETERS and from its FUNCTION objects, as pure
// functions of a reader so that each rule can be checked on a small text.

#include <string>
#include <vector>

#include "engine/checks/espacio_situacion.h"

class LeerBDL;

namespace motor {

// Interior hygrometry: relative humidity (%), moisture production, air changes and class;
// kNoDado where not given.
struct Higrometria {
    float hr = kNoDado;
    float g = kNoDado;
    float n = kNoDado;
    float clase = kNoDado;
};

// Own hygrometry keys of a block: HIGROMETRIA-HR (> 0; below 1 a fraction), else HIGROMETRIA-G
// with HIGROMETRIA-n (both > 0), else CLASE-HIGROMETRIA (3, 4 or 5). A broken definition ends
// the run with mensajeError. Answers false, touching nothing, when none of them is given.
bool LeerHigrometria(const LeerBDL& bloque, const std::string& sufijoClave,
                     const std::string& mensajeError, Higrometria& h);

// A zone without keys of its own takes the building's HR, else its G and n, else its class,
// else class 5.
Higrometria HigrometriaHeredada(const Higrometria& edificio);

struct ParametrosEdificio {
    bool hayBloque = false;
    std::string tipo = "Unifamiliar";  // TYPE-BUILD
    float azimut = kNoDado;
    float xRef = kNoDado;
    float yRef = kNoDado;
    Punto2Exacto refExacta{kNoDado, kNoDado};  // X-REF, Y-REF with a site's centimetres
    Higrometria higrometria;                   // class 5 when no key gives it
    float dAislamientoPerimetral = 0.0F;
    float raAislamientoPerimetral = 0.0F;
};

// BUILD-PARAMETERS of the whole input text; without the block every value keeps its default.
ParametrosEdificio LeerParametrosEdificio(const LeerBDL& lector);

// A text that starts with a double quote becomes what lies between it and the next one (the
// rest of the text when there is none); any other text is kept.
std::string QuitarComillasIniciales(const std::string& texto);

// One FUNCTION object: its name, variables and CALCULATE text with the keys X<n+1>..X99
// expanded from the block. A key that is used and not given, or an expansion that never ends,
// ends the run with a message naming the function.
struct Funcion {
    std::string nombre;
    std::vector<std::string> variables;
    std::string expresion;
};
Funcion LeerFuncion(const LeerBDL& bloque, const std::string& nombre);

}  // namespace motor
