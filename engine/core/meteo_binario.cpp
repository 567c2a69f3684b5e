/*
 * Reads and writes a packed weather year. Reading checks the file size, then the markers and
 * number of each record, before it unpacks any hour; it then walks the calendar and computes where
 * each hour lies. Writing walks the same calendar and appends the bytes in order, so its sequence
 * of fields must match the offsets the reader uses. Words are built byte by byte, which makes the
 * integer layout independent of the host's byte order.
 */
#include "engine/core/meteo_binario.h"

#include <cmath>
#include <cstring>

#include "engine/core/error_fatal.h"
#include "platform/ficheros.h"

namespace motor {
namespace {

// February has 28 days, so the months add up to 365 days, the 8760 hours of kHorasAnno.
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kPalabrasHora = 4;
// The leading marker takes 4 bytes and the header 56. The hours fill 16 days x 24 hours x 16 bytes
// = 6144, and the closing marker brings the record to 6208.
constexpr int kInicioDatos = 60;  // offset of the packed hours within a record

std::string Fichero(const std::string& ruta) {
    return "Fichero clim\xE1tico " + ruta;
}

// Starts at the highest byte, which is stored last: the hex bytes 38 18 00 00 give 0x1838, or
// 6200. The unsigned cast stops a byte above 127 from spreading its sign over the word. The caller
// must make sure four bytes exist at posicion.
std::int32_t LeerPalabra(const std::string& bytes, std::size_t posicion) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(bytes[posicion + i]);
    }
    return static_cast<std::int32_t>(v);
}

float LeerRealPalabra(const std::string& bytes, std::size_t posicion) {
    const std::int32_t palabra = LeerPalabra(bytes, posicion);
    float v;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&v, &palabra, sizeof v);
    return v;
}

void AnadirPalabra(std::string& bytes, std::int32_t palabra) {
    const auto v = static_cast<std::uint32_t>(palabra);
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void AnadirReal(std::string& bytes, float valor) {
    std::int32_t palabra;
    std::memcpy(&palabra, &valor, sizeof palabra);
    AnadirPalabra(bytes, palabra);
}

// The inverse of Entero: a packed pressure of 150 with offset 15 and step 0.1 gives 30 inches.
float Valor(std::int32_t entero, double desplazamiento, double escala) {
    return static_cast<float>(entero * escala + desplazamiento);
}

// The packed integer of a value, checked against the width of its field.
std::int32_t Entero(float valor, double desplazamiento, double escala, std::int32_t maximo,
                    const char* nombre) {
    // Rounds to the nearest step, so a pressure of 29.92 becomes 149 and reads back as 29.9.
    const double x = std::round((valor - desplazamiento) / escala);
    // A value outside 0 to maximo would spill into the neighbouring fields of the word, so it is
    // fatal, as is a NaN.
    ComprobarFatal(
        std::isfinite(x) && x >= 0.0 && x <= maximo,
        std::string("Formato DOE-2: el valor de ") + nombre + " no cabe en su campo empaquetado");
    return static_cast<std::int32_t>(x);
}

}  // namespace

