// Host projects arrive in site coordinates (UTM: easting near 440,000 m, northing near
// 4,474,000 m), with Windows-1252 names and CR LF line ends. The real program runs each house
// at the origin and its twin in site coordinates and must give the same exit code and results
// file (the message, when it stops): windows flush with their wall's end, full width, near the
// end, on a gable and in the roof; a sloped ceiling under an unheated attic; and the input errors
// the engine refuses. A float holds such a northing to 0.5 m and such an easting to 3 cm, so
// anything measured from the stored coordinates would differ between the twins.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

struct Sitio {
    double x;
    double y;
};
constexpr Sitio kOrigen{0.0, 0.0};
constexpr Sitio kUtm{440127.485, 4474311.76};

// What a house holds besides its room: each variation of the tests.
struct Casa {
    const char* que;
    bool hastial = false;        // the east wall a gable of its own POLYGON
    bool desvan = false;         // an unheated attic over the room
    std::string norte = "4.83";  // the north window's X: flush with the wall's end
    std::string extra{};         // blocks appended at the end
    bool techoInclinado = true;  // the attic's ceiling sloped, else level
    bool envolvente = false;     // the envelope variant, its area-weighted lines in "Error.log"
};

std::string Ventana(const std::string& nombre, const std::string& x, const std::string& y,
                    const std::string& ancho, const std::string& alto, int infiltracion = 9) {
    return "\"" + nombre + "\" = WINDOW\n   X = " + x + "\n   Y = " + y + "\n   WIDTH = " + ancho +
           "\n   HEIGHT = " + alto +
           "\n   GLASS-TYPE = \"Vidrio\"\n   FRAME-WIDTH = 0.08\n   FRAME-CONDUCT = 2.2\n"
           "   INF-COEF = " +
           std::to_string(infiltracion) + "\n   ..\n";
}

// A room of 6.03 x 5.98 m, 2.5 m high, its plan at `sitio`, the building turned by `azimut`.
// The north window lets in 50 m3/h m2: every run ends NO CUMPLE with its message.
std::string Texto(const Casa& c, Sitio sitio, int azimut) {
    const auto v = [&](int n, double x, double y) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", n, sitio.x + x,
                      sitio.y + y);
        return std::string(linea);
    };
    std::string t =
        "$ Casa de prueba en coordenadas de obra\n"
        "\"Par\xE1metros\" = BUILD-PARAMETERS\n   AZIMUTH = " +
        std::to_string(azimut) + "\n   CLASE-HIGROMETRIA = 3\n" +
        (c.envolvente ? "   LONGITUD-DE-REFERENCIA = 45\n" : "") +
        "   ..\n"
        "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
        "\"Uso-NH\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 2.0\n   ..\n"
        "\"Calefacci\xF3n\" = SYSTEM-CONDITIONS\n   ..\n"
        "\"Muro-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.50\n   ..\n"
        "\"Cubierta-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.35\n   ..\n"
        "\"Suelo-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.45\n   ..\n"
        "\"Forjado-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 1.08\n   ..\n"
        "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 10.0\n   ..\n"
        "\"Vidrio\" = GLASS-TYPE\n   TYPE = SHADING-COEF\n   SHADING-COEF = 0.86\n"
        "   GLASS-CONDUCTANCE = 2.8\n   ..\n"
        "\"Planta\" = POLYGON\n" +
        v(1, 0, 0) + v(2, 6.03, 0) + v(3, 6.03, 5.98) + v(4, 0, 5.98) +
        "   ..\n"
        "\"Hastial\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 5.98, 0 )\n   V3 = ( 5.98, 2.5 )\n"
        "   V4 = ( 2.99, 4 )\n   V5 = ( 0, 2.5 )\n   ..\n"
        "\"PB\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta\"\n   ..\n"
        "\"Sala-Peque\xF1"
        "a\" = SPACE\n   POLYGON = \"Planta\"\n   SPACE-CONDITIONS = \"Uso\"\n"
        "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n"
        "\"Sur\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n   CONSTRUCTION = \"Muro-Prueba\"\n"
        "   ..\n" +
        Ventana("V-Sur", "0", "0", "6.03", "1.2") +
        "\"Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n" +
        (c.hastial ? "   POLYGON = \"Hastial\"\n" : "") +
        "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n" +
        (c.hastial ? Ventana("V-Hastial", "2.5", "2.6", "1", "0.6")
                   : Ventana("V-Este", "4.4", "0.9", "1.2", "1.2")) +
        "\"Norte\" = EXTERIOR-WALL\n   LOCATION = SPACE-V3\n   CONSTRUCTION = \"Muro-Prueba\"\n"
        "   ..\n" +
        Ventana("V-Norte", c.norte, "0.9", "1.2", "1.2", 50) +
        "\"Oeste\" = EXTERIOR-WALL\n   LOCATION = SPACE-V4\n   CONSTRUCTION = \"Muro-Prueba\"\n"
        "   ..\n"
        "\"Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo-Prueba\"\n"
        "   ..\n";
    if (c.desvan) {
        t += "\"Techo-Desv\xE1n\" = INTERIOR-WALL\n   LOCATION = TOP\n" +
             std::string(c.techoInclinado ? "   TILT = 10\n" : "") +
             "   NEXT-TO = \"Desv\xE1n\"\n   CONSTRUCTION = \"Forjado-Prueba\"\n   ..\n"
             "\"PA\" = FLOOR\n   Z = 2.5\n   SPACE-HEIGHT = 2.0\n   POLYGON = \"Planta\"\n   ..\n"
             "\"Desv\xE1n\" = SPACE\n   POLYGON = \"Planta\"\n   TYPE = UNHABITED\n"
             "   SPACE-CONDITIONS = \"Uso-NH\"\n"
             "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n   ..\n";
        for (int lado = 1; lado <= 4; ++lado) {
            t += "\"Desv\xE1n-V" + std::to_string(lado) +
                 "\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" + std::to_string(lado) +
                 "\n   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n";
        }
        t += "\"Tejado\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n";
    } else {
        t += "\"Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta-Prueba\"\n   ..\n" +
             Ventana("Lucernario", "4.53", "4.48", "1.5", "1.5");
    }
    t += c.extra;
    // Line ends as the host writes them.
    return ejecucion_prueba::ConFinesCrLf(t);
}

