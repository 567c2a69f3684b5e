// Glazing: properties, the GLASS-TYPE block in its three forms (the solar factor travelling as a
// shading coefficient), the film correction and the glazing catalogue files, the copy.

#include "library/acristalamiento.h"

#include <gtest/gtest.h>

#include <string>

#include "library/tests/prueba_catalogo.h"

namespace {

using AcristalamientoTest = PruebaCatalogo;

TEST_F(AcristalamientoTest, UnoNuevoTieneLosValoresPorDefecto) {
    const Acristalamiento a("Doble");
    EXPECT_EQ(a.ObtenerTipo(), 10);
    EXPECT_EQ(Texto(a, "Factor solar"), "-1.000");
    EXPECT_EQ(Texto(a, "Conductancia"), "5.60");
    EXPECT_EQ(Texto(a, "Glass tipo"), "-1.00");
    EXPECT_EQ(Texto(a, "Tipo"), "");
    EXPECT_EQ(Texto(a, "Grupo"), "");
    EXPECT_EQ(Texto(a, "Nombre completo"), "Doble");
    // Starts at the opposite of the expected answer, so a getter that left it alone would fail the
    // test. The same is done before the other checks of a flag's first reading.
    bool puede = false;
    a.ObtenerLogico("puedeCambiar", puede);
    EXPECT_TRUE(puede);
    for (const char* p : {"Nombre", "Factor solar", "Conductancia", "Tipo", "Glass tipo"}) {
        EXPECT_EQ(Color(a, p), kColorVerde) << p;
    }
    // "Ancho" is not a glazing property, and "Glass tipo" answers as text but not as an integer.
    // Both lines expect the value the helper gives when nothing was answered.
    EXPECT_EQ(Texto(a, "Ancho"), "<sin respuesta>");
    EXPECT_EQ(Entero(a, "Glass tipo"), -999);
}

class PropiedadDeAcristalamiento : public PruebaCatalogoCon<CasoPropiedadTecleada> {};

TEST_P(PropiedadDeAcristalamiento, GuardaValorColorYMensaje) {
    Acristalamiento item("Doble");
    ComprobarPropiedadTecleada(*this, item, GetParam());
}

// Each row gives a case name, the property, the typed text, then the text, the colour and the
// number of messages expected. A refused number falls back to the default in red: 1.2 is over the
// solar factor's maximum and gives -1.000, while exactly 1 is accepted, so the maximum is
// inclusive. A text such as the group has no check and stays green.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PropiedadDeAcristalamiento,
    ::testing::Values(CasoPropiedadTecleada{"FactorSolarSobreElMaximo", "Factor solar", "1.2",
                                            "-1.000", kColorRojo, 1},
                      CasoPropiedadTecleada{"FactorSolarEnElMaximo", "Factor solar", "1", "1.000",
                                            kColorNegro, 0},
                      // Its default lies below its minimum: the parser says so too.
                      CasoPropiedadTecleada{"FactorSolarNoNumero", "Factor solar", "alto", "-1.000",
                                            kColorRojo, 2},
                      CasoPropiedadTecleada{"Conductancia", "Conductancia", "2.8", "2.80",
                                            kColorNegro, 0},
                      CasoPropiedadTecleada{"ConductanciaSobreElMaximo", "Conductancia", "7.2",
                                            "5.60", kColorRojo, 1},
                      CasoPropiedadTecleada{"Grupo", "Grupo", "Dobles", "Dobles", kColorVerde, 0}),
    kPorNombre);

TEST_F(AcristalamientoTest, UnNombreNoValidoQuedaEnRojoYMarcado) {
    Acristalamiento a("Doble");
    // The slash is a character that names may not hold: the old name must survive, and the refusal
    // must also count as an accumulated error. The valid name that follows turns the colour from
    // red to black.
    a.PonerTexto("Nombre", "Doble/2");
    EXPECT_EQ(a.ObtenerNombre(), "Doble");
    EXPECT_EQ(Color(a, "Nombre"), kColorRojo);
    EXPECT_TRUE(a.ErrorAcumulado());
    a.PonerTexto("Nombre", "Doble 2");
    EXPECT_EQ(a.ObtenerNombre(), "Doble 2");
    EXPECT_EQ(Color(a, "Nombre"), kColorNegro);
}

