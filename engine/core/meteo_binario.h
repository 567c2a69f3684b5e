#pragma once
// The published DOE-2 packed weather file: 24 records of 6208 bytes, two per month (days 1 to 16,
// then 17 to the end), each a Fortran unformatted sequential record (a 4-byte length marker of
// 6200 ahead of and behind its body). All words are 32-bit little-endian. Every hour packs
// fourteen imperial quantities into four integer words.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace motor {

inline constexpr int kRegistrosDOE2 = 24;
inline constexpr int kBytesRegistroDOE2 = 6208;
inline constexpr int kCuerpoRegistroDOE2 = 6200;
inline constexpr int kHorasAnno = 8760;

// One hour in the file's own units. Defaults are the values that pack as 0.
struct HoraDOE2 {
    int mes = 0;       // 1..12, set by the reader
    float dia = 0.0f;  // set by the reader
    float hora = 0.0f;
    float temperaturaHumeda = -99.0f;  // °F
    float temperaturaSeca = -99.0f;    // °F
    float presion = 15.0f;             // inches of mercury
    float nubosidad = 0.0f;            // tenths
    float nieve = 0.0f;                // flag
    float lluvia = 0.0f;               // flag
    float direccionViento = 0.0f;      // sixteenths of the compass from north
    float humedadAbsoluta = 0.0f;      // kg/kg
    float densidad = 0.02f;
    float entalpia = -30.0f;
    float radiacionTotal = 0.0f;    // on the horizontal, Btu/(h·ft²)
    float radiacionDirecta = 0.0f;  // direct normal, Btu/(h·ft²)
    float tipoNube = 0.0f;
    float velocidadViento = 0.0f;  // knots
};

// Header fields of the records that the reader does not use, for writing a file.
struct CabeceraDOE2 {
    std::string estacion;  // up to 20 characters, blank-padded
    int anno = 0;
    float latitud = 0.0f;   // degrees north
    float longitud = 0.0f;  // as the file stores it
    int zonaHoraria = 0;
    std::array<float, 12> claridad{};
    std::array<float, 12> temperaturaSuelo{};
    int indicadorSolar = 0;
};

struct AnnoDOE2 {
    float latitud = 0.0f;
    float longitud = 0.0f;  // as stored in the file
    float zonaHoraria = 0.0f;
    std::vector<HoraDOE2> horas;  // 8760, kept quantities only (flags, cloud type, density and
                                  // enthalpy keep their defaults)
};

// The four words of one hour and back.
std::array<std::int32_t, 4> EmpaquetarHoraDOE2(const HoraDOE2& hora);
HoraDOE2 DesempaquetarHoraDOE2(const std::array<std::int32_t, 4>& palabras);

// Reads a whole packed year. A file that cannot be read, that is not exactly 24 records long, or
// whose record markers or record numbers are wrong is a fatal input error.
AnnoDOE2 LeerMeteoDOE2(const std::string& ruta);

// The bytes of a packed year from 8760 hours; a value that does not fit its packed field is fatal.
std::string EmpaquetarMeteoDOE2(const CabeceraDOE2& cabecera, const std::vector<HoraDOE2>& horas);
void EscribirMeteoDOE2(const std::string& ruta, const CabeceraDOE2& cabecera,
                       const std::vector<HoraDOE2>& horas);

// Unit conversions of the packed format.
inline constexpr double kJuliosPorBtu = 1055.05585262;
inline constexpr double kInversoHoraPieCuadrado =
    0.0029899751157527;  // 1 / (3600 s · 0.09290304 m²)
inline constexpr double kPascalesPorPulgadaHg = 3386.38815789;
inline constexpr double kMsPorNudo = 0.51444;
inline constexpr double kGradosPorRumbo = 22.5;

inline float FahrenheitACelsius(float f) {
    return static_cast<float>((f - 32.0) * 5.0 / 9.0);
}
inline float BtuHoraPieAWm2(float q) {
    return static_cast<float>(q * kJuliosPorBtu * kInversoHoraPieCuadrado);
}
// Direct radiation on the horizontal (W/m²) of a direct normal value (Btu/(h·ft²)).
inline float DirectaHorizontal(float directaNormal, float cenitGrados) {
    return static_cast<float>(directaNormal * kJuliosPorBtu * kInversoHoraPieCuadrado *
                              std::cos(cenitGrados * 3.14159 / 180.0));
}

}  // namespace motor
