// A space finds its enclosures by place and by name at once; these tests hold that the look-ups
// follow every way a wall gets or changes its place or name, with few walls (walked) and with many
// (filed).

#include <string>
#include <vector>

#include "common/indice_hijos.h"
#include "envelope/tests/muros_prueba.h"

namespace {

class CerramientosEnLado : public PruebaMurosCon<std::size_t> {
  protected:
    void SetUp() override {
        PruebaMurosCon<std::size_t>::SetUp();
        for (std::size_t i = 0; i < GetParam(); ++i) {
            Nuevo(3, "Relleno" + std::to_string(i)).PonerTexto("Origen", "TECHO");
        }
        // The first look-up starts filing a space that has many walls.
        EXPECT_TRUE(espacio_->CerramientosEn("ESPCO-V2").empty());
        EXPECT_EQ(espacio_->BuscarPorNombre("M1"), nullptr);
    }
};

TEST_P(CerramientosEnLado, SigueAlMuroQueCambiaDeLadoOSeQuita) {
    Muro& muro = Nuevo(3, "M1");
    EXPECT_EQ(espacio_->CerramientosEn("Ninguno"), (std::vector<ObjetoBase*>{&muro}));
    muro.PonerTexto("Origen", "ESPCO-V2");
    Muro& otro = Nuevo(5, "M2");
    otro.PonerTexto("Origen", "ESPCO-V2");
    EXPECT_EQ(espacio_->CerramientosEn("ESPCO-V2"), (std::vector<ObjetoBase*>{&muro, &otro}));

    muro.PonerTexto("Origen", "ESPCO-V3");
    EXPECT_EQ(espacio_->CerramientosEn("ESPCO-V2"), (std::vector<ObjetoBase*>{&otro}));
    EXPECT_EQ(espacio_->CerramientosEn("ESPCO-V3"), (std::vector<ObjetoBase*>{&muro}));

    espacio_->QuitarHijo(&otro);
    EXPECT_TRUE(espacio_->CerramientosEn("ESPCO-V2").empty());
}

TEST_P(CerramientosEnLado, SigueAlMuroLeidoDeSuBloqueOCopiado) {
    Muro& leido = Leido(5, "INTERIOR-WALL", "LOCATION = SPACE-V2\nHEIGHT = 2.5\nWIDTH = 3", "L");
    EXPECT_EQ(espacio_->CerramientosEn("ESPCO-V2"), (std::vector<ObjetoBase*>{&leido}));
    Muro& copia = Nuevo(5, "C");
    copia.CopiarDe(leido);
    EXPECT_EQ(espacio_->CerramientosEn("ESPCO-V2"), (std::vector<ObjetoBase*>{&leido, &copia}));
    EXPECT_TRUE(espacio_->CerramientosEn("Ninguno").empty());
}

TEST_P(CerramientosEnLado, UnMuroRenombradoSeEncuentraPorSuNuevoNombre) {
    Muro& muro = Nuevo(3, "M1");
    muro.PonerTexto("Nombre", "Fachada norte");
    EXPECT_EQ(espacio_->BuscarPorNombre("Fachada norte"), &muro);
    EXPECT_EQ(espacio_->BuscarPorNombre("M1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Muros, CerramientosEnLado,
                         ::testing::Values(0, IndiceHijos::kHijosSinIndice + 8));

}  // namespace