std::array<std::int32_t, 4> EmpaquetarHoraDOE2(const HoraDOE2& h) {
    const std::int32_t humeda = Entero(h.temperaturaHumeda, -99, 1, 255, "temperatura h\xFAmeda");
    const std::int32_t seca = Entero(h.temperaturaSeca, -99, 1, 255, "temperatura seca");
    const std::int32_t presion = Entero(h.presion, 15, 0.1, 32767, "presi\xF3n");
    const std::int32_t nubes = Entero(h.nubosidad, 0, 1, 15, "nubosidad");
    const std::int32_t nieve = Entero(h.nieve, 0, 1, 1, "nieve");
    const std::int32_t lluvia = Entero(h.lluvia, 0, 1, 1, "lluvia");
    const std::int32_t direccion = Entero(h.direccionViento, 0, 1, 15, "direcci\xF3n del viento");
    const std::int32_t humedad = Entero(h.humedadAbsoluta, 0, 0.0001, (1 << 24) - 1, "humedad");
    const std::int32_t densidad = Entero(h.densidad, 0.02, 0.001, 127, "densidad");
    // The name is split in two literals because the a would otherwise be taken as another digit of
    // the hex escape.
    const std::int32_t entalpia = Entero(h.entalpia, -30, 0.5, (1 << 20) - 1,
                                         "entalp\xED"
                                         "a");
    const std::int32_t total = Entero(h.radiacionTotal, 0, 1, 2047, "radiaci\xF3n total");
    const std::int32_t directa = Entero(h.radiacionDirecta, 0, 1, 1023, "radiaci\xF3n directa");
    const std::int32_t tipo = Entero(h.tipoNube, 0, 1, 15, "tipo de nube");
    const std::int32_t viento = Entero(h.velocidadViento, 0, 1, 127, "velocidad del viento");
    // Each multiplier is a power of two that shifts a field above those below it. Pressure 30, wet
    // bulb 59 and dry bulb 68 pack as 150, 158 and 167, and the first word is 150 x 65536 + 158 x
    // 256 + 167 = 9871015. With all fields at their maximum a word is exactly 2^31 - 1, so the
    // sums never overflow or turn negative.
    return {presion * 65536 + humeda * 256 + seca,
            total * 1048576 + directa * 1024 + nubes * 64 + nieve * 32 + lluvia * 16 + direccion,
            humedad * 128 + densidad, entalpia * 2048 + tipo * 128 + viento};
}

// A remainder drops the fields above the wanted one and a division drops those below. For 9871015,
// the remainder by 65536 is 40615, and dividing that by 256 gives 158, the packed wet bulb. The
// divisors must stay in step with the multipliers in EmpaquetarHoraDOE2.
HoraDOE2 DesempaquetarHoraDOE2(const std::array<std::int32_t, 4>& p) {
    const std::int32_t w1 = p[0], w2 = p[1], w3 = p[2], w4 = p[3];
    HoraDOE2 h;
    h.temperaturaHumeda = Valor((w1 % 65536) / 256, -99, 1);
    h.temperaturaSeca = Valor(w1 % 256, -99, 1);
    h.presion = Valor(w1 / 65536, 15, 0.1);
    h.nubosidad = Valor((w2 % 1024) / 64, 0, 1);
    h.nieve = Valor((w2 % 64) / 32, 0, 1);
    h.lluvia = Valor((w2 % 32) / 16, 0, 1);
    h.direccionViento = Valor(w2 % 16, 0, 1);
    h.humedadAbsoluta = Valor(w3 / 128, 0, 0.0001);
    h.densidad = Valor(w3 % 128, 0.02, 0.001);
    h.entalpia = Valor(w4 / 2048, -30, 0.5);
    h.radiacionTotal = Valor(w2 / 1048576, 0, 1);
    h.radiacionDirecta = Valor((w2 % 1048576) / 1024, 0, 1);
    h.tipoNube = Valor((w4 % 2048) / 128, 0, 1);
    h.velocidadViento = Valor(w4 % 128, 0, 1);
    return h;
}

