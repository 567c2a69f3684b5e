// The floor outline in building coordinates and its drawing in the scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/escena_registrada.h"
#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/tests/poligonos_prueba.h"

namespace {

// Checks how a floor turns a named polygon into an outline in building coordinates and hands it to
// the scene. SetUp installs a recording scene and stores a 5 by 5 square; a test then builds a
// floor from BDL text, calls CalcularGeometria3D and compares the floor's contour with the calls
// the scene recorded. The polygon must be stored before that call, which looks it up by name.
class PlantaGeometria : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        PonerEscenaActual(&escena_);
        AnadirPoligono("Cuadrado", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    }

    // A floor of the building, read from its FLOOR keys.
    Planta& NuevaPlanta(const std::string& claves) {
        auto planta = std::make_unique<Planta>("P1");
        Planta& p = *planta;
        ObtenerEdificio("Edificio").AnadirHijo(std::move(planta));
        // The keys go between the header line and the closing " ..", so several keys need a line
        // feed between them.
        p.LeerDeBDL(*LeerBDL::CrearDeTexto("\"P1\" = FLOOR\n" + claves + "\n ..\n"));
        return p;
    }

    EscenaRegistrada escena_;
};

void EsperarContorno(const std::vector<Point3>& contorno, const std::vector<Point3>& esperado) {
    // A size mismatch leaves this helper before the loop can index past the shorter outline; the
    // calling test still goes on.
    ASSERT_EQ(contorno.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        // Rotated x and y carry rounding, hence the tolerance, while z is expected to pass through
        // unchanged.
        EXPECT_NEAR(contorno[i].x, esperado[i].x, 1e-4) << i;
        EXPECT_NEAR(contorno[i].y, esperado[i].y, 1e-4) << i;
        EXPECT_EQ(contorno[i].z, esperado[i].z) << i;
    }
}

std::vector<Point3> Puntos(const Coordenadas& contorno) {
    std::vector<Point3> puntos;
    for (int i = 0; i < contorno.NumeroPuntos(); ++i) {
        puntos.emplace_back(contorno.X(i), contorno.Y(i), contorno.Z(i));
    }
    return puntos;
}

TEST_F(PlantaGeometria, LaPrimeraVezAnadeYLuegoActualiza) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"\nX = 10\nZ = 3");
    p.CalcularGeometria3D();
    EsperarContorno(Puntos(p.ObtenerContorno()), {{10, 0, 3}, {15, 0, 3}, {15, 5, 3}, {10, 5, 3}});
    p.PonerTexto("Azimuth", "90");
    p.CalcularGeometria3D();
    // Azimuth 90 turns the square clockwise about its own origin, (x, y) to (y, -x), and X is
    // added afterwards: (5, 0) becomes (0, -5) and then (10, -5).
    EsperarContorno(Puntos(p.ObtenerContorno()),
                    {{10, 0, 3}, {10, -5, 3}, {15, -5, 3}, {15, 0, 3}});

    ASSERT_EQ(escena_.Llamadas().size(), 2U);
    const LlamadaEscena& anadir = escena_.Llamadas()[0];
    EXPECT_EQ(anadir.operacion, OperacionEscena::Anadir);
    EXPECT_EQ(anadir.id, p.ObtenerIdDibujo());
    EXPECT_EQ(anadir.tipo, 1);
    EXPECT_EQ(anadir.planta, "P1");
    EXPECT_EQ(anadir.espacio, "P1");
    EXPECT_EQ(anadir.elemento, "P1");
    EXPECT_EQ(anadir.objeto, &p);
    EsperarContorno(anadir.puntos, {{10, 0, 3}, {15, 0, 3}, {15, 5, 3}, {10, 5, 3}});
    const LlamadaEscena& actualizar = escena_.Llamadas()[1];
    EXPECT_EQ(actualizar.operacion, OperacionEscena::Actualizar);
    EXPECT_EQ(actualizar.id, p.ObtenerIdDibujo());
    EXPECT_EQ(actualizar.elemento, "P1");
    EsperarContorno(actualizar.puntos, Puntos(p.ObtenerContorno()));
}

TEST_F(PlantaGeometria, ElEdificioGiraYDesplazaUnaVez) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.LeerDeBDL(*LeerBDL::CrearDeTexto(
        "\"E\" = BUILD-PARAMETERS\nAZIMUTH = 90\nANGLE = 0\nX-REF = 100\nY-REF = 50\n ..\n"));
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"\nX = 10\nZ = 3");
    p.CalcularGeometria3D();
    // The floor's shift comes first, then the building's turn and its reference point: (0, 0)
    // moves to (10, 0), turns to (0, -10) and lands on (100, 40).
    EsperarContorno(Puntos(p.ObtenerContorno()),
                    {{100, 40, 3}, {100, 35, 3}, {105, 35, 3}, {105, 40, 3}});
}

TEST_F(PlantaGeometria, SinPoligonoNadaCambiaNiSeDibuja) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"");
    p.CalcularGeometria3D();
    p.PonerTexto("Poligono", "Ausente");
    p.CalcularGeometria3D();
    EsperarContorno(Puntos(p.ObtenerContorno()), {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    // The one call comes from the first calculation; the failed lookup adds none and the outline
    // keeps its earlier points.
    EXPECT_EQ(escena_.Llamadas().size(), 1U);
}

TEST_F(PlantaGeometria, QuitarElDibujoEliminaTodosLosDeSuCodigo) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"");
    p.CalcularGeometria3D();
    escena_.AnadirElemento(p.ObtenerContorno(), p.ObtenerIdDibujo(), 1, "P1", "P1", "P1", &p);
    p.QuitarDibujo();
    EXPECT_TRUE(escena_.Dibujos().empty());
    const auto llamadas = escena_.Llamadas().size();
    // With code -1 there is no drawing to remove, and the scene must not be called.
    p.PonerEntero("Codigo", -1);
    p.QuitarDibujo();
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
}

}  // namespace
