// What the generation commands leave behind on a project that asks more of them than the sample:
// a floor placed by an offset, outlines with slanting sides, a door on an interior wall that the
// pairing deletes and a skylight on an exterior top that the roof generation replaces. The
// checker of what a command leaves behind runs after each command.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using proyecto_generacion::Poligono;
using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;

// The floor outline has two slanting sides over the rooms A and B; the room C under them is a
// triangle. Both floors stand 5 m east and 2 m north of the building's origin, and their rooms
// on their first side, so that they go with them.
const std::string kProyecto =
    Poligono("PP", {{0, 0}, {12, 0}, {12, 6}, {4, 9}, {0, 6}}) + Rectangulo("PA", 0, 0, 6, 6) +
    Rectangulo("PB", 6, 0, 12, 6) + Poligono("PC", {{0, 6}, {12, 6}, {4, 9}}) +
    proyecto_generacion::Planta("P0", "PP", "\n X = 5\n Y = 2") +
    proyecto_generacion::Espacio("A", "PA", "\n LOCATION = FLOOR-V1") +
    proyecto_generacion::Espacio("B", "PB", "\n LOCATION = FLOOR-V1") +
    Bloque("B-Tabique", "INTERIOR-WALL", "LOCATION = SPACE-V4") +
    Bloque("B-Puerta", "WINDOW", "X = 1\n Y = 0\n WIDTH = 0.8\n HEIGHT = 2") +
    Bloque("B-Techo", "EXTERIOR-WALL", "LOCATION = TOP") +
    Bloque("B-Lucernario", "WINDOW", "X = 1\n Y = 1\n WIDTH = 1\n HEIGHT = 1") +
    proyecto_generacion::Espacio("C", "PC", "\n LOCATION = FLOOR-V1") +
    proyecto_generacion::Planta("P1", "PP", "\n X = 5\n Y = 2\n Z = 3\n PREVIOUS = \"P0\"") +
    proyecto_generacion::Espacio("D", "PB", "\n LOCATION = FLOOR-V1");

class ComandosExigentes : public PruebaGeneracionSobre<::testing::Test> {
  protected:
    int Id(std::initializer_list<std::string_view> ruta) {
        ObjetoBase* objeto = &ElEdificio();
        for (const std::string_view nombre : ruta) {
            objeto = objeto->BuscarPorNombre(nombre);
            if (objeto == nullptr) {
                ADD_FAILURE() << nombre;
                return -1;
            }
        }
        return objeto->ObtenerIdDibujo();
    }
};

TEST_F(ComandosExigentes, EachCommandLeavesAConsistentModelAndScene) {
    Importar(kProyecto);
    const int puerta = Id({"P0", "B", "B-Tabique", "B-Puerta"});
    const int lucernario = Id({"P0", "B", "B-Techo", "B-Lucernario"});
    ASSERT_TRUE(Dibujado(puerta));
    ASSERT_TRUE(Dibujado(lucernario));

    for (const char* planta : {"P0", "P1"}) {
        estado_->plantaActual = planta;
        const invariantes::Captura antes(*estado_, escena_);
        btnCrearMurosClick(*estado_);
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_)) << planta;
    }
    // A's partition took B's side, and the door went with B's wall.
    EXPECT_EQ(EspacioDe("P0", "B")->BuscarPorNombre("B-Tabique"), nullptr);
    EXPECT_FALSE(Dibujado(puerta));
    // The slanting sides of C lie on the floor outline, placed by the same offset: facades.
    const std::vector<std::string> c = De("P0", "C");
    for (const char* fachada : {"3 ESPCO-V2 Fachadas", "3 ESPCO-V3 Fachadas"}) {
        EXPECT_NE(std::find(c.begin(), c.end(), fachada), c.end())
            << fachada << ::testing::PrintToString(c);
    }
    const std::vector<std::string> b = De("P0", "B");
    for (const char* fachada : {"3 ESPCO-V1 Fachadas", "3 ESPCO-V2 Fachadas"}) {
        EXPECT_NE(std::find(b.begin(), b.end(), fachada), b.end())
            << fachada << ::testing::PrintToString(b);
    }
    const std::vector<std::string> a = De("P0", "A");
    EXPECT_NE(std::find(a.begin(), a.end(), "5 ESPCO-V2 Partición interior vertical ESTANDAR>B"),
              a.end())
        << ::testing::PrintToString(a);

    const invariantes::Captura antes(*estado_, escena_);
    btnForjadosClick(*estado_);
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    // The room above covers B: its exterior top went with the skylight.
    EXPECT_EQ(EspacioDe("P0", "B")->BuscarPorNombre("B-Techo"), nullptr);
    EXPECT_FALSE(Dibujado(lucernario));
}

}  // namespace
