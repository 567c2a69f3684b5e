// A slab written from both of its spaces is one surface written twice: the real program stops
// naming both blocks and both spaces, whatever keyword the second side is written in (an
// exterior floor, a ground floor, an adiabatic floor, a floor next to the wrong space, a floor
// on a polygon of its own over part of the other, or the first side as a roof). It judged the
// slab twice and answered CUMPLE, or stopped naming nothing the user wrote. A building whose
// slabs are each written once stays accepted: a floor over part of a larger space beside that
// space's own roof, a roof beside another space's slab. Every case answers as its twin in site
// coordinates, turned, and (where no polygon of its own is placed along a space's first side)
// with its outlines written clockwise.
//
// The building: on the ground floor an unheated garage (0..4 x 0..5 m) and a heated store room
// beside it (4..8), 2.5 m high; above the garage a heated room ("Sala"). The garage writes the
// slab as its TOP, next to the room.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

struct Sitio {
    double x;
    double y;
    int azimut;
    bool horario;  // outlines written clockwise
};

std::string Bloque(const std::string& nombre, const std::string& palabra,
                   const std::vector<std::string>& claves) {
    std::string t = "\"" + nombre + "\" = " + palabra + "\n";
    for (const std::string& c : claves) {
        t += "   " + c + "\n";
    }
    return t + "   ..\n";
}

std::string Fachada(const std::string& nombre, const std::string& lado,
                    const std::string& construccion) {
    return Bloque(nombre, "EXTERIOR-WALL",
                  {"LOCATION = " + lado, "CONSTRUCTION = \"" + construccion + "\""});
}

// A rectangle's outline from its first corner; at the site when `enSitio` (a polygon of its own
// is measured from its space's first side instead).
std::string Poligono(const std::string& nombre, double x0, double y0, double x1, double y1,
                     const Sitio& s, bool enSitio = true) {
    std::vector<std::pair<double, double>> v = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (s.horario) {
        std::swap(v[1], v[3]);
    }
    std::string t = "\"" + nombre + "\" = POLYGON\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
        char linea[96];
        std::snprintf(linea, sizeof linea, "   V%zu = ( %.3f, %.3f )\n", i + 1,
                      v[i].first + (enSitio ? s.x : 0.0), v[i].second + (enSitio ? s.y : 0.0));
        t += linea;
    }
    return t + "   ..\n";
}

// How the slab over the garage is written: from the garage (its TOP), from the room (its
// BOTTOM, appended after its roof), and the room's plan.
struct Escritura {
    const char* que;
    std::string techo;
    std::string suelo;
    bool salaEstrecha = false;  // the room over 0..3 only
    bool poligonoPropio = false;
};

