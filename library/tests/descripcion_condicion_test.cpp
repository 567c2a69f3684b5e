// Condition descriptions: the four fractions, the sensible one kept as convective plus radiant,
// the DESCRIPTION-CONDICTION block read and written.

#include "library/descripcion_condicion.h"

#include <gtest/gtest.h>

#include <string>

#include "library/libreria_descripciones.h"
#include "library/tests/prueba_catalogo.h"

namespace {

using DescripcionTest = PruebaCatalogo;

// Exercises a condition description through its text properties, its block in the file and the
// library that holds it. Setting the convective or radiant fraction recomputes the sensible one as
// their sum, while a sensible fraction set directly or read from a block stands until the next
// such change. The block tests write an object, read the text back and compare property by
// property. The last test loads several blocks into the library and looks at which ones it kept.
constexpr const char* kFracciones[] = {"Fracción latente", "Fracción sensible",
                                       "Fracción convectivo", "Fracción radiante"};

TEST_F(DescripcionTest, UnaNuevaEsDeOcupacionSinFracciones) {
    const DescripcionCondicion d("Personas");
    EXPECT_EQ(Texto(d, "Tipo"), "Ocupaci\xF3n");
    for (const char* f : kFracciones) {
        EXPECT_EQ(Texto(d, f), "0.00") << f;
    }
    // Preset to the opposite of the expected answer, so a getter that left the variable alone
    // would fail the test.
    bool modificado = true;
    d.ObtenerLogico("Modificado", modificado);
    EXPECT_FALSE(modificado);
    EXPECT_EQ(d.ObtenerTipo(), 38);
    // This is the preset of the Color helper: the object gives no colour for "Tipo" and leaves the
    // variable as it was.
    EXPECT_EQ(Color(d, "Tipo"), 0x123456U);
}

// Traced: 30 + 20 gives 50; 40 set directly replaces it; radiant 25 then recomputes 30 + 25 = 55,
// dropping the 40. Latent 60 and sensible 55 add up to 115 and still no message appears, so the
// total is not limited to 100.
TEST_F(DescripcionTest, LaSensibleEsConvectivaMasRadiante) {
    DescripcionCondicion d("Personas");
    d.PonerTexto("Fracción convectivo", "30");
    d.PonerTexto("Fracción radiante", "20");
    EXPECT_EQ(Texto(d, "Fracción sensible"), "50.00");
    d.PonerTexto("Fracción sensible", "40");
    d.PonerTexto("Fracción latente", "60");
    EXPECT_EQ(Real(d, "Fracción sensible"), 40.0F);
    d.PonerTexto("Fracción radiante", "25");
    EXPECT_EQ(Real(d, "Fracción sensible"), 55.0F);
    EXPECT_TRUE(Textos().empty());
}

class FraccionRechazada : public PruebaCatalogoCon<const char*> {};

TEST_P(FraccionRechazada, QuedaEnCeroConSuMensaje) {
    DescripcionCondicion d("Personas");
    // An accepted value goes first, so the final zero proves that the rejection clears the
    // fraction, neither keeping the 10 nor merely showing the initial state.
    d.PonerTexto("Fracción latente", "10");
    d.PonerTexto("Fracción latente", GetParam());
    EXPECT_EQ(Real(d, "Fracción latente"), 0.0F);
    ASSERT_EQ(Textos().size(), 1U);
    // Searching backwards from position 0 can match only at the start, so this asks that the
    // message begin with the property's name.
    EXPECT_EQ(Textos()[0].rfind("Fracción latente", 0), 0U) << Textos()[0];
}

// Two numbers out of range and a text that is no number. The cases are named by index because
// GoogleTest names can't hold the minus sign of "-1".
INSTANTIATE_TEST_SUITE_P(Tabla, FraccionRechazada, ::testing::Values("150", "mucho", "-1"),
                         [](const auto& info) { return "Caso" + std::to_string(info.index); });

// The block's 90 wins over 30 + 20 = 50, even though the two parts are read after it. The latent
// fraction, absent from the block, stays at zero.
TEST_F(DescripcionTest, LaSensibleLeidaSeRespeta) {
    DescripcionCondicion d("Equipos");
    d.LeerDeBDL(
        *Bloque("\"Equipos\" = DESCRIPTION-CONDICTION\n   TYPE = Equipos\n"
                "   FRACTION-SENSIBLE = 90\n   FRACTION-CONVECTIVE = 30\n"
                "   FRACTION-RADIANT = 20\n   ..\n",
                "DESCRIPTION-CONDICTION", "Equipos"));
    EXPECT_EQ(Texto(d, "Tipo"), "Equipos");
    EXPECT_EQ(Real(d, "Fracción sensible"), 90.0F);
    EXPECT_EQ(Real(d, "Fracción latente"), 0.0F);
}

// Leaves the sensible fraction to be derived, 35 + 25 = 60, and marks the object as modified so
// that the round trip can show that neither reading nor copying carries the mark over.
std::unique_ptr<DescripcionCondicion> Personas() {
    auto d = std::make_unique<DescripcionCondicion>("Personas");
    d->PonerTexto("Fracción latente", "40");
    d->PonerTexto("Fracción convectivo", "35");
    d->PonerTexto("Fracción radiante", "25");
    d->PonerLogico("Modificado", true);
    return d;
}

TEST_F(DescripcionTest, Bloque) {
    auto d = Personas();
    EXPECT_EQ(Escrito([&](std::ostream& s) { d->EscribirBDL(s); }),
              "\"Personas\" = DESCRIPTION-CONDICTION\n"
              "    TYPE                = \"Ocupaci\xF3n\"\n"
              "    FRACTION-LATENT     =             40\n"
              "    FRACTION-SENSIBLE   =             60\n"
              "    FRACTION-CONVECTIVE =             35\n"
              "    FRACTION-RADIANT    =             25\n"
              "..\n");
}

TEST_F(DescripcionTest, LoEscritoSeLeeIgualYCopiar) {
    auto d = Personas();
    DescripcionCondicion leida("Personas");
    leida.LeerDeBDL(*Bloque(Escrito([&](std::ostream& s) { d->EscribirBDL(s); }),
                            "DESCRIPTION-CONDICTION", "Personas"));
    DescripcionCondicion copia("Copia");
    copia.CopiarDe(*d);
    for (const DescripcionCondicion* otra : {&leida, &copia}) {
        EXPECT_EQ(Texto(*otra, "Tipo"), Texto(*d, "Tipo"));
        for (const char* f : kFracciones) {
            EXPECT_EQ(Real(*otra, f), Real(*d, f)) << f;
        }
        bool modificado = true;
        otra->ObtenerLogico("Modificado", modificado);
        EXPECT_FALSE(modificado);
    }
    // Copying takes the values and leaves the target its own name.
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
}

}  // namespace