AnnoDOE2 LeerMeteoDOE2(const std::string& ruta) {
    const auto contenido = plataforma::LeerFichero(ruta);
    ComprobarFatal(contenido.has_value(), "No se puede abrir el fichero clim\xE1tico " + ruta);
    const std::string& bytes = *contenido;
    constexpr std::size_t kTamano = std::size_t{kRegistrosDOE2} * kBytesRegistroDOE2;
    // A short file is handled first so that the message can name the first record that is not
    // whole: 10000 bytes hold one full record, so it names record 2.
    if (bytes.size() < kTamano) {
        Fatal(Fichero(ruta) + ": faltan registros; el registro " +
              std::to_string(bytes.size() / kBytesRegistroDOE2 + 1) + " de " +
              std::to_string(kRegistrosDOE2) + " est\xE1 incompleto o no existe");
    }
    // The exact size is 24 x 6208 = 148992 bytes. From here on, the fixed offsets below stay
    // inside the contents.
    ComprobarFatal(bytes.size() == kTamano,
                   Fichero(ruta) + ": tiene " + std::to_string(bytes.size()) +
                       " bytes; un a\xF1o empaquetado tiene " + std::to_string(kTamano) + " (" +
                       std::to_string(kRegistrosDOE2) + " registros)");
    for (int r = 0; r < kRegistrosDOE2; ++r) {
        const std::size_t base = std::size_t(r) * kBytesRegistroDOE2;
        const std::string registro = Fichero(ruta) + ", registro " + std::to_string(r + 1);
        ComprobarFatal(LeerPalabra(bytes, base) == kCuerpoRegistroDOE2 &&
                           LeerPalabra(bytes, base + kBytesRegistroDOE2 - 4) == kCuerpoRegistroDOE2,
                       registro + ": las marcas de longitud no son 6200");
        // The record number follows the marker (4 bytes), station (20), year, latitude, longitude
        // and time zone (4 each), hence offset 40. It counts from 1, so records out of order are
        // caught.
        const std::int32_t numero = LeerPalabra(bytes, base + 40);
        ComprobarFatal(numero == r + 1,
                       registro + ": la cabecera dice ser el registro " + std::to_string(numero));
    }

    AnnoDOE2 anno;
    // The location comes from the last first-of-month header: December's.
    const std::size_t diciembre = std::size_t(22) * kBytesRegistroDOE2;
    // Index 22 is the 23rd record, the first half of December. The latitude comes after the
    // marker, station and year, at 4 + 20 + 4 = 28.
    anno.latitud = LeerRealPalabra(bytes, diciembre + 28);
    anno.longitud = LeerRealPalabra(bytes, diciembre + 32);
    anno.zonaHoraria = static_cast<float>(LeerPalabra(bytes, diciembre + 36));

    anno.horas.reserve(kHorasAnno);
    for (int mes = 1; mes <= 12; ++mes) {
        for (int dia = 1; dia <= kDiasMes[mes - 1]; ++dia) {
            // Days 1 to 16 go to the month's first record and the rest to its second. For 20
            // March, r is 2 x 2 + 1 = 5 and d is 3.
            const int r = 2 * (mes - 1) + (dia - 1) / 16;
            const int d = (dia - 1) % 16;
            for (int hora = 1; hora <= 24; ++hora) {
                // A day takes 96 words, four for each hour. Hour 5 of 20 March starts at 5 x 6208
                // + 60 + 4 x (288 + 16) = 32316.
                const std::size_t pos = std::size_t(r) * kBytesRegistroDOE2 + kInicioDatos +
                                        4 * std::size_t(96 * d + kPalabrasHora * (hora - 1));
                const HoraDOE2 leida = DesempaquetarHoraDOE2(
                    {LeerPalabra(bytes, pos), LeerPalabra(bytes, pos + 4),
                     LeerPalabra(bytes, pos + 8), LeerPalabra(bytes, pos + 12)});
                HoraDOE2 h;  // flags, cloud type, density and enthalpy are not kept
                h.mes = mes;
                h.dia = static_cast<float>(dia);
                h.hora = static_cast<float>(hora);
                h.temperaturaSeca = leida.temperaturaSeca;
                h.temperaturaHumeda = leida.temperaturaHumeda;
                h.presion = leida.presion;
                h.radiacionTotal = leida.radiacionTotal;
                h.radiacionDirecta = leida.radiacionDirecta;
                h.humedadAbsoluta = leida.humedadAbsoluta;
                h.nubosidad = leida.nubosidad;
                h.velocidadViento = leida.velocidadViento;
                // The cast cuts off the fraction; the small addition keeps a value just under a
                // whole number from dropping to the one below.
                h.direccionViento =
                    static_cast<float>(static_cast<int>(leida.direccionViento + 0.01f));
                anno.horas.push_back(h);
            }
        }
    }
    return anno;
}

