#include "model/coeficientes_rejilla.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/numeros_usuario.h"

namespace {

struct Rejilla {
    std::string_view nombre;
    float c;
    float n;
};

constexpr std::array<Rejilla, 4> kRejillas = {{
    {"Convencional", 1.1F, 0.5F},
    {"Autorregulable", 1.2F, 0.4F},
    {"Autorregulable con antirretorno", 1.3F, 0.3F},
    {"Higrorregulable", 1.4F, 0.2F},
}};

// A typed number: its first point or comma becomes the user's decimal separator.
bool LeerNumeroTecleado(std::string_view texto, float& valor) {
    std::string t(texto);
    const char separador = plataforma::SeparadorDecimal();
    const std::size_t p = t.find(separador == '.' ? ',' : '.');
    if (p != std::string::npos) {
        t[p] = separador;
    }
    double leido = 0.0;
    if (!plataforma::LeerRealUsuario(t, leido)) {
        return false;
    }
    // A number beyond the float's range becomes infinite, which no coefficient may be, rather than
    // an undefined conversion.
    constexpr float kInfinito = std::numeric_limits<float>::infinity();
    if (std::abs(leido) > std::numeric_limits<float>::max()) {
        valor = leido > 0.0 ? kInfinito : -kInfinito;
    } else {
        valor = static_cast<float>(leido);
    }
    return true;
}

}  // namespace

bool ObtenerCoeficientesTecnologia(std::string_view rejilla, float& c, float& n) {
    for (const Rejilla& r : kRejillas) {
        if (r.nombre == rejilla) {
            c = r.c;
            n = r.n;
            return true;
        }
    }
    // The one bracket, and it ends the name: a name holding another could pass off a second
    // pair of coefficients as its own.
    const std::size_t a = rejilla.find("[C=");
    const std::size_t b = rejilla.find(";n=");
    const std::size_t e = rejilla.size() - 1;
    if (a == std::string_view::npos || b == std::string_view::npos || b < a + 3 ||
        !rejilla.ends_with(']') || rejilla.find('[') != a || rejilla.find(']') != e) {
        return false;
    }
    return LeerNumeroTecleado(rejilla.substr(a + 3, b - a - 3), c) &&
           LeerNumeroTecleado(rejilla.substr(b + 3, e - b - 3), n);
}

bool CoeficienteCFisico(float c) {
    return std::isfinite(c) && c > 0.0F;
}

bool ExponenteNFisico(float n) {
    return std::isfinite(n) && n > 0.0F && n <= 1.0F;
}
