/*
 * Decides which message, if any, the user gets when asking for the guide. Nothing is run here:
 * both functions judge results the caller has gathered, one before the opening and one after it,
 * and share a single text for the lack of a PDF program.
 */
#include "app/ayuda.h"

namespace {

std::string SinProgramaParaPdf(const std::filesystem::path& guia) {
    // The literal is split after \xAD because the "a" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    return "No se ha abierto la gu\xC3\xAD"
           "a de uso: no hay ning\xC3\xBAn programa para abrir "
           "ficheros PDF en el escritorio (xdg-open y un visor de PDF, como evince). La gu\xC3\xAD"
           "a est\xC3\xA1 en " +
           guia.string() + ".";
}

}  // namespace

std::optional<std::string> AvisoAntesDeAbrirAyuda(const std::filesystem::path& guia,
                                                  bool existeGuia, const FinDeProceso& consulta) {
    if (!existeGuia) {
        return "Error accediendo al archivo de ayuda de la aplicaci\xC3\xB3n (" + guia.string() +
               ").";
    }
    // The query prints the program's desktop entry ("org.gnome.Evince.desktop"), or nothing.
    const bool hayPrograma = consulta.arrancado && consulta.codigo == 0 &&
                             consulta.salida.find_first_not_of(" \t\r\n") != std::string::npos;
    // Exit code 0 is not enough: an answer of only "\n" also counts as no program.
    if (!hayPrograma) {
        return SinProgramaParaPdf(guia);
    }
    return std::nullopt;
}

std::optional<std::string> AvisoTrasAbrirAyuda(const std::filesystem::path& guia,
                                               const FinDeProceso& apertura) {
    if (apertura.arrancado && apertura.codigo == 0) {
        return std::nullopt;
    }
    return SinProgramaParaPdf(guia);
}
