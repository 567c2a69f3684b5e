// A space's outline written clockwise (seen from above) is taken as its counter-clockwise twin:
// its TOP a roof facing up, its BOTTOM a floor facing down, its walls facing out. The real
// program runs each house with its outlines written counter-clockwise and again with one or
// every outline written clockwise from the same first vertex (each wall naming its side the
// other way round, each window on a wall measured from that side's other end, so both texts
// describe one house), and gives the same exit code, results file, "Error.log",
// "Particio.dat" and "puentes.dat" edges, in both variants of the check, at the origin and on
// the map, turned or not.
//
// The house: a heated room "Sala" (6 x 4 m, 2.5 m high) with walls of U-VALUE 0.50 (the west
// one sloped at 75 degrees), two windows, a floor of 0.45 and a flat roof of 0.57 with a
// skylight: the roof's U' of 0.52 fails the roof limit of zone E1 (0.46) and would pass the
// floor limit (0.62). Beside it an unheated garage (3 x 4 m) behind an interior wall, its north
// wall and floor against the ground.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

using ejecucion_prueba::ConFinesCrLf;
using ejecucion_prueba::EjecucionTermadex;
using ejecucion_prueba::Salida;
using ejecucion_prueba::Sitio;

constexpr Sitio kOrigen{0.0, 0.0};
constexpr Sitio kUtm{440127.485, 4474311.76};

constexpr const char* kTechoNoCumple = "\"Sala-Techo\": U = 0.52W/m2K Ulimite = 0.46W/m2K";

// Which outlines are written clockwise.
struct Sentidos {
    bool sala = false;
    bool garaje = false;
};

// One space's outline, written counter-clockwise through `esquinas` or clockwise from the same
// first vertex, and the references to its sides and to the places along them.
class Contorno {
  public:
    Contorno(std::vector<Sitio> esquinas, bool horario)
        : esquinas_(std::move(esquinas)), horario_(horario) {}

    std::string Poligono(const std::string& nombre, Sitio sitio) const {
        std::string t = "\"" + nombre + "\" = POLYGON\n";
        const std::size_t n = esquinas_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Sitio& p = esquinas_[horario_ && i > 0 ? n - i : i];
            char linea[96];
            std::snprintf(linea, sizeof linea, "   V%zu = ( %.3f, %.3f )\n", i + 1, sitio.x + p.x,
                          sitio.y + p.y);
            t += linea;
        }
        return t + "   ..\n";
    }
    // The LOCATION of the wall on side k of the counter-clockwise outline.
    std::string Lado(int k) const {
        const int n = static_cast<int>(esquinas_.size());
        return "SPACE-V" + std::to_string(horario_ ? n + 1 - k : k);
    }
    // The X of an opening `x` from the start of that side, as its wall measures it.
    std::string X(int k, double x, double ancho) const {
        const Sitio& a = esquinas_[static_cast<std::size_t>(k - 1)];
        const Sitio& b = esquinas_[static_cast<std::size_t>(k) % esquinas_.size()];
        const double largo = std::hypot(b.x - a.x, b.y - a.y);
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", horario_ ? largo - x - ancho : x);
        return t;
    }

  private:
    std::vector<Sitio> esquinas_;
    bool horario_;
};

std::string Ventana(const std::string& nombre, const std::string& x, const char* y,
                    const char* ancho, const char* alto) {
    return "\"" + nombre + "\" = WINDOW\n   X = " + x + "\n   Y = " + y + "\n   WIDTH = " + ancho +
           "\n   HEIGHT = " + alto +
           "\n   GLASS-TYPE = \"Vidrio\"\n   FRAME-WIDTH = 0.08\n   FRAME-CONDUCT = 2.2\n"
           "   INF-COEF = 9\n   ..\n";
}

std::string Muro(const std::string& nombre, const char* palabra, const std::string& situacion,
                 const char* construccion, const std::string& extra = "") {
    return "\"" + nombre + "\" = " + palabra + "\n   LOCATION = " + situacion + "\n" + extra +
           "   CONSTRUCTION = \"" + construccion + "\"\n   ..\n";
}

std::string Cabecera(int azimut, bool envolvente) {
    return "$ Casa con contornos en uno u otro sentido\n"
           "\"Par\xE1metros\" = BUILD-PARAMETERS\n   AZIMUTH = " +
           std::to_string(azimut) + "\n   CLASE-HIGROMETRIA = 3\n" +
           (envolvente ? "   LONGITUD-DE-REFERENCIA = 45\n" : "") +
           "   ..\n"
           "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
           "\"Uso-NH\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 2.0\n   ..\n"
           "\"Calefacci\xF3n\" = SYSTEM-CONDITIONS\n   ..\n"
           "\"Muro\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.50\n   ..\n"
           "\"Cubierta\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.57\n   ..\n"
           "\"Suelo\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.45\n   ..\n"
           "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 10.0\n   ..\n"
           "\"Vidrio\" = GLASS-TYPE\n   TYPE = SHADING-COEF\n   SHADING-COEF = 0.86\n"
           "   GLASS-CONDUCTANCE = 2.8\n   ..\n";
}