std::string Edificio(const Escritura& e, const Sitio& s) {
    std::string t = "$ Garaje y trastero; una sala sobre el garaje\n" +
                    Bloque("Parametros", "BUILD-PARAMETERS",
                           {"AZIMUTH = " + std::to_string(s.azimut), "CLASE-HIGROMETRIA = 3"}) +
                    Bloque("Uso", "SPACE-CONDITIONS", {"AIR-CHANGES/HR = 0.63"}) +
                    Bloque("Uso-NH", "SPACE-CONDITIONS", {"AIR-CHANGES/HR = 2.0"}) +
                    Bloque("Calefaccion", "SYSTEM-CONDITIONS", {});
    for (const auto& [nombre, u] : {std::pair{"Muro-Prueba", "0.50"},
                                    {"Cubierta-Prueba", "0.35"},
                                    {"Suelo-Prueba", "0.45"},
                                    {"Sin-Aislar", "10.0"},
                                    {"Forjado-Prueba", "0.683"}}) {
        t += Bloque(nombre, "CONSTRUCTION", {"TYPE = U-VALUE", std::string("U-VALUE = ") + u});
    }
    t += Poligono("Planta-8x5", 0, 0, 8, 5, s) + Poligono("Planta-Garaje", 0, 0, 4, 5, s) +
         Poligono("Planta-Trastero", 4, 0, 8, 5, s) +
         Poligono("Planta-Sala", 0, 0, e.salaEstrecha ? 3 : 4, 5, s) +
         Poligono("Propio-3x3", 0, 0, 3, 3, s, false) +
         Poligono("Propio-Este", 3, 0, 4, 5, s, false);
    // A space written clockwise has its sides the other way round: V1 the west one.
    const auto lado = [&s](int n) { return "SPACE-V" + std::to_string(s.horario ? 5 - n : n); };
    t += Bloque("Planta-Baja", "FLOOR",
                {"Z = 0", "SPACE-HEIGHT = 2.5", "POLYGON = \"Planta-8x5\""}) +
         Bloque("Garaje", "SPACE",
                {"POLYGON = \"Planta-Garaje\"", "TYPE = UNHABITED", "SPACE-CONDITIONS = \"Uso-NH\"",
                 "SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO"}) +
         Fachada("Garaje-Sur", lado(1), "Sin-Aislar") +
         Bloque("Garaje-Trastero", "INTERIOR-WALL",
                {"LOCATION = " + lado(2), "NEXT-TO = \"Trastero\"",
                 "CONSTRUCTION = \"Muro-Prueba\""}) +
         Fachada("Garaje-Norte", lado(3), "Sin-Aislar") +
         Fachada("Garaje-Oeste", lado(4), "Sin-Aislar") +
         Bloque("Solera-Garaje", "UNDERGROUND-WALL",
                {"LOCATION = BOTTOM", "CONSTRUCTION = \"Sin-Aislar\""}) +
         e.techo +
         Bloque("Trastero", "SPACE",
                {"POLYGON = \"Planta-Trastero\"", "SPACE-CONDITIONS = \"Uso\"",
                 "SYSTEM-CONDITIONS = \"Calefaccion\""}) +
         Fachada("Trastero-Sur", lado(1), "Muro-Prueba") +
         Fachada("Trastero-Este", lado(2), "Muro-Prueba") +
         Fachada("Trastero-Norte", lado(3), "Muro-Prueba") +
         Bloque("Solera-Trastero", "UNDERGROUND-WALL",
                {"LOCATION = BOTTOM", "CONSTRUCTION = \"Suelo-Prueba\""}) +
         Bloque("Cubierta-Trastero", "ROOF",
                {"LOCATION = TOP", "CONSTRUCTION = \"Cubierta-Prueba\""}) +
         Bloque("Planta-Alta", "FLOOR",
                {"Z = 2.5", "SPACE-HEIGHT = 2.5", "POLYGON = \"Planta-8x5\""}) +
         Bloque("Sala", "SPACE",
                {"POLYGON = \"Planta-Sala\"", "SPACE-CONDITIONS = \"Uso\"",
                 "SYSTEM-CONDITIONS = \"Calefaccion\""});
    for (int n = 1; n <= 4; ++n) {
        t += Fachada("Sala-V" + std::to_string(n), lado(n), "Muro-Prueba");
    }
    return t +
           Bloque("Cubierta-Sala", "ROOF",
                  {"LOCATION = TOP", "CONSTRUCTION = \"Cubierta-Prueba\""}) +
           e.suelo;
}

const std::string kForjadoGaraje =
    Bloque("Forjado-Garaje", "INTERIOR-WALL",
           {"LOCATION = TOP", "NEXT-TO = \"Sala\"", "CONSTRUCTION = \"Forjado-Prueba\""});

// The space's floor "Suelo-<espacio>", written in `palabra` with `claves`.
std::string Suelo(const std::string& espacio, const std::string& palabra,
                  const std::vector<std::string>& claves) {
    std::vector<std::string> todas = {"LOCATION = BOTTOM"};
    todas.insert(todas.end(), claves.begin(), claves.end());
    return Bloque("Suelo-" + espacio, palabra, todas);
}

