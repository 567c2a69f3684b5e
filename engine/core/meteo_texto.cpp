/*
 * Builds the weather text in memory and writes it in one go: the title, the latitude line and one
 * row per element of horas, in the order given. The number of hours and the ranges of their values
 * are not checked here, so the caller must pass a complete, sorted year.
 */
#include "engine/core/meteo_texto.h"

#include "engine/core/error_fatal.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace motor {

std::string TextoMeteo(const std::string& titulo, float latitud, const std::string& restoLinea2,
                       const std::vector<HoraTexto>& horas) {
    std::string texto = titulo + "\r\n";
    texto += plataforma::FormatoC("%.4f", latitud);
    if (!restoLinea2.empty()) {
        texto += " " + restoLinea2;
    }
    texto += "\r\n";
    // Room for about 96 bytes per row; a longer row only costs a reallocation.
    texto.reserve(texto.size() + horas.size() * 96);
    for (const HoraTexto& h : horas) {
        texto += plataforma::FormatoC(
            "%d %d %d %.2f %.2f %.1f %.1f %.7f %.1f %.1f %.1f %.3f %.3f\r\n", h.mes, h.dia, h.hora,
            h.temperaturaSeca, h.temperaturaCielo, h.radiacionDirecta, h.radiacionDifusa,
            h.humedadAbsoluta, h.humedadRelativa, h.velocidadViento, h.direccionViento, h.azimut,
            h.cenit);
    }
    return texto;
}

void EscribirMeteoTexto(const std::string& ruta, const std::string& titulo, float latitud,
                        const std::string& restoLinea2, const std::vector<HoraTexto>& horas) {
    ComprobarFatal(
        plataforma::EscribirFichero(ruta, TextoMeteo(titulo, latitud, restoLinea2, horas)),
        "No se puede escribir el fichero clim\xE1tico " + ruta);
}

}  // namespace motor
