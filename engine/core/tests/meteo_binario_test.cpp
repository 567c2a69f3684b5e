/*
 * Exercises the packed weather format, from the bits of a single hour up to a whole year loaded
 * through Meteo. A year is 24 records of 6208 bytes, two per month, and the byte offsets used here
 * follow from that: a 4-byte length mark, 6200 bytes of content and the same mark again. The
 * content is 56 bytes of header and 16 days of 24 hours with four 4-byte words each. Tests that
 * need a file write it in a temporary directory of their own, and damaged files are made by
 * editing the bytes of a valid year.
 */
#include "engine/core/meteo_binario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/error_fatal.h"
#include "engine/core/meteo.h"

namespace motor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Unit definitions: °C = (°F - 32)·5/9; 1 Btu(IT) = 1055.05585262 J; 1 ft² = 0.09290304 m²
// exactly, so 1 Btu/(h·ft²) = 3.15459075 W/m²; 1 knot = 1852/3600 m/s = 0.514444 m/s; 1 inch of
// mercury (conventional) = 3386.389 Pa; the compass has 16 points of 22.5°.
TEST(ConversionesDOE2, DefinicionesDeUnidades) {
    EXPECT_FLOAT_EQ(FahrenheitACelsius(68.0f), 20.0f);
    EXPECT_FLOAT_EQ(FahrenheitACelsius(32.0f), 0.0f);
    // The two scales meet at −40, which catches a wrong offset that a single other point could
    // hide.
    EXPECT_FLOAT_EQ(FahrenheitACelsius(-40.0f), -40.0f);
    EXPECT_FLOAT_EQ(FahrenheitACelsius(212.0f), 100.0f);
    EXPECT_NEAR(BtuHoraPieAWm2(1.0f), 3.15459075f, 1e-6f);
    EXPECT_NEAR(BtuHoraPieAWm2(100.0f), 315.459075f, 1e-4f);
    EXPECT_NEAR(kPascalesPorPulgadaHg, 3386.389, 0.001);
    EXPECT_NEAR(kMsPorNudo, 1852.0 / 3600.0, 1e-5);
    EXPECT_DOUBLE_EQ(kGradosPorRumbo * 16, 360.0);
    // 100 Btu/(h·ft²) normal to a sun 60° from the zenith: 315.459 · cos 60° on the horizontal.
    EXPECT_NEAR(DirectaHorizontal(100.0f, 60.0f), 157.73f, 0.01f);
    // The cosine of 90° computed in floating point need not be exactly zero, hence the tolerance.
    EXPECT_NEAR(DirectaHorizontal(100.0f, 90.0f), 0.0f, 0.001f);
}

// The four words of an hour laid out by hand from the field table.
TEST(ConversionesDOE2, DesempaquetaUnaHora) {
    // Temperatures are stored with 99 added, so that negative values fit an unsigned byte: 61
    // becomes 160 and 68 becomes 167. The pressure of 29.8 is stored as 148.
    const std::int32_t w1 = 148 * 65536 + 160 * 256 + 167;  // 29.8 inHg, 61 °F wet, 68 °F dry
    // From the top: total radiation from bit 20, direct radiation from bit 10, cloud cover from
    // bit 6, one bit each for snow and rain, and the wind's compass point in the low four bits.
    const std::int32_t w2 = 95 * 1048576 + 80 * 1024 + 7 * 64 + 1 * 32 + 0 * 16 + 4;
    const std::int32_t w3 = 87 * 128 + 50;              // 0.0087 kg/kg, density 0.07
    const std::int32_t w4 = 130 * 2048 + 3 * 128 + 10;  // enthalpy 35, cloud type 3, 10 knots
    const HoraDOE2 h = DesempaquetarHoraDOE2({w1, w2, w3, w4});
    EXPECT_FLOAT_EQ(h.presion, 29.8f);
    EXPECT_FLOAT_EQ(h.temperaturaHumeda, 61.0f);
    EXPECT_FLOAT_EQ(h.temperaturaSeca, 68.0f);
    EXPECT_FLOAT_EQ(h.radiacionTotal, 95.0f);
    EXPECT_FLOAT_EQ(h.radiacionDirecta, 80.0f);
    EXPECT_FLOAT_EQ(h.nubosidad, 7.0f);
    EXPECT_FLOAT_EQ(h.nieve, 1.0f);
    EXPECT_FLOAT_EQ(h.lluvia, 0.0f);
    EXPECT_FLOAT_EQ(h.direccionViento, 4.0f);
    EXPECT_FLOAT_EQ(h.humedadAbsoluta, 0.0087f);
    EXPECT_FLOAT_EQ(h.densidad, 0.07f);
    EXPECT_FLOAT_EQ(h.entalpia, 35.0f);
    EXPECT_FLOAT_EQ(h.tipoNube, 3.0f);
    EXPECT_FLOAT_EQ(h.velocidadViento, 10.0f);
    // Values such as 0.0087 have no exact binary form, so packing has to land back on 87 and not
    // on 86 for the words to match.
    const auto palabras = EmpaquetarHoraDOE2(h);
    EXPECT_EQ(palabras[0], w1);
    EXPECT_EQ(palabras[1], w2);
    EXPECT_EQ(palabras[2], w3);
    EXPECT_EQ(palabras[3], w4);
}