// UTIL = YES matters to the tests of writing: a glazing that is not used has no calculation form
// and no CHANGE line.
constexpr const char* kBloque =
    "\"Doble\" = GLASS-TYPE\n"
    "   GROUP = \"Dobles\"\n"
    "   SHADING-COEF = 0.8\n"
    "   GLASS-CONDUCTANCE = 2.8\n"
    "   NAME_VANTORA = \"DOBLE_V\"\n"
    "   UTIL = YES\n"
    "   CHANGE = NO\n"
    "   ..\n";

TEST_F(AcristalamientoTest, ElCoeficienteDeSombraEsElFactorSolarEntre085) {
    Acristalamiento a("Doble");
    a.LeerDeBDL(*Bloque(kBloque, "GLASS-TYPE", "Doble"));
    // 0.8 x 0.85 = 0.68: the block holds a shading coefficient, the object a solar factor.
    EXPECT_FLOAT_EQ(Real(a, "Factor solar"), 0.68F);
    EXPECT_EQ(Color(a, "Factor solar"), kColorAzul);
    EXPECT_EQ(Color(a, "Nombre"), kColorAzul);
    EXPECT_EQ(Texto(a, "Grupo"), "Dobles");
    bool puede = true;
    a.ObtenerLogico("puedeCambiar", puede);
    EXPECT_FALSE(puede);
    // Writing the full block undoes the product, 0.68 / 0.85 = 0.8, so repeated saving and loading
    // does not shrink the value. The text is compared whole, spacing included.
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDL(s); }),
              "\"Doble\" = GLASS-TYPE\n"
              "     GROUP             = \"Dobles\"\n"
              "     TYPE              = SHADING-COEF\n"
              "     SHADING-COEF      =            0.8\n"
              "     GLASS-CONDUCTANCE =            2.8\n"
              "     NAME_VANTORA      = \"DOBLE_V\"\n"
              "     LIBRARY       =  NO\n"
              "    UTIL          =  YES\n"
              "    CHANGE          =  NO\n"
              "    ..\n");
    // The calculation form writes the solar factor itself, 0.68, under the same SHADING-COEF key,
    // and shortens the conductance key. This form must not be fed back to LeerDeBDL, which would
    // multiply by 0.85 once more.
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDLCalculo(s); }),
              "\"Doble\" = GLASS-TYPE\n"
              "     TYPE          = SHADING-COEF\n"
              "     SHADING-COEF  =           0.68\n"
              "     GLASS-CONDUCT =            2.8\n"
              "     ..\n");

    // Read back, the written block gives the same glazing.
    Acristalamiento b("Doble");
    // Goes through the library form, so its keys are shown to be readable as well as those of the
    // full block.
    b.LeerDeBDL(*Bloque(Escrito([&](std::ostream& s) { a.EscribirBDLSinLibreria(s, true); }),
                        "GLASS-TYPE", "Doble"));
    EXPECT_FLOAT_EQ(Real(b, "Factor solar"), 0.68F);
    EXPECT_FLOAT_EQ(Real(b, "Conductancia"), 2.8F);
    EXPECT_EQ(Texto(b, "Vantora"), "DOBLE_V");
    b.ObtenerLogico("puedeCambiar", puede);
    EXPECT_FALSE(puede);
}

TEST_F(AcristalamientoTest, SinCoeficienteElFactorSolarTambienSeMultiplica) {
    Acristalamiento a("V");
    a.LeerDeBDL(
        *Bloque("\"V\" = GLASS-TYPE\n   GLASS-CONDUCTANCE = 5.7\n   ..\n", "GLASS-TYPE", "V"));
    // The product is applied even when the key is absent: the default -1 becomes -0.85. The colour
    // stays green because nothing was read.
    EXPECT_FLOAT_EQ(Real(a, "Factor solar"), -0.85F);
    EXPECT_EQ(Color(a, "Factor solar"), kColorVerde);
    // A new glazing has an empty group; reading a block that has no GROUP gives "Otro".
    EXPECT_EQ(Texto(a, "Grupo"), "Otro");
    bool puede = false;
    a.ObtenerLogico("puedeCambiar", puede);
    EXPECT_TRUE(puede);
    // Not used: no calculation form, and no CHANGE line.
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDLCalculo(s); }), "");
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDL(s); }).find("CHANGE"),
              std::string::npos);
}

