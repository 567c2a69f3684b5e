// An element drawn on its own POLYGON with no LOCATION (a sloped ceiling under an unheated attic,
// a roof) in a house drawn in site coordinates answers as its twin at the origin: the same exit
// code, results file, "Error.log" and "Particio.dat", and the edges of "puentes.dat" moved by
// where the house stands, whether the element gives its AZIMUTH or not (without one it turns
// half a turn about the building's frame, as the twin turns about the map's origin). And a
// building with a space more than 10 km from the first is refused, naming the first and the
// farthest, and the floor whose own placement carried one of them there.
//
// The house: a heated room "Sala" (4 x 3 m) and a heated bath "Baño" (3 x 3 m) beside it, 2.5 m
// high, walls of U-VALUE 0.50, the room's roof 0.35, the floors 0.45; over the bath an unheated
// attic "Desván" 1.5 m high of U-VALUE 10. The bath's ceiling, or a roof over it, is drawn on
// the bath's own outline at Z 2.5. A ceiling of U-VALUE 0.556 at TILT 10, reduced by the attic,
// comes to 0.47 against the roof limit of zone E1 (0.46): NO CUMPLE by a hair, so that an area
// or tilt taken in 0.5 m steps tips it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

using ejecucion_prueba::ConFinesCrLf;
using ejecucion_prueba::EjecucionTermadex;
using ejecucion_prueba::Girado;
using ejecucion_prueba::Salida;
using ejecucion_prueba::Sitio;

constexpr Sitio kOrigen{0.0, 0.0};
constexpr Sitio kUtm{440127.485, 4474311.76};
constexpr Sitio kUtmRedondo{440127.5, 4474311.76};

// The uses and constructions both buildings of these tests are made of.
constexpr const char* kUsosYConstrucciones =
    "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
    "\"Uso-NH\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 2.0\n   ..\n"
    "\"Calefacci\xF3n\" = SYSTEM-CONDITIONS\n   ..\n"
    "\"Muro\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.50\n   ..\n"
    "\"Cubierta\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.35\n   ..\n"
    "\"Suelo\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.45\n   ..\n"
    "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 10.0\n   ..\n";

// The element over the bath, on the bath's outline.
struct Propio {
    const char* que;
    const char* palabra;  // INTERIOR-WALL toward the attic, or ROOF
    int inclinacion;
    const char* azimut;  // nullptr: none written
    const char* u;
    const char* lineaEnOrigen;  // what the results file says of it at the origin; nullptr: nothing
    bool ventana = false;       // a window in it
};

std::string Vertice(int n, Sitio sitio, double x, double y) {
    char linea[96];
    std::snprintf(linea, sizeof linea, "   V%d = ( %.3f, %.3f )\n", n, sitio.x + x, sitio.y + y);
    return linea;
}

std::string Rectangulo(const std::string& nombre, Sitio sitio, double x0, double y0, double x1,
                       double y1) {
    return "\"" + nombre + "\" = POLYGON\n" + Vertice(1, sitio, x0, y0) +
           Vertice(2, sitio, x1, y0) + Vertice(3, sitio, x1, y1) + Vertice(4, sitio, x0, y1) +
           "   ..\n";
}

std::string Muros(const std::string& espacio, std::initializer_list<int> lados,
                  const std::string& construccion) {
    std::string t;
    for (const int lado : lados) {
        t += "\"" + espacio + "-V" + std::to_string(lado) +
             "\" = EXTERIOR-WALL\n   LOCATION = SPACE-V" + std::to_string(lado) +
             "\n   CONSTRUCTION = \"" + construccion + "\"\n   ..\n";
    }
    return t;
}

