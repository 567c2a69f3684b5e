/*
 * Loads a year of hourly weather into parallel arrays that share one index per hour. Leer picks
 * the reader from the end of the path, and both readers fill the same arrays. The text form
 * already carries the sun angles and horizontal radiation, while the packed form needs unit
 * conversion and a computed sun position before its direct radiation can be projected. In both,
 * CorrienteAire is loaded with the state of the air for the hour and then asked for the relative
 * humidity.
 */
#include "engine/core/meteo.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/corriente_aire.h"
#include "engine/core/error_fatal.h"
#include "engine/core/lineas_texto.h"
#include "engine/core/meteo_binario.h"
#include "engine/core/posicion_solar.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace motor {
namespace {

constexpr int kColumnas = 13;
// Used for each hour of a text file when its absolute humidity is turned into relative humidity.
constexpr float kPresionTexto = 101325.0f;

std::string Fichero(const std::string& ruta) {
    return "Fichero clim\xE1tico " + ruta;
}

// Tells a finished number from one with something stuck to it: "12.5 " passes, "12x" does not. The
// cast is needed because isspace is undefined for negative char values, which accented bytes can
// give.
bool Separado(const char* fin) {
    return *fin == '\0' || std::isspace(static_cast<unsigned char>(*fin));
}

// The numbers of one hour line: three integers, then ten reals, each followed by white space or
// the end of the line. Answers the 1-based column that could not be read, or 0.
int LeerColumnas(const std::string& linea, int (&enteros)[3], float (&reales)[10]) {
    const char* p = linea.c_str();
    for (int c = 0; c < kColumnas; ++c) {
        const char* fin = nullptr;
        bool ok;
        if (c < 3) {
            ok = plataforma::LeerEnteroC(p, enteros[c], &fin);
        } else {
            // A value that parses as infinity or NaN counts as unreadable, like any other bad
            // column.
            ok = plataforma::LeerRealC(p, reales[c - 3], &fin) && std::isfinite(reales[c - 3]);
        }
        if (!ok || !Separado(fin)) {
            return c + 1;
        }
        // The next number is read from where this one stopped. Text after the thirteenth column is
        // never looked at.
        p = fin;
    }
    return 0;
}

// Physical ranges of the values a weather year may hold; anything outside comes from a damaged
// or misread file and would make every later figure meaningless.
struct Rango {
    int columna;  // 1-based column of an hour line (0: the latitude line)
    const char* nombre;
    float minimo;
    float maximo;
};
constexpr Rango kLatitud = {0, "la latitud", -90.0f, 90.0f};
// Columns 5 and 9 to 13 have no range here; they only have to be finite numbers.
constexpr Rango kRangosHora[] = {
    {4, "la temperatura seca", -100.0f, 100.0f},
    {6, "la radiaci\xF3n directa", 0.0f, 2000.0f},
    {7, "la radiaci\xF3n difusa", 0.0f, 2000.0f},
    {8, "la humedad absoluta", 0.0f, 1.0f},
};

// `donde` spells out the place (file and line) only for a value out of range: spelling it for
// each of the year's lines would cost more than reading them.
template <typename Donde>
void ComprobarRango(const Rango& r, float valor, const Donde& donde) {
    // Both limits are included. A NaN would fail both comparisons and so be reported.
    if (valor >= r.minimo && valor <= r.maximo) {
        return;
    }
    Fatal(donde() + ": " + r.nombre + " " + FormatoValor(valor) +
          " est\xE1 fuera del rango f\xEDsico (" + FormatoValor(r.minimo) + " a " +
          FormatoValor(r.maximo) + ")");
}

}  // namespace

// The arrays get their full length here because the readers store by index and never grow them.
Meteo::Meteo()
    : temperaturaSeca(kHorasAnno, 0.0f),
      humedadRelativa(kHorasAnno, 0.0f),
      radiacionDirecta(kHorasAnno, 0.0f),
      radiacionDifusa(kHorasAnno, 0.0f),
      cenit(kHorasAnno, 0.0f),
      azimut(kHorasAnno, 0.0f),
      velocidadViento(kHorasAnno, 0.0f),
      direccionViento(kHorasAnno, 0.0f) {}

void Meteo::Leer(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    // Compares everything from the last dot on, so "a.bin.txt" is read as text, as is a path
    // without a dot.
    if (punto != std::string::npos && ruta.compare(punto, std::string::npos, ".bin") == 0) {
        LeerBinario(ruta);
    } else {
        LeerTexto(ruta);
    }
}

