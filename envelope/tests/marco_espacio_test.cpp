// The frame of a space, where its enclosures' own positions are measured: it carries the space's
// outline where the space's own placement puts it, it is undone exactly, and an enclosure
// described by points of the building taken into it lies where those points are, whatever
// offsets and turns place the space, its floor and the building.

#include "envelope/marco_espacio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "envelope/pared_interior.h"
#include "envelope/tests/muros_prueba.h"

namespace {

struct CasoMarco {
    const char* nombre;
    const char* espacio;  // SPACE keys besides POLYGON and HEIGHT
    const char* planta;   // FLOOR keys besides POLYGON
    float azimutEdificio;
    const char* referencia;  // BUILD-PARAMETERS keys
};

class MarcoDelEspacio : public PruebaMurosCon<CasoMarco> {
  protected:
    void SetUp() override {
        PruebaMurosCon<CasoMarco>::SetUp();
        const CasoMarco& c = GetParam();
        LeerEspacio(*espacio_,
                    Bloque("S1", std::string("POLYGON = \"Sala\"\nHEIGHT = 2.5\n") + c.espacio));
        const auto proyecto = LeerBDL::CrearDeTexto(
            std::string("$ p\n\"P1\" = FLOOR\nPOLYGON = \"Planta\"\n") + c.planta + "\n   ..\n");
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "FLOOR", "P1", encontrado);
        ASSERT_TRUE(encontrado);
        planta_->LeerDeBDL(*bloque);
        Edificio& edificio = ObtenerEdificio("Edificio");
        edificio.LeerDeBDL(*LeerBDL::CrearDeTexto(
            std::string("$ e\n\"Edificio\" = BUILD-PARAMETERS\n") + c.referencia + "\n ..\n"));
        edificio.PonerReal("Building", c.azimutEdificio);
        planta_->CalcularGeometria3D();
        espacio_->CalcularGeometria3D();
    }
};

TEST_P(MarcoDelEspacio, CarriesTheSpaceOutlineWhereTheSpaceStands) {
    const std::optional<MarcoEspacio> marco = MarcoEspacio::De(*espacio_);
    ASSERT_TRUE(marco.has_value());
    const Coordenadas& contorno = *espacio_->ObtenerCoordenadas();
    const std::vector<std::pair<float, float>> sala{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    ASSERT_EQ(contorno.NumeroPuntos(), 4);
    for (int i = 0; i < 4; ++i) {
        const Vec3d enEdificio = contorno.Punto(i);
        const Vec3d enEspacio = marco->AlEspacio(enEdificio);
        EXPECT_NEAR(enEspacio.x, sala[static_cast<std::size_t>(i)].first, 1e-4) << i;
        EXPECT_NEAR(enEspacio.y, sala[static_cast<std::size_t>(i)].second, 1e-4) << i;
        const Vec3d vuelta = marco->AlEdificio(enEspacio);
        EXPECT_NEAR(vuelta.x, enEdificio.x, 1e-6) << i;
        EXPECT_NEAR(vuelta.y, enEdificio.y, 1e-6) << i;
        EXPECT_NEAR(vuelta.z, enEdificio.z, 1e-6) << i;
    }
}

// The slab generation's way: the space's outline at its ceiling, in building coordinates, taken
// into the frame and handed to an enclosure of the space; the enclosure lies on that outline.
TEST_P(MarcoDelEspacio, AnEnclosureOfBuildingPointsLiesOnThem) {
    const std::optional<MarcoEspacio> marco = MarcoEspacio::De(*espacio_);
    ASSERT_TRUE(marco.has_value());
    const Coordenadas& contorno = *espacio_->ObtenerCoordenadas();
    const double techo = contorno.Punto(0).z + 2.5;
    Coordenadas puntos;
    puntos.CopiarDe(contorno.NumeroPuntos());
    for (int i = 0; i < contorno.NumeroPuntos(); ++i) {
        const Vec3d p = contorno.Punto(i);
        const Vec3d q = marco->AlEspacio({p.x, p.y, techo});
        puntos.PonerPunto(i, q.x, q.y, q.z);
    }
    auto& losa = Nuevo<ParedInterior>(5);
    losa.PonerEspacioDeOrigen(planta_, "S1");
    losa.PonerVertices(puntos);
    losa.CalcularGeometria3D();
    const Coordenadas& suyos = *losa.ObtenerCoordenadas();
    ASSERT_EQ(suyos.NumeroPuntos(), contorno.NumeroPuntos());
    for (int i = 0; i < suyos.NumeroPuntos(); ++i) {
        EXPECT_NEAR(suyos.Punto(i).x, contorno.Punto(i).x, 1e-3) << i;
        EXPECT_NEAR(suyos.Punto(i).y, contorno.Punto(i).y, 1e-3) << i;
        EXPECT_NEAR(suyos.Punto(i).z, techo, 1e-3) << i;
    }
}

const CasoMarco kMarcos[] = {
    {"EnElOrigen", "", "", 0, ""},
    {"EspacioDesplazado", "X = 2\nY = 6\nZ = 0.5", "", 0, ""},
    {"EspacioDesplazadoYGirado", "X = 2\nY = 6\nAZIMUTH = 30", "", 0, ""},
    {"SobreElVerticeDeUnaPlantaDesplazada", "LOCATION = FLOOR-V1", "X = 1.5\nY = -2", 0, ""},
    {"SobreElLadoDosDeUnaPlantaGirada", "LOCATION = FLOOR-V2", "X = 1.5\nAZIMUTH = 40\nZ = 3", 0,
     ""},
    {"PlantaDesplazadaSinLado", "X = 2\nY = 6", "X = 1.5\nY = -2", 0, ""},
    {"EdificioGiradoConReferencia", "LOCATION = FLOOR-V1\nX = 1\nY = 2", "X = 3\nAZIMUTH = 15", 23,
     "X-REF = 100\nY-REF = 50"},
    {"LejosDelOrigen", "LOCATION = FLOOR-V1", "X = 440001.5\nY = 4473998", 23, ""},
};

INSTANTIATE_TEST_SUITE_P(Tabla, MarcoDelEspacio, ::testing::ValuesIn(kMarcos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
