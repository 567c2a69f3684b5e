// The shipped house (data/vivienda.inp) with one thing changed, as a user might change it: the
// real program against the shipped library and the weather of Burgos (zone E1).
// - A window moved or stretched past its wall is a value no building can have: the run stops
//   naming that window, not another one of the same wall.
// - The slab over the garage written as the bathroom's BOTTOM instead of the garage's TOP is the
//   same slab: the same answer, in both variants of the check.
// - An enclosure named like another of any enclosure keyword is refused: it was judged with the
//   other's construction.
// - A window on an underground wall, or the garage slab written from both its spaces, is refused
//   naming what the user wrote: the one passed unseen, the other stopped naming nothing.
// - An outline's vertices start at its V1 key: "V1" and "(" in a comment or in the polygon's
//   name are no vertex, so each such house gives its clean twin's exit code, results and log.
// - A key written twice in one block is read from its first line, as every key: a damaged
//   second value is never taken, a damaged first one stops the run naming it.
// - A value that is a number the engine cannot take is named for what is wrong with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

namespace fs = std::filesystem;

using texto_vivienda::Bloque;
using texto_vivienda::Bytes;
using texto_vivienda::CambiarClave;
using texto_vivienda::ReemplazarTodo;

using ejecucion_prueba::Salida;

class ViviendaCambiada : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        EjecucionTermadex::SetUp();
        vivienda_ = Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
        ASSERT_FALSE(vivienda_.empty());
    }

    // The house with the shipped limits, catalogue and glass library.
    Salida Ejecutar(const std::string& entrada) const {
        return EjecucionTermadex::Ejecutar(entrada, {.tablas = AT_DATA_DIR "/tablas.lim"});
    }

    std::string vivienda_;
};

// The south wall of the ground floor is 6 x 3 m and holds "Ventana-Estar" (X 1, Y 0.9, 2 x 1.4)
// and then "Puerta-Entrada"; the first floor's south wall is 6 x 2.6 m.
TEST_F(ViviendaCambiada, WindowPastItsWallStopsTheRunNamingIt) {
    struct Caso {
        const char* ventana;
        const char* clave;
        const char* valor;
        std::string mensaje;
    };
    const std::string sur = "no est\xE1 dentro de su cerramiento \"Fachada-Sur-PB\": ";
    const Caso casos[] = {
        {"Ventana-Estar", "X", "30",
         "El hueco \"Ventana-Estar\" " + sur +
             "X = 30, Y = 0.9, WIDTH = 2, HEIGHT = 1.4 en un cerramiento de 6 x 3 m"},
        {"Ventana-Estar", "Y", "20",
         "El hueco \"Ventana-Estar\" " + sur +
             "X = 1, Y = 20, WIDTH = 2, HEIGHT = 1.4 en un cerramiento de 6 x 3 m"},
        // Larger than the wall: the excess once shrank the door after it to nothing.
        {"Ventana-Estar", "HEIGHT", "14",
         "El hueco \"Ventana-Estar\" " + sur +
             "X = 1, Y = 0.9, WIDTH = 2, HEIGHT = 14 en un cerramiento de 6 x 3 m"},
        {"Ventana-Dormitorio-1", "HEIGHT", "14",
         "El hueco \"Ventana-Dormitorio-1\" no est\xE1 dentro de su cerramiento "
         "\"Fachada-Sur-P1\": X = 0.8, Y = 1, WIDTH = 1.6, HEIGHT = 14 en un cerramiento de "
         "6 x 2.6 m"},
    };
    for (const Caso& c : casos) {
        const Salida s = Ejecutar(CambiarClave(vivienda_, c.ventana, c.clave, c.valor));
        EXPECT_EQ(3, s.codigo) << c.ventana << " " << c.clave;
        EXPECT_EQ("", s.resultados) << c.ventana << " " << c.clave;
        EXPECT_EQ(c.mensaje, s.log) << c.ventana << " " << c.clave;
    }
}

