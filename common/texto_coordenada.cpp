/*
 * Writes a coordinate with seven significant digits, then reads that text back to decide whether
 * three decimals are needed instead.
 */
#include "common/texto_coordenada.h"

#include <cmath>

#include "platform/numeros.h"

std::string TextoCoordenada(double valor, int ancho) {
    const std::string siete = plataforma::FormatoC("%*.7g", ancho, valor);
    double leido = 0.0;
    // 440000.37 comes out as 440000.4, which is 0.03 off, so it is written as 440000.370.
    if (!std::isfinite(valor) ||
        (plataforma::LeerDobleC(siete.c_str(), leido) && std::abs(leido - valor) <= 5e-4)) {
        return siete;
    }
    return plataforma::FormatoC("%*.3f", ancho, valor);
}
