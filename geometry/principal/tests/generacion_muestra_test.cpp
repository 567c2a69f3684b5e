// The roof creation and the generation commands on the shipped sample project, each run twice
// and each followed by the check of what a command leaves behind.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "envelope/muro.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "library/libreria_reglas_dxf.h"
#include "library/tipos_objeto.h"
#include "model/hijos.h"

namespace {

class GeneracionEnLaMuestra : public PruebaComandos {
  protected:
    void SetUp() override {
        PruebaComandos::SetUp();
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

// The host's roofs are taken again, alone on their places; the whole-floor repeated space, which
// the slab generation leaves out too, gets none over them.
TEST_F(GeneracionEnLaMuestra, CrearCubiertaOnTheUpperFloor) {
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("Planta-Primera");
    DosVeces([&] { CrearCubierta(*estado_, Registro(*planta)); });
    const std::map<std::string, std::vector<std::string>> esperadas{
        {"Dormitorios", {"Cubierta-Dormitorios"}},
        {"Vivienda-Repetida", {}},
        {"Bano", {"Cubierta-Bano"}}};
    std::map<std::string, std::vector<std::string>> cubiertas;
    for (const ObjetoBase* espacio : Hijos(*planta)) {
        std::vector<std::string>& suyas = cubiertas[espacio->ObtenerNombre()];
        for (const ObjetoBase* muro : Hijos(*espacio)) {
            if (muro->ObtenerTipo() == 8) {
                suyas.push_back(muro->ObtenerNombre());
                EXPECT_EQ(TextoPropiedad(*muro, "Grupo"), "Cubiertas");
            }
        }
    }
    EXPECT_EQ(cubiertas, esperadas);
}

// Under the upper floor every top holds the host's slab: the roof command puts nothing there.
TEST_F(GeneracionEnLaMuestra, CrearCubiertaUnderTheUpperFloorAddsNothing) {
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("Planta-Baja");
    const std::string antes = prueba_importacion::Estructura(*planta);
    DosVeces([&] { CrearCubierta(*estado_, Registro(*planta)); });
    EXPECT_EQ(prueba_importacion::Estructura(*planta), antes);
}

TEST_F(GeneracionEnLaMuestra, WallGenerationOnTheCurrentFloor) {
    ASSERT_EQ(estado_->plantaActual, "Planta-Baja");
    DosVeces([&] { btnCrearMurosClick(*estado_); });
}

TEST_F(GeneracionEnLaMuestra, WallGenerationWithPartyWallRules) {
    bdReglaDXF& reglas = *bdReglaDXF::Instancia(3);
    reglas.CrearHijoConNombre("Regla-Medianera", kTipoReglaDXF, false);
    ObjetoBase& regla = *reglas.BuscarPorNombre("Regla-Medianera");
    regla.PonerTexto("Grupo", "Medianeras");
    regla.PonerTexto("TipoLinea", "MEDIANERA");
    regla.PonerTexto("Construccion", "Medianera-LP");
    auto& contorno =
        dynamic_cast<Poligono&>(*bdPoligonos::Instancia().BuscarPoligono("Poligono-6x6"));
    for (const char* tipo : {"", "", "", "medianera"}) {
        contorno.PonerValorTexto("Tipo Linea DXF", tipo);
    }
    DosVeces([&] { btnCrearMurosClick(*estado_); });
    // Both floors: the spaces on that outline have their fourth side as a party wall.
    int medianeras = 0;
    for (const auto& ruta : std::vector<std::vector<std::string>>{
             {"Planta-Baja", "Estar-Cocina"}, {"Planta-Primera", "Dormitorios"}}) {
        const ObjetoBase& espacio = *Buscar(ruta);
        for (int i = 0; i < espacio.NumeroHijos(); ++i) {
            const ObjetoBase& muro = *espacio.ObtenerHijo(i);
            if (TextoPropiedad(muro, "Origen") == "ESPCO-V4") {
                ++medianeras;
                EXPECT_EQ(TextoPropiedad(muro, "Grupo"), "Medianeras") << muro.ObtenerNombre();
                EXPECT_EQ(TextoPropiedad(muro, "Construcción"), "Medianera-LP");
            }
        }
    }
    EXPECT_GE(medianeras, 2);
}

TEST_F(GeneracionEnLaMuestra, SlabGeneration) {
    DosVeces([&] { btnForjadosClick(*estado_); });
}

}  // namespace