// The slab of U-VALUE 0.683 (U' = 0.58 between interior films, less once reduced by the garage's
// factor): within the floor limit 0.62. Written as the garage's TOP (as shipped) or as the
// bathroom's BOTTOM, it is the bathroom's floor: CUMPLE in the element variant, and in the
// envelope variant the same results and a floors' family that holds it.
TEST_F(ViviendaCambiada, SlabOverTheGarageIsOneSlabFromEitherSpace) {
    const std::string construccion =
        "\"Forjado-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.683\n   ..\n";
    std::string comoTecho =
        CambiarClave(vivienda_, "Forjado-Garaje", "CONSTRUCTION", "\"Forjado-Prueba\"");
    comoTecho.insert(comoTecho.find("\"Planta-Baja\" = FLOOR"), construccion);
    // The same block moved to the bathroom, after its roof, seen from there.
    std::string comoSuelo = comoTecho;
    const auto [inicio, fin] = Bloque(comoSuelo, "Forjado-Garaje");
    comoSuelo.erase(inicio, fin - inicio);
    comoSuelo +=
        "\"Forjado-Garaje\" = INTERIOR-WALL\n   LOCATION = BOTTOM\n"
        "   NEXT-TO = \"Garaje\"\n   CONSTRUCTION = \"Forjado-Prueba\"\n   ..\n";

    for (const std::string& entrada : {comoTecho, comoSuelo}) {
        const Salida s = Ejecutar(entrada);
        EXPECT_EQ(0, s.codigo);
        EXPECT_EQ("CUMPLE", s.resultados);
    }

    const auto envolvente = [](std::string t) {
        const std::string clave = "   CLASE-HIGROMETRIA = 3\n";
        return t.insert(t.find(clave), "   LONGITUD-DE-REFERENCIA = 45\n");
    };
    const Salida techo = Ejecutar(envolvente(comoTecho));
    const Salida suelo = Ejecutar(envolvente(comoSuelo));
    EXPECT_EQ(0, techo.codigo);
    EXPECT_EQ(techo.resultados, suelo.resultados);
    EXPECT_EQ(techo.log, suelo.log);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(techo.log, m, std::regex("\r\nUPISOS = \\( ([0-9., ]+) \\)\r\n")))
        << techo.log;
    bool conForjado = false;
    const std::string lista = m[1];
    const std::regex numero("[0-9.]+");
    for (std::sregex_iterator v(lista.begin(), lista.end(), numero), fin; v != fin; ++v) {
        const double u = std::stod(v->str());
        conForjado |= u > 0.0 && u <= 0.58;
    }
    EXPECT_TRUE(conForjado) << techo.log;
}

// An uninsulated roof (U 2.24) or slab over the garage named like a facade or the roof: the wall
// reader, looking the name up under EXTERIOR-WALL first, judged it with the facade's insulated
// construction and answered CUMPLE. Two enclosures of one name stop the run naming both lines.
TEST_F(ViviendaCambiada, TwoEnclosuresOfOneNameStopTheRunNamingBoth) {
    const std::string sinAislar =
        "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 2.24\n   ..\n";
    struct Caso {
        const char* objeto;  // renamed, and given the uninsulated construction
        const char* nombre;  // the name it takes
        const char* palabra;
        const char* otraPalabra;
    };
    const Caso casos[] = {
        {"Cubierta-Bano", "Fachada-Sur-PB", "ROOF", "EXTERIOR-WALL"},
        {"Forjado-Garaje", "Fachada-Norte-Bano", "INTERIOR-WALL", "EXTERIOR-WALL"},
        {"Forjado-Garaje", "Cubierta-Dormitorios", "INTERIOR-WALL", "ROOF"},
        {"Solera-Garaje", "Cubierta-Bano", "UNDERGROUND-WALL", "ROOF"},
    };
    for (const Caso& c : casos) {
        std::string t = CambiarClave(vivienda_, c.objeto, "CONSTRUCTION", "\"Sin-Aislar\"");
        t.insert(t.find("\"Planta-Baja\" = FLOOR"), sinAislar);
        const std::string viejo = "\"" + std::string(c.objeto) + "\" = ";
        const std::string nuevo = "\"" + std::string(c.nombre) + "\" = ";
        t.replace(t.find(viejo), viejo.size(), nuevo);
        const auto linea = [&t](std::size_t posicion) {
            return std::to_string(1 + std::count(t.begin(), t.begin() + posicion, '\n'));
        };
        const Salida s = Ejecutar(t);
        EXPECT_EQ(3, s.codigo) << c.objeto;
        EXPECT_EQ("", s.resultados) << c.objeto;
        for (const std::string& parte :
             {"l\xEDnea " + linea(t.rfind(nuevo)) + ": el objeto " + nuevo,
              " lleva el nombre del objeto " + nuevo,
              " de la l\xEDnea " + linea(t.find(nuevo)) + ": un nombre es un solo cerramiento",
              std::string(c.palabra), std::string(c.otraPalabra)}) {
            EXPECT_NE(std::string::npos, s.log.find(parte)) << parte << "\n" << s.log;
        }
    }
}

