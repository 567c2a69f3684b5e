// A slab written from both of its spaces is one surface written twice: the real program stops
// naming both blocks and both spaces, whatever keyword the second side is written in (an
// exterior floor, a ground floor, an adiabatic floor, a floor next to the wrong space, a floor
// on a polygon of its own over part of the other, or the first side as a roof), and whether the
// floor above stands at the ceiling or the slab's thickness over it. It judged the slab twice
// and answered CUMPLE, or stopped naming nothing the user wrote. Two different slabs that
// overlap by a strip are named as such, with the area they share. A building whose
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
#include "engine/termadex/tests/texto_vivienda.h"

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

// The parameters, uses and constructions of a test building, its slab's of U-VALUE `uForjado`.
std::string Cabecera(const std::string& titulo, const Sitio& s, const std::string& uForjado) {
    std::string t = "$ " + titulo + "\n" +
                    Bloque("Parametros", "BUILD-PARAMETERS",
                           {"AZIMUTH = " + std::to_string(s.azimut), "CLASE-HIGROMETRIA = 3"}) +
                    Bloque("Uso", "SPACE-CONDITIONS", {"AIR-CHANGES/HR = 0.63"}) +
                    Bloque("Uso-NH", "SPACE-CONDITIONS", {"AIR-CHANGES/HR = 2.0"}) +
                    Bloque("Calefaccion", "SYSTEM-CONDITIONS", {});
    for (const auto& [nombre, u] : {std::pair<std::string, std::string>{"Muro-Prueba", "0.50"},
                                    {"Cubierta-Prueba", "0.35"},
                                    {"Suelo-Prueba", "0.45"},
                                    {"Sin-Aislar", "10.0"},
                                    {"Forjado-Prueba", uForjado}}) {
        t += Bloque(nombre, "CONSTRUCTION", {"TYPE = U-VALUE", "U-VALUE = " + u});
    }
    return t;
}

// A space's n-th side as the project names it: written clockwise, V1 is the west one.
std::string LadoEspacio(const Sitio& s, int n) {
    return "SPACE-V" + std::to_string(s.horario ? 5 - n : n);
}

std::string Edificio(const Escritura& e, const Sitio& s) {
    std::string t = Cabecera("Garaje y trastero; una sala sobre el garaje", s, "0.683");
    t += Poligono("Planta-8x5", 0, 0, 8, 5, s) + Poligono("Planta-Garaje", 0, 0, 4, 5, s) +
         Poligono("Planta-Trastero", 4, 0, 8, 5, s) +
         Poligono("Planta-Sala", 0, 0, e.salaEstrecha ? 3 : 4, 5, s) +
         Poligono("Propio-3x3", 0, 0, 3, 3, s, false) +
         Poligono("Propio-Este", 3, 0, 4, 5, s, false);
    const auto lado = [&s](int n) { return LadoEspacio(s, n); };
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
        EXPECT_EQ(0, origen.codigo) << e.que << ": " << origen.error;
        EXPECT_EQ("CUMPLE", origen.resultados) << e.que;
        for (const Sitio& s : Gemelos(!e.poligonoPropio)) {
            const Salida r = Ejecutar(Edificio(e, s));
            EXPECT_EQ(origen.codigo, r.codigo) << e.que << " at " << s.azimut;
            EXPECT_EQ(origen.resultados, r.resultados) << e.que << " at " << s.azimut;
        }
    }
}

std::string Vivienda() {
    return texto_vivienda::Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
}

// The house at the site (X-REF, Y-REF) turned by 23 degrees.
std::string EnSitio(std::string t) {
    for (const auto& [antes, despues] : {std::pair{"   AZIMUTH = 0\n", "   AZIMUTH = 23\n"},
                                         {"   X-REF = 0\n", "   X-REF = 440127.485\n"},
                                         {"   Y-REF = 0\n", "   Y-REF = 4474311.76\n"}}) {
        const std::size_t i = t.find(antes);
        EXPECT_NE(std::string::npos, i) << antes;
        t.replace(i, std::string(antes).size(), despues);
    }
    return t;
}

// The upper floor's Z: at the garage's ceiling, or the slab's thickness above it (5 and 30 cm).
constexpr const char* kAlturasPlantaPrimera[] = {"3.0", "3.05", "3.3"};

