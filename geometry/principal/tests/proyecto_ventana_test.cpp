// The geometry window's project close and new building.

#include "geometry/principal/proyecto_ventana.h"

#include <gtest/gtest.h>

#include "common/bd_poligonos.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_horarios_anuales.h"
#include "model/defectos.h"

namespace {

using CierreProyecto = PruebaComandos;

// No building is ever made here; the floor list and current floor are set by hand, so the close
// has something to reset. Afterwards the list has no selection (-1) and the current floor reads
// "Ninguna".
TEST_F(CierreProyecto, AnEmptyWindowClosesOnEmptyLibraries) {
    estado_->listaPlantas.Anadir("P1");
    estado_->listaPlantas.Seleccionar(0);
    estado_->plantaActual = "P1";
    btnCerrarClick(*estado_);
    EXPECT_EQ(estado_->plantaActual, "Ninguna");
    EXPECT_TRUE(estado_->listaPlantas.elementos.empty());
    EXPECT_EQ(estado_->listaPlantas.indice, -1);
    EXPECT_EQ(estado_->edificio, nullptr);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(CierreProyecto, ClosingAnImportedProjectEmptiesModelAndProjectLibraries) {
    ImportarMuestra();
    // Without these two checks the zero counts after the close would prove nothing if the import
    // had brought nothing in.
    ASSERT_GT(ElEdificio().NumeroHijos(), 0);
    ASSERT_GT(bdPoligonos::Instancia().NumeroHijos(), 0);
    // Marks the defaults with a value of the test's own; finding it again after the close would
    // mean that the old object had survived.
    ObtenerDefectos().PonerTexto("PEConstruccionV", "Otra");
    btnCerrarClick(*estado_);
    EXPECT_EQ(estado_->edificio, nullptr);
    EXPECT_EQ(estado_->defectos, nullptr);
    EXPECT_TRUE(escena_.Dibujos().empty());    // every drawing left with its element
    // Read after the check that the state's pointer is null, because asking for the building
    // creates a new one.
    EXPECT_EQ(ElEdificio().NumeroHijos(), 0);  // a new, empty building
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 0);
    EXPECT_EQ(bdHorariosAnuales::Instancia(0)->NumeroHijos(), 0);
    EXPECT_EQ(bdCondicionOperacion::Instancia(0)->NumeroHijos(), 0);
    std::string construccion;
    ObtenerDefectos().ObtenerTexto("PEConstruccionV", construccion);
    EXPECT_NE(construccion, "Otra");
}

TEST_F(CierreProyecto, ANewBuildingFillsTheTreeAndTakesTheHousingTypesCondition) {
    // The housing type must be in the general data before the new building is made, since its
    // space condition is taken from there: "Unifamiliar" gives "Residencial".
    PonerTipoVivienda("Unifamiliar");
    btnNuevoClick(*estado_);
    // The state points to the shared building and polygon library themselves, not to copies.
    EXPECT_EQ(estado_->edificio, &ElEdificio());
    EXPECT_EQ(estado_->poligonos, &bdPoligonos::Instancia());
    ASSERT_NE(estado_->arbol.raiz, nullptr);
    std::string condicion;
    ElEdificio().ObtenerTexto("SpaceCondition", condicion);
    EXPECT_EQ(condicion, "Residencial");
}

}  // namespace