TEST_F(AcristalamientoTest, UnElementoDeLibreriaNoSeEscribe) {
    Acristalamiento a("V");
    a.LeerDeBDL(*Bloque(
        "\"V\" = GLASS-TYPE\n   SHADING-COEF = 0.8\n   LIBRARY = YES\n   UTIL = YES\n   ..\n",
        "GLASS-TYPE", "V"));
    EXPECT_TRUE(a.EsDeLibreria());
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDL(s); }), "");
    EXPECT_EQ(Escrito([&](std::ostream& s) { a.EscribirBDLSinLibreria(s, true); }), "");
    // Library elements are left out of the two saved forms, but the calculation form depends on
    // use alone, and this one is marked UTIL = YES.
    EXPECT_NE(Escrito([&](std::ostream& s) { a.EscribirBDLCalculo(s); }), "");
}

// One film case: u is the transmittance at the centre of the glazing, films included, and esperada
// the conductance left once they are taken off.
struct CasoPeliculas {
    const char* nombre;
    ListaTextos peliculas;
    float u;
    float esperada;
};

class PeliculasDeAcristalamiento : public PruebaCatalogoCon<CasoPeliculas> {};

TEST_P(PeliculasDeAcristalamiento, QuitaLasPeliculasDeLaTransmitanciaCentral) {
    const CasoPeliculas& caso = GetParam();
    Acristalamiento a("V");
    // The conductance is set to u beforehand, so in the cases where no correction is possible the
    // expected value is simply the one already stored.
    a.PonerReal("Conductancia", caso.u);
    a.ConductanciaSinPeliculas(caso.peliculas, caso.u);
    EXPECT_FLOAT_EQ(Real(a, "Conductancia"), caso.esperada);
}

// The first two films are coefficients that add up, 8 + 17 = 25, and act as one resistance of
// 1/25; the third gives 1/8. The other rows are the cases that must leave the value alone: u of
// zero, fewer than three films, a film of zero, and films that use up the whole resistance. With
// 4, 4 and 8 at u = 4 the films take 1/8 + 1/8 = 1/4, exactly 1/u, so the remainder is zero and
// could not be inverted.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PeliculasDeAcristalamiento,
    ::testing::Values(
        // 1 / (1/2.8 - 1/25 - 1/8) = 5.2023...
        CasoPeliculas{"TresPeliculas",
                      {"8.00", "17.00", "8.00"},
                      2.8F,
                      1.0F / (1.0F / 2.8F - 1.0F / 25.0F - 1.0F / 8.0F)},
        CasoPeliculas{"TransmitanciaCero", {"8.00", "17.00", "8.00"}, 0.0F, 0.0F},
        CasoPeliculas{"DosPeliculas", {"25.00", "7.70"}, 2.8F, 2.8F},
        // The films alone resist more than the whole glazing: U-CENTER stays.
        CasoPeliculas{"PeliculasQueLoResistenTodo", {"2.00", "2.00", "1.00"}, 2.8F, 2.8F},
        CasoPeliculas{"SinResistenciaDelVidrio", {"4.00", "4.00", "8.00"}, 4.0F, 4.0F},
        CasoPeliculas{"PeliculaNula", {"20.00", "5.00", "0.00"}, 2.8F, 2.8F}),
    kPorNombre);

// One glazing code with the solar factor and conductance expected after its catalogue entry is
// read.
struct CasoCodigo {
    const char* nombre;
    const char* codigo;
    float factorSolar;
    float conductancia;
};

class CodigoDeVidrio : public PruebaCatalogoCon<CasoCodigo> {};

// The shipped glazing catalogue, read from the program library folder.
TEST_P(CodigoDeVidrio, LeeLosValoresDeSuEntrada) {
    const CasoCodigo& caso = GetParam();
    Acristalamiento a("V");
    // The block carries only the code; the solar factor and the conductance have to come from the
    // entry that the code selects.
    a.LeerCatalogo(*Bloque(std::string("\"V\" = GLASS-TYPE\n   TYPE = GLASS-TYPE-CODE\n"
                                       "   GLASS-TYPE-CODE = ") +
                               caso.codigo + "\n   ..\n",
                           "GLASS-TYPE", "V"));
    EXPECT_EQ(Texto(a, "Tipo"), "GLASS-TYPE-CODE");
    EXPECT_EQ(Color(a, "Glass tipo"), kColorAzul);
    // The code is held as a number and shown with two decimals, so 1001 reads as "1001.00".
    EXPECT_EQ(Texto(a, "Glass tipo"), std::string(caso.codigo) + ".00");
    EXPECT_FLOAT_EQ(Real(a, "Factor solar"), caso.factorSolar);
    EXPECT_FLOAT_EQ(Real(a, "Conductancia"), caso.conductancia);
}