// The shipped house with the slab over the garage also written as the bathroom's floor, the
// upper floor at the garage's ceiling or the slab's thickness above it: the run stopped on "...
// el segmento-particion es tres o mas", naming nothing the user wrote, or judged the slab twice.
TEST_F(ForjadoDosVeces, TheShippedHouseNamesBothBlocks) {
    const std::string vivienda = Vivienda();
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
    for (const char* z : kAlturasPlantaPrimera) {
        const std::string casa = texto_vivienda::CambiarClave(vivienda, "Planta-Primera", "Z", z);
        for (const std::string& forma : formas) {
            for (const std::string& entrada : {casa + forma, EnSitio(casa + forma)}) {
                const Salida r = Ejecutar(entrada);
                EXPECT_EQ(3, r.codigo) << "Z " << z << ": " << forma;
                EXPECT_EQ("", r.resultados) << "Z " << z << ": " << forma;
                EXPECT_EQ(mensaje, r.fatal) << "Z " << z << ": " << forma;
            }
        }
        const Salida origen = Ejecutar(casa);
        const Salida sitio = Ejecutar(EnSitio(casa));
        EXPECT_EQ(0, origen.codigo) << "Z " << z;
        EXPECT_EQ(0, sitio.codigo) << "Z " << z;
        EXPECT_EQ("CUMPLE", origen.resultados) << "Z " << z;
        EXPECT_EQ(origen.resultados, sitio.resultados) << "Z " << z;
    }
}

// The message of one slab written twice between `abajo` and `arriba`.
std::string EscritoDosVeces(const std::string& abajo, const std::string& techo,
                            const std::string& arriba, const std::string& suelo) {
    return "El forjado entre los espacios \"" + abajo + "\" y \"" + arriba +
           "\" est\xE1 escrito dos veces: \"" + techo + "\" en el espacio \"" + abajo + "\" y \"" +
           suelo + "\" en el espacio \"" + arriba +
           "\". Un forjado se escribe desde uno solo de sus espacios";
}

// The house's slab over the garage of 25 cm of concrete and 3 cm of EPS fails alone, written
// from either space, at every height of the upper floor. Written from both, its area counted
// twice in the garage's reduction factor made both blocks pass: now refused naming both.
TEST_F(ForjadoDosVeces, TheShippedHousesFailingSlabOverTheGarage) {
    const std::string capas =
        Bloque("Capas-Hormigon-EPS", "LAYERS",
               {"MATERIAL = ( \"Hormigon armado\", \"EPS Poliestireno expandido\" )",
                "THICKNESS = ( 0.25, 0.03 )"}) +
        Bloque("Forjado-Hormigon-EPS", "CONSTRUCTION",
               {"TYPE = LAYERS", "LAYERS = \"Capas-Hormigon-EPS\""});
    std::string vivienda = texto_vivienda::CambiarClave(Vivienda(), "Forjado-Garaje",
                                                        "CONSTRUCTION", "\"Forjado-Hormigon-EPS\"");
    vivienda.insert(vivienda.find("$ Poligonos"), capas);
    const std::string sueloBano =
        Suelo("Bano", "INTERIOR-WALL",
              {"NEXT-TO = \"Garaje\"", "CONSTRUCTION = \"Forjado-Hormigon-EPS\""});
    const auto sinTecho = [](std::string t) {
        const auto [inicio, fin] = texto_vivienda::Bloque(t, "Forjado-Garaje");
        return t.erase(inicio, fin - inicio);
    };
    for (const char* z : kAlturasPlantaPrimera) {
        const std::string casa = texto_vivienda::CambiarClave(vivienda, "Planta-Primera", "Z", z);
        struct Caso {
            const char* que;
            std::string entrada;
            const char* linea;  // the slab's line in the results, or none when refused
        };
        const Caso casos[] = {
            {"the garage's TOP", casa, "\"Forjado-Garaje\": U = 0.67W/m2K Ulimite = 0.62W/m2K"},
            {"the bathroom's BOTTOM", sinTecho(casa) + sueloBano,
             "\"Suelo-Bano\": U = 0.67W/m2K Ulimite = 0.62W/m2K"},
            {"both", casa + sueloBano, nullptr},
        };
        for (const Caso& c : casos) {
            const Salida origen = Ejecutar(c.entrada);
            const Salida sitio = Ejecutar(EnSitio(c.entrada));
            const std::string donde = std::string(c.que) + ", upper floor at Z " + z;
            if (c.linea == nullptr) {
                for (const Salida& r : {origen, sitio}) {
                    EXPECT_EQ(3, r.codigo) << donde;
                    EXPECT_EQ("", r.resultados) << donde;
                    EXPECT_EQ(EscritoDosVeces("Garaje", "Forjado-Garaje", "Bano", "Suelo-Bano"),
                              r.fatal)
                        << donde;
                }
                continue;
            }
            EXPECT_EQ(0, origen.codigo) << donde;
            EXPECT_NE(std::string::npos, origen.resultados.find(c.linea))
                << donde << ": " << origen.resultados;
            EXPECT_TRUE(origen.resultados.ends_with("\r\nNO CUMPLE")) << donde;
            EXPECT_EQ(origen.codigo, sitio.codigo) << donde;
            EXPECT_EQ(origen.resultados, sitio.resultados) << donde;
        }
    }
}

