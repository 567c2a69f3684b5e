// Which spaces of the building file the import keeps as not read or not placed, and why: the
// calculation refuses to run while the file still holds them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/principal/tests/prueba_importacion.h"
#include "model/edificio.h"
#include "platform/ficheros.h"
#include "platform/numeros.h"

namespace {

using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

const std::string kPoligonos =
    Bloque("Pol", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )") +
    Bloque("Inf", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 1e308, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )");

std::string P(const char* nombre) {
    return Bloque(nombre, "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3");
}
std::string E(const char* nombre, const char* poligono = "Pol") {
    return Bloque(nombre, "SPACE", "POLYGON = \"" + std::string(poligono) + "\"");
}

// "name|cause" for each space noted, in order.
std::vector<std::string> Anotados(const Edificio& edificio) {
    std::vector<std::string> anotados;
    for (const EspacioNoLeido& e : edificio.espaciosNoLeidos) {
        anotados.push_back(e.nombre + "|" + e.motivo);
    }
    return anotados;
}

struct CasoNoLeido {
    const char* nombre;
    std::string texto;
    const char* estructura;  // what the model holds
    std::vector<std::string> anotados;
};

class EspaciosNoLeidos : public PruebaImportacionCon<CasoNoLeido> {};
using EspaciosNoLeidosDeLaMuestra = PruebaImportacion;

TEST_P(EspaciosNoLeidos, CadaUnoConSuMotivo) {
    Importar(kPoligonos + GetParam().texto);
    EXPECT_EQ(Estructura(ElEdificio()), GetParam().estructura);
    EXPECT_EQ(Anotados(ElEdificio()), GetParam().anotados);
    // Each is in the error list as well.
    for (const EspacioNoLeido& e : ElEdificio().espaciosNoLeidos) {
        bool nombrado = false;
        for (const std::string& mensaje : MensajesDeLaLista()) {
            nombrado = nombrado || mensaje.find(e.nombre) != std::string::npos;
        }
        EXPECT_TRUE(nombrado) << e.nombre;
    }
    // They go with the model.
    ElEdificio().EliminarModelo();
    EXPECT_TRUE(ElEdificio().espaciosNoLeidos.empty());
}

const CasoNoLeido kCasosNoLeidos[] = {
    {"TodoLeido", P("P1") + E("E1") + E("E2"), "P1{E1 E2}", {}},
    {"ContornoNoFinito",
     P("P1") + E("E1") + E("Bano", "Inf"),
     "P1{E1 Bano}",
     {"Bano|su contorno Inf da puntos, longitudes o \xE1reas que no son finitos y no se "
      "sit\xFA"
      "a"}},
    // A floor block the import did not read takes its spaces with it.
    {"PlantaNoLeida",
     P("P1") + E("E1") + P("P1") + E("Buhardilla"),
     "P1{E1}",
     {"Buhardilla|no est\xE1 dentro de una planta le\xED"
      "da"}},
    {"BloqueRepetido",
     P("P1") + E("E1") + E("E1"),
     "P1{E1}",
     {"E1|su bloque se repite y el segundo no se lee"}},
    {"CabeceraDanada",
     P("P1") + E("E1") + Bloque("E2", "space", "POLYGON = \"Pol\""),
     "P1{E1}",
     {"E2|la l\xEDnea 20, \"E2\" = space, no es una cabecera de SPACE"}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, EspaciosNoLeidos, ::testing::ValuesIn(kCasosNoLeidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoContorno {
    const char* nombre;
    std::vector<std::pair<double, double>> vertices;  // relative to the building's corner
    const char* causa;                                // after "su contorno C "
    const char* ultimo = nullptr;                     // a last vertex line, as written
};

enum class Lugar {
    EnElOrigen,
    EnSitio,        // the outline at (440012.37, 4474012.37), the building turned 23 degrees
    EnSitioGirado,  // the outline turned 23 degrees as well, about (440127.485, 4474311.76)
};

struct CasoContornoEn {
    CasoContorno contorno;
    Lugar lugar;
};

class ContornosQueNoSeCalculan : public PruebaImportacionCon<CasoContornoEn> {};

// An outline the import says encloses no surface, crosses itself or has a vertex that is not two
// numbers is noted for the calculation to refuse, wherever the building stands: its area, turned
// with the building, is a rounding sliver and no measure of it.
TEST_P(ContornosQueNoSeCalculan, SeAnotaConSuMotivoEnSitioComoEnElOrigen) {
    const Lugar lugar = GetParam().lugar;
    const bool enSitio = lugar != Lugar::EnElOrigen;
    const bool girado = lugar == Lugar::EnSitioGirado;
    const double x0 = !enSitio ? 0.0 : girado ? 440127.485 : 440012.37;
    const double y0 = !enSitio ? 0.0 : girado ? 4474311.76 : 4474012.37;
    const double giro = girado ? 23.0 * M_PI / 180.0 : 0.0;
    std::string vertices;
    int i = 0;
    for (const auto& [x, y] : GetParam().contorno.vertices) {
        vertices += i == 0 ? "" : "\n ";
        vertices += plataforma::FormatoC("V%d = ( ", ++i) +
                    plataforma::FormatoC("%.17g, ", x0 + x * std::cos(giro) - y * std::sin(giro)) +
                    plataforma::FormatoC("%.17g )", y0 + x * std::sin(giro) + y * std::cos(giro));
    }
    if (GetParam().contorno.ultimo != nullptr) {
        vertices += "\n " + std::string(GetParam().contorno.ultimo);
    }
    Importar(Bloque("Edificio", "BUILD-PARAMETERS",
                    enSitio ? "AZIMUTH = 23\n X-REF = 0\n Y-REF = 0" : "AZIMUTH = 0") +
             kPoligonos + Bloque("C", "POLYGON", vertices) + P("P1") + E("E1") + E("E2", "C"));
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1 E2}");
    EXPECT_EQ(
        Anotados(ElEdificio()),
        std::vector<std::string>{"E2|su contorno C " + std::string(GetParam().contorno.causa)});
}

const CasoContorno kContornos[] = {
    {"Alineado",
     {{3, 0}, {4, 0}, {5, 0}, {6, 0}},
     "no encierra superficie: sus v\xE9rtices est\xE1n alineados"},
    {"Diminuto",
     {{0, 0}, {1e-7, 0}, {1e-7, 1e-7}, {0, 1e-7}},
     "no encierra superficie: sus v\xE9rtices est\xE1n alineados o repetidos, o encierran "
     "menos de 1 mm\xB2"},
    // Its two loops cancel: no area, yet its vertices are not on one line.
    {"Lazo", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}, "se corta a s\xED mismo (lados 1 y 3)"},
    {"VerticeConComa",
     {{0, 0}, {6, 0}, {6, 6}, {0, 6}},
     "tiene el v\xE9rtice V5 escrito ( 6,5, 0 ), que no son dos n\xFAmeros y no se sit\xFA"
     "a",
     "V5 = ( 6,5, 0 )"},
    {"VerticeSinParentesis",
     {{0, 0}, {6, 0}, {6, 6}, {0, 6}},
     "tiene el v\xE9rtice V5 escrito 6, 0, que no est\xE1 entre par\xE9ntesis y no se sit\xFA"
     "a",
     "V5 = 6, 0"},
    {"ListaDetrasDeLosVertices",
     {{0, 0}, {6, 0}, {6, 6}, {0, 6}},
     "tiene VISIBLE escrito ( 1, 1, 1, 1 ), que se lee como un v\xE9rtice m\xE1s y no se sit\xFA"
     "a",
     "VISIBLE = ( 1, 1, 1, 1 )"},
    // Its sides lie along one another: the area counts the shared part twice.
    {"DosVeces",
     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {6, 0}, {6, 3}, {0, 3}},
     "se corta a s\xED mismo (lados 1 y 4)"},
    {"DosVecesAlReves",
     {{0, 3}, {6, 3}, {6, 0}, {0, 0}, {0, 3}, {6, 3}, {6, 0}, {0, 0}},
     "se corta a s\xED mismo (lados 1 y 4)"},
    {"LazoDentro",
     {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 3}, {0, 3}},
     "se corta a s\xED mismo (lados 1 y 4)"},
    {"Pico",
     {{0, 0}, {6, 0}, {6, 3}, {9, 3}, {6, 3}, {0, 3}},
     "se corta a s\xED mismo (lados 2 y 4)"},
};