// `ventanaSur` follows the south wall.
std::string Sala(bool horario, Sitio sitio, int azimut, bool envolvente,
                 const std::string& ventanaSur = "") {
    const Contorno sala({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, horario);
    std::string t = Cabecera(azimut, envolvente) + sala.Poligono("Planta", sitio) +
                    "\"PB\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta\"\n"
                    "   ..\n"
                    "\"Sala\" = SPACE\n   POLYGON = \"Planta\"\n   SPACE-CONDITIONS = \"Uso\"\n"
                    "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n";
    for (int k = 1; k <= 4; ++k) {
        t += Muro("Sala-V" + std::to_string(k), "EXTERIOR-WALL", sala.Lado(k), "Muro") +
             (k == 1 ? ventanaSur : "");
    }
    t += Muro("Sala-Techo", "ROOF", "TOP", "Cubierta") +
         Muro("Sala-Suelo", "EXTERIOR-WALL", "BOTTOM", "Suelo");
    return ConFinesCrLf(t);
}

std::string Casa(Sentidos horario, Sitio sitio, int azimut, bool envolvente) {
    const Contorno sala({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, horario.sala);
    const Contorno garaje({{6, 0}, {9, 0}, {9, 4}, {6, 4}}, horario.garaje);
    const Contorno planta({{0, 0}, {9, 0}, {9, 4}, {0, 4}}, false);
    const std::string t =
        Cabecera(azimut, envolvente) + sala.Poligono("Planta-Sala", sitio) +
        garaje.Poligono("Planta-Garaje", sitio) + planta.Poligono("Planta", sitio) +
        "\"PB\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta\"\n   ..\n"
        "\"Sala\" = SPACE\n   POLYGON = \"Planta-Sala\"\n   SPACE-CONDITIONS = \"Uso\"\n"
        "   SYSTEM-CONDITIONS = \"Calefacci\xF3n\"\n   ..\n" +
        Muro("Sala-Sur", "EXTERIOR-WALL", sala.Lado(1), "Muro") +
        Ventana("V-Sur", sala.X(1, 0.5, 1.2), "0.9", "1.2", "1.2") +
        Muro("Sala-Garaje", "INTERIOR-WALL", sala.Lado(2), "Muro", "   NEXT-TO = \"Garaje\"\n") +
        Muro("Sala-Norte", "EXTERIOR-WALL", sala.Lado(3), "Muro") +
        Ventana("V-Norte", sala.X(3, 1.0, 1.5), "0.8", "1.5", "1.3") +
        Muro("Sala-Oeste", "EXTERIOR-WALL", sala.Lado(4), "Muro", "   TILT = 75\n") +
        Muro("Sala-Techo", "ROOF", "TOP", "Cubierta") +
        Ventana("Lucernario", "4.2", "2.5", "1.0", "1.0") +
        Muro("Sala-Suelo", "EXTERIOR-WALL", "BOTTOM", "Suelo") +
        "\"Garaje\" = SPACE\n   POLYGON = \"Planta-Garaje\"\n   TYPE = UNHABITED\n"
        "   SPACE-CONDITIONS = \"Uso-NH\"\n"
        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n   ..\n" +
        Muro("Garaje-Sur", "EXTERIOR-WALL", garaje.Lado(1), "Sin-Aislar") +
        Ventana("Puerta-Garaje", garaje.X(1, 0.4, 2.4), "0", "2.4", "2.1") +
        Muro("Garaje-Este", "EXTERIOR-WALL", garaje.Lado(2), "Sin-Aislar") +
        Muro("Garaje-Norte", "UNDERGROUND-WALL", garaje.Lado(3), "Sin-Aislar") +
        Muro("Garaje-Techo", "ROOF", "TOP", "Sin-Aislar") +
        Muro("Garaje-Suelo", "UNDERGROUND-WALL", "BOTTOM", "Sin-Aislar");
    return ConFinesCrLf(t);
}

class SalaSola : public EjecucionTermadex {};

// A room whose flat roof fails the roof limit fails it however its outline runs, in both
// variants: written clockwise, its roof was taken for a floor facing down (limit 0.62, and in
// UPISOS instead of UTECHUMBRES).
TEST_F(SalaSola, AClockwiseRoomsRoofIsJudgedAsItsTwinsRoof) {
    for (const bool envolvente : {false, true}) {
        for (const auto& [sitio, azimut] : {std::pair{kOrigen, 0}, std::pair{kUtm, 23}}) {
            const Salida antihorario = Ejecutar(Sala(false, sitio, azimut, envolvente));
            const Salida horario = Ejecutar(Sala(true, sitio, azimut, envolvente));
            ASSERT_EQ(0, antihorario.codigo) << antihorario.fatal;
            EXPECT_EQ(0, horario.codigo) << horario.fatal;
            EXPECT_EQ(antihorario.resultados, horario.resultados) << envolvente;
            EXPECT_EQ(antihorario.registro, horario.registro) << envolvente;
            EXPECT_NE(std::string::npos, antihorario.resultados.find("NO CUMPLE"));
            if (envolvente) {
                EXPECT_NE(std::string::npos, antihorario.registro.find("UTECHUMBRES = ( 0.52 )"))
                    << antihorario.registro;
                EXPECT_NE(std::string::npos, antihorario.registro.find("UPISOS = ( 0.42 )"))
                    << antihorario.registro;
            } else {
                EXPECT_NE(std::string::npos,
                          antihorario.resultados.find("\"Sala-Techo\": U = 0.52W/m2K Ulimite = "
                                                      "0.46W/m2K"))
                    << antihorario.resultados;
            }
        }
    }
}

// A window past its wall's end is refused on either outline, its X named as written: measured
// from the side's start as written, 4.85 m along a 6 m side runs 5 cm past its end both ways.
TEST_F(SalaSola, AWindowPastItsWallIsRefusedNamingItsXAsWritten) {
    const std::string ventana = Ventana("V-Sur", "4.85", "0.9", "1.2", "1.2");
    for (const auto& [sitio, azimut] : {std::pair{kOrigen, 0}, std::pair{kUtm, 23}}) {
        const Salida antihorario = Ejecutar(Sala(false, sitio, azimut, false, ventana));
        const Salida horario = Ejecutar(Sala(true, sitio, azimut, false, ventana));
        EXPECT_EQ(3, antihorario.codigo);
        EXPECT_EQ(3, horario.codigo);
        EXPECT_EQ(0U, antihorario.fatal.find("El hueco \"V-Sur\" no est\xE1 dentro de su "
                                             "cerramiento \"Sala-V1\": X = 4.85, Y = 0.9, "
                                             "WIDTH = 1.2, HEIGHT = 1.2 en un cerramiento de 6 x "
                                             "2.5 m"))
            << antihorario.fatal;
        EXPECT_EQ(antihorario.fatal, horario.fatal);
    }
}

struct Configuracion {
    const char* que;
    Sitio sitio;
    int azimut;
    bool envolvente;
};

class ContornoHorario : public EjecucionTermadex,
                        public ::testing::WithParamInterface<Configuracion> {};

TEST_P(ContornoHorario, EveryOutlineWrittenClockwiseAnswersAsItsTwin) {
    const Configuracion& c = GetParam();
    const Salida gemelo = Ejecutar(Casa({}, c.sitio, c.azimut, c.envolvente));
    ASSERT_EQ(0, gemelo.codigo) << gemelo.fatal;
    EXPECT_NE(std::string::npos, gemelo.resultados.find("NO CUMPLE"));
    if (!c.envolvente) {
        EXPECT_NE(std::string::npos, gemelo.resultados.find(kTechoNoCumple)) << gemelo.resultados;
    }
    // The garage's partition, where the two floors meet.
    EXPECT_NE(std::string::npos, gemelo.particio.find("*\"Sala\"*")) << gemelo.particio;
    for (const Sentidos s : {Sentidos{true, false}, Sentidos{false, true}, Sentidos{true, true}}) {
        const std::string que = std::string(c.que) + (s.sala ? ", the room clockwise" : "") +
                                (s.garaje ? ", the garage clockwise" : "");
        const Salida horario = Ejecutar(Casa(s, c.sitio, c.azimut, c.envolvente));
        EXPECT_EQ(gemelo.codigo, horario.codigo) << que << " " << horario.fatal;
        EXPECT_EQ(gemelo.resultados, horario.resultados) << que;
        EXPECT_EQ(gemelo.registro, horario.registro) << que;
        ejecucion_prueba::EsperarParticionesGemelas(gemelo.particio, horario.particio, {}, 2e-5,
                                                    que);
        ejecucion_prueba::EsperarAristasGemelas(gemelo.puentes, horario.puentes, {}, 2e-5, que);
    }
}

const Configuracion kConfiguraciones[] = {
    {"PorElementosEnElOrigen", kOrigen, 0, false},
    {"PorElementosEnElMapaGirada23", kUtm, 23, false},
    {"EnvolventeEnElOrigenGirada90", kOrigen, 90, true},
    {"EnvolventeEnElMapaGirada157", kUtm, -157, true},
};

INSTANTIATE_TEST_SUITE_P(Casas, ContornoHorario, ::testing::ValuesIn(kConfiguraciones),
                         [](const auto& info) { return std::string(info.param.que); });

}  // namespace