void Meteo::LeerTexto(const std::string& ruta) {
    const auto contenido = plataforma::LeerFichero(ruta);
    ComprobarFatal(contenido.has_value(), "No se puede abrir el fichero clim\xE1tico " + ruta);
    LineasTexto lineas(*contenido);
    // Each line as its own zero-terminated text: the number readers run to its end.
    std::string linea;
    // Moves to the next line and copies it into linea; at the end of the file it answers false and
    // leaves linea as it was.
    const auto siguiente = [&] {
        std::string_view vista;
        if (!lineas.Siguiente(vista)) {
            return false;
        }
        linea.assign(vista);
        return true;
    };

    // The title line has to exist, but its content is not used.
    ComprobarFatal(siguiente(), Fichero(ruta) + " vac\xEDo: falta la l\xEDnea 1 (t\xEDtulo)");
    ComprobarFatal(siguiente(), Fichero(ruta) + ": falta la l\xEDnea 2 (latitud)");
    const char* fin = nullptr;
    float lat = 0.0f;
    // The order of the tests matters: fin is examined only once the number has been read.
    ComprobarFatal(
        plataforma::LeerRealC(linea.c_str(), lat, &fin) && std::isfinite(lat) && Separado(fin),
        Fichero(ruta) + ", l\xEDnea 2: la latitud no es un n\xFAmero v\xE1lido");
    ComprobarRango(kLatitud, lat, [&] { return Fichero(ruta) + ", l\xEDnea 2"; });
    latitud = lat;

    CorrienteAire aire;
    for (int i = 0; i < kHorasAnno; ++i) {
        if (!siguiente()) {
            Fatal(Fichero(ruta) + ": tiene " + std::to_string(i) +
                  " horas y se necesitan 8760 (falta la l\xEDnea " + std::to_string(i + 3) + ")");
        }
        int enteros[3] = {0, 0, 0};
        float v[10] = {};
        const int columna = LeerColumnas(linea, enteros, v);
        if (columna != 0) {
            Fatal(Fichero(ruta) + ", l\xEDnea " + std::to_string(lineas.Numero()) +
                  ": la columna " + std::to_string(columna) +
                  " no es un n\xFAmero v\xE1lido (se esperan 13 n\xFAmeros)");
        }
        const auto donde = [&] {
            return Fichero(ruta) + ", l\xEDnea " + std::to_string(lineas.Numero());
        };
        for (const Rango& r : kRangosHora) {
            // The reals start at column 4, so column 4 is v[0] and column 8, the absolute
            // humidity, is v[4].
            ComprobarRango(r, v[r.columna - 4], donde);
        }
        mes = enteros[0];
        dia = enteros[1];
        hora = enteros[2];
        temperaturaSeca[i] = v[0];
        radiacionDirecta[i] = v[2];
        radiacionDifusa[i] = v[3];
        velocidadViento[i] = v[6];
        direccionViento[i] = v[7];
        azimut[i] = v[8];
        cenit[i] = v[9];
        aire.ponTw(v[0], v[4], kPresionTexto);
        humedadRelativa[i] = aire.dame("hr");
    }
}

void Meteo::LeerBinario(const std::string& ruta) {
    const AnnoDOE2 anno = LeerMeteoDOE2(ruta);
    ComprobarRango(kLatitud, anno.latitud, [&] { return Fichero(ruta); });
    // Must be set before the hourly loop, which passes it to the sun position in degrees.
    latitud = anno.latitud;
    longitud = -anno.longitud;
    zonaHoraria = anno.zonaHoraria;

    CorrienteAire aire;
    PosicionSolar sol;
    for (int i = 0; i < kHorasAnno; ++i) {
        const HoraDOE2& h = anno.horas[i];
        const float seca = FahrenheitACelsius(h.temperaturaSeca);
        const float humeda = FahrenheitACelsius(h.temperaturaHumeda);
        // A reading of 30 inches becomes about 101592 Pa.
        const float presion = static_cast<float>(h.presion * kPascalesPorPulgadaHg);
        temperaturaSeca[i] = seca;
        aire.ponTth(seca, humeda, presion);
        humedadRelativa[i] = aire.dame("hr");

        float az = 0.0f;
        float altura = 0.0f;
        float zenit = 0.0f;
        // The zenith has to be known before the direct radiation below can be projected onto the
        // horizontal.
        sol.CalcularPosicion(latitud, h.mes, static_cast<int>(h.dia), h.hora, az, altura, zenit);
        azimut[i] = az;
        cenit[i] = zenit;

        radiacionDirecta[i] = DirectaHorizontal(h.radiacionDirecta, zenit);
        // The file gives total and direct normal radiation, so diffuse is what remains of the
        // total. With both at 100 Btu/(h·ft²) and a zenith of 60°, the total is about 315.5 W/m²,
        // the direct part 157.7 and the diffuse 157.7.
        radiacionDifusa[i] = BtuHoraPieAWm2(h.radiacionTotal) - radiacionDirecta[i];
        velocidadViento[i] = static_cast<float>(h.velocidadViento * kMsPorNudo);
        // Sixteenths of the compass become degrees: 4 gives 90.
        direccionViento[i] = static_cast<float>(h.direccionViento * kGradosPorRumbo);
    }
}

}  // namespace motor