using ejecucion_prueba::Salida;

class ForjadoDosVeces : public ejecucion_prueba::EjecucionTermadex {};

// The origin, the site turned two ways, and the origin written clockwise.
std::vector<Sitio> Gemelos(bool horario) {
    std::vector<Sitio> s = {{0, 0, 0, false},
                            {440127.485, 4474311.76, 23, false},
                            {440127.485, 4474311.76, -157, false}};
    if (horario) {
        s.push_back({0, 0, 0, true});
        s.push_back({440127.485, 4474311.76, 23, true});
    }
    return s;
}

TEST_F(ForjadoDosVeces, OneSlabWrittenFromBothSpacesIsRefusedInEveryForm) {
    const Escritura casos[] = {
        {"the room's floor also as an exterior floor", kForjadoGaraje,
         Suelo("Sala", "EXTERIOR-WALL", {"CONSTRUCTION = \"Suelo-Prueba\""})},
        {"the room's floor also as a ground floor", kForjadoGaraje,
         Suelo("Sala", "UNDERGROUND-WALL", {"CONSTRUCTION = \"Suelo-Prueba\""})},
        {"the room's floor also as an adiabatic floor", kForjadoGaraje,
         Suelo("Sala", "INTERIOR-WALL",
               {"INT-WALL-TYPE = ADIABATIC", "CONSTRUCTION = \"Forjado-Prueba\""})},
        {"the room's floor also, next to the store room beside the garage", kForjadoGaraje,
         Suelo("Sala", "INTERIOR-WALL",
               {"NEXT-TO = \"Trastero\"", "CONSTRUCTION = \"Forjado-Prueba\""})},
        {"the room's floor also, next to the garage", kForjadoGaraje,
         Suelo("Sala", "INTERIOR-WALL",
               {"NEXT-TO = \"Garaje\"", "CONSTRUCTION = \"Forjado-Prueba\""})},
        {"the garage's TOP as a roof, the room's floor next to the garage",
         Bloque("Forjado-Garaje", "ROOF", {"LOCATION = TOP", "CONSTRUCTION = \"Forjado-Prueba\""}),
         Suelo("Sala", "INTERIOR-WALL",
               {"NEXT-TO = \"Garaje\"", "CONSTRUCTION = \"Forjado-Prueba\""})},
        {"a 3 x 3 m floor of the room's own under the garage's whole TOP", kForjadoGaraje,
         Suelo("Sala", "INTERIOR-WALL",
               {"POLYGON = \"Propio-3x3\"", "NEXT-TO = \"Garaje\"",
                "CONSTRUCTION = \"Forjado-Prueba\""}),
         false, true},
    };
    const std::string mensaje =
        "El forjado entre los espacios \"Garaje\" y \"Sala\" est\xE1 escrito dos veces: "
        "\"Forjado-Garaje\" en el espacio \"Garaje\" y \"Suelo-Sala\" en el espacio \"Sala\". "
        "Un forjado se escribe desde uno solo de sus espacios";
    for (const Escritura& e : casos) {
        for (const Sitio& s : Gemelos(!e.poligonoPropio)) {
            const Salida r = Ejecutar(Edificio(e, s));
            const std::string donde = std::string(e.que) + " at " + std::to_string(s.x) + ", " +
                                      std::to_string(s.azimut) + (s.horario ? ", clockwise" : "");
            EXPECT_EQ(3, r.codigo) << donde;
            EXPECT_EQ("", r.resultados) << donde;
            EXPECT_EQ(mensaje, r.fatal) << donde;
        }
    }
}

