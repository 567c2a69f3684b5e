/*
 * Keeps one process-wide decimal separator, fixed by a caller or else looked up in the C locale at
 * each call, and rewrites typed numbers to match it.
 */
#include "engine/core/separador_decimal.h"

#include <algorithm>
#include <clocale>
#include <optional>

namespace {

// Empty means nothing is fixed and the locale decides. The function-local static is built on first
// use, so static initialisation order does not matter.
std::optional<char>& SeparadorFijado() {
    static std::optional<char> separador;
    return separador;
}

}  // namespace

char SeparadorDecimal() {
    if (SeparadorFijado()) {
        return *SeparadorFijado();
    }
    const std::lconv* lc = std::localeconv();
    return lc != nullptr && lc->decimal_point != nullptr && lc->decimal_point[0] != '\0'
               ? lc->decimal_point[0]
               : '.';
}

void PonerSeparadorDecimal(char separador) {
    SeparadorFijado() = separador;
}

void RestablecerSeparadorDecimal() {
    SeparadorFijado().reset();
}

bool AjustarSeparadorDecimal(std::string& texto) {
    if (SeparadorDecimal() == '.') {
        std::replace(texto.begin(), texto.end(), ',', '.');
    } else {
        std::replace(texto.begin(), texto.end(), '.', ',');
    }
    return true;
}