TEST_F(ViviendaCambiada, ElementsTheModelCannotHoldAreNamed) {
    const auto trasBloque = [](const std::string& objeto, const std::string& texto, std::string t) {
        t.insert(Bloque(t, objeto).second, texto);
        return t;
    };
    // The garage's ground slab moved before its walls: a window after it stands on the ground.
    // (After the garage's walls, it would be the slab over the garage's.)
    const auto [inicioSolera, finSolera] = Bloque(vivienda_, "Solera-Garaje");
    const std::string solera = vivienda_.substr(inicioSolera, finSolera - inicioSolera);
    const std::string sinSolera =
        std::string(vivienda_).erase(inicioSolera, finSolera - inicioSolera);
    const std::string ventana =
        "\"Ventana-Sotano\" = WINDOW\n   X = 1\n   Y = 0\n   WIDTH = 1\n   HEIGHT = 0.5\n"
        "   GLASS-TYPE = \"Doble-4-12-4\"\n   FRAME-WIDTH = 0.05\n   FRAME-CONDUCT = 5.7\n"
        "   INF-COEF = 50\n   ..\n";
    const std::string suelo =
        "\"Suelo-Bano\" = INTERIOR-WALL\n   LOCATION = BOTTOM\n   NEXT-TO = \"Garaje\"\n"
        "   CONSTRUCTION = \"Forjado-Sobre-Garaje\"\n   ..\n";
    struct Caso {
        const char* que;
        std::string entrada;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"window on the garage's ground floor, its first enclosure",
         trasBloque("Garaje", solera + ventana, sinSolera),
         "El hueco \"Ventana-Sotano\" est\xE1 en el cerramiento \"Solera-Garaje\", en contacto "
         "con el terreno (UNDERGROUND-WALL), que no puede tener huecos"},
        {"slab over the garage also as the bathroom's floor", vivienda_ + suelo,
         "El forjado entre los espacios \"Garaje\" y \"Bano\" est\xE1 escrito dos veces: "
         "\"Forjado-Garaje\" en el espacio \"Garaje\" y \"Suelo-Bano\" en el espacio \"Bano\". "
         "Un forjado se escribe desde uno solo de sus espacios"},
    };
    for (const Caso& c : casos) {
        const Salida s = Ejecutar(c.entrada);
        EXPECT_EQ(3, s.codigo) << c.que;
        EXPECT_EQ("", s.resultados) << c.que;
        EXPECT_EQ(c.mensaje, s.log) << c.que;
    }
}

