// The standard catalogue that both programs read, as the desktop program's libraries load it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_lista_errores.h"
#include "library/acristalamiento.h"
#include "library/grupos_construccion.h"
#include "library/layers.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/libreria_puentes.h"
#include "library/libreria_reglas_dxf.h"
#include "library/tests/prueba_catalogo.h"

namespace {

// Loads the catalogue file into the five desktop libraries and checks what they then hold: counts,
// defaults per group, names, layer data and transmittances. SetUp reads the file before each test,
// materials ahead of constructions because the layers refer to materials by name, and leaves plain
// pointers that the tests query and never delete. The transmittance table runs on the same fixture
// and compares the computed values with sums worked by hand. The glazing test opens the file again
// and reads a single block from it.
class Catalogo : public PruebaListaErroresSobre<PruebaCatalogo> {
  protected:
    void SetUp() override {
        PruebaListaErroresSobre::SetUp();
        LeerBDL lector(std::string(AT_DATA_DIR) + "/BDCatalogo.bdc");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // the null library pointers when the file can't be opened.
        ASSERT_NE(lector.Contenido(), nullptr);
        materiales_ = bdMateriales::InstanciaConNombre("Estandar", 0);
        materiales_->LeerDeBDL(lector);
        // Counted from the text of the file, apart from the load, so that it can be compared with
        // the number of materials held once the constructions have been read too.
        cabecerasDeMateriales_ = lector.ContarClave("MATERIAL ");
        cerramientos_ = bdCerramientos::InstanciaConNombre("Estandar", nullptr, 0);
        cerramientos_->LeerDeBDL(lector);
        marcos_ = bdMarcos::InstanciaConNombre("Estandar", 0);
        marcos_->LeerDeBDL(lector);
        puentes_ = bdPuentesTermicos::InstanciaConNombre("Estandar", 0);
        puentes_->LeerDeBDL(lector);
        reglas_ = bdReglaDXF::Instancia(0);
        reglas_->LeerDeBDL(lector);
    }

    // The name must be in the catalogue, because the result of the search is dereferenced
    // unchecked; tests that get a name from elsewhere look it up first. An element of another
    // class makes the reference cast throw std::bad_cast, which fails the test.
    const Layers& Construccion(std::string_view nombre) const {
        return dynamic_cast<const Layers&>(*cerramientos_->BuscarPorNombre(nombre));
    }

