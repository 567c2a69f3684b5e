/*
 * Two message services that need no window: one stores each call and returns a preset reply, the
 * other writes the message to a stream and flushes it.
 */
#include "platform/mensajes.h"

#include <iostream>

namespace plataforma {

Respuesta MensajesRegistrados::Mostrar(const std::string& texto, const std::string& titulo,
                                       Botones botones, Icono icono) {
    llamadas_.push_back({texto, titulo, botones, icono});
    return respuesta_;
}

MensajesFlujo::MensajesFlujo() : salida_(&std::cerr) {}

Respuesta MensajesFlujo::Mostrar(const std::string& texto, const std::string& titulo, Botones,
                                 Icono) {
    std::string linea = titulo.empty() ? texto : titulo + ": " + texto;
    // The output adds its own line end, so "Listo\r\n" prints one line.
    while (!linea.empty() && (linea.back() == '\n' || linea.back() == '\r')) {
        linea.pop_back();
    }
    *salida_ << linea << '\n' << std::flush;
    return Respuesta::Aceptar;
}

}  // namespace plataforma
