#pragma once
// Writer of the text weather format: a title line, a line that starts with the latitude, then one
// line per hour of the year with 13 columns separated by blanks.

#include <string>
#include <vector>

namespace motor {

// One hour line, in column order.
struct HoraTexto {
    int mes = 1;
    int dia = 1;
    int hora = 1;
    float temperaturaSeca = 0.0f;   // °C
    float temperaturaCielo = 0.0f;  // °C, not read by the engine
    float radiacionDirecta = 0.0f;  // on the horizontal, W/m²
    float radiacionDifusa = 0.0f;   // on the horizontal, W/m²
    float humedadAbsoluta = 0.0f;   // kg/kg
    float humedadRelativa = 0.0f;   // %, not read by the engine (it derives it at 101325 Pa)
    float velocidadViento = 0.0f;   // m/s
    float direccionViento = 0.0f;   // degrees
    float azimut = 0.0f;            // degrees from south, west positive
    float cenit = 0.0f;             // degrees
};

// The file's bytes: the title as given (Windows-1252), the latitude line holding the latitude
// followed by the optional extra text, and the hours; CR LF line ends.
std::string TextoMeteo(const std::string& titulo, float latitud, const std::string& restoLinea2,
                       const std::vector<HoraTexto>& horas);
// Writes the file; a file that cannot be written is fatal.
void EscribirMeteoTexto(const std::string& ruta, const std::string& titulo, float latitud,
                        const std::string& restoLinea2, const std::vector<HoraTexto>& horas);

}  // namespace motor
