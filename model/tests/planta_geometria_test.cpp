// The floor outline in building coordinates and its drawing in the scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/poligonos_modelo.h"
#include "model/tests/escena_registrada.h"
#include "model/tests/poligonos_registrados.h"

namespace {

class PlantaGeometria : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        PonerEscenaModelo(&escena_);
        PonerPoligonosModelo(&poligonos_);
        poligonos_.poligonos["Cuadrado"] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    }

    // A floor of the building, read from its FLOOR keys.
    Planta& NuevaPlanta(const std::string& claves) {
        auto planta = std::make_unique<Planta>("P1");
        Planta& p = *planta;
        ObtenerEdificio("Edificio").AnadirHijo(std::move(planta));
        p.LeerDeBDL(*LeerBDL::CrearDeTexto("\"P1\" = FLOOR\n" + claves + "\n ..\n"));
        return p;
    }

    EscenaRegistrada escena_;
    PoligonosRegistrados poligonos_;
};

void EsperarContorno(const std::vector<PuntoEdificio>& contorno,
                     const std::vector<PuntoEdificio>& esperado) {
    ASSERT_EQ(contorno.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_NEAR(contorno[i].x, esperado[i].x, 1e-4) << i;
        EXPECT_NEAR(contorno[i].y, esperado[i].y, 1e-4) << i;
        EXPECT_EQ(contorno[i].z, esperado[i].z) << i;
    }
}

TEST_F(PlantaGeometria, LaPrimeraVezAnadeYLuegoActualiza) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"\nX = 10\nZ = 3");
    p.CalcularGeometria3D();
    EsperarContorno(p.ObtenerContorno(), {{10, 0, 3}, {15, 0, 3}, {15, 5, 3}, {10, 5, 3}});
    p.PonerTexto("Azimuth", "90");
    p.CalcularGeometria3D();
    EsperarContorno(p.ObtenerContorno(), {{10, 0, 3}, {10, -5, 3}, {15, -5, 3}, {15, 0, 3}});

    ASSERT_EQ(escena_.llamadas.size(), 2U);
    const auto& anadir = escena_.llamadas[0];
    EXPECT_EQ(anadir.operacion, "Anadir");
    EXPECT_EQ(anadir.codigo, p.ObtenerIdDibujo());
    EXPECT_EQ(anadir.tipo, 1);
    EXPECT_EQ(anadir.nombres, (std::array<std::string, 3>{"P1", "P1", "P1"}));
    EXPECT_EQ(anadir.textura, "NULL");
    EXPECT_EQ(anadir.elemento, &p);
    EsperarContorno(anadir.contorno, {{10, 0, 3}, {15, 0, 3}, {15, 5, 3}, {10, 5, 3}});
    const auto& actualizar = escena_.llamadas[1];
    EXPECT_EQ(actualizar.operacion, "Actualizar");
    EXPECT_EQ(actualizar.codigo, p.ObtenerIdDibujo());
    EXPECT_EQ(actualizar.nombres, anadir.nombres);
    EsperarContorno(actualizar.contorno, p.ObtenerContorno());
}

TEST_F(PlantaGeometria, ElEdificioGiraYDesplazaUnaVez) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.LeerDeBDL(*LeerBDL::CrearDeTexto(
        "\"E\" = BUILD-PARAMETERS\nAZIMUTH = 90\nANGLE = 0\nX-REF = 100\nY-REF = 50\n ..\n"));
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"\nX = 10\nZ = 3");
    p.CalcularGeometria3D();
    EsperarContorno(p.ObtenerContorno(), {{100, 40, 3}, {100, 35, 3}, {105, 35, 3}, {105, 40, 3}});
}

TEST_F(PlantaGeometria, SinPoligonoNadaCambiaNiSeDibuja) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"");
    p.CalcularGeometria3D();
    p.PonerTexto("Poligono", "Ausente");
    p.CalcularGeometria3D();
    EsperarContorno(p.ObtenerContorno(), {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}});
    EXPECT_EQ(escena_.llamadas.size(), 1U);
}

TEST_F(PlantaGeometria, QuitarElDibujoEliminaSuCodigo) {
    Planta& p = NuevaPlanta("POLYGON = \"Cuadrado\"");
    p.CalcularGeometria3D();
    p.QuitarDibujo();
    ASSERT_EQ(escena_.llamadas.size(), 2U);
    EXPECT_EQ(escena_.llamadas[1].operacion, "Eliminar");
    EXPECT_EQ(escena_.llamadas[1].codigo, p.ObtenerIdDibujo());
    p.PonerEntero("Codigo", -1);
    p.QuitarDibujo();
    EXPECT_EQ(escena_.llamadas.size(), 2U);
}

}  // namespace
