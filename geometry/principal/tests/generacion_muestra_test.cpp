// The roof creation and the generation commands on the shipped sample project, each run twice
// and each followed by the check of what a command leaves behind.

#include <gtest/gtest.h>

#include <string>

#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_importacion.h"

namespace {

class GeneracionEnLaMuestra : public PruebaImportacion {
  protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        ImportarMuestra();
    }

    // Runs the command twice, checking after each run.
    template <typename Comando>
    void DosVeces(Comando comando) {
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            const invariantes::Captura antes(*estado_, escena_);
            comando();
            EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
        }
    }
};

TEST_F(GeneracionEnLaMuestra, CrearCubiertaOnTheUpperFloor) {
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("Planta-Primera");
    DosVeces([&] { CrearCubierta(*estado_, planta); });
    for (int i = 0; i < planta->NumeroHijos(); ++i) {
        const ObjetoBase& espacio = *planta->ObtenerHijo(i);
        int cubiertas = 0;
        for (int j = 0; j < espacio.NumeroHijos(); ++j) {
            cubiertas += espacio.ObtenerHijo(j)->ObtenerTipo() == 8 ? 1 : 0;
        }
        EXPECT_EQ(cubiertas, 1) << espacio.ObtenerNombre();
    }
}

TEST_F(GeneracionEnLaMuestra, SlabGeneration) {
    DosVeces([&] { btnForjadosClick(*estado_); });
}

}  // namespace
