/*
 * Turns the number after a location's first "V" into a 0-based side index.
 */
#include "enclosures/lado_de_origen.h"

#include <charconv>

std::optional<int> LadoDeOrigenCerramiento(std::string_view origen, int lados) {
    const std::size_t v = origen.find('V');
    if (v == std::string_view::npos || v + 1 >= origen.size()) {
        return std::nullopt;
    }
    const std::string_view cifras = origen.substr(v + 1);
    int numero = 0;
    const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), numero);
    // Trailing characters, signs and overflow are all refused; with 4 sides, "V4" gives 3 and "V5"
    // gives nothing.
    if (error != std::errc() || fin != cifras.data() + cifras.size() || cifras.front() == '-' ||
        cifras.front() == '+' || numero < 1 || numero > lados) {
        return std::nullopt;
    }
    return numero - 1;
}