    bdMateriales* materiales_ = nullptr;
    bdCerramientos* cerramientos_ = nullptr;
    bdMarcos* marcos_ = nullptr;
    bdPuentesTermicos* puentes_ = nullptr;
    bdReglaDXF* reglas_ = nullptr;
    int cabecerasDeMateriales_ = 0;
};

TEST_F(Catalogo, SeCargaEnteroYSinErrores) {
    EXPECT_TRUE(MensajesDeLaLista().empty());
    // Every layer names a material of the catalogue: loading the constructions created none.
    EXPECT_EQ(materiales_->NumeroHijos(), cabecerasDeMateriales_);
    EXPECT_GE(cerramientos_->NumeroHijos(), 10);
    EXPECT_EQ(marcos_->NumeroHijos(), 3);
    EXPECT_EQ(puentes_->NumeroHijos(), 2);
    EXPECT_EQ(reglas_->NumeroHijos(), 1);
}

TEST_F(Catalogo, CadaGrupoTieneUnaConstruccionPorDefecto) {
    std::map<std::string, int> porDefecto;
    for (int i = 0; i < cerramientos_->NumeroHijos(); ++i) {
        const ObjetoBase& c = *cerramientos_->ObtenerHijo(i);
        // Set anew for each construction, so one that doesn't answer "Defecto" counts as not being
        // the default instead of inheriting the previous answer.
        bool defecto = false;
        c.ObtenerLogico("Defecto", defecto);
        porDefecto[c.ObtenerGrupo()] += defecto ? 1 : 0;
    }
    for (const std::string_view grupo :
         {grupos::kFachadas, grupos::kCubiertas, grupos::kSuelos, grupos::kParticionHorizontal,
          grupos::kParticionVertical, grupos::kTerreno, grupos::kMedianeras}) {
        // Exactly one is required: two defaults in a group give 2, and a group without
        // constructions gives 0, because operator[] creates the missing entry with zero.
        EXPECT_EQ(porDefecto[std::string(grupo)], 1) << grupo;
    }
}

TEST_F(Catalogo, LosMaterialesQueElProgramaNecesita) {
    ASSERT_NE(materiales_->BuscarPorNombre(Layers::kMaterialAislante), nullptr);
    EXPECT_EQ(Texto(*materiales_->BuscarPorNombre("Camara de aire sin ventilar 5 cm"), "Tipologia"),
              "RESISTENCIA");
    for (int i = 0; i < materiales_->NumeroHijos(); ++i) {
        const ObjetoBase& m = *materiales_->ObtenerHijo(i);
        EXPECT_EQ(m.ObtenerNombreCompleto(), "Estandar") << m.ObtenerNombre();
        EXPECT_TRUE(m.EsDeLibreria()) << m.ObtenerNombre();
        EXPECT_NE(m.ObtenerGrupo(), "Otro") << m.ObtenerNombre();
    }
}

// The air gap: the desktop's vapour key beside the engine's, and its nominal thickness in the
// compositions instead of the list's repeat mark.
TEST_F(Catalogo, LaCamaraDeAireTraeSuVaporYSuEspesor) {
    const ObjetoBase& camara = *materiales_->BuscarPorNombre("Camara de aire sin ventilar 5 cm");
    EXPECT_FLOAT_EQ(Real(camara, "Vapor R"), 0.05F);
    for (const char* nombre : {"Capas-Fachada-Aislada", "Capas-Fachada-PUR"}) {
        ListaTextos espesores;
        Construccion(nombre).ObtenerLista("Espesores", espesores);
        // Must be fatal, since the next line reads index 3. That fourth layer is the air gap, the
        // one that enters the hand sum of "Capas-Fachada-Aislada" as a bare 0.18.
        ASSERT_EQ(espesores.size(), 6U) << nombre;
        EXPECT_FLOAT_EQ(std::stof(espesores[3]), 0.05F) << nombre;
    }
}

// A glazing by code takes its values from the desktop's glazing catalogue.
TEST_F(Catalogo, ElVidrioPorCodigoTieneSusValores) {
    LeerBDL lector(std::string(AT_DATA_DIR) + "/BDCatalogo.bdc");
    bool encontrado = false;
    const auto bloque =
        LeerBDL::CrearDeObjeto(lector, "GLASS-TYPE", "\"Doble-Biblioteca-2001\"", encontrado);
    ASSERT_TRUE(encontrado);
    Acristalamiento vidrio("Doble-Biblioteca-2001");
    vidrio.LeerCatalogo(*bloque);
    EXPECT_FLOAT_EQ(Real(vidrio, "Factor solar"), 0.89F * 0.85F);
    // Worked through: 0.350877 - 0.04 - 0.129870 = 0.181007, whose inverse is about 5.525.
    EXPECT_FLOAT_EQ(Real(vidrio, "Conductancia"),
                    1.0F / (1.0F / 2.85F - 1.0F / 25.0F - 1.0F / 7.7F));
}

TEST_F(Catalogo, NombresCompletos) {
    EXPECT_EQ(Construccion("Capas-Fachada-Aislada").ObtenerNombreCompleto(),
              "Fachada de ladrillo con lana mineral y camara");
    EXPECT_EQ(Construccion("Capas-Fachada-Sin-Aislar").ObtenerNombreCompleto(),
              "Capas-Fachada-Sin-Aislar");
    // The casts give the three pointers one common type, without which the braced list could not
    // be deduced for the loop.
    for (const bdLibreria* libreria :
         {static_cast<bdLibreria*>(marcos_), static_cast<bdLibreria*>(puentes_),
          static_cast<bdLibreria*>(reglas_)}) {
        for (int i = 0; i < libreria->NumeroHijos(); ++i) {
            const ObjetoBase& item = *libreria->ObtenerHijo(i);
            EXPECT_EQ(item.ObtenerNombreCompleto(), item.ObtenerNombre());
        }
    }
}

// U worked by hand from the catalogue's layers (conductivities in W/mK).
struct CasoU {
    const char* nombre;
    const char* construccion;
    // Expected transmittance, written as the inverse of the total resistance: a total of 2.673523
    // gives about 0.374.
    double u;
};

class TransmitanciaDelCatalogo : public Catalogo, public ::testing::WithParamInterface<CasoU> {};

TEST_P(TransmitanciaDelCatalogo, ComoSeCalculaAMano) {
    // The tolerance is absolute, so it absorbs the rounding of the hand sums: for
    // "Capas-Medianera" the expected value is about 0.5134 and anything from 0.5129 to 0.5139
    // passes.
    EXPECT_NEAR(Construccion(GetParam().construccion).CalcularTransmitancia(), GetParam().u, 5e-4);
}

// Each layer adds thickness divided by conductivity, except the air gap, which adds its resistance
// directly. The last term, 0.17 or 0.26, belongs to no layer and is added once. A change to a
// layer in the catalogue therefore means redoing the sum here.
INSTANTIATE_TEST_SUITE_P(
    Tabla, TransmitanciaDelCatalogo,
    ::testing::Values(
        // 0.015/0.55 + 0.115/0.667 + 0.06/0.031 + 0.18 + 0.07/0.432 + 0.015/0.57 + 0.17
        CasoU{"FachadaAislada", "Capas-Fachada-Aislada", 1.0 / 2.673523},
        // 0.015/0.57 + 0.115/0.667 + 0.04/0.031 + 0.115/0.667 + 0.015/0.57 + 0.26
        CasoU{"Medianera", "Capas-Medianera", 1.0 / 1.947782},
        // 0.015/0.57 + 0.07/0.432 + 0.015/0.57 + 0.26
        CasoU{"Tabique", "Capas-Tabique-LH", 1.0 / 0.474669},
        // 0.015/0.55 + 0.115/0.667 + 0.05/0.04 + 0.07/0.432 + 0.015/0.57 + 0.17
        CasoU{"FachadaConAislanteGenerico", "Capas-Fachada-AT", 1.0 / 1.808039}),
    kPorNombre);

TEST_F(Catalogo, LaReglaDeMedianerasDaUnaConstruccionDelCatalogo) {
    const std::string construccion = reglas_->ConstruccionDeGrupo(grupos::kMedianeras);
    // The rule yields only a name, so it is looked up before Construccion dereferences the result;
    // the message shows which name was missing.
    ASSERT_NE(cerramientos_->BuscarPorNombre(construccion), nullptr) << construccion;
    EXPECT_EQ(Construccion(construccion).ObtenerGrupo(), grupos::kMedianeras);
}

TEST_F(Catalogo, LosSuelosLlevanSusDatos) {
    const Layers& solera = Construccion("Capas-Solera-Aislada");
    EXPECT_EQ(Entero(solera, "Tipo suelo"), 3);
    EXPECT_EQ(Entero(solera, "Aislante perimetral"), 1);
    // Exact comparison is fine here because 1.0 has an exact float representation.
    EXPECT_EQ(Real(solera, "Profundidad"), 1.0F);
}

}  // namespace