// The library creates its descriptions through the factory, by their kind.
TEST_F(DescripcionTest, LaLibreriaLasCreaPorSuTipoYUnSegundoBloqueNoCuenta) {
    const auto lector = LeerBDL::CrearDeTexto(
        "$ prueba\n"
        "\"Personas\" = DESCRIPTION-CONDICTION\n   TYPE = \"Ocupaci\xF3n\"\n"
        "   FRACTION-LATENT = 40\n   ..\n"
        "\"Equipos\" = DESCRIPTION-CONDICTION\n   TYPE = \"Equipos\"\n   ..\n"
        "\"Personas\" = DESCRIPTION-CONDICTION\n   TYPE = \"Equipos\"\n   ..\n");
    bdDescripcionCondicion& libreria = bdDescripcionCondicion::Instancia();
    libreria.LeerDeBDL(*lector);
    ListaTextos nombres;
    libreria.ListarNombres(nombres);
    // "Equipos" is listed first although "Personas" opens the text, and the repeated "Personas"
    // adds no second entry. Its first block's type and fraction, checked below, survive the later
    // one.
    EXPECT_EQ(nombres, (ListaTextos{"Equipos", "Personas"}));
    const auto* personas =
        dynamic_cast<const DescripcionCondicion*>(libreria.BuscarPorNombre("Personas"));
    ASSERT_NE(personas, nullptr);
    EXPECT_EQ(personas->ObtenerTipo(), 38);
    EXPECT_EQ(Texto(*personas, "Tipo"), "Ocupaci\xF3n");
    EXPECT_EQ(Real(*personas, "Fracción latente"), 40.0F);
}
