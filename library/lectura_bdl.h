#pragma once
// Keys the catalogue items read from their blocks beyond the value readers of the root object.

#include <string>
#include <string_view>

#include "common/leer_bdl.h"
#include "common/objeto_base.h"

namespace lectura_bdl {

// The key's text without its quotes; empty when the block lacks the key.
inline std::string Texto(const LeerBDL& lector, std::string_view clave) {
    std::string texto;
    PropiedadColor ignorado = kColorVerde;
    ObjetoBase::LeerTextoBDL(&lector, clave, texto, ignorado);
    return texto;
}

// A YES/NO key: true for YES only. The colour, when given, turns blue when the key is there.
inline bool Si(const LeerBDL& lector, std::string_view clave, PropiedadColor* color = nullptr) {
    std::string texto;
    PropiedadColor leido = kColorVerde;
    ObjetoBase::LeerTextoBDL(&lector, clave, texto, leido);
    if (color != nullptr && leido == kColorAzul) {
        *color = kColorAzul;
    }
    return texto == "YES";
}

}  // namespace lectura_bdl
