// The space outline in building coordinates and its drawing in the scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/escena_registrada.h"
#include "common/tests/prueba_modelo.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"

namespace {

// Copies the outline into plain points, so the comparison does not depend on the Coordenadas type.
std::vector<Point3> Puntos(const Coordenadas& contorno) {
    std::vector<Point3> puntos;
    for (int i = 0; i < contorno.NumeroPuntos(); ++i) {
        puntos.emplace_back(contorno.X(i), contorno.Y(i), contorno.Z(i));
    }
    return puntos;
}

void EsperarContorno(const std::vector<Point3>& contorno, const std::vector<Point3>& esperado) {
    // Stops this helper before it indexes past the shorter list; the calling test goes on.
    ASSERT_EQ(contorno.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        // x and y pass through a rotation, so they get an absolute tolerance, while the level is
        // compared almost exactly.
        EXPECT_NEAR(contorno[i].x, esperado[i].x, 1e-4) << i;
        EXPECT_NEAR(contorno[i].y, esperado[i].y, 1e-4) << i;
        EXPECT_FLOAT_EQ(contorno[i].z, esperado[i].z) << i;
    }
}

// The floor "P1" at x 10, level 3, on the square (0, 0) - (5, 5); the space on (0, 0) - (2, 2).
class GeometriaEspacio : public PruebaModelo {
  protected:
    // The scene is made current before a space is drawn, and both outlines are in the database
    // before the floor and the space refer to them by name.
    void SetUp() override {
        PruebaModelo::SetUp();
        PonerEscenaActual(&escena_);
        AnadirPoligono("Cuadrado", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
        AnadirPoligono("Pequeno", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
        Planta& planta = PlantaDePrueba();
        planta.LeerDeBDL(*LeerBDL::CrearDeTexto(
            "$ planta\n\"P1\" = FLOOR\n POLYGON = \"Cuadrado\"\n X = 10\n Z = 3\n ..\n"));
    }

    // Reads the space but does not place it: each test calls CalcularGeometria3D itself, so it can
    // change the space or the floor first.
    Espacio& EspacioLeido(const std::string& claves) {
        Espacio& e = EspacioEnPlanta("S1");
        LeerEspacio(e, Bloque("S1", "POLYGON = \"Pequeno\"\n" + claves));
        return e;
    }

    EscenaRegistrada escena_;
};

struct CasoColocacion {
    const char* nombre;
    const char* claves;
    std::vector<Point3> esperado;
};

// GeometriaEspacio takes no parameter, so the parameter interface is added here and the fixture
// still serves the plain tests.
class ColocacionEspacio : public GeometriaEspacio,
                          public ::testing::WithParamInterface<CasoColocacion> {};

// Also expects no message: a side that is absent, badly written or too short falls back without a
// warning.
TEST_P(ColocacionEspacio, PuntosEnElEdificio) {
    const CasoColocacion& c = GetParam();
    Espacio& e = EspacioLeido(c.claves);
    e.CalcularGeometria3D();
    EsperarContorno(Puntos(*e.ObtenerCoordenadas()), c.esperado);
    EXPECT_TRUE(Textos().empty());
}

// The small square left at its own origin: the floor's x 10 is not applied, but its level 3 is. It
// must stay above the table, which copies it while both are being initialised in order.
const std::vector<Point3> kSinLado{{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}};

// FLOOR-V2 is the side from (5, 0) to (5, 5), so with the floor's x 10 the space starts at (15,
// 0). Its x axis runs up that side and its y axis inwards: (2, 0) lands on (15, 2) and (0, 2) on
// (13, 0). A positive AZIMUTH turns clockwise, which takes (2, 0) to (0, -2).
const CasoColocacion kColocaciones[] = {
    {"SobreElLadoDos", "LOCATION = FLOOR-V2", {{15, 0, 3}, {15, 2, 3}, {13, 2, 3}, {13, 0, 3}}},
    {"SobreElLadoDelEspacio",
     "LOCATION = FLOOR-SPACE",
     {{10, 0, 3}, {12, 0, 3}, {12, 2, 3}, {10, 2, 3}}},
    {"SobreElLadoConXPropia",
     "LOCATION = FLOOR-V1\nX = 1",
     {{11, 0, 3}, {13, 0, 3}, {13, 2, 3}, {11, 2, 3}}},
    {"SinUbicacionNoSigueALaPlanta", "X = 4", {{4, 0, 3}, {6, 0, 3}, {6, 2, 3}, {4, 2, 3}}},
    {"SinUbicacionGirado", "AZIMUTH = 90", {{0, 0, 3}, {0, -2, 3}, {2, -2, 3}, {2, 0, 3}}},
    {"NivelPropioSobreElDeLaPlanta",
     "Z = 1.5",
     {{0, 0, 4.5F}, {2, 0, 4.5F}, {2, 2, 4.5F}, {0, 2, 4.5F}}},
    {"LadoQueLaPlantaNoTiene", "LOCATION = FLOOR-V9", kSinLado},
    {"LadoMalEscrito", "LOCATION = FLOOR-VX", kSinLado},
    {"UbicacionCorta", "LOCATION = FL", kSinLado},
};

INSTANTIATE_TEST_SUITE_P(Tabla, ColocacionEspacio, ::testing::ValuesIn(kColocaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The turn comes before the reference offset. With X = 4 the first corner is (4, 0); 90 degrees
// clockwise makes it (0, -4), and adding (100, 50) gives (100, 46).
TEST_F(GeometriaEspacio, ReferenciaYGiroDelEdificio) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.LeerDeBDL(*LeerBDL::CrearDeTexto(
        "$ edificio\n\"Edificio\" = BUILD-PARAMETERS\n X-REF = 100\n Y-REF = 50\n ..\n"));
    edificio.PonerReal("Building", 90.0F);
    Espacio& e = EspacioLeido("X = 4");
    e.CalcularGeometria3D();
    EsperarContorno(Puntos(*e.ObtenerCoordenadas()),
                    {{100, 46, 3}, {100, 44, 3}, {102, 44, 3}, {102, 46, 3}});
}

// When the floor's own outline cannot be found, the result is the same fallback as for an unknown
// side, but with one message that names the outline.
TEST_F(GeometriaEspacio, ContornoDePlantaAusenteAvisaYColocaSinLado) {
    PlantaDePrueba().PonerTexto("Poligono", "Desconocido");
    Espacio& e = EspacioLeido("LOCATION = FLOOR-V2");
    e.CalcularGeometria3D();
    EsperarContorno(Puntos(*e.ObtenerCoordenadas()), kSinLado);
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_NE(Textos()[0].find("Desconocido"), std::string::npos);
}

// Three calculations around one QuitarDibujo give five scene calls: the first adds, the second
// updates, then two removals come before the new add. All carry the same drawing id.
TEST_F(GeometriaEspacio, PrimeraVezAnadeLuegoActualizaYTrasQuitarAnadeDeNuevo) {
    Espacio& e = EspacioLeido("");
    e.CalcularGeometria3D();
    e.CalcularGeometria3D();
    e.QuitarDibujo();
    e.CalcularGeometria3D();
    std::vector<OperacionEscena> operaciones;
    for (const LlamadaEscena& llamada : escena_.Llamadas()) {
        operaciones.push_back(llamada.operacion);
        EXPECT_EQ(llamada.id, e.ObtenerIdDibujo());
    }
    EXPECT_EQ(operaciones,
              (std::vector<OperacionEscena>{OperacionEscena::Anadir, OperacionEscena::Actualizar,
                                            OperacionEscena::Eliminar, OperacionEscena::Eliminar,
                                            OperacionEscena::Anadir}));
    const LlamadaEscena& primera = escena_.Llamadas()[0];
    EXPECT_EQ(primera.planta, "P1");
    EXPECT_EQ(primera.espacio, "S1");
    EXPECT_EQ(primera.elemento, "S1");
    EXPECT_EQ(primera.tipo, 2);
    EXPECT_EQ(primera.objeto, &e);
    EXPECT_FLOAT_EQ(e.ObtenerArea(), 4.0F);
    EXPECT_NE(e.ObtenerCoordenadas()->ObtenerContorno(), nullptr);
    EXPECT_EQ(e.ObtenerObjetoPoligono(), bdPoligonos::Instancia().BuscarPoligono("Pequeno"));
}

// A single vertex ignores the space's X of 50 and stays at (7, 8), yet takes its level: 1 plus the
// floor's 3 is 4. An outline with no vertices gives no points and no scene call.
TEST_F(GeometriaEspacio, UnVerticeSinMoverYNingunoSinDibujo) {
    AnadirPoligono("Punto", {{7, 8}});
    AnadirPoligono("Vacio", {});
    Espacio& e = EspacioEnPlanta("S1");
    LeerEspacio(e, Bloque("S1", "POLYGON = \"Punto\"\nZ = 1\nX = 50"));
    e.CalcularGeometria3D();
    EsperarContorno(Puntos(*e.ObtenerCoordenadas()), {{7, 8, 4}});

    Espacio& vacio = EspacioEnPlanta("S2");
    LeerEspacio(vacio, Bloque("S2", "POLYGON = \"Vacio\""));
    vacio.CalcularGeometria3D();
    EXPECT_EQ(vacio.ObtenerCoordenadas()->NumeroPuntos(), 0);
    ASSERT_EQ(escena_.Llamadas().size(), 1U);  // only the one-vertex space is drawn
}

// With a polygon name that is not in the database, the four old points stay and nothing is
// redrawn, but the polygon object becomes null.
TEST_F(GeometriaEspacio, PoligonoAusenteNoCambiaNada) {
    Espacio& e = EspacioLeido("");
    e.CalcularGeometria3D();
    e.PonerTexto("Poligono", "Otro");
    e.CalcularGeometria3D();
    EXPECT_EQ(e.ObtenerCoordenadas()->NumeroPuntos(), 4);
    EXPECT_EQ(e.ObtenerObjetoPoligono(), nullptr);
    EXPECT_EQ(escena_.Llamadas().size(), 1U);
}

}  // namespace