// A heated shed of 2 x 2 m, insulated as the house, on a floor of its own at `sitio`; `n` tells
// two sheds apart.
std::string Caseta(Sitio sitio, const std::string& n = "") {
    return Rectangulo("Planta-Caseta" + n, sitio, 0, 0, 2, 2) + "\"PC" + n +
           "\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.2\n   POLYGON = \"Planta-Caseta" + n +
           "\"\n   ..\n"
           "\"Caseta" +
           n + "\" = SPACE\n   POLYGON = \"Planta-Caseta" + n +
           "\"\n   SPACE-CONDITIONS = \"Uso\"\n"
           "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
           Muros("Caseta" + n, {1, 2, 3, 4}, "Muro") + "\"Caseta" + n +
           "-Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta\"\n   ..\n"
           "\"Caseta" +
           n +
           "-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo\"\n"
           "   ..\n";
}

// The shed standing at its floor's first vertex (LOCATION = FLOOR-SPACE), its outline written
// from that vertex; the floor's outline at `sitio`, with its own placement keys `claves`.
std::string CasetaEnVertice(Sitio sitio, const std::string& claves) {
    return Rectangulo("Planta-Caseta", sitio, 0, 0, 2, 2) +
           Rectangulo("Caseta-Local", kOrigen, 0, 0, 2, 2) +
           "\"PC\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.2\n   POLYGON = \"Planta-Caseta\"\n" +
           claves +
           "   ..\n"
           "\"Caseta\" = SPACE\n   POLYGON = \"Caseta-Local\"\n   LOCATION = FLOOR-SPACE\n"
           "   SPACE-CONDITIONS = \"Uso\"\n   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
           Muros("Caseta", {1, 2, 3, 4}, "Muro") +
           "\"Caseta-Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta\"\n   ..\n"
           "\"Caseta-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo\"\n"
           "   ..\n";
}

struct Casa {
    Propio propio;
    Sitio sitio;
    int azimut = 0;               // the building's
    bool envolvente = false;      // the envelope variant
    std::string casetaAntes{};    // blocks written before the house's floors
    std::string casetaDespues{};  // and after them
};

std::string Texto(const Casa& c) {
    const Propio& e = c.propio;
    std::string t =
        "$ Casa con un elemento sobre su propio pol\xEDgono\n"
        "\"Par\xE1metros\" = BUILD-PARAMETERS\n   AZIMUTH = " +
        std::to_string(c.azimut) + "\n   CLASE-HIGROMETRIA = 3\n" +
        (c.envolvente ? "   LONGITUD-DE-REFERENCIA = 45\n" : "") + "   ..\n" +
        std::string(kUsosYConstrucciones) +
        "\"Propia\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " + e.u +
        "\n   ..\n"
        "\"Vidrio\" = GLASS-TYPE\n   TYPE = SHADING-COEF\n   SHADING-COEF = 0.86\n"
        "   GLASS-CONDUCTANCE = 2.8\n   ..\n" +
        Rectangulo("Planta-Sala", c.sitio, 0, 0, 4, 3) +
        Rectangulo("Planta-Ba\xF1o", c.sitio, 4, 0, 7, 3) +
        Rectangulo("Planta", c.sitio, 0, 0, 7, 3) + c.casetaAntes +
        "\"PB\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta\"\n   ..\n"
        "\"Sala\" = SPACE\n   POLYGON = \"Planta-Sala\"\n   SPACE-CONDITIONS = \"Uso\"\n"
        "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
        Muros("Sala", {1, 3, 4}, "Muro") +
        "\"Sala-Ba\xF1o\" = INTERIOR-WALL\n   LOCATION = SPACE-V2\n   NEXT-TO = \"Ba\xF1o\"\n"
        "   CONSTRUCTION = \"Muro\"\n   ..\n"
        "\"Sala-Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta\"\n   ..\n"
        "\"Sala-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo\"\n"
        "   ..\n"
        "\"Ba\xF1o\" = SPACE\n   POLYGON = \"Planta-Ba\xF1o\"\n   SPACE-CONDITIONS = \"Uso\"\n"
        "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
        Muros("Ba\xF1o", {1, 2, 3}, "Muro") +
        "\"Ba\xF1o-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo\"\n"
        "   ..\n"
        "\"Techo-Ba\xF1o\" = " +
        e.palabra +
        "\n   POLYGON = \"Planta-Ba\xF1o\"\n   TILT = " + std::to_string(e.inclinacion) +
        "\n   Z = 2.5\n" +
        (e.azimut != nullptr ? std::string("   AZIMUTH = ") + e.azimut + "\n" : "") +
        (std::string(e.palabra) == "INTERIOR-WALL" ? "   NEXT-TO = \"Desv\xE1n\"\n" : "") +
        "   CONSTRUCTION = \"Propia\"\n   ..\n" +
        (e.ventana ? "\"Ventana-Techo\" = WINDOW\n   X = 0.8\n   Y = 0.5\n   WIDTH = 1.2\n"
                     "   HEIGHT = 1.0\n   GLASS-TYPE = \"Vidrio\"\n   FRAME-WIDTH = 0.08\n"
                     "   FRAME-CONDUCT = 2.2\n   INF-COEF = 9\n   ..\n"
                   : "") +
        "\"PA\" = FLOOR\n   Z = 2.5\n   SPACE-HEIGHT = 1.5\n   POLYGON = \"Planta\"\n   ..\n"
        "\"Desv\xE1n\" = SPACE\n   POLYGON = \"Planta-Ba\xF1o\"\n   TYPE = UNHABITED\n"
        "   SPACE-CONDITIONS = \"Uso-NH\"\n"
        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n   ..\n" +
        Muros("Desv\xE1n", {1, 2, 3, 4}, "Sin-Aislar") +
        "\"Tejado\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n" +
        c.casetaDespues;
    return ConFinesCrLf(t);
}

