// A slab between a heated room and an unheated space is judged from the heated room, wherever
// the project writes it: over a garage it is the room's floor, under an attic the room's roof.
// The real program runs one building written both ways (the slab as the unheated space's TOP
// or BOTTOM, or as the heated room's) and gives one answer.
//
// The building: two 4 x 5 m spaces, 2.5 m high, one above the other. The heated room has walls
// of U-VALUE 0.50 and, on its free side, a roof of 0.35 or a floor of 0.45 over open air; the
// unheated space has walls and its free side of U-VALUE 10 and 2 air changes an hour.
// The slab: U-VALUE 0.683, between two interior films h_i = 7.69, U' = 1 / (1/0.683 +
// 2 x 0.130039) = 0.58. The unheated space's reduction factor is at least 0.82: its losses to
// the outside (four walls of 45 m2 and 20 m2 of floor or roof, U' = 1 / (0.1 + 0.17004) = 3.70,
// plus 0.34 x 2 x 50 m3) come to about 275 W/K, against at most 2 x 20 x 0.58 = 23 W/K towards
// the room. So the slab's reduced U lies between 0.47 and 0.58: above the roof limit of zone E1
// (0.46) and within its floor limit (0.62).

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

constexpr const char* kMinimos = "REQUERIMIENTOS M\xCDNIMOS";

enum class Lado { ComoTechoDeAbajo, ComoSueloDeArriba };