std::string EmpaquetarMeteoDOE2(const CabeceraDOE2& cabecera, const std::vector<HoraDOE2>& horas) {
    // The loops below index horas by calendar position without further checks, so the count must
    // be exact.
    ComprobarFatal(horas.size() == kHorasAnno,
                   "Formato DOE-2: un a\xF1o empaquetado necesita 8760 horas y se dieron " +
                       std::to_string(horas.size()));
    // A longer name would be cut without notice by the resize to 20 below.
    ComprobarFatal(cabecera.estacion.size() <= 20,
                   "Formato DOE-2: el nombre de la estaci\xF3n tiene m\xE1s de 20 caracteres");
    std::string bytes;
    bytes.reserve(std::size_t{kRegistrosDOE2} * kBytesRegistroDOE2);
    std::size_t primeraHoraMes = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const int dias = kDiasMes[mes - 1];
        for (int mitad = 0; mitad < 2; ++mitad) {
            const int primerDia = 16 * mitad + 1;
            // The second record of a month holds what is left after day 16: 12 days in February,
            // 14 or 15 in the others.
            const int diasRegistro = mitad == 0 ? 16 : dias - 16;
            AnadirPalabra(bytes, kCuerpoRegistroDOE2);
            std::string estacion = cabecera.estacion;
            // Blank padding keeps the later header fields at their fixed offsets.
            estacion.resize(20, ' ');
            bytes += estacion;
            AnadirPalabra(bytes, cabecera.anno);
            AnadirReal(bytes, cabecera.latitud);
            AnadirReal(bytes, cabecera.longitud);
            AnadirPalabra(bytes, cabecera.zonaHoraria);
            // Runs from 1 to 24 and is the number LeerMeteoDOE2 checks.
            AnadirPalabra(bytes, 2 * (mes - 1) + mitad + 1);
            AnadirPalabra(bytes, diasRegistro);
            AnadirReal(bytes, cabecera.claridad[mes - 1]);
            AnadirReal(bytes, cabecera.temperaturaSuelo[mes - 1]);
            AnadirPalabra(bytes, cabecera.indicadorSolar);
            for (int d = 0; d < 16; ++d) {
                for (int hora = 0; hora < 24; ++hora) {
                    // Day slots past the end of the month stay zero but are still written, so that
                    // each record has the same length.
                    std::array<std::int32_t, 4> palabras{};
                    if (d < diasRegistro) {
                        // Counts from the month's first hour: the first hour of 17 January is 0 +
                        // 16 x 24 = 384.
                        const std::size_t i =
                            primeraHoraMes + std::size_t(primerDia - 1 + d) * 24 + hora;
                        palabras = EmpaquetarHoraDOE2(horas[i]);
                    }
                    for (std::int32_t palabra : palabras) {
                        AnadirPalabra(bytes, palabra);
                    }
                }
            }
            AnadirPalabra(bytes, kCuerpoRegistroDOE2);
        }
        // Moves on only after both halves, since each counts from the start of the month. After
        // January it is 744.
        primeraHoraMes += std::size_t(dias) * 24;
    }
    return bytes;
}

void EscribirMeteoDOE2(const std::string& ruta, const CabeceraDOE2& cabecera,
                       const std::vector<HoraDOE2>& horas) {
    // The year is packed in full before the file is written, so a value that does not fit is
    // reported before any writing starts.
    ComprobarFatal(plataforma::EscribirFichero(ruta, EmpaquetarMeteoDOE2(cabecera, horas)),
                   "No se puede escribir el fichero clim\xE1tico " + ruta);
}

}  // namespace motor
