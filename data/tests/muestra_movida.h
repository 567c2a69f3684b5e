#pragma once
// The shipped sample moved elsewhere on the map: every polygon vertex shifted, the building
// turned, as a host project drawn on a survey arrives.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "data/tests/muestra.h"

namespace muestra {

inline std::string Numero(double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.3f", valor);
    return texto;
}

// The sample's text with every polygon vertex moved by (dx, dy) and the building's azimuth set to
// `giro`; the numbers of changes are checked, so that a change of the sample's layout cannot
// leave the fixture where it was.
inline std::string Movida(double dx, double dy, double giro) {
    std::ifstream fichero(muestra::kBdl, std::ios::binary);
    std::stringstream leido;
    leido << fichero.rdbuf();
    const std::string texto = leido.str();

    static const std::regex kVertice(R"((\bV\d+\s*=\s*\()\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*\))");
    std::string movido;
    int vertices = 0;
    auto resto = texto.cbegin();
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), kVertice);
         i != std::sregex_iterator(); ++i) {
        const std::smatch& m = *i;
        movido.append(resto, m[0].first);
        movido += m[1].str() + " " + Numero(std::stod(m[2].str()) + dx) + ", " +
                  Numero(std::stod(m[3].str()) + dy) + " )";
        resto = m[0].second;
        ++vertices;
    }
    movido.append(resto, texto.cend());
    EXPECT_GE(vertices, 12);

    static const std::regex kAzimut(R"(AZIMUTH\s*=\s*-?[0-9.]+)");
    const std::size_t edificio = movido.find("= BUILD-PARAMETERS");
    std::smatch m;
    const std::string cola = edificio == std::string::npos ? "" : movido.substr(edificio);
    if (!std::regex_search(cola, m, kAzimut)) {
        ADD_FAILURE() << "no AZIMUTH in the building's block";
        return movido;
    }
    const std::size_t desde = edificio + static_cast<std::size_t>(m.position(0));
    return movido.replace(desde, static_cast<std::size_t>(m.length(0)),
                          "AZIMUTH = " + Numero(giro));
}

}  // namespace muestra
