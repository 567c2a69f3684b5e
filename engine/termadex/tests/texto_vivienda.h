#pragma once
// Edits of a BDL text as a user makes them by hand, for the end-to-end tests that change the
// shipped house one thing at a time.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace texto_vivienda {

inline std::string Bytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The object's block, from its header to the line after its closing "..".
inline std::pair<std::size_t, std::size_t> Bloque(const std::string& texto,
                                                  const std::string& objeto) {
    const std::size_t inicio = texto.find("\"" + objeto + "\" = ");
    EXPECT_NE(std::string::npos, inicio) << objeto;
    const std::size_t cierre = texto.find("   ..\n", inicio);
    EXPECT_NE(std::string::npos, cierre) << objeto;
    return {inicio, cierre + 6};
}

// Replaces the value of one key of one object.
inline std::string CambiarClave(std::string texto, const std::string& objeto,
                                const std::string& clave, const std::string& valor) {
    const auto [inicio, fin] = Bloque(texto, objeto);
    const std::size_t linea = texto.find("   " + clave + " = ", inicio);
    EXPECT_LT(linea, fin) << objeto << " " << clave;
    const std::size_t dato = linea + clave.size() + 6;
    texto.replace(dato, texto.find('\n', dato) - dato, valor);
    return texto;
}

// Replaces every occurrence of a text, which must occur.
inline std::string ReemplazarTodo(std::string texto, const std::string& de, const std::string& a) {
    int veces = 0;
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + a.size())) {
        texto.replace(p, de.size(), a);
        ++veces;
    }
    EXPECT_GT(veces, 0) << de;
    return texto;
}

}  // namespace texto_vivienda
