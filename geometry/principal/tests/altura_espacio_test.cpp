// A space's height when the project gives none that can be taken: its floor's spaces' height,
// else its floor's height, else 3 m; never 0, which stands its walls flat on its floor. And a
// wall standing at its floor's level is never taken for that floor by the slab generation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envelope/muro.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "model/espacio.h"
#include "model/hijos.h"

namespace {

using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

struct CasoAltura {
    const char* nombre;
    const char* planta;   // keys of the FLOOR block besides its outline
    const char* espacio;  // keys of the SPACE block besides its outline
    float altura;
};

class AlturaDelEspacio : public PruebaGeneracionSobre<::testing::TestWithParam<CasoAltura>> {};

// A room with a windowed facade: the walls it gets stand as high as the space, and the slab
// generation adds its floor, leaving every wall and window where it was.
TEST_P(AlturaDelEspacio, BuildsAndTheSlabGenerationKeepsTheWalls) {
    const CasoAltura& c = GetParam();
    Importar(Rectangulo("PP", 0, 0, 5, 4) +
             Bloque("P0", "FLOOR", "POLYGON = \"PP\"" + std::string(c.planta)) +
             Bloque("R", "SPACE", "POLYGON = \"PP\"" + std::string(c.espacio)) +
             Bloque("Fachada", "EXTERIOR-WALL", "LOCATION = SPACE-V1") +
             Bloque("Ventana", "WINDOW", "X = 1\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1"));
    Espacio& espacio = *EspacioDe("P0", "R");
    float altura = -1.0F;
    espacio.ObtenerReal("Altura", altura);
    EXPECT_FLOAT_EQ(altura, c.altura);

    estado_->plantaActual = "P0";
    btnCrearMurosClick(*estado_);
    btnForjadosClick(*estado_);
    EXPECT_TRUE(invariantes::ComprobarLugares(*estado_));
    const std::string estructura = Estructura(ElEdificio());
    EXPECT_NE(estructura.find("Fachada(Ventana)"), std::string::npos) << estructura;
    int suelos = 0;
    for (const ObjetoBase* hijo : Hijos(espacio)) {
        const auto& muro = dynamic_cast<const Muro&>(*hijo);
        suelos += muro.ObtenerTipo() == 6 && TextoPropiedad(muro, "Origen") == "SUELO" ? 1 : 0;
        if (TextoPropiedad(muro, "Origen").starts_with("ESPCO-V")) {
            const Coordenadas& puntos = *muro.ObtenerCoordenadas();
            float alto = 0.0F;
            for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
                alto = std::max(alto, puntos.Z(i));
            }
            EXPECT_FLOAT_EQ(alto, c.altura) << muro.ObtenerNombre();
        }
    }
    EXPECT_EQ(suelos, 1) << estructura;
}

const CasoAltura kCasosAltura[] = {
    {"SpaceHeightOfTheFloor", "\n SPACE-HEIGHT = 2.7\n FLOOR-HEIGHT = 3.1", "", 2.7F},
    {"OwnHeight", "\n SPACE-HEIGHT = 2.7", "\n HEIGHT = 2.5", 2.5F},
    {"NoSpaceHeightTakesTheFloorHeight", "\n FLOOR-HEIGHT = 2.8", "", 2.8F},
    {"SpaceHeightNoNumber", "\n SPACE-HEIGHT = abc\n FLOOR-HEIGHT = 2.8", "", 2.8F},
    {"SpaceHeightOutOfRange", "\n SPACE-HEIGHT = -1\n FLOOR-HEIGHT = 2.8", "", 2.8F},
    {"SpaceHeightZero", "\n SPACE-HEIGHT = 0\n FLOOR-HEIGHT = 2.8", "\n HEIGHT = nan", 2.8F},
    {"NoHeightAtAll", "", "", 3.0F},
    {"FloorHeightZero", "\n FLOOR-HEIGHT = 0", "", 3.0F},
};

INSTANTIATE_TEST_SUITE_P(Tabla, AlturaDelEspacio, ::testing::ValuesIn(kCasosAltura),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A space whose height the user set to 0: its walls stand flat at its floor's level, and the
// slab generation still gives it a floor of its own, deleting none of them.
using ParedSinAltura = PruebaGeneracionSobre<::testing::Test>;

TEST_F(ParedSinAltura, IsNotTakenForTheFloor) {
    Importar(Rectangulo("PP", 0, 0, 5, 4) +
             Bloque("P0", "FLOOR", "POLYGON = \"PP\"\n SPACE-HEIGHT = 3") +
             Bloque("R", "SPACE", "POLYGON = \"PP\"") +
             Bloque("Fachada", "EXTERIOR-WALL", "LOCATION = SPACE-V1") +
             Bloque("Ventana", "WINDOW", "X = 1\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1"));
    Espacio& espacio = *EspacioDe("P0", "R");
    espacio.PonerTexto("Altura", "0");
    auto& fachada = dynamic_cast<Muro&>(*espacio.BuscarPorNombre("Fachada"));
    fachada.CalcularGeometria3DConVentanas();
    ASSERT_TRUE(fachada.EstaAlNivelDelSuelo());

    btnForjadosClick(*estado_);
    EXPECT_EQ(Estructura(espacio), "Fachada{Ventana} R_FTER001");
}

}  // namespace