using ejecucion_prueba::Salida;

class CoordenadasSitio : public ejecucion_prueba::EjecucionTermadex {};

// Every house answers as its twin: the windows' house NO CUMPLE on the north window's
// permeability alone, the attic's ceiling failing the roof limit as well.
TEST_F(CoordenadasSitio, EveryHouseAnswersAsItsTwinAtTheOrigin) {
    const Casa casas[] = {
        {.que = "windows flush, full width, near the end, in the roof"},
        {.que = "a window on a gable", .hastial = true},
        {.que = "a sloped ceiling under an unheated attic", .desvan = true},
    };
    for (const Casa& c : casas) {
        for (const int azimut : {0, 23, -157}) {
            const Salida origen = Ejecutar(Texto(c, kOrigen, azimut));
            const Salida sitio = Ejecutar(Texto(c, kUtm, azimut));
            EXPECT_EQ(0, origen.codigo) << c.que << " " << azimut << " " << origen.fatal;
            EXPECT_EQ(origen.codigo, sitio.codigo) << c.que << " " << azimut << " " << sitio.fatal;
            EXPECT_EQ(origen.resultados, sitio.resultados) << c.que << " " << azimut;
            EXPECT_NE(std::string::npos, origen.resultados.find("\"V-Norte\": Permeabilidad"))
                << c.que << ": " << origen.resultados;
            if (c.desvan) {
                EXPECT_NE(std::string::npos, origen.resultados.find("\"Techo-Desv\xE1n\": U = "))
                    << origen.resultados;
            }
        }
    }
}

struct Arista {
    std::array<double, 6> extremos;  // x, y, z of each end
    std::string elementos;           // the ids on it, as written
};

// The edges of "puentes.dat", in its order.
std::vector<Arista> Aristas(const std::string& puentes) {
    std::vector<Arista> aristas;
    std::istringstream lineas(puentes);
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::istringstream campos(linea);
        int indice = 0;
        Arista a;
        if (!(campos >> indice)) {
            continue;
        }
        for (double& v : a.extremos) {
            campos >> v;
        }
        std::getline(campos, a.elementos);
        aristas.push_back(a);
    }
    return aristas;
}

double Largo(const Arista& a) {
    const auto& e = a.extremos;
    return std::hypot(e[3] - e[0], e[4] - e[1], e[5] - e[2]);
}

