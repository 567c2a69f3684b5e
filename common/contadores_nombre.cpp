/*
 * Hands out numbers for default names from process-wide counters and formats them by a pattern
 * chosen from the kind code. PatronDeTipo is the gate: a kind without a pattern has no counter, so
 * the functions that take a kind ask it before they touch one. The counters are reached through
 * Estado, which on first use registers their reset with the singletons.
 */
#include "common/contadores_nombre.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "common/singletons.h"
#include "platform/numeros.h"

namespace {

enum class Patron { Ninguno, DosCifras, Decimal, TresCifras };

Patron PatronDeTipo(int tipo) {
    const auto entre = [tipo](int desde, int hasta) { return tipo >= desde && tipo <= hasta; };
    switch (tipo) {
        case 1:
        case 2:
        case 4:
        case 33:
        case 37:
            return Patron::DosCifras;
        case 65:
        case 67:
        case 68:
        case 69:
        case 73:
        case 79:
        case 96:
            return Patron::Decimal;
        case 3:
        case 16:
        case 17:
        case 38:
        case 41:
        case 63:
        case 64:
        case 116:
            return Patron::TresCifras;
        default:
            break;
    }
    if (entre(83, 93) || entre(104, 107) || entre(112, 114)) {
        return Patron::Decimal;
    }
    // 157 is the highest kind here and the counter array is sized to it: a higher kind given a
    // pattern needs kTipoMaximo raised as well.
    if (entre(5, 13) || entre(27, 32) || entre(34, 36) || entre(123, 157)) {
        return Patron::TresCifras;
    }
    return Patron::Ninguno;
}

// Kinds with a pattern lie in 1 .. 157. Plain storage, so that a container destroyed at the very
// end of the process still finds the counters alive.
constexpr int kTipoMaximo = 157;

struct Contadores {
    int porTipo[kTipoMaximo + 1];
    int general;
};

Contadores& Estado() {
    static Contadores contadores{};
    // The comma expression turns the registration into the initial value of a static, so it runs
    // once, at first use.
    static const bool registrados =
        (singletons::RegistrarLiberacion(ReiniciarContadoresNombre), true);
    (void)registrados;
    return contadores;
}

// Shading (7) and kind 64 number from one counter.
int& Contador(int tipo) {
    // Indexes without a range check, so callers must first know that the kind has a pattern. After
    // kind 7 takes 5, kind 64 takes 6.
    return Estado().porTipo[tipo == 64 ? 7 : tipo];
}

}  // namespace

std::string SiguienteNumeroDeTipo(int tipo) {
    const std::optional<int> n = ContadorDeTipo(tipo);
    return n ? NumeroDeTipoHasta(tipo, *n + 1) : std::string();
}

std::string NumeroDeTipoHasta(int tipo, int n) {
    const Patron patron = PatronDeTipo(tipo);
    if (patron == Patron::Ninguno) {
        return {};
    }
    Contador(tipo) = n;
    switch (patron) {
        case Patron::DosCifras:
            // The width is a minimum: 7 gives 07 and 123 stays 123.
            return plataforma::FormatoC("%02d", n);
        case Patron::TresCifras:
            return plataforma::FormatoC("%03d", n);
        default:
            return std::to_string(n);
    }
}

std::optional<int> ContadorDeTipo(int tipo) {
    if (PatronDeTipo(tipo) == Patron::Ninguno) {
        return std::nullopt;
    }
    return Contador(tipo);
}

std::optional<int> NumeroEnPatron(int tipo, std::string_view texto) {
    const Patron patron = PatronDeTipo(tipo);
    const std::size_t cifras = patron == Patron::DosCifras    ? 2
                               : patron == Patron::TresCifras ? 3
                                                              : 1;
    // At most nine digits keep n within an int. A leading zero is allowed only at the exact width:
    // under the two-digit pattern 07 is 7 and 123 is read, while 7 and 007 are refused.
    if (patron == Patron::Ninguno || texto.size() < cifras || texto.size() > 9 ||
        (texto.size() > cifras && texto.front() == '0')) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    // The counter never gives 0, nor a negative number once it has gone past the largest int.
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

int SiguienteContadorGeneral() {
    return ++Estado().general;
}

void ReiniciarContadoresNombre() {
    Contadores& c = Estado();
    std::fill(std::begin(c.porTipo), std::end(c.porTipo), 0);
    c.general = 0;
}
