// Writes a synthetic hourly weather year in the engine's text format from a locality's monthly
// climate normals (tools/normales_aemet.txt). There are no hourly measurements behind the result:
// the year is built deterministically so that its monthly means of temperature and relative
// humidity equal the normals, its daily maxima and minima follow their means, and its solar
// radiation follows the sunshine hours.
//
//   generar_clima <normals table> <locality> <output file>
//
// Model, per day of a 365-day year (index d, month m):
// - mean temperature: the monthly normals interpolated between mid-months, shifted so each
//   month keeps its normal, plus a first-order autoregressive anomaly (sigma 2 K, lag-1
//   correlation 0.75) whose monthly mean is removed;
// - hourly temperature: the daily mean plus half the daily range (TM - Tm, scaled up on sunny
//   and down on cloudy days) times cos(2 pi (h - 15) / 24), so the daily mean is exact;
// - sunshine fraction: the monthly one (sunshine hours over astronomical day length) plus a
//   random spread, clipped to [0, 1] and shifted back to the monthly value;
// - global radiation: extraterrestrial daily radiation (Duffie & Beckman eq. 1.10.3, solar
//   constant 1367 W/m²) times the Angström-Prescott factor 0.25 + 0.50 s; diffuse share from
//   the daily correlation of Erbs, Klein and Duffie (1982); both spread over the daylight hours
//   in proportion to the cosine of the zenith angle, with the sun placed at the end of each hour
//   as the engine places it;
// - humidity: one vapour pressure per day, scaled per month so that the mean of the hourly
//   relative humidities (capped at 100 %) equals the normal; the humidity ratio is written at
//   101325 Pa because that is the pressure the engine reads this format with;
// - sky temperature (a column the engine ignores): Swinbank, 0.0552 T^1.5 in kelvin.
// The pseudo-random numbers come from a fixed-seed splitmix64 generator, so every run writes the
// same bytes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/corriente_aire.h"
#include "engine/core/error_fatal.h"
#include "engine/core/meteo_texto.h"
#include "engine/core/posicion_solar.h"
#include "platform/codificacion.h"
#include "platform/numeros.h"

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kPi = 3.14159265358979;
constexpr double kGrados = kPi / 180.0;

struct Normales {
    std::string localidad, estacion, zona;
    double latitud = 0, longitud = 0, altitud = 0;
    double viento = 0, direccion = 0;
    std::array<double, 12> t{}, tMax{}, tMin{}, hr{}, sol{};
};

Normales LeerNormales(const std::string& ruta, const std::string& localidad) {
    std::ifstream f(ruta);
    if (!f) {
        throw std::runtime_error("no se puede abrir " + ruta);
    }
    Normales n;
    bool dentro = false;
    int meses = 0;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#') {
            continue;
        }
        std::istringstream in(linea);
        std::string clave;
        in >> clave;
        if (clave == "localidad") {
            std::string nombre;
            in >> nombre;
            if (dentro) {
                break;
            }
            dentro = nombre == localidad;
            n.localidad = nombre;
            continue;
        }
        if (!dentro) {
            continue;
        }
        if (clave == "estacion" || clave == "zona") {
            std::string resto;
            std::getline(in >> std::ws, resto);
            (clave == "zona" ? n.zona : n.estacion) = resto;
        } else if (clave == "sitio") {
            in >> n.latitud >> n.longitud >> n.altitud;
        } else if (clave == "viento") {
            in >> n.viento >> n.direccion;
        } else {
            const int mes = std::stoi(clave);
            if (mes < 1 || mes > 12) {
                throw std::runtime_error("mes fuera de 1..12: " + linea);
            }
            const int m = mes - 1;
            if (!(in >> n.t[m] >> n.tMax[m] >> n.tMin[m] >> n.hr[m] >> n.sol[m])) {
                throw std::runtime_error("línea de normales incompleta: " + linea);
            }
            ++meses;
        }
    }
    if (!dentro || meses != 12) {
        throw std::runtime_error("no hay 12 meses de normales para " + localidad);
    }
    return n;
}

// splitmix64: small, fast and the same on every platform.
class Aleatorio {
  public:
    explicit Aleatorio(std::uint64_t semilla) : estado_(semilla) {}
    double Uniforme() {  // in (0, 1)
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
    }
    double Normal() {
        const double u1 = Uniforme();
        const double u2 = Uniforme();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
    }

  private:
    std::uint64_t estado_;
};

std::uint64_t Semilla(const std::string& texto) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (unsigned char c : texto) {
        h = (h ^ c) * 1099511628211ULL;
    }
    return h;
}