// In the envelope variant the attic's walls weigh its reduction factor by their areas, and the
// walls, roofs and floors their families' U: "Error.log" is the twin's, line by line. The edges
// of "puentes.dat" are the twin's, as long, on the same elements; unturned, each end is the
// twin's moved by the site's offset, to the file's last digit.
TEST_F(CoordenadasSitio, AreasAndEdgesAreTheTwinsAtTheOrigin) {
    Casa c{
        .que = "the envelope of a house under an unheated attic", .hastial = true, .desvan = true};
    c.envolvente = true;
    for (const int azimut : {0, 23, -157}) {
        const Salida origen = Ejecutar(Texto(c, kOrigen, azimut));
        const Salida sitio = Ejecutar(Texto(c, kUtm, azimut));
        ASSERT_EQ(0, origen.codigo) << azimut << " " << origen.fatal;
        ASSERT_EQ(0, sitio.codigo) << azimut << " " << sitio.fatal;
        EXPECT_NE(std::string::npos, origen.registro.find("UMUROS")) << origen.registro;
        EXPECT_EQ(origen.registro, sitio.registro) << azimut;
        EXPECT_EQ(origen.resultados, sitio.resultados) << azimut;
        EXPECT_EQ(origen.particio, sitio.particio) << azimut;

        const std::vector<Arista> enOrigen = Aristas(origen.puentes);
        const std::vector<Arista> enSitio = Aristas(sitio.puentes);
        ASSERT_EQ(enOrigen.size(), enSitio.size()) << azimut;
        ASSERT_FALSE(enOrigen.empty());
        for (std::size_t k = 0; k < enOrigen.size(); ++k) {
            const Arista& a = enOrigen[k];
            const Arista& b = enSitio[k];
            EXPECT_EQ(a.elementos, b.elementos) << azimut << " " << k;
            EXPECT_NEAR(Largo(a), Largo(b), 2e-6) << azimut << " " << k;
            if (azimut == 0) {
                for (int extremo : {0, 3}) {
                    EXPECT_NEAR(a.extremos[extremo] + kUtm.x, b.extremos[extremo], 2e-6);
                    EXPECT_NEAR(a.extremos[extremo + 1] + kUtm.y, b.extremos[extremo + 1], 2e-6);
                    EXPECT_EQ(a.extremos[extremo + 2], b.extremos[extremo + 2]);
                }
            }
        }
    }
}

// What the engine refuses it refuses alike, with the same message.
TEST_F(CoordenadasSitio, EveryRefusalIsTheTwinsRefusal) {
    const std::string suelo =
        "\"Suelo-Desv\xE1n\" = INTERIOR-WALL\n   LOCATION = BOTTOM\n"
        "   NEXT-TO = \"Sala-Peque\xF1"
        "a\"\n   CONSTRUCTION = \"Forjado-Prueba\"\n   ..\n";
    struct Caso {
        Casa casa;
        std::string mensaje;  // the start of "Error.log"
    };
    const Caso casos[] = {
        {{.que = "a window 2 cm past its wall's end", .norte = "4.85"},
         "El hueco \"V-Norte\" no est\xE1 dentro de su cerramiento \"Norte\": X = 4.85"},
        {{.que = "the attic's slab written from both its spaces",
          .desvan = true,
          .extra = suelo,
          .techoInclinado = false},
         "El forjado entre los espacios"},
        // The cellar's first enclosure: after another wall of its space the window would be
        // that wall's.
        {{.que = "a window on an underground wall",
          .extra =
              "\"Bodega\" = SPACE\n   POLYGON = \"Planta\"\n   Z = -2.5\n"
              "   SPACE-CONDITIONS = \"Uso\"\n   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n"
              "\"S\xF3tano\" = UNDERGROUND-WALL\n   LOCATION = SPACE-V1\n   CONSTRUCTION = "
              "\"Muro-Prueba\"\n   ..\n" +
              Ventana("V-S\xF3tano", "1", "0", "1", "0.5")},
         "El hueco \"V-S\xF3tano\" est\xE1 en el cerramiento \"S\xF3tano\""},
        {{.que = "a roof named like a wall",
          .extra = "\"Sur\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"},
         "Fichero "},
    };
    for (const Caso& c : casos) {
        for (const int azimut : {0, 23}) {
            const Salida origen = Ejecutar(Texto(c.casa, kOrigen, azimut));
            const Salida sitio = Ejecutar(Texto(c.casa, kUtm, azimut));
            EXPECT_EQ(3, origen.codigo) << c.casa.que;
            EXPECT_EQ(3, sitio.codigo) << c.casa.que;
            EXPECT_EQ(origen.fatal, sitio.fatal) << c.casa.que << " " << azimut;
            EXPECT_EQ(0U, origen.fatal.find(c.mensaje)) << c.casa.que << ": " << origen.fatal;
        }
    }
}

}  // namespace
