/*
 * Joins the arguments after the program name with single spaces and keeps one command line for the
 * whole process. Setting it again changes the string that LineaComandos returned by reference.
 */
#include "platform/linea_comandos.h"

namespace plataforma {
namespace {

std::string& Guardada() {
    static std::string linea;
    return linea;
}

}  // namespace

std::string UnirArgumentos(int argc, const char* const* argv) {
    std::string linea;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            linea += ' ';
        }
        linea += argv[i];
    }
    return linea;
}

void FijarLineaComandos(std::string_view texto) {
    // Without the length test, a lone quote would match as both first and last character, and
    // size() - 2 would wrap around.
    if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"') {
        texto = texto.substr(1, texto.size() - 2);
    }
    Guardada() = texto;
}

void FijarLineaComandos(int argc, const char* const* argv) {
    FijarLineaComandos(UnirArgumentos(argc, argv));
}

const std::string& LineaComandos() {
    return Guardada();
}

}  // namespace plataforma