// A bedroom under an unheated attic at the host's heights (2.6 m high, the attic's floor at 2.9):
// the ceiling, judged against the roof limit, fails written once from either space, and is
// refused written from both; at the origin and at the site turned, outlines either way round.
TEST_F(ForjadoDosVeces, ACeilingUnderAnAtticAtTheHostsHeights) {
    enum Escrito { kDesdeAbajo = 1, kDesdeArriba = 2, kDesdeAmbos = 3 };
    const auto edificio = [](int escrito, const Sitio& s) {
        const auto lado = [&s](int n) { return LadoEspacio(s, n); };
        std::string t = Cabecera("Un dormitorio bajo un desvan", s, "0.615");
        t += Poligono("Planta-4x5", 0, 0, 4, 5, s) +
             Bloque("Planta-Baja", "FLOOR",
                    {"Z = 0", "SPACE-HEIGHT = 2.6", "POLYGON = \"Planta-4x5\""}) +
             Bloque("Dormitorio", "SPACE",
                    {"POLYGON = \"Planta-4x5\"", "SPACE-CONDITIONS = \"Uso\"",
                     "SYSTEM-CONDITIONS = \"Calefaccion\""});
        for (int n = 1; n <= 4; ++n) {
            t += Fachada("Dormitorio-V" + std::to_string(n), lado(n), "Muro-Prueba");
        }
        t += Suelo("Dormitorio", "EXTERIOR-WALL", {"CONSTRUCTION = \"Suelo-Prueba\""});
        if ((escrito & kDesdeAbajo) != 0) {
            t += Bloque(
                "Techo-Dormitorio", "INTERIOR-WALL",
                {"LOCATION = TOP", "NEXT-TO = \"Desvan\"", "CONSTRUCTION = \"Forjado-Prueba\""});
        }
        t +=
            Bloque("Planta-Bajo-Cubierta", "FLOOR",
                   {"Z = 2.9", "SPACE-HEIGHT = 1.5", "POLYGON = \"Planta-4x5\""}) +
            Bloque("Desvan", "SPACE",
                   {"POLYGON = \"Planta-4x5\"", "TYPE = UNHABITED", "SPACE-CONDITIONS = \"Uso-NH\"",
                    "SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO"});
        for (int n = 1; n <= 4; ++n) {
            t += Fachada("Desvan-V" + std::to_string(n), lado(n), "Sin-Aislar");
        }
        t += Bloque("Cubierta-Desvan", "ROOF", {"LOCATION = TOP", "CONSTRUCTION = \"Sin-Aislar\""});
        if ((escrito & kDesdeArriba) != 0) {
            t += Suelo("Desvan", "INTERIOR-WALL",
                       {"NEXT-TO = \"Dormitorio\"", "CONSTRUCTION = \"Forjado-Prueba\""});
        }
        return t;
    };
    const Salida abajo = Ejecutar(edificio(kDesdeAbajo, Gemelos(false).front()));
    EXPECT_EQ(0, abajo.codigo) << abajo.error;
    EXPECT_NE(std::string::npos,
              abajo.resultados.find("\"Techo-Dormitorio\": U = 0.50W/m2K Ulimite = 0.46W/m2K"))
        << abajo.resultados;
    EXPECT_TRUE(abajo.resultados.ends_with("\r\nNO CUMPLE")) << abajo.resultados;
    std::string arriba = abajo.resultados;
    arriba.replace(arriba.find("\"Techo-Dormitorio\""), 18, "\"Suelo-Desvan\"");
    for (const Sitio& s : Gemelos(true)) {
        const std::string donde = std::to_string(s.x) + ", " + std::to_string(s.azimut) +
                                  (s.horario ? ", clockwise" : "");
        const Salida r = Ejecutar(edificio(kDesdeAbajo, s));
        EXPECT_EQ(0, r.codigo) << donde;
        EXPECT_EQ(abajo.resultados, r.resultados) << donde;
        const Salida a = Ejecutar(edificio(kDesdeArriba, s));
        EXPECT_EQ(0, a.codigo) << donde;
        EXPECT_EQ(arriba, a.resultados) << donde;
        const Salida ambos = Ejecutar(edificio(kDesdeAmbos, s));
        EXPECT_EQ(3, ambos.codigo) << donde;
        EXPECT_EQ("", ambos.resultados) << donde;
        EXPECT_EQ(EscritoDosVeces("Dormitorio", "Techo-Dormitorio", "Desvan", "Suelo-Desvan"),
                  ambos.fatal)
            << donde;
    }
}

