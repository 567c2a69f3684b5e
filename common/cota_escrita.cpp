#include "common/cota_escrita.h"

#include <cmath>

#include "common/leer_bdl.h"
#include "platform/numeros.h"

void CotaEscrita::Leer(const LeerBDL& bloque, std::string_view clave, float valor) {
    texto_.clear();
    if (std::fabs(valor) < kLimiteDibujo) {
        return;
    }
    std::string token;
    if (bloque.LeerTexto(clave, token) != 0) {
        return;
    }
    // The value's token, up to its line's end.
    const std::size_t fin = token.find_first_of("\r\n\t ");
    texto_ = token.substr(0, fin);
    leida_ = valor;
}

std::string CotaEscrita::Texto(float valor) const {
    if (!texto_.empty() && valor == leida_) {
        return texto_;
    }
    return plataforma::FormatoC("%g", static_cast<double>(valor));
}