// The solar factor is again a coefficient times 0.85, as in 0.89 x 0.85 = 0.7565. For the single
// pane, 1/5.75 - 1/25 - 1/7.7 leaves about 0.004, hence a conductance near 247: far beyond what
// may be typed, which shows that the typed range is not applied here. An unknown code keeps the
// defaults, and its -1 is not multiplied by 0.85.
INSTANTIATE_TEST_SUITE_P(Tabla, CodigoDeVidrio,
                         ::testing::Values(
                             // Films 20 + 5 outside and 7.7 inside taken off U-CENTER; the
                             // codes are the engine's glazing units of BDLLIB.DAT.
                             CasoCodigo{"Monolitico", "1001", 0.85F,
                                        1.0F / (1.0F / 5.75F - 1.0F / 25.0F - 1.0F / 7.7F)},
                             CasoCodigo{"DobleIncoloro", "2001", 0.89F * 0.85F,
                                        1.0F / (1.0F / 2.85F - 1.0F / 25.0F - 1.0F / 7.7F)},
                             CasoCodigo{"BajoEmisivo", "2002", 0.72F * 0.85F,
                                        1.0F / (1.0F / 1.77F - 1.0F / 25.0F - 1.0F / 7.7F)},
                             CasoCodigo{"Desconocido", "7777", -1.0F, 5.6F}),
                         kPorNombre);

TEST_F(AcristalamientoTest, UnCatalogoSinCodigoSoloLeeElTipo) {
    Acristalamiento a("V");
    a.LeerCatalogo(
        *Bloque("\"V\" = GLASS-TYPE\n   TYPE = SHADING-COEF\n   SHADING-COEF = 0.5\n"
                "   ..\n",
                "GLASS-TYPE", "V"));
    EXPECT_EQ(Texto(a, "Tipo"), "SHADING-COEF");
    EXPECT_EQ(Color(a, "Tipo"), kColorAzul);
    EXPECT_EQ(Color(a, "Nombre"), kColorAzul);
    // The 0.5 in the block is ignored: had it been read as in LeerDeBDL, the factor would be
    // 0.425. The default stays at -1, without the product that LeerDeBDL applies.
    EXPECT_FLOAT_EQ(Real(a, "Factor solar"), -1.0F);
    EXPECT_EQ(Color(a, "Glass tipo"), kColorVerde);
}

TEST_F(AcristalamientoTest, CopiarLlevaValoresYMarcaPeroNoNombreNiUso) {
    Acristalamiento a("A");
    a.LeerDeBDL(
        *Bloque("\"A\" = GLASS-TYPE\n   GROUP = \"Dobles\"\n   SHADING-COEF = 0.8\n"
                "   GLASS-CONDUCTANCE = 2.8\n   NAME_VANTORA = \"DOBLE_V\"\n   LIBRARY = YES\n"
                "   CHANGE = NO\n   ..\n",
                "GLASS-TYPE", "A"));
    a.PonerTexto("Nombre completo", "Doble completo");
    Acristalamiento b("B");
    // The source has no UTIL line, so it is not used. Marking the receiver first shows that the
    // copy leaves the receiver's own flag alone instead of clearing it.
    b.PonerLogico("Utilizado", true);
    b.CopiarDe(a);
    EXPECT_EQ(b.ObtenerNombre(), "B");
    // The factor is copied as held, 0.68, with no second product by 0.85.
    EXPECT_FLOAT_EQ(Real(b, "Factor solar"), 0.68F);
    EXPECT_FLOAT_EQ(Real(b, "Conductancia"), 2.8F);
    EXPECT_EQ(Texto(b, "Grupo"), "Dobles");
    EXPECT_EQ(Texto(b, "Vantora"), "DOBLE_V");
    EXPECT_EQ(Texto(b, "Nombre completo"), "Doble completo");
    EXPECT_TRUE(b.EsDeLibreria());
    EXPECT_TRUE(b.EstaUtilizado());
    // The source's factor is blue after reading; the receiver stays green because colours are not
    // copied.
    EXPECT_EQ(Color(b, "Factor solar"), kColorVerde);
    // Starts true, so the false below can only come from the source's CHANGE = NO.
    bool puede = true;
    b.ObtenerLogico("puedeCambiar", puede);
    EXPECT_FALSE(puede);
}

}  // namespace