TEST(ConversionesDOE2, ValorQueNoCabeEsFatal) {
    HoraDOE2 h;
    // Without the check, 299 = 256 + 43 would carry 1 into the wet-bulb byte next to it and leave
    // 43 as the dry bulb.
    h.temperaturaSeca = 200.0f;  // 299 does not fit a byte
    EXPECT_THROW(EmpaquetarHoraDOE2(h), ErrorFatal);
}

// Gives each test an empty directory and a filled header, plus helpers for raw bytes. The monthly
// header values differ from month to month.
class MeteoBinario : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time out of
        // each other's files.
        dir_ = fs::temp_directory_path() /
               ("meteo_binario_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        cabecera_.estacion = "PRUEBA";
        cabecera_.anno = 1995;
        cabecera_.latitud = 40.0f;
        cabecera_.longitud = 3.7f;
        cabecera_.zonaHoraria = 1;
        for (int m = 0; m < 12; ++m) {
            cabecera_.claridad[m] = 1.0f + 0.01f * m;
            cabecera_.temperaturaSuelo[m] = 500.0f + m;
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }

    // Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string.
    static std::string LeerBytes(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void EscribirBytes(const std::string& ruta, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test reads it.
        std::ofstream(ruta, std::ios::binary) << bytes;
    }

    // A year in which every hour differs from its neighbours in every kept quantity.
    static std::vector<HoraDOE2> Anno() {
        std::vector<HoraDOE2> horas(8760);
        for (int i = 0; i < 8760; ++i) {
            HoraDOE2& h = horas[i];
            h.temperaturaSeca = static_cast<float>(20 + i % 80);
            // The moduli differ, so the fields drift against one another and a swapped field or
            // hour shows up. They also bound the values to what the packed fields hold: cloud
            // cover stays at 10 or below and the compass point at 15 or below.
            h.temperaturaHumeda = h.temperaturaSeca - static_cast<float>(i % 15);
            h.presion = 28.0f + 0.1f * static_cast<float>(i % 30);
            h.nubosidad = static_cast<float>(i % 11);
            h.direccionViento = static_cast<float>(i % 16);
            h.humedadAbsoluta = 0.0001f * static_cast<float>(i % 200);
            h.radiacionTotal = static_cast<float>(i % 300);
            h.radiacionDirecta = static_cast<float>(i % 250);
            h.velocidadViento = static_cast<float>(i % 40);
        }
        return horas;
    }

    static std::int32_t Palabra(const std::string& bytes, std::size_t pos) {
        std::int32_t v;
        // Copying avoids reading an int through a char pointer that may not be aligned. The caller
        // must leave at least four bytes after pos.
        std::memcpy(&v, bytes.data() + pos, 4);  // the test machine is little-endian
        return v;
    }

    fs::path dir_;
    CabeceraDOE2 cabecera_;
};

TEST_F(MeteoBinario, DisposicionDeLosRegistros) {
    const std::string bytes = EmpaquetarMeteoDOE2(cabecera_, Anno());
    ASSERT_EQ(bytes.size(), 24u * 6208u);
    for (int r = 0; r < 24; ++r) {
        const std::size_t base = std::size_t(r) * 6208;
        // The mark holds the length of the content alone: 6208 − 2·4 = 6200.
        EXPECT_EQ(Palabra(bytes, base), 6200);
        EXPECT_EQ(Palabra(bytes, base + 6204), 6200);
        // The station name is padded with blanks to 20 characters.
        EXPECT_EQ(bytes.substr(base + 4, 20), "PRUEBA" + std::string(14, ' '));
        EXPECT_EQ(Palabra(bytes, base + 24), 1995);
        EXPECT_EQ(Palabra(bytes, base + 36), 1);
        // Records are numbered from 1 across the year, so month m, counted from 1, owns records 2m
        // − 1 and 2m.
        EXPECT_EQ(Palabra(bytes, base + 40), r + 1);
    }
    EXPECT_EQ(Palabra(bytes, 44), 16);             // January, days 1 to 16
    EXPECT_EQ(Palabra(bytes, 6208 + 44), 15);      // days 17 to 31
    EXPECT_EQ(Palabra(bytes, 3 * 6208 + 44), 12);  // February, days 17 to 28
}

// Writing, reading and writing again gives the same bytes: every kept quantity survives.
TEST_F(MeteoBinario, IdaYVueltaDeUnAnnoByteAByte) {
    const auto horas = Anno();
    const std::string ruta = Ruta("anno.bin");
    EscribirMeteoDOE2(ruta, cabecera_, horas);
    const std::string original = LeerBytes(ruta);

    const AnnoDOE2 leido = LeerMeteoDOE2(ruta);
    ASSERT_EQ(leido.horas.size(), 8760u);
    EXPECT_FLOAT_EQ(leido.latitud, 40.0f);
    EXPECT_FLOAT_EQ(leido.longitud, 3.7f);
    EXPECT_FLOAT_EQ(leido.zonaHoraria, 1.0f);
    // Anno() leaves month, day and hour at their defaults, so these values are supplied by the
    // reading.
    EXPECT_EQ(leido.horas[0].mes, 1);
    EXPECT_FLOAT_EQ(leido.horas[0].dia, 1.0f);
    EXPECT_FLOAT_EQ(leido.horas[0].hora, 1.0f);
    EXPECT_EQ(leido.horas[8759].mes, 12);
    EXPECT_FLOAT_EQ(leido.horas[8759].dia, 31.0f);
    EXPECT_FLOAT_EQ(leido.horas[8759].hora, 24.0f);
    for (int i = 0; i < 8760; ++i) {
        ASSERT_FLOAT_EQ(leido.horas[i].temperaturaSeca, horas[i].temperaturaSeca) << i;
        ASSERT_FLOAT_EQ(leido.horas[i].radiacionDirecta, horas[i].radiacionDirecta) << i;
    }

    const std::string ruta2 = Ruta("otra.bin");
    // The same header goes into both files, so this comparison tests the hours and not the header.
    EscribirMeteoDOE2(ruta2, cabecera_, leido.horas);
    EXPECT_TRUE(LeerBytes(ruta2) == original);
}

// Day 16 of a month is in the month's first record, day 17 at the start of the second.
TEST_F(MeteoBinario, DiasDieciseisYDiecisiete) {
    std::string bytes = EmpaquetarMeteoDOE2(cabecera_, std::vector<HoraDOE2>(8760));
    // Overwrites the first word of one hour; pos is a byte offset in the whole file. After the 60
    // bytes of mark and header, a day takes 96 words and an hour 4, so day 16 hour 24 starts at 60
    // + 4·(1440 + 92) = 6188 and its 16 bytes end right at the closing mark at 6204.
    const auto marcar = [&](std::size_t pos, std::int32_t seca) {
        const std::int32_t w1 = 148 * 65536 + seca;
        std::memcpy(bytes.data() + pos, &w1, 4);
    };
    // March (records 5 and 6, from 1): day 16 hour 24 and day 17 hour 1.
    marcar(4 * 6208 + 60 + 4 * (96 * 15 + 4 * 23), 150);
    marcar(5 * 6208 + 60 + 4 * (96 * 0 + 4 * 0), 160);
    const std::string ruta = Ruta("dias.bin");
    EscribirBytes(ruta, bytes);
    const AnnoDOE2 anno = LeerMeteoDOE2(ruta);
    const int inicioMarzo = (31 + 28) * 24;
    // The two marked hours are neighbours in the year, at 383 and 384 from the start of March,
    // although they lie in different records. The stored 150 and 160 read as 51 and 61 once the 99
    // is taken off.
    EXPECT_FLOAT_EQ(anno.horas[inicioMarzo + 15 * 24 + 23].temperaturaSeca, 51.0f);
    EXPECT_FLOAT_EQ(anno.horas[inicioMarzo + 16 * 24].temperaturaSeca, 61.0f);
    EXPECT_FLOAT_EQ(anno.horas[inicioMarzo + 16 * 24].presion, 29.8f);
}

TEST_F(MeteoBinario, MeteoConvierteCadaHora) {
    // Every hour gets the same weather, so differences between hours can come only from the
    // position of the sun.
    auto horas = std::vector<HoraDOE2>(8760);
    for (HoraDOE2& h : horas) {
        h.temperaturaSeca = 68.0f;
        h.temperaturaHumeda = 61.0f;
        h.presion = 29.8f;
        h.velocidadViento = 10.0f;
        h.direccionViento = 4.0f;
        h.radiacionDirecta = 100.0f;
        h.radiacionTotal = 150.0f;
    }
    const std::string ruta = Ruta("conv.bin");
    EscribirMeteoDOE2(ruta, cabecera_, horas);
    Meteo meteo;
    meteo.Leer(ruta);
    EXPECT_FLOAT_EQ(meteo.latitud, 40.0f);
    // The header holds 3.7 and Meteo exposes −3.7: the sign of the longitude flips on loading.
    EXPECT_FLOAT_EQ(meteo.longitud, -3.7f);
    EXPECT_FLOAT_EQ(meteo.zonaHoraria, 1.0f);
    // 21 June, hour 12: n = 172, the noon sun 40 - 23.45 = 16.55° from the zenith.
    const int mediodia = (31 + 28 + 31 + 30 + 31 + 20) * 24 + 11;
    EXPECT_NEAR(meteo.cenit[mediodia], 16.55f, 0.01f);
    EXPECT_NEAR(meteo.azimut[mediodia], 0.0f, 1e-4f);
    // The file's direct radiation is normal to the sun, so it is projected: 315.459 · cos 16.55°
    // is about 302.4.
    EXPECT_NEAR(meteo.radiacionDirecta[mediodia], 315.459f * std::cos(16.55f * 3.14159f / 180),
                0.05f);
    // Diffuse is what remains of the total: 150 Btu/(h·ft²) is 473.189 W/m², less 302.4 gives
    // about 170.8.
    EXPECT_NEAR(meteo.radiacionDifusa[mediodia], 473.189f - meteo.radiacionDirecta[mediodia],
                0.01f);
    // Hour 1 is night: the direct part vanishes and the diffuse part is the whole total.
    EXPECT_FLOAT_EQ(meteo.cenit[0], 90.0f);
    // The zenith angle is held at 90° at night, so the projection through its cosine brings the
    // direct part to zero.
    EXPECT_NEAR(meteo.radiacionDirecta[0], 0.0f, 0.001f);
    EXPECT_NEAR(meteo.radiacionDifusa[0], 473.189f, 0.01f);
    for (int i : {0, mediodia, 8759}) {
        EXPECT_FLOAT_EQ(meteo.temperaturaSeca[i], 20.0f);
        // 68 °F dry bulb, 61 °F wet bulb near sea level read 67 % on the psychrometric chart.
        EXPECT_NEAR(meteo.humedadRelativa[i], 67.0f, 0.6f);
        EXPECT_NEAR(meteo.velocidadViento[i], 5.1444f, 1e-4f);
        // Compass point 4 of 16 is 4 · 22.5° = 90°.
        EXPECT_FLOAT_EQ(meteo.direccionViento[i], 90.0f);
    }
}

// One way to damage a valid year: the file name to use, an edit applied in place and the fragments
// the error must contain.
struct Rotura {
    const char* nombre;
    std::function<void(std::string&)> romper;
    std::vector<std::string> mensaje;
};

// Records are counted from 1 in the messages. Cutting at 10·6208 + 100 bytes leaves ten whole
// records, so the eleventh is named, and five extra bytes make 148992 + 5 = 148997. The blank or
// colon after a number stops "registro 1" from matching 10 or 11.
TEST_F(MeteoBinario, FicherosRotosSonErroresFatales) {
    const std::string bueno = EmpaquetarMeteoDOE2(cabecera_, Anno());
    const Rotura roturas[] = {
        {"vacio.bin", [](std::string& b) { b.clear(); }, {"vacio.bin", "registro 1 "}},
        {"corto.bin",
         [](std::string& b) { b.resize(10 * 6208 + 100); },
         {"corto.bin", "registro 11 "}},
        {"sin_final.bin", [](std::string& b) { b.pop_back(); }, {"sin_final.bin", "registro 24 "}},
        {"largo.bin", [](std::string& b) { b += "extra"; }, {"largo.bin", "148997"}},
        {"marca.bin", [](std::string& b) { b[7 * 6208] = 1; }, {"marca.bin", "registro 8:"}},
        {"marca_final.bin", [](std::string& b) { b[9 * 6208 + 6204] = 1; }, {"registro 10:"}},
        {"numero.bin",
         [](std::string& b) {
             // Offset 40 holds the record's own number, so the fourth record now claims to be the
             // third while its marks stay valid.
             const std::int32_t tres = 3;
             std::memcpy(b.data() + 3 * 6208 + 40, &tres, 4);
         },
         {"numero.bin", "registro 4:", " 3"}},
    };
    for (const Rotura& r : roturas) {
        // Each edit works on a fresh copy, so one kind of damage does not carry over into the next
        // case.
        std::string bytes = bueno;
        r.romper(bytes);
        const std::string ruta = Ruta(r.nombre);
        EscribirBytes(ruta, bytes);
        Meteo meteo;
        try {
            meteo.Leer(ruta);
            // A non-fatal failure lets the remaining cases run.
            ADD_FAILURE() << r.nombre << " was accepted";
        } catch (const ErrorFatal& e) {
            for (const std::string& trozo : r.mensaje) {
                EXPECT_THAT(e.what(), HasSubstr(trozo)) << r.nombre;
            }
        }
    }
    Meteo meteo;
    EXPECT_THROW(meteo.Leer(Ruta("no_existe.bin")), ErrorFatal);
}

}  // namespace
}  // namespace motor
