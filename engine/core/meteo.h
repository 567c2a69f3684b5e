#pragma once
// One year of hourly weather for the engine: 8760 hours of a non-leap year (index 0 = hour 1 of
// 1 January) and the site's latitude, read from a text weather file or from a DOE-2 packed file
// (name ending in ".bin"), then condensed into monthly statistics and climatic severities.
// Reading is strict: a file that is short or holds something that is not a number stops the run
// with a message naming the file and the line or record.

#include <array>
#include <string>
#include <vector>

namespace motor {

using TablaMensual = std::array<float, 12>;  // index 0 = January

// The monthly outputs of CalcularMensuales.
struct SalidasMensuales {
    float latitudGrados = 0.0f;
    TablaMensual calefaccion{};        // heating degree-days, base 20 °C
    TablaMensual refrigeracion{};      // cooling degree-days, base 20 °C
    TablaMensual directaHorizontal{};  // Σ direct horizontal W/m² / 24
    // Σ direct on a vertical surface / 24; orientation k faces 45·k degrees from north, clockwise
    std::array<TablaMensual, 8> verticales{};
    TablaMensual difusaHorizontal{};  // Σ diffuse horizontal W/m² / 24
    TablaMensual sumaSol{};           // Σ measured / clear-sky direct over daylight hours
    TablaMensual horasDia{};          // number of daylight hours
};

class Meteo {
  public:
    Meteo();

    // ".bin" exactly (case-sensitive) at the end of the path reads the packed format; anything
    // else reads text.
    void Leer(const std::string& ruta);
    void LeerTexto(const std::string& ruta);
    void LeerBinario(const std::string& ruta);

    // Once per reading: fills the outputs and the means, and turns the latitude into radians.
    void CalcularMensuales(SalidasMensuales& salidas);

    // Zero-based month and day of an hour of the year; an hour outside the year changes nothing.
    static void HoraAMesDia(int hora, int& mes, int& dia);

    static float SeveridadInvierno(const TablaMensual& calefaccion, const TablaMensual& sumaSol,
                                   const TablaMensual& horasDia);
    static float SeveridadVerano(const TablaMensual& refrigeracion, const TablaMensual& sumaSol,
                                 const TablaMensual& horasDia);

    // First three columns of the text line read last.
    int mes = 0;
    int dia = 0;
    int hora = 0;
    float latitud = 0.0f;      // degrees north as read; radians after CalcularMensuales
    float longitud = 0.0f;     // packed format only: the file's value with its sign reversed
    float zonaHoraria = 0.0f;  // packed format only

    std::vector<float> temperaturaSeca;   // °C
    std::vector<float> humedadRelativa;   // %
    std::vector<float> radiacionDirecta;  // on the horizontal, W/m²
    std::vector<float> radiacionDifusa;   // on the horizontal, W/m²
    std::vector<float> cenit;             // degrees
    std::vector<float> azimut;            // degrees from south, west positive
    std::vector<float> velocidadViento;   // m/s
    std::vector<float> direccionViento;   // degrees

    TablaMensual temperaturaMensual{};  // mean dry bulb per month, °C
    TablaMensual humedadMensual{};      // mean relative humidity per month, %
    float temperaturaEnero = 0.0f;
    float temperaturaAnual = 0.0f;
    float humedadEnero = 0.0f;
};

}  // namespace motor
