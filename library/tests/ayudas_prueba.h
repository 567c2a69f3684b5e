#pragma once
// Small helpers of the library folder's tests.

#include <sstream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

// What a writer puts in a file.
template <typename Escribir>
std::string Escrito(Escribir escribir) {
    std::ostringstream salida;
    escribir(salida);
    return salida.str();
}

// A property of an object as its getters answer it, from a preset no class would answer.
inline std::string Texto(const ObjetoBase& objeto, std::string_view propiedad) {
    std::string valor = "<sin respuesta>";
    objeto.ObtenerTexto(propiedad, valor);
    return valor;
}

inline float Real(const ObjetoBase& objeto, std::string_view propiedad) {
    float valor = -999.0F;
    objeto.ObtenerReal(propiedad, valor);
    return valor;
}

inline int Entero(const ObjetoBase& objeto, std::string_view propiedad) {
    int valor = -999;
    objeto.ObtenerEntero(propiedad, valor);
    return valor;
}

inline PropiedadColor Color(const ObjetoBase& objeto, std::string_view propiedad) {
    PropiedadColor color = 0x123456;
    objeto.ObtenerColor(propiedad, color);
    return color;
}

// Names a parameterised case by its `nombre`.
inline constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };
