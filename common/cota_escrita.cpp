/*
 * Pairs an out-of-range value with its text in the file, so that Texto can tell whether that text
 * still applies.
 */
#include "common/cota_escrita.h"

#include <cmath>

#include "common/leer_bdl.h"
#include "platform/numeros.h"

void CotaEscrita::Leer(const LeerBDL& bloque, std::string_view clave, float valor) {
    // A value within range must not keep an earlier text.
    texto_.clear();
    if (std::fabs(valor) < kLimiteDibujo) {
        return;
    }
    if (bloque.LeerValorEscrito(clave, texto_) != 0) {
        texto_.clear();
        return;
    }
    leida_ = valor;
}

std::string CotaEscrita::Texto(float valor) const {
    if (!texto_.empty() && valor == leida_) {
        return texto_;
    }
    return plataforma::FormatoC("%g", static_cast<double>(valor));
}