std::vector<CasoContornoEn> ContornosEn() {
    std::vector<CasoContornoEn> casos;
    for (const CasoContorno& c : kContornos) {
        for (const Lugar lugar : {Lugar::EnElOrigen, Lugar::EnSitio, Lugar::EnSitioGirado}) {
            casos.push_back({c, lugar});
        }
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Tabla, ContornosQueNoSeCalculan, ::testing::ValuesIn(ContornosEn()),
                         [](const auto& info) {
                             const Lugar lugar = info.param.lugar;
                             return std::string(info.param.contorno.nombre) +
                                    (lugar == Lugar::EnElOrigen ? "_EnElOrigen"
                                     : lugar == Lugar::EnSitio  ? "_EnSitio"
                                                                : "_EnSitioGirado");
                         });

// The sample with the outline of the garage and the bathroom at 1e308: both are noted, by the
// name the file gives them, and no other space.
TEST_F(EspaciosNoLeidosDeLaMuestra, UnContornoNoFinitoAnotaSusDosEspacios) {
    std::string texto = plataforma::LeerFichero(muestra::kBdl).value_or("");
    const std::size_t bloque = texto.find("\"Poligono-6x3\" = POLYGON");
    const std::size_t vertice = texto.find("V2   =( 6, 0 )", bloque);
    ASSERT_NE(bloque, std::string::npos);
    ASSERT_NE(vertice, std::string::npos);
    texto.replace(vertice, 14, "V2   =( 1e308, 0 )");
    Importar(texto);
    std::vector<std::string> nombres;
    for (const EspacioNoLeido& e : ElEdificio().espaciosNoLeidos) {
        nombres.push_back(e.nombre);
        EXPECT_NE(e.motivo.find("Poligono-6x3"), std::string::npos) << e.motivo;
    }
    EXPECT_EQ(nombres, (std::vector<std::string>{"Garaje", "Bano"}));
}

}  // namespace