const Propio kPropios[] = {
    {"TechoInclinadoSinAzimut", "INTERIOR-WALL", 10, nullptr, "0.556",
     "\"Techo-Ba\xF1o\": U = 0.47W/m2K Ulimite = 0.46W/m2K"},
    {"TechoInclinadoAzimut180", "INTERIOR-WALL", 10, "180", "0.556",
     "\"Techo-Ba\xF1o\": U = 0.47W/m2K Ulimite = 0.46W/m2K"},
    {"TechoInclinadoAzimut23", "INTERIOR-WALL", 10, "23", "0.556",
     "\"Techo-Ba\xF1o\": U = 0.47W/m2K Ulimite = 0.46W/m2K"},
    // 60 degrees from level is upright: replaced by a generated partition, not judged.
    {"TechoA60GradosSinAzimut", "INTERIOR-WALL", 60, nullptr, "0.6", nullptr},
    // 61 degrees: a wall's limit (0.74) for a roof of U' 0.54; 59: the roof's (0.46).
    {"CubiertaA61GradosSinAzimut", "ROOF", 61, nullptr, "0.60", nullptr, true},
    {"CubiertaA61GradosAzimut180", "ROOF", 61, "180", "0.60", nullptr, true},
    {"CubiertaA59GradosAzimut180", "ROOF", 59, "180", "0.60",
     "\"Techo-Ba\xF1o\": U = 0.54W/m2K Ulimite = 0.46W/m2K", true},
};

class PoligonoPropioEnSitio : public EjecucionTermadex,
                              public ::testing::WithParamInterface<Propio> {};

