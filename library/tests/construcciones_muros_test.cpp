// The walls find their constructions in the project library once the start-up has installed it.

#include <gtest/gtest.h>

#include "envelope/construcciones_proyecto.h"
#include "library/construcciones_muros.h"
#include "library/tests/prueba_construcciones.h"

namespace {

class ConstruccionesMuros : public PruebaConstrucciones {};

TEST_F(ConstruccionesMuros, PorNombreCompletoYCortoEnLaLibreriaDelProyecto) {
    EXPECT_EQ(BuscarConstruccionDeMuro("M1"), nullptr);
    InstalarConstruccionesMuros();
    Layers& c = Construccion(3, "M1", "Fachadas", {});
    c.PonerTexto("Nombre completo", "Muro de ladrillo");
    Construccion(0, "E1", "Fachadas", {});
    EXPECT_EQ(BuscarConstruccionDeMuro("Muro de ladrillo"), &c);
    EXPECT_EQ(BuscarConstruccionDeMuro("M1"), &c);
    EXPECT_EQ(BuscarConstruccionPorNombre("Muro de ladrillo"), nullptr);
    EXPECT_EQ(NombreCompletoDe(c), "Muro de ladrillo");
    EXPECT_EQ(BuscarConstruccionDeMuro("E1"), nullptr);  // standard, not the project's
}

}  // namespace