// The 6 x 6 outline of both floors' living space, renamed or commented as users do.
TEST_F(ViviendaCambiada, ElContornoEmpiezaEnSuClaveV1) {
    const Salida gemelo = Ejecutar(vivienda_);
    ASSERT_EQ(0, gemelo.codigo) << gemelo.log;
    ASSERT_NE("", gemelo.resultados);
    const std::string cabecera = "\"Poligono-6x6\" = POLYGON\n";
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"ComentarioTrasLaCabecera",
         ReemplazarTodo(vivienda_, cabecera, cabecera + "$ V1 es la esquina (suroeste)\n")},
        {"ComentarioEntreVertices",
         ReemplazarTodo(vivienda_, "   V2 = ( 6, 0 )\n   V3 = ( 6, 6 )\n",
                        "   V2 = ( 6, 0 )\n$ V3 (la esquina), 7\n   V3 = ( 6, 6 )\n")},
        {"NombreConV1", ReemplazarTodo(vivienda_, "\"Poligono-6x6\"", "\"P-Cocina V1 (b)\"")},
        {"NombreTrasGuion", ReemplazarTodo(vivienda_, "\"Poligono-6x6\"", "\"Cocina-V1 (A)\"")},
        {"NombreEmpiezaPorV1", ReemplazarTodo(vivienda_, "\"Poligono-6x6\"", "\"V1 (copia)\"")},
    };
    for (const auto& c : casos) {
        const Salida s = Ejecutar(c.texto);
        EXPECT_EQ(gemelo.codigo, s.codigo) << c.nombre << "\n" << s.log;
        EXPECT_EQ(gemelo.resultados, s.resultados) << c.nombre;
        EXPECT_EQ(gemelo.log, s.log) << c.nombre;
    }
}

// "INF-COEF = 9" of the living room's window, then a second line.
TEST_F(ViviendaCambiada, UnaClaveEscritaDosVecesSeLeeDeSuPrimeraLinea) {
    const Salida gemelo = Ejecutar(vivienda_);
    ASSERT_EQ(0, gemelo.codigo) << gemelo.log;
    const std::string clave = "   INF-COEF = 9\n";
    const Salida segundaDanada =
        Ejecutar(ReemplazarTodo(vivienda_, "   FRAME-CONDUCT = 2.2\n" + clave,
                                "   FRAME-CONDUCT = 2.2\n" + clave + "   INF-COEF = abc\n"));
    EXPECT_EQ(gemelo.codigo, segundaDanada.codigo) << segundaDanada.log;
    EXPECT_EQ(gemelo.resultados, segundaDanada.resultados);

    const Salida primeraDanada =
        Ejecutar(ReemplazarTodo(vivienda_, "   FRAME-CONDUCT = 2.2\n" + clave,
                                "   FRAME-CONDUCT = 2.2\n   INF-COEF = abc\n" + clave));
    EXPECT_EQ(3, primeraDanada.codigo);
    EXPECT_EQ("", primeraDanada.resultados);
    EXPECT_EQ(
        "El objeto \"Ventana-Estar\" = WINDOW, clave INF-COEF: el valor \"abc\" no es un "
        "n\xFAmero",
        primeraDanada.log);
}

TEST_F(ViviendaCambiada, UnNumeroQueNoSeTomaDiceQueLeFalta) {
    const struct {
        const char* objeto;
        const char* clave;
        const char* valor;
        const char* mensaje;
    } casos[] = {
        {"Ventana-Estar", "X", "1e+300",
         "El objeto \"Ventana-Estar\" = WINDOW, clave X: el valor \"1e+300\" est\xE1 fuera del "
         "intervalo [-3.40282e+38, 3.40282e+38]"},
        {"Ventana-Estar", "INF-COEF", "\t4e38",
         "El objeto \"Ventana-Estar\" = WINDOW, clave INF-COEF: el valor \"4e38\" est\xE1 fuera "
         "del intervalo [-3.40282e+38, 3.40282e+38]"},
    };
    for (const auto& c : casos) {
        const Salida s = Ejecutar(CambiarClave(vivienda_, c.objeto, c.clave, c.valor));
        EXPECT_EQ(3, s.codigo) << c.clave;
        EXPECT_EQ("", s.resultados) << c.clave;
        EXPECT_EQ(c.mensaje, s.log) << c.clave;
    }
}

}  // namespace