// Turned 0, 23, -157 and 90 degrees, in both variants, the house on the map answers as its twin
// at the origin, and the twin as the element's own figures say.
TEST_P(PoligonoPropioEnSitio, AnswersAsItsTwinAtTheOrigin) {
    const Propio& e = GetParam();
    struct Vuelta {
        int azimut;
        Sitio sitio;
        bool envolvente;
    };
    const Vuelta vueltas[] = {{0, kUtm, false},           {23, kUtm, false},
                              {-157, kUtmRedondo, false}, {90, kUtmRedondo, false},
                              {0, kUtmRedondo, true},     {23, kUtm, true}};
    for (const Vuelta& v : vueltas) {
        const std::string que = std::string(e.que) + ", turned " + std::to_string(v.azimut) +
                                (v.envolvente ? ", envelope" : "");
        const Salida origen = Ejecutar(Texto({e, kOrigen, v.azimut, v.envolvente}));
        const Salida sitio = Ejecutar(Texto({e, v.sitio, v.azimut, v.envolvente}));
        ASSERT_EQ(0, origen.codigo) << que << " " << origen.fatal;
        EXPECT_EQ(origen.codigo, sitio.codigo) << que << " " << sitio.fatal;
        EXPECT_EQ(origen.resultados, sitio.resultados) << que;
        EXPECT_EQ(origen.registro, sitio.registro) << que;
        const Sitio desplazamiento = Girado(v.sitio, v.azimut);
        ejecucion_prueba::EsperarParticionesGemelas(origen.particio, sitio.particio, desplazamiento,
                                                    2e-5, que);
        ejecucion_prueba::EsperarAristasGemelas(origen.puentes, sitio.puentes, desplazamiento, 2e-5,
                                                que);
        if (v.envolvente) {
            continue;
        }
        if (e.lineaEnOrigen != nullptr) {
            EXPECT_NE(std::string::npos, origen.resultados.find(e.lineaEnOrigen))
                << que << ": " << origen.resultados;
            EXPECT_NE(std::string::npos, origen.resultados.find("NO CUMPLE")) << que;
        } else {
            EXPECT_EQ(std::string::npos, origen.resultados.find("\"Techo-Ba\xF1o\""))
                << que << ": " << origen.resultados;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Elementos, PoligonoPropioEnSitio, ::testing::ValuesIn(kPropios),
                         [](const auto& info) { return std::string(info.param.que); });

class EspaciosLejanos : public EjecucionTermadex {};

constexpr const char* kRegla =
    ": ning\xFAn espacio de un edificio dista m\xE1s de 10 km del primero";

// A heated shed at the origin and the house on the map are no building: refused, written first
// or last, naming the first space and the farthest, turned or not. Within 10 km they are one,
// and answer as their twin at the origin.
TEST_F(EspaciosLejanos, SpacesMoreThan10KmApartAreRefusedNamingTheFirstAndTheFarthest) {
    const Propio& techo = kPropios[0];
    for (const int azimut : {0, 23}) {
        Casa antes{techo, kUtm, azimut};
        antes.casetaAntes = Caseta(kOrigen);
        const Salida a = Ejecutar(Texto(antes));
        EXPECT_EQ(3, a.codigo) << azimut;
        EXPECT_EQ("", a.resultados);
        EXPECT_EQ(std::string("El espacio \"Ba\xF1o\" est\xE1 a 4495.907 km del espacio "
                              "\"Caseta\", el primero del edificio") +
                      kRegla,
                  a.fatal)
            << azimut;

        Casa despues{techo, kUtm, azimut};
        despues.casetaDespues = Caseta(kOrigen);
        const Salida d = Ejecutar(Texto(despues));
        EXPECT_EQ(3, d.codigo) << azimut;
        EXPECT_EQ(std::string("El espacio \"Caseta\" est\xE1 a 4495.907 km del espacio "
                              "\"Sala\", el primero del edificio") +
                      kRegla,
                  d.fatal)
            << azimut;
    }

    // 9 km east of the house, before it: one building, its twin's answer. The ceiling gives its
    // AZIMUTH: without one it turns half a turn about the frame's centre, the shed's vertex on
    // the map and the map's origin at the origin, and lands 18 km from the bath on the map.
    const Propio& enSuSitio = kPropios[1];
    for (const int azimut : {0, 23}) {
        Casa origen{enSuSitio, kOrigen, azimut};
        origen.casetaAntes = Caseta({9000.0, 0.0});
        Casa sitio{enSuSitio, kUtm, azimut};
        sitio.casetaAntes = Caseta({kUtm.x + 9000.0, kUtm.y});
        const Salida a = Ejecutar(Texto(origen));
        const Salida b = Ejecutar(Texto(sitio));
        ASSERT_EQ(0, a.codigo) << azimut << " " << a.fatal;
        EXPECT_EQ(0, b.codigo) << azimut << " " << b.fatal;
        EXPECT_EQ(a.resultados, b.resultados) << azimut;
        EXPECT_NE(std::string::npos, a.resultados.find(enSuSitio.lineaEnOrigen)) << a.resultados;
        EXPECT_EQ(a.registro, b.registro) << azimut;
    }
}

// The distance is measured from the first space: the house 6 km east of a first shed and a
// second shed 6 km west of it, 12 km from the house, are one building; the second shed 12 km
// west of the first is not, and is named with its distance from the first. (The ceiling gives its
// AZIMUTH, which keeps it over the bath: turned half a turn about the map's origin it would lie
// 12 km from it.)
TEST_F(EspaciosLejanos, TheDistanceIsMeasuredFromTheFirstSpace) {
    const Propio& techo = kPropios[1];
    Casa cerca{techo, {6000.0, 0.0}};
    cerca.casetaAntes = Caseta(kOrigen, "-1");
    cerca.casetaDespues = Caseta({-6000.0, 0.0}, "-2");
    const Salida a = Ejecutar(Texto(cerca));
    ASSERT_EQ(0, a.codigo) << a.fatal;
    EXPECT_NE(std::string::npos, a.resultados.find(techo.lineaEnOrigen)) << a.resultados;
    EXPECT_NE(std::string::npos, a.resultados.find("NO CUMPLE")) << a.resultados;

    Casa lejos = cerca;
    lejos.casetaDespues = Caseta({-12000.0, 0.0}, "-2");
    const Salida b = Ejecutar(Texto(lejos));
    EXPECT_EQ(3, b.codigo);
    EXPECT_EQ("", b.resultados);
    EXPECT_EQ(std::string("El espacio \"Caseta-2\" est\xE1 a 12.000 km del espacio "
                          "\"Caseta-1\", el primero del edificio") +
                  kRegla,
              b.fatal);
}

// A floor's own AZIMUTH turns the spaces standing at its vertex about the origin of the frame
// its outline is written in, the map's, and its X and Y are added to where its outline puts
// them: on the map they land hundreds of km away. The refusal names that floor and its values;
// without them the shed is one building with the house.
TEST_F(EspaciosLejanos, AFloorThatCarriesItsSpacesAwayIsNamedWithItsValues) {
    const Propio& techo = kPropios[0];
    const Sitio junto{kUtm.x + 20.0, kUtm.y};
    struct Caso {
        const char* claves;
        const char* valores;
    };
    const Caso casos[] = {
        {"   AZIMUTH = 23\n", "AZIMUTH = 23"},
        {"   X = 440147.485\n   Y = 4474311.76\n", "X = 440147.485, Y = 4474311.76"},
        {"   AZIMUTH = -157.5\n   X = 20\n", "AZIMUTH = -157.5, X = 20"},
    };
    for (const Caso& c : casos) {
        Casa casa{techo, kUtm};
        casa.casetaDespues = CasetaEnVertice(junto, c.claves);
        const Salida s = Ejecutar(Texto(casa));
        EXPECT_EQ(3, s.codigo) << c.claves;
        EXPECT_EQ("", s.resultados) << c.claves;
        EXPECT_EQ(0U, s.fatal.find("El espacio \"Caseta\" est\xE1 a ")) << s.fatal;
        EXPECT_NE(std::string::npos,
                  s.fatal.find(std::string(" km del espacio \"Sala\", el primero del edificio; la "
                                           "planta \"PC\" sit\xFA"
                                           "a el espacio \"Caseta\" con ") +
                               c.valores + kRegla))
            << s.fatal;
    }
    Casa casa{techo, kUtm};
    casa.casetaDespues = CasetaEnVertice(junto, "");
    const Salida s = Ejecutar(Texto(casa));
    EXPECT_EQ(0, s.codigo) << s.fatal;
    EXPECT_NE(std::string::npos, s.resultados.find(techo.lineaEnOrigen)) << s.resultados;
}

// A room "Sala" (4 x 3 m) beside an unheated garage (3 x 3 m), the wall between them upright:
// the engine judges the partition it generates where the two floors meet. The room's floor is
// drawn as two pieces on own polygons placed by LOCATION = BOTTOM, one over air, one on the
// ground; `piezasEnSala` writes them in the coordinates of the room's outline, else from the
// room's vertex, as the engine reads them. `techoPropio`: the roof on an own polygon too.
struct SalaEnPiezas {
    Sitio sitio;
    bool piezasEnSala = false;
    Sitio referencia{};  // X-REF, Y-REF
    bool techoPropio = false;
    bool techoEnSala = false;  // the roof's polygon in the room's coordinates
};

std::string TextoSalaEnPiezas(const SalaEnPiezas& c) {
    const Sitio piezas = c.piezasEnSala ? c.sitio : kOrigen;
    char referencia[96];
    std::snprintf(referencia, sizeof referencia, "   X-REF = %.3f\n   Y-REF = %.3f\n",
                  c.referencia.x, c.referencia.y);
    const auto pieza = [](const char* nombre, const char* palabra, const char* poligono,
                          const char* situacion, const char* construccion) {
        return "\"" + std::string(nombre) + "\" = " + palabra + "\n   LOCATION = " + situacion +
               "\n   POLYGON = \"" + poligono + "\"\n   CONSTRUCTION = \"" + construccion +
               "\"\n   ..\n";
    };
    const std::string t =
        "$ Sala con el suelo en dos piezas\n"
        "\"Par\xE1metros\" = BUILD-PARAMETERS\n   AZIMUTH = 0\n   CLASE-HIGROMETRIA = 3\n" +
        std::string(referencia) + "   ..\n" + kUsosYConstrucciones +
        Rectangulo("Planta-Sala", c.sitio, 0, 0, 4, 3) +
        Rectangulo("Planta-Garaje", c.sitio, 4, 0, 7, 3) +
        Rectangulo("Planta", c.sitio, 0, 0, 7, 3) + Rectangulo("Pieza-Aire", piezas, 0, 0, 2, 3) +
        Rectangulo("Pieza-Terreno", piezas, 2, 0, 4, 3) +
        Rectangulo("Pieza-Techo", c.techoEnSala ? c.sitio : kOrigen, 0, 0, 4, 3) +
        "\"PB\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta\"\n   ..\n"
        "\"Sala\" = SPACE\n   POLYGON = \"Planta-Sala\"\n   SPACE-CONDITIONS = \"Uso\"\n"
        "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
        Muros("Sala", {1, 3, 4}, "Muro") +
        "\"Sala-Garaje\" = INTERIOR-WALL\n   LOCATION = SPACE-V2\n   NEXT-TO = \"Garaje\"\n"
        "   CONSTRUCTION = \"Muro\"\n   ..\n" +
        (c.techoPropio ? pieza("Sala-Techo", "ROOF", "Pieza-Techo", "TOP", "Cubierta")
                       : "\"Sala-Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = "
                         "\"Cubierta\"\n   ..\n") +
        pieza("Suelo-Aire", "EXTERIOR-WALL", "Pieza-Aire", "BOTTOM", "Suelo") +
        pieza("Suelo-Terreno", "UNDERGROUND-WALL", "Pieza-Terreno", "BOTTOM", "Suelo") +
        "\"Garaje\" = SPACE\n   POLYGON = \"Planta-Garaje\"\n   TYPE = UNHABITED\n"
        "   SPACE-CONDITIONS = \"Uso-NH\"\n"
        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n   ..\n" +
        Muros("Garaje", {1, 2, 3}, "Sin-Aislar") +
        "\"Garaje-Techo\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"
        "\"Garaje-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n"
        "   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n";
    return ConFinesCrLf(t);
}

class ElementoEnSuEspacio : public EjecucionTermadex {};

// Pieces written from the room's vertex lie under the room wherever it stands: at the origin, at
// (20, 30), on the map or moved there by X-REF, Y-REF, the same answer, and the partition toward
// the garage is judged. Written in the coordinates of the room's outline they are the same
// pieces at the origin, but elsewhere they land beside the room, or 4,496 km away on the map:
// refused, naming the piece, the room and the distance.
TEST_F(ElementoEnSuEspacio, PiecesOfAFloorLieUnderTheirRoomOrAreRefused) {
    const Salida origen = Ejecutar(TextoSalaEnPiezas({kOrigen}));
    ASSERT_EQ(0, origen.codigo) << origen.fatal;
    EXPECT_NE(std::string::npos, origen.resultados.find("PARTICION-")) << origen.resultados;
    EXPECT_NE(std::string::npos, origen.resultados.find("NO CUMPLE")) << origen.resultados;
    struct Gemelo {
        const char* que;
        SalaEnPiezas sala;
        Sitio desplazamiento;
    };
    const Gemelo gemelos[] = {
        {"pieces from the vertex at (20, 30)", {{20.0, 30.0}}, {20.0, 30.0}},
        {"pieces from the vertex on the map", {kUtm}, kUtm},
        {"room and pieces moved by X-REF, Y-REF", {kOrigen, false, kUtm}, kUtm},
        {"the room's coordinates at the origin", {kOrigen, true}, kOrigen},
        {"X-REF, Y-REF, the room's coordinates", {kOrigen, true, kUtm}, kUtm},
        {"the roof on its own polygon too", {kUtm, false, {}, true}, kUtm},
    };
    for (const Gemelo& g : gemelos) {
        const Salida s = Ejecutar(TextoSalaEnPiezas(g.sala));
        EXPECT_EQ(origen.codigo, s.codigo) << g.que << " " << s.fatal;
        EXPECT_EQ(origen.resultados, s.resultados) << g.que;
        EXPECT_EQ(origen.registro, s.registro) << g.que;
        ejecucion_prueba::EsperarParticionesGemelas(origen.particio, s.particio, g.desplazamiento,
                                                    2e-5, g.que);
        ejecucion_prueba::EsperarAristasGemelas(origen.puentes, s.puentes, g.desplazamiento, 2e-5,
                                                g.que);
    }

    const std::string pista =
        " (un POLYGON propio situado por LOCATION se lee desde el v\xE9rtice de su espacio)";
    const Salida cerca = Ejecutar(TextoSalaEnPiezas({{20.0, 30.0}, true}));
    EXPECT_EQ(3, cerca.codigo);
    EXPECT_EQ("", cerca.resultados);
    EXPECT_EQ(
        "El cerramiento \"Suelo-Aire\" no comparte superficie en planta con su espacio "
        "\"Sala\": est\xE1 a 31.385 m de \xE9l" +
            pista,
        cerca.fatal);
    const Salida techo = Ejecutar(TextoSalaEnPiezas({{20.0, 30.0}, false, {}, true, true}));
    EXPECT_EQ(3, techo.codigo);
    EXPECT_EQ(
        "El cerramiento \"Sala-Techo\" no comparte superficie en planta con su espacio "
        "\"Sala\": est\xE1 a 31.385 m de \xE9l" +
            pista,
        techo.fatal);

    const Salida mapa = Ejecutar(TextoSalaEnPiezas({kUtm, true}));
    EXPECT_EQ(3, mapa.codigo);
    EXPECT_EQ("", mapa.resultados);
    EXPECT_EQ(0U, mapa.fatal.find("El cerramiento \"Suelo-Aire\" est\xE1 a 4495.90")) << mapa.fatal;
    const std::string resto =
        " km de su espacio \"Sala\": ning\xFAn cerramiento dista m\xE1s de "
        "10 km de su espacio" +
        pista;
    EXPECT_EQ(resto, mapa.fatal.substr(mapa.fatal.find(" km "))) << mapa.fatal;
}

}  // namespace
