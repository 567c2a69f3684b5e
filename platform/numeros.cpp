#include "platform/numeros.h"

#include <locale.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace plataforma {
namespace {

locale_t LocaleC() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Makes the C locale current for this thread while alive.
class ConLocaleC {
  public:
    ConLocaleC() : anterior_(uselocale(LocaleC())) {}
    ~ConLocaleC() { uselocale(anterior_); }
    ConLocaleC(const ConLocaleC&) = delete;
    ConLocaleC& operator=(const ConLocaleC&) = delete;

  private:
    locale_t anterior_;
};

}  // namespace

std::string FormatoC(const char* formato, ...) {
    ConLocaleC c;
    va_list args;
    va_start(args, formato);
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string salida;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), formato, args);
        salida.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    return salida;
}

namespace {

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// The white space that sscanf skips before a number in the C locale.
const char* SaltarBlancos(const char* p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') {
        ++p;
    }
    return p;
}

// Length of the plain decimal number at p: optional sign, digits with at most one point (one
// digit at least), optional exponent; 0 when none starts there.
std::size_t LongitudDecimal(const char* p) {
    std::size_t i = 0;
    if (p[i] == '+' || p[i] == '-') {
        ++i;
    }
    std::size_t digitos = 0;
    for (; EsDigito(p[i]); ++i) {
        ++digitos;
    }
    if (p[i] == '.') {
        for (++i; EsDigito(p[i]); ++i) {
            ++digitos;
        }
    }
    if (digitos == 0) {
        return 0;
    }
    if (p[i] == 'e' || p[i] == 'E') {
        std::size_t j = i + 1;
        if (p[j] == '+' || p[j] == '-') {
            ++j;
        }
        if (EsDigito(p[j])) {
            i = j;
            while (EsDigito(p[i])) {
                ++i;
            }
        }
    }
    return i;
}

// The C conversions also read hexadecimal numbers, infinities and NaN, and answer an infinity
// for a number too large: none of them is a number in a file, so they are refused here.
template <typename T, typename Convertir>
bool LeerDecimal(const char* texto, T& valor, const char** fin, Convertir convertir) {
    if (texto == nullptr) {
        return false;
    }
    const char* inicio = SaltarBlancos(texto);
    const std::size_t longitud = LongitudDecimal(inicio);
    if (longitud == 0) {
        return false;
    }
    char* final = nullptr;
    const T leido = convertir(inicio, &final, LocaleC());
    if (final != inicio + longitud || !std::isfinite(leido)) {
        return false;
    }
    valor = leido;
    if (fin != nullptr) {
        *fin = final;
    }
    return true;
}

}  // namespace

bool LeerDobleC(const char* texto, double& valor, const char** fin) {
    return LeerDecimal(texto, valor, fin, strtod_l);
}

bool LeerRealC(const char* texto, float& valor, const char** fin) {
    return LeerDecimal(texto, valor, fin, strtof_l);
}

bool LeerEnteroC(const char* texto, int& valor, const char** fin) {
    if (texto == nullptr) {
        return false;
    }
    char* final = nullptr;
    errno = 0;
    const long leido = strtol_l(texto, &final, 10, LocaleC());
    // An integer that does not fit is refused, as a real that does not fit is.
    if (final == texto || errno == ERANGE || leido > INT_MAX || leido < INT_MIN) {
        return false;
    }
    valor = static_cast<int>(leido);
    if (fin != nullptr) {
        *fin = final;
    }
    return true;
}

}  // namespace plataforma