// A monthly table interpolated linearly between mid-months, periodic over the year.
std::vector<double> Interpolar(const std::array<double, 12>& mensual) {
    std::array<double, 12> medio{};
    int inicio = 0;
    for (int m = 0; m < 12; ++m) {
        medio[m] = inicio + kDiasMes[m] / 2.0;
        inicio += kDiasMes[m];
    }
    std::vector<double> diario(365);
    for (int d = 0; d < 365; ++d) {
        const double x = d + 0.5;
        int m = 11;
        while (m >= 0 && medio[m] > x) {
            --m;
        }
        const int a = m < 0 ? 11 : m;
        const int b = (a + 1) % 12;
        const double xa = m < 0 ? medio[11] - 365.0 : medio[a];
        const double xb = b == 0 && m >= 0 ? medio[0] + 365.0 : medio[b];
        const double f = (x - xa) / (xb - xa);
        diario[d] = mensual[a] + f * (mensual[b] - mensual[a]);
    }
    return diario;
}

int MesDelDia(int d) {
    int m = 0;
    for (int fin = kDiasMes[0]; d >= fin; fin += kDiasMes[++m]) {
    }
    return m;
}

// Sunset hour angle (degrees) and extraterrestrial daily radiation on the horizontal (J/m²).
void Extraterrestre(double latitud, int n, double& ws, double& h0) {
    const double delta = 23.45 * std::sin(2.0 * kPi * (284 + n) / 365.0);
    const double x = -std::tan(latitud * kGrados) * std::tan(delta * kGrados);
    ws = std::acos(std::clamp(x, -1.0, 1.0)) / kGrados;
    const double phi = latitud * kGrados;
    const double d = delta * kGrados;
    h0 = 24.0 * 3600.0 * 1367.0 / kPi * (1.0 + 0.033 * std::cos(2.0 * kPi * n / 365.0)) *
         (std::cos(phi) * std::cos(d) * std::sin(ws * kGrados) +
          kPi * ws / 180.0 * std::sin(phi) * std::sin(d));
}

// Erbs, Klein and Duffie (1982): daily diffuse fraction from the daily clearness index.
double FraccionDifusa(double kt, double ws) {
    if (ws <= 81.4) {
        return kt < 0.715 ? 1.0 - 0.2727 * kt + 2.4495 * kt * kt - 11.9514 * std::pow(kt, 3) +
                                9.3879 * std::pow(kt, 4)
                          : 0.143;
    }
    return kt < 0.722 ? 1.0 + 0.2832 * kt - 2.5557 * kt * kt + 0.8448 * std::pow(kt, 3) : 0.175;
}

