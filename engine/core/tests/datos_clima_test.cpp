// The weather years shipped in data/ are synthetic years built from AEMET's 1981-2010 monthly
// normals (see tools/normales_aemet.txt): read back by the engine they must give those normals.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/meteo.h"
#include "engine/core/meteo_a_doe2.h"
#include "engine/core/meteo_binario.h"

namespace motor {
namespace {

struct Localidad {
    const char* fichero;
    float latitud;
    TablaMensual temperatura;  // AEMET 1981-2010, mean temperature T, °C
    TablaMensual humedad;      // AEMET 1981-2010, mean relative humidity HR, %
};

const Localidad kLocalidades[] = {
    {"Burgos.met",
     42.357f,
     {2.6f, 3.6f, 6.3f, 8.0f, 11.8f, 16.1f, 19.3f, 19.3f, 16.0f, 11.6f, 6.4f, 3.6f},
     {86, 80, 70, 69, 66, 60, 54, 55, 61, 72, 81, 86}},
    {"Valencia.met",
     39.481f,
     {11.8f, 12.8f, 14.8f, 16.6f, 19.6f, 23.5f, 26.0f, 26.4f, 23.9f, 19.9f, 15.3f, 12.6f},
     {63, 62, 61, 61, 64, 66, 67, 68, 67, 66, 65, 64}},
};

TEST(DatosClima, LosAnnosReproducenLasNormales) {
    for (const Localidad& l : kLocalidades) {
        Meteo meteo;
        meteo.Leer(std::string(AT_DATA_DIR) + "/" + l.fichero);
        EXPECT_NEAR(meteo.latitud, l.latitud, 1e-4f) << l.fichero;
        SalidasMensuales s;
        meteo.CalcularMensuales(s);
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(meteo.temperaturaMensual[m], l.temperatura[m], 0.01f) << l.fichero << m;
            EXPECT_NEAR(meteo.humedadMensual[m], l.humedad[m], 0.05f) << l.fichero << m;
            EXPECT_GT(s.horasDia[m], 0.0f) << l.fichero << m;
        }
        EXPECT_NEAR(meteo.temperaturaEnero, l.temperatura[0], 0.01f);
    }
}

// A year written in the packed format (1 °F, 1 Btu/(h·ft²) steps) and read back keeps its
// monthly statistics within the rounding of the format.
TEST(DatosClima, UnAnnoEmpaquetadoConservaSusEstadisticas) {
    Meteo texto;
    texto.Leer(std::string(AT_DATA_DIR) + "/Burgos.met");
    CabeceraDOE2 cabecera;
    cabecera.estacion = "BURGOS";
    cabecera.latitud = texto.latitud;
    const std::string ruta = (std::filesystem::temp_directory_path() /
                              ("datos_clima_burgos_" + std::to_string(::getpid()) + ".bin"))
                                 .string();
    EscribirMeteoDOE2(ruta, cabecera, HorasDOE2DesdeMeteo(texto));
    Meteo binario;
    binario.Leer(ruta);
    std::filesystem::remove(ruta);

    SalidasMensuales st, sb;
    texto.CalcularMensuales(st);
    binario.CalcularMensuales(sb);
    for (int m = 0; m < 12; ++m) {
        EXPECT_NEAR(binario.temperaturaMensual[m], texto.temperaturaMensual[m], 0.1f) << m;
        EXPECT_NEAR(binario.humedadMensual[m], texto.humedadMensual[m], 1.5f) << m;
        const float globalTexto = st.directaHorizontal[m] + st.difusaHorizontal[m];
        const float globalBinario = sb.directaHorizontal[m] + sb.difusaHorizontal[m];
        EXPECT_NEAR(globalBinario, globalTexto, 0.02f * globalTexto) << m;
        EXPECT_NEAR(sb.directaHorizontal[m], st.directaHorizontal[m],
                    0.03f * st.directaHorizontal[m])
            << m;
        EXPECT_NEAR(sb.calefaccion[m], st.calefaccion[m], 0.02f * st.calefaccion[m] + 1.0f) << m;
    }
}

// Burgos (zone E1) has the harsher winter and Valencia (zone B3) the harsher summer.
TEST(DatosClima, SeveridadesOrdenadas) {
    float invierno[2], verano[2];
    for (int k = 0; k < 2; ++k) {
        Meteo meteo;
        meteo.Leer(std::string(AT_DATA_DIR) + "/" + kLocalidades[k].fichero);
        SalidasMensuales s;
        meteo.CalcularMensuales(s);
        invierno[k] = Meteo::SeveridadInvierno(s.calefaccion, s.sumaSol, s.horasDia);
        verano[k] = Meteo::SeveridadVerano(s.refrigeracion, s.sumaSol, s.horasDia);
    }
    EXPECT_GT(invierno[0], 3.0f * invierno[1]);
    EXPECT_GT(verano[1], 2.0f * verano[0]);
}

TEST(DatosClima, PresionAtmosfericaNormal) {
    EXPECT_FLOAT_EQ(PresionAtmosferica(0.0f), 101325.0f);
    // U.S. Standard Atmosphere 1976: 89.875 kPa at 1000 m and 79.495 to 79.501 kPa at 2000 m
    // (geopotential or geometric altitude).
    EXPECT_NEAR(PresionAtmosferica(1000.0f), 89875.0f, 10.0f);
    EXPECT_NEAR(PresionAtmosferica(2000.0f), 79498.0f, 10.0f);
}

}  // namespace
}  // namespace motor