TEST_F(ForjadoDosVeces, SlabsWrittenOnceAreAccepted) {
    const Escritura casos[] = {
        {"the slab as the garage's TOP, the store room's roof beside it", kForjadoGaraje, ""},
        {"the slab as the room's BOTTOM", "",
         Suelo("Sala", "INTERIOR-WALL",
               {"NEXT-TO = \"Garaje\"", "CONSTRUCTION = \"Forjado-Prueba\""})},
        {"a narrower room's floor over the garage, the garage's roof on the rest",
         Bloque(
             "Cubierta-Garaje", "ROOF",
             {"LOCATION = TOP", "POLYGON = \"Propio-Este\"", "CONSTRUCTION = \"Cubierta-Prueba\""}),
         Suelo("Sala", "INTERIOR-WALL",
               {"NEXT-TO = \"Garaje\"", "CONSTRUCTION = \"Forjado-Prueba\""}),
         true, true},
    };
    for (const Escritura& e : casos) {
        const Salida origen = Ejecutar(Edificio(e, Gemelos(false).front()));
        EXPECT_EQ(0, origen.codigo) << e.que << ": " << Bytes(Ruta("stderr.txt"));
        EXPECT_EQ("CUMPLE", origen.resultados) << e.que;
        for (const Sitio& s : Gemelos(!e.poligonoPropio)) {
            const Salida r = Ejecutar(Edificio(e, s));
            EXPECT_EQ(origen.codigo, r.codigo) << e.que << " at " << s.azimut;
            EXPECT_EQ(origen.resultados, r.resultados) << e.que << " at " << s.azimut;
        }
    }
}

// The shipped house with the slab over the garage also written as the bathroom's floor: the run
// stopped on "... el segmento-particion es tres o mas", naming nothing the user wrote. The
// twin stands at the site (X-REF, Y-REF) turned by 23 degrees.
TEST_F(ForjadoDosVeces, TheShippedHouseNamesBothBlocks) {
    const std::string vivienda = Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
    ASSERT_NE(std::string::npos, vivienda.find("   X-REF = 0\n   Y-REF = 0\n"));
    const auto enSitio = [](std::string t) {
        for (const auto& [antes, despues] : {std::pair{"   AZIMUTH = 0\n", "   AZIMUTH = 23\n"},
                                             {"   X-REF = 0\n", "   X-REF = 440127.485\n"},
                                             {"   Y-REF = 0\n", "   Y-REF = 4474311.76\n"}}) {
            t.replace(t.find(antes), std::string(antes).size(), despues);
        }
        return t;
    };
    const std::string construccion = "CONSTRUCTION = \"Forjado-Sobre-Garaje\"";
    const std::string formas[] = {
        Suelo("Bano", "EXTERIOR-WALL", {construccion}),
        Suelo("Bano", "UNDERGROUND-WALL", {"CONSTRUCTION = \"Solera-Sin-Aislar\""}),
        Suelo("Bano", "INTERIOR-WALL", {"INT-WALL-TYPE = ADIABATIC", construccion}),
        Suelo("Bano", "INTERIOR-WALL", {"NEXT-TO = \"Dormitorios\"", construccion}),
    };
    const std::string mensaje =
        "El forjado entre los espacios \"Garaje\" y \"Bano\" est\xE1 escrito dos veces: "
        "\"Forjado-Garaje\" en el espacio \"Garaje\" y \"Suelo-Bano\" en el espacio \"Bano\". "
        "Un forjado se escribe desde uno solo de sus espacios";
    for (const std::string& forma : formas) {
        for (const std::string& entrada : {vivienda + forma, enSitio(vivienda + forma)}) {
            const Salida r = Ejecutar(entrada);
            EXPECT_EQ(3, r.codigo) << forma;
            EXPECT_EQ("", r.resultados) << forma;
            EXPECT_EQ(mensaje, r.fatal) << forma;
        }
    }
    const Salida origen = Ejecutar(vivienda);
    const Salida sitio = Ejecutar(enSitio(vivienda));
    EXPECT_EQ(0, origen.codigo);
    EXPECT_EQ(0, sitio.codigo);
    EXPECT_EQ("CUMPLE", origen.resultados);
    EXPECT_EQ(origen.resultados, sitio.resultados);
}

}  // namespace