// Two different slabs that overlap by a strip, not one slab written twice: the bathroom moved
// 4 cm south over the living room, its floor written over the garage; and its twin from the
// other side, the bedrooms moved 4 cm north over the garage, their floor written over the living
// room. Refused naming both blocks, their spaces and the 0.24 m2 they share.
TEST_F(ForjadoDosVeces, TwoSlabsOverlappingByAStripAreNamedWithTheirSharedArea) {
    const std::string vivienda = Vivienda();
    const auto quitar = [](std::string t, const std::string& objeto) {
        const auto [inicio, fin] = texto_vivienda::Bloque(t, objeto);
        return t.erase(inicio, fin - inicio);
    };
    const std::string construccion = "CONSTRUCTION = \"Forjado-Entreplantas\"";
    // The bedrooms' enclosures end where the bathroom's header begins.
    const auto conSueloDeDormitorios = [](std::string t, const std::string& suelo) {
        return t.insert(t.find("\"Bano\" = SPACE"), suelo);
    };
    struct Caso {
        const char* que;
        std::string entrada;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"the bathroom 4 cm over the living room",
         texto_vivienda::CambiarClave(quitar(vivienda, "Forjado-Garaje"), "Bano", "Y", "5.96") +
             Suelo("Bano", "INTERIOR-WALL", {"NEXT-TO = \"Garaje\"", construccion}),
         "Los forjados \"Forjado-Estar\" del espacio \"Estar-Cocina\" y \"Suelo-Bano\" del "
         "espacio \"Bano\" se solapan en 0.24 m2. Dos forjados distintos no ocupan el mismo "
         "sitio"},
        {"the bedrooms 4 cm over the garage",
         conSueloDeDormitorios(
             texto_vivienda::CambiarClave(quitar(vivienda, "Forjado-Estar"), "Dormitorios", "Y",
                                          "0.04"),
             Suelo("Dormitorios", "INTERIOR-WALL", {"NEXT-TO = \"Estar-Cocina\"", construccion})),
         "Los forjados \"Forjado-Garaje\" del espacio \"Garaje\" y \"Suelo-Dormitorios\" del "
         "espacio \"Dormitorios\" se solapan en 0.24 m2. Dos forjados distintos no ocupan el "
         "mismo sitio"},
    };
    for (const Caso& c : casos) {
        for (const std::string& entrada : {c.entrada, EnSitio(c.entrada)}) {
            const Salida r = Ejecutar(entrada);
            EXPECT_EQ(3, r.codigo) << c.que;
            EXPECT_EQ("", r.resultados) << c.que;
            EXPECT_EQ(c.mensaje, r.fatal) << c.que;
        }
    }
    // The bathroom's floor written over the garage's own TOP as well: that slab written twice
    // is what the user reads first.
    const std::string ambos =
        texto_vivienda::CambiarClave(vivienda, "Bano", "Y", "5.96") +
        Suelo("Bano", "INTERIOR-WALL", {"NEXT-TO = \"Garaje\"", construccion});
    for (const std::string& entrada : {ambos, EnSitio(ambos)}) {
        const Salida r = Ejecutar(entrada);
        EXPECT_EQ(3, r.codigo);
        EXPECT_EQ(EscritoDosVeces("Garaje", "Forjado-Garaje", "Bano", "Suelo-Bano"), r.fatal);
    }
}

}  // namespace