std::vector<motor::HoraTexto> Generar(const Normales& n) {
    Aleatorio azar(Semilla(n.localidad));
    const float latitud = static_cast<float>(n.latitud);

    // Daily mean temperature.
    std::vector<double> tMedia = Interpolar(n.t);
    std::vector<double> anomalia(365);
    double previa = 0.0;
    for (int d = 0; d < 365; ++d) {
        previa = 0.75 * previa + 2.0 * std::sqrt(1.0 - 0.75 * 0.75) * azar.Normal();
        anomalia[d] = previa;
    }
    for (int m = 0, d0 = 0; m < 12; d0 += kDiasMes[m], ++m) {
        double suma = 0.0;
        for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
            suma += tMedia[d] + anomalia[d];
        }
        const double correccion = n.t[m] - suma / kDiasMes[m];
        for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
            tMedia[d] += anomalia[d] + correccion;
        }
    }

    // Daily sunshine fraction.
    std::vector<double> ws(365), h0(365), sol(365);
    for (int m = 0, d0 = 0; m < 12; d0 += kDiasMes[m], ++m) {
        double horasPosibles = 0.0;
        for (int d = d0; d < d0 + kDiasMes[m]; ++d) {
            Extraterrestre(n.latitud, d + 1, ws[d], h0[d]);
            horasPosibles += 2.0 * ws[d] / 15.0;
        }
        const double objetivo = std::clamp(n.sol[m] / horasPosibles, 0.0, 1.0);
        std::vector<double> base(kDiasMes[m]);
        for (double& b : base) {
            b = objetivo + 0.3 * azar.Normal();
        }
        double bajo = -1.0, alto = 1.0;
        for (int it = 0; it < 60; ++it) {
            const double desplazamiento = 0.5 * (bajo + alto);
            double suma = 0.0;
            for (double b : base) {
                suma += std::clamp(b + desplazamiento, 0.0, 1.0);
            }
            (suma / kDiasMes[m] < objetivo ? bajo : alto) = desplazamiento;
        }
        for (int k = 0; k < kDiasMes[m]; ++k) {
            sol[d0 + k] = std::clamp(base[k] + 0.5 * (bajo + alto), 0.0, 1.0);
        }
    }

    // Hourly temperature, sun and radiation.
    const std::vector<double> rango = Interpolar([&] {
        std::array<double, 12> r{};
        for (int m = 0; m < 12; ++m) {
            r[m] = n.tMax[m] - n.tMin[m];
        }
        return r;
    }());
    std::vector<motor::HoraTexto> horas(8760);
    motor::PosicionSolar posicion;
    for (int d = 0; d < 365; ++d) {
        const int m = MesDelDia(d);
        int d0 = 0;
        for (int k = 0; k < m; ++k) {
            d0 += kDiasMes[k];
        }
        double solMes = 0.0;
        for (int k = d0; k < d0 + kDiasMes[m]; ++k) {
            solMes += sol[k] / kDiasMes[m];
        }
        const double factorRango =
            std::clamp(solMes > 0.0 ? 0.6 + 0.4 * sol[d] / solMes : 1.0, 0.4, 1.6);
        const double global = h0[d] * (0.25 + 0.50 * sol[d]);
        const double kt = h0[d] > 0.0 ? global / h0[d] : 0.0;
        const double difusa = FraccionDifusa(kt, ws[d]);

        std::array<double, 24> cosenos{};
        double sumaCosenos = 0.0;
        for (int h = 0; h < 24; ++h) {
            motor::HoraTexto& hora = horas[d * 24 + h];
            hora.mes = m + 1;
            hora.dia = d - d0 + 1;
            hora.hora = h + 1;
            float az, alt, zen;
            posicion.CalcularPosicion(latitud, hora.mes, hora.dia, static_cast<float>(h + 1), az,
                                      alt, zen);
            hora.azimut = az;
            hora.cenit = zen;
            cosenos[h] = zen < 90.0f ? std::cos(zen * kGrados) : 0.0;
            sumaCosenos += cosenos[h];
            hora.temperaturaSeca =
                static_cast<float>(tMedia[d] + 0.5 * rango[d] * factorRango *
                                                   std::cos(2.0 * kPi * (h + 1 - 15) / 24.0));
            const double kelvin = hora.temperaturaSeca + 273.15;
            hora.temperaturaCielo = static_cast<float>(0.0552 * std::pow(kelvin, 1.5) - 273.15);
            hora.velocidadViento = static_cast<float>(n.viento);
            hora.direccionViento = static_cast<float>(n.direccion);
        }
        for (int h = 0; h < 24 && sumaCosenos > 0.0; ++h) {
            const double media = global * cosenos[h] / sumaCosenos / 3600.0;  // W/m² over the hour
            horas[d * 24 + h].radiacionDifusa = static_cast<float>(media * difusa);
            horas[d * 24 + h].radiacionDirecta = static_cast<float>(media * (1.0 - difusa));
        }
    }

    // Humidity: one vapour pressure per day, scaled per month to the normal.
    std::vector<double> variacion(365);
    for (double& v : variacion) {
        v = std::exp(0.08 * azar.Normal());
    }
    for (int m = 0, d0 = 0; m < 12; d0 += kDiasMes[m], ++m) {
        const auto humedad = [&](double k, int i) {
            const int d = i / 24;
            const double pv = k * variacion[d] * motor::CorrienteAire::damePsat(tMedia[d]);
            return std::min(100.0,
                            100.0 * pv / motor::CorrienteAire::damePsat(horas[i].temperaturaSeca));
        };
        double bajo = 0.0, alto = 3.0;
        for (int it = 0; it < 60; ++it) {
            const double k = 0.5 * (bajo + alto);
            double suma = 0.0;
            for (int i = d0 * 24; i < (d0 + kDiasMes[m]) * 24; ++i) {
                suma += humedad(k, i);
            }
            (suma / (24.0 * kDiasMes[m]) < n.hr[m] ? bajo : alto) = k;
        }
        motor::CorrienteAire aire;
        for (int i = d0 * 24; i < (d0 + kDiasMes[m]) * 24; ++i) {
            horas[i].humedadRelativa = static_cast<float>(humedad(0.5 * (bajo + alto), i));
            aire.ponThr(horas[i].temperaturaSeca, horas[i].humedadRelativa, 101325.0f);
            horas[i].humedadAbsoluta = aire.dame("w");
        }
    }
    return horas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "uso: generar_clima <tabla de normales> <localidad> <fichero de salida>\n";
        return 2;
    }
    try {
        const Normales n = LeerNormales(argv[1], argv[2]);
        const std::string titulo = plataforma::Cp1252DesdeUtf8(
            n.localidad + " (zona " + n.zona +
            "): año sintético generado por tools/generar_clima a partir de las normales AEMET "
            "1981-2010 de " +
            n.estacion + "; no son medidas horarias");
        const std::string sitio = plataforma::FormatoC("%.4f %.0f", n.longitud, n.altitud);
        motor::EscribirMeteoTexto(argv[3], titulo, static_cast<float>(n.latitud), sitio,
                                  Generar(n));
    } catch (const std::exception& e) {
        std::cerr << "generar_clima: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