// The unheated space below (a garage) or above (an attic) the heated room; the slab written in
// the space below as its TOP or in the space above as its BOTTOM, sloped `grados` from level.
std::string Edificio(bool garaje, Lado lado, bool porEnvolvente, int grados = 0) {
    const auto muros = [](const std::string& espacio, const std::string& construccion) {
        std::string t;
        for (int v = 1; v <= 4; ++v) {
            t += "\"" + espacio + "-V" + std::to_string(v) +
                 "\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" + std::to_string(v) +
                 "\n   CONSTRUCTION = \"" + construccion + "\"\n   ..\n";
        }
        return t;
    };
    const auto espacio = [&](const std::string& nombre, bool habitable) {
        return "\"" + nombre + "\" = SPACE\n   POLYGON = \"Planta-4x5\"\n   X = 0\n   Y = 0\n" +
               (habitable ? std::string("   SPACE-CONDITIONS = \"Uso\"\n"
                                        "   SYSTEM-CONDITIONS = \"Calefaccion\"\n")
                          : std::string("   TYPE = UNHABITED\n"
                                        "   SPACE-CONDITIONS = \"Uso-No-Habitable\"\n"
                                        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n")) +
               "   ..\n" + muros(nombre, habitable ? "Muro-Prueba" : "Sin-Aislar");
    };
    const std::string forjado = "\"Forjado\" = INTERIOR-WALL\n   LOCATION = ";
    const std::string abajo = garaje ? "Garaje" : "Sala";
    const std::string arriba = garaje ? "Sala" : "Desvan";
    std::string t =
        "$ Una sala y un espacio no habitable, uno sobre otro\n"
        "\"Parametros\" = BUILD-PARAMETERS\n   CLASE-HIGROMETRIA = 3\n" +
        std::string(porEnvolvente ? "   LONGITUD-DE-REFERENCIA = 45\n" : "") +
        "   ..\n"
        "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
        "\"Uso-No-Habitable\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 2.0\n   ..\n"
        "\"Calefaccion\" = SYSTEM-CONDITIONS\n   ..\n"
        "\"Muro-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.50\n   ..\n"
        "\"Cubierta-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.35\n   ..\n"
        "\"Suelo-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.45\n   ..\n"
        "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 10.0\n   ..\n"
        "\"Forjado-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.683\n   ..\n"
        "\"Planta-4x5\" = POLYGON\n"
        "   V1 = ( 0, 0 )\n   V2 = ( 4, 0 )\n   V3 = ( 4, 5 )\n   V4 = ( 0, 5 )\n   ..\n"
        "\"Planta-Baja\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta-4x5\"\n"
        "   ..\n" +
        espacio(abajo, !garaje) + "\"Suelo-" + abajo +
        "\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n" + "   CONSTRUCTION = \"" +
        (garaje ? "Sin-Aislar" : "Suelo-Prueba") + "\"\n   ..\n";
    // A sloped slab: the TOP rising from its first side, the BOTTOM seen from above.
    const std::string inclinacion = grados == 0 ? ""
                                    : lado == Lado::ComoTechoDeAbajo
                                        ? "   TILT = " + std::to_string(grados) + "\n"
                                        : "   TILT = " + std::to_string(180 - grados) + "\n";
    if (lado == Lado::ComoTechoDeAbajo) {
        t += forjado + "TOP\n   NEXT-TO = \"" + arriba +
             "\"\n   CONSTRUCTION = \"Forjado-Prueba\"\n" + inclinacion + "   ..\n";
    }
    t += "\"Planta-Alta\" = FLOOR\n   Z = 2.5\n   SPACE-HEIGHT = 2.5\n"
         "   POLYGON = \"Planta-4x5\"\n   ..\n" +
         espacio(arriba, garaje) + "\"Cubierta-" + arriba + "\" = ROOF\n   LOCATION = TOP\n" +
         "   CONSTRUCTION = \"" + (garaje ? "Cubierta-Prueba" : "Sin-Aislar") + "\"\n   ..\n";
    if (lado == Lado::ComoSueloDeArriba) {
        t += forjado + "BOTTOM\n   NEXT-TO = \"" + abajo +
             "\"\n   CONSTRUCTION = \"Forjado-Prueba\"\n" + inclinacion + "   ..\n";
    }
    return t;
}

using ejecucion_prueba::Salida;

class ForjadoNoHabitable : public ejecucion_prueba::EjecucionTermadex {
  protected:
    // A run that ends with its outcome.
    Salida Ejecutar(const std::string& entrada) const {
        Salida s = EjecucionTermadex::Ejecutar(entrada);
        EXPECT_EQ(0, s.codigo) << s.error;
        return s;
    }
};

// The slab's reduced U as a message of the results writes it, or -1 without one.
double USlab(const std::string& resultados, const std::string& limite) {
    std::smatch m;
    const std::regex forma("\"Forjado\": U = ([0-9.]+)W/m2K " + limite);
    return std::regex_search(resultados, m, forma) ? std::stod(m[1]) : -1.0;
}

// Element variant: over the garage the slab is the room's floor (0.62 admits it), under the
// attic the room's roof (0.46 does not); written from either space.
TEST_F(ForjadoNoHabitable, LimitFollowsTheHeatedRoomInTheElementVariant) {
    for (const Lado lado : {Lado::ComoTechoDeAbajo, Lado::ComoSueloDeArriba}) {
        const char* escrito = lado == Lado::ComoTechoDeAbajo ? "as TOP" : "as BOTTOM";
        EXPECT_EQ("CUMPLE", Ejecutar(Edificio(true, lado, false)).resultados)
            << "garage, " << escrito;

        const std::string desvan = Ejecutar(Edificio(false, lado, false)).resultados;
        const double u = USlab(desvan, "Ulimite = 0.46W/m2K");
        EXPECT_GE(u, 0.47) << "attic, " << escrito << ": " << desvan;
        EXPECT_LE(u, 0.58) << "attic, " << escrito << ": " << desvan;
        char linea[160];
        std::snprintf(linea, sizeof linea,
                      "\"Forjado\": U = %.2fW/m2K Ulimite = 0.46W/m2K, \"%s\"\r\nNO CUMPLE", u,
                      kMinimos);
        EXPECT_EQ(linea, desvan) << "attic, " << escrito;
    }
}

// Envelope variant: the slab joins the floors' family over the garage and the roofs' family
// under the attic, with its message in the floor or roof form; both writings give one answer.
TEST_F(ForjadoNoHabitable, FamilyFollowsTheHeatedRoomInTheEnvelopeVariant) {
    struct Caso {
        bool garaje;
        const char* familia;  // the summary line that holds the slab
        const char* otra;     // the summary line of the room's own roof or floor
        const char* propio;   // that element's U': 0.35 -> 0.33, 0.45 -> 0.42
        const char* forma;    // the limit's words in the slab's message
    };
    const Caso casos[] = {
        {true, "UPISOS", "UTECHUMBRES", "0.33", "U m\xE1ximo permitido pisos ventilados"},
        {false, "UTECHUMBRES", "UPISOS", "0.42", "U m\xE1ximo permitido techumbres"},
    };
    for (const Caso& c : casos) {
        const Salida techo = Ejecutar(Edificio(c.garaje, Lado::ComoTechoDeAbajo, true));
        const Salida suelo = Ejecutar(Edificio(c.garaje, Lado::ComoSueloDeArriba, true));
        EXPECT_EQ(techo.resultados, suelo.resultados) << c.familia;
        EXPECT_EQ(techo.log, suelo.log) << c.familia;

        std::smatch m;
        const std::string log = techo.log;
        ASSERT_TRUE(std::regex_search(
            log, m, std::regex(std::string("\r\n") + c.familia + " = \\( ([0-9.]+) \\)\r\n")))
            << log;
        const double u = std::stod(m[1]);
        EXPECT_GE(u, 0.47) << log;
        EXPECT_LE(u, 0.58) << log;
        EXPECT_NE(std::string::npos,
                  log.find(std::string("\r\n") + c.otra + " = ( " + c.propio + " )\r\n"))
            << log;
        EXPECT_GT(USlab(techo.resultados, c.forma), 0.0) << techo.resultados;
    }
}

// A slab sloped 10 degrees (a ceiling under an unheated attic, a floor over a garage) is judged
// as the level slab, from whichever space writes it: it left the calculation, and the attic's
// ceiling that fails at level passed sloped.
TEST_F(ForjadoNoHabitable, SlopedSlabIsJudgedAsTheLevelOne) {
    for (const Lado lado : {Lado::ComoTechoDeAbajo, Lado::ComoSueloDeArriba}) {
        const char* escrito = lado == Lado::ComoTechoDeAbajo ? "as TOP" : "as BOTTOM";
        const std::string desvan = Ejecutar(Edificio(false, lado, false, 10)).resultados;
        const double u = USlab(desvan, "Ulimite = 0.46W/m2K");
        EXPECT_GE(u, 0.47) << "attic, " << escrito << ": " << desvan;
        EXPECT_LE(u, 0.58) << "attic, " << escrito << ": " << desvan;
        EXPECT_NE(std::string::npos, desvan.find("NO CUMPLE")) << desvan;

        EXPECT_EQ("CUMPLE", Ejecutar(Edificio(true, lado, false, 10)).resultados)
            << "garage, " << escrito;
        // In the envelope variant the garage's sloped slab joins the floors' family.
        const std::string log = Ejecutar(Edificio(true, lado, true, 10)).log;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(log, m, std::regex("\r\nUPISOS = \\( ([0-9.]+) \\)\r\n")))
            << escrito << ": " << log;
        EXPECT_GE(std::stod(m[1]), 0.47) << log;
        EXPECT_LE(std::stod(m[1]), 0.58) << log;
    }
}

}  // namespace
