#pragma once
// Numbers of a project's block that the load has no use for but the engine reads as written (a
// window's FRAME-CONDUCT and INF-COEF, a system's MAX-HEAT-RATE): each one present is judged as
// the load judges its own, and one the load could not take ("abc", "2,5", "4e38") is reported
// naming the object, the key and the value as written, and noted as a value not taken
// (valores_bdl.h), so a calculation refuses.

#include <span>
#include <string_view>

class LeerBDL;

struct NumeroNoLeido {
    std::string_view clave;  // as the readers pass keys: "INF-COEF "
    bool entero = false;     // a whole number ("2", "2.0"); else a real single precision holds
};

void AvisarNumeroNoLeido(const LeerBDL& bloque, const NumeroNoLeido& numero);
void AvisarNumerosNoLeidos(const LeerBDL& bloque, std::span<const NumeroNoLeido> claves);
