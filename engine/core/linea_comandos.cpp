/*
 * Splits the run's command text at its commas into a fixed number of parameters, and separately
 * logs a command text to a file in a given folder; the two functions share no state.
 */
#include "engine/core/linea_comandos.h"

#include "engine/core/error_fatal.h"
#include "engine/core/texto_windows.h"

namespace motor {
namespace {

// "\"path\"" (blanks after the closing quote allowed) -> path; any other field as it is.
std::string SinComillasDeRuta(std::string campo) {
    const std::size_t fin = campo.find_last_not_of(' ');
    // Requiring fin to be at least 1 rules out a lone quote, which would otherwise count as both
    // ends. A further quote in between leaves the field unchanged.
    if (fin != std::string::npos && fin >= 1 && campo.front() == '"' && campo[fin] == '"' &&
        campo.find('"', 1) == fin) {
        return campo.substr(1, fin - 1);
    }
    return campo;
}

}  // namespace

std::vector<std::string> DividirLineaComandos(std::string_view linea) {
    std::vector<std::string> campos(1);
    for (const char c : linea) {
        if (c == ',') {
            campos.emplace_back();
        } else if (c != ' ' || !campos.back().empty()) {
            campos.back() += c;
        }
    }
    std::vector<std::string> parametros(kNumCamposLineaComandos);
    for (int i = 0; i < kNumCamposLineaComandos; ++i) {
        if (i < static_cast<int>(campos.size())) {
            parametros[static_cast<std::size_t>(i)] =
                SinComillasDeRuta(std::move(campos[static_cast<std::size_t>(i)]));
        }
    }
    // The number of fields decides, not their content: a text whose sixth field is present but
    // empty keeps it empty.
    if (campos.size() < static_cast<std::size_t>(kNumCamposLineaComandos)) {
        parametros.back() = kNombreDefectos;
    }
    return parametros;
}

void RegistrarLineaComandos(std::string_view linea, const std::filesystem::path& carpeta) {
    const std::filesystem::path ruta = carpeta / kRegistroLineaComandos;
    FicheroTextoWindows registro;
    ComprobarFatal(registro.Abrir(ruta), "No se puede escribir el fichero " + ruta.string());
    registro << linea << '\n';
    // Closed before the test, so that a failure at closing counts too.
    registro.Cerrar();
    ComprobarFatal(!registro.fail(), "No se puede escribir el fichero " + ruta.string());
}

}  // namespace motor
