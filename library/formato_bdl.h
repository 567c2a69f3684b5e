#pragma once
// Pieces of the BDL lines that the catalogue items write.

#include <string>
#include <string_view>

#include "platform/numeros.h"

namespace formato_bdl {

// A real as every block writes it: "%14.7g" of the value widened to double, with the point.
inline std::string Real(float valor) {
    return plataforma::FormatoC("%14.7g", static_cast<double>(valor));
}

inline std::string Entre(std::string_view texto) {
    return "\"" + std::string(texto) + "\"";
}

inline std::string_view SiNo(bool valor) {
    return valor ? "YES" : "NO";
}

}  // namespace formato_bdl
