#include "platform/numeros.h"

#include <locale.h>

#include <cerrno>
#include <climits>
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

bool LeerDobleC(const char* texto, double& valor, const char** fin) {
    if (texto == nullptr) {
        return false;
    }
    char* final = nullptr;
    const double leido = strtod_l(texto, &final, LocaleC());
    if (final == texto) {
        return false;
    }
    valor = leido;
    if (fin != nullptr) {
        *fin = final;
    }
    return true;
}

bool LeerRealC(const char* texto, float& valor, const char** fin) {
    if (texto == nullptr) {
        return false;
    }
    char* final = nullptr;
    const float leido = strtof_l(texto, &final, LocaleC());
    if (final == texto) {
        return false;
    }
    valor = leido;
    if (fin != nullptr) {
        *fin = final;
    }
    return true;
}

bool LeerEnteroC(const char* texto, int& valor, const char** fin) {
    if (texto == nullptr) {
        return false;
    }
    char* final = nullptr;
    errno = 0;
    const long leido = strtol_l(texto, &final, 10, LocaleC());
    if (final == texto) {
        return false;
    }
    // Out-of-range integers saturate rather than wrap.
    valor = leido > INT_MAX ? INT_MAX : leido < INT_MIN ? INT_MIN : static_cast<int>(leido);
    if (fin != nullptr) {
        *fin = final;
    }
    return true;
}

}  // namespace plataforma
