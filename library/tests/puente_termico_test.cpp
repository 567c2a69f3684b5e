// Thermal bridges: properties with their two sets of limits, the BRIDGE block read and written.

#include "library/puente_termico.h"

#include <gtest/gtest.h>

#include <string>

#include "library/tests/prueba_catalogo.h"
#include "platform/numeros.h"

namespace {

using PuenteTest = PruebaCatalogo;

TEST_F(PuenteTest, UnoNuevoTieneLosValoresPorDefecto) {
    // Built on its own, outside any library, so what it shows comes from its constructor alone;
    // the two coefficients start at 0.40 and the group at "_", while the other texts checked start
    // empty.
    const PuenteTermico p("Pilar");
    EXPECT_EQ(Texto(p, "Fi"), "0.40");
    EXPECT_EQ(Texto(p, "Efe"), "0.40");
    EXPECT_EQ(Texto(p, "Grupo"), "_");
    EXPECT_EQ(Texto(p, "Zona"), "");
    EXPECT_EQ(Texto(p, "Nombre completo"), "");
    EXPECT_EQ(p.ObtenerTipo(), 63);
    // Green marks a value nobody has set, whether its default is empty or not: "Fi" is green at
    // 0.40 just as "Zona" is with no text.
    for (const char* n : {"Nombre", "Nombre completo", "Grupo", "Zona", "Imagen", "Fi", "Efe"}) {
        EXPECT_EQ(Color(p, n), kColorVerde) << n;
    }
}

// Asking for a name the item does not have is no error: the text is empty, the number is -999 and
// the colour is green. A misspelt property in a test can therefore pass a check for green or for
// empty text.
TEST_F(PuenteTest, UnaPropiedadDesconocida) {
    const PuenteTermico p("Pilar");
    EXPECT_EQ(Texto(p, "Psi"), "");
    EXPECT_EQ(Real(p, "Psi"), -999.0F);
    EXPECT_EQ(Color(p, "Psi"), kColorVerde);
}

// A coefficient set from text or from a number: each way has its own limits and default.
struct CasoCoeficiente {
    const char* nombre;
    const char* propiedad;
    bool desdeNumero;
    float valor;
    const char* muestra;
    PropiedadColor color;
    int mensajes;
};

class CoeficienteDePuente : public PruebaCatalogoCon<CasoCoeficiente> {};

TEST_P(CoeficienteDePuente, LimitesSegunLaVia) {
    const CasoCoeficiente& caso = GetParam();
    PuenteTermico p("Pilar");
    if (caso.desdeNumero) {
        p.PonerReal(caso.propiedad, caso.valor);
    } else {
        // "%g" gives the shortest usual form, so 1.5F is typed as "1.5" and -0.5F as "-0.5".
        p.PonerTexto(caso.propiedad, plataforma::FormatoC("%g", static_cast<double>(caso.valor)));
    }
    EXPECT_EQ(Texto(p, caso.propiedad), caso.muestra);
    EXPECT_EQ(Color(p, caso.propiedad), caso.color);
    EXPECT_EQ(static_cast<int>(Textos().size()), caso.mensajes);
}

// The same number can pass one way and fail the other: 1.5 for "Fi" is refused as text, showing
// 0.40 in red with one message, but accepted as a number, showing 1.50 in black. A refused number
// falls back to a value of its own, 0.45 for "Fi" and 0.25 for "Efe", not to the 0.40 seen after
// refused text. The last row sets the value already held, which leaves the colour green.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CoeficienteDePuente,
    ::testing::Values(
        CasoCoeficiente{"FiTextoFuera", "Fi", false, 1.5F, "0.40", kColorRojo, 1},
        CasoCoeficiente{"FiNumeroDentro", "Fi", true, 1.5F, "1.50", kColorNegro, 0},
        CasoCoeficiente{"FiNumeroFuera", "Fi", true, -2.5F, "0.45", kColorRojo, 1},
        CasoCoeficiente{"FiTextoNegativo", "Fi", false, -0.5F, "-0.50", kColorNegro, 0},
        CasoCoeficiente{"EfeTextoFuera", "Efe", false, 1.2F, "0.40", kColorRojo, 1},
        CasoCoeficiente{"EfeNumeroFuera", "Efe", true, 1.2F, "0.25", kColorRojo, 1},
        CasoCoeficiente{"EfeNumeroDentro", "Efe", true, 0.7F, "0.70", kColorNegro, 0},
        CasoCoeficiente{"EfeIgualNoCambiaNada", "Efe", true, 0.4F, "0.40", kColorVerde, 0}),
    kPorNombre);

TEST_F(PuenteTest, TextosYZona) {
    PuenteTermico p("Pilar");
    p.PonerTexto("Zona", "E1");
    EXPECT_EQ(Color(p, "Zona"), kColorNegro);
    // Emptying the text brings the colour back to green, as if it had never been set.
    p.PonerTexto("Zona", "");
    EXPECT_EQ(Color(p, "Zona"), kColorVerde);
    p.PonerTexto("Nombre", "Pilar/1");
    EXPECT_EQ(p.ObtenerNombre(), "Pilar/1");
    EXPECT_EQ(Color(p, "Nombre"), kColorVerde);
}

TEST_F(PuenteTest, UnBloqueSinZonaNiImagenLasDeja) {
    PuenteTermico p("Pilar");
    p.PonerTexto("Zona", "E1");
    p.PonerTexto("Imagen", "p.bmp");
    // Marked before the read, so that the block's LIBRARY = NO has a mark it could clear; the last
    // check shows that it stays.
    p.MarcarDeLibreria();
    // The reader returned by Bloque lives until the end of this statement, long enough for the
    // read. FRSI fills "Efe" and FI fills "Fi".
    p.LeerDeBDL(
        *Bloque("\"Pilar\" = BRIDGE\n   FRSI = 0.7\n   FI = 0.35\n   NAME = \"Pilar\"\n"
                "   LIBRARY = NO\n   ..\n",
                "BRIDGE", "Pilar"));
    // Keys absent from the block leave both value and colour alone: "Zona" is still E1 in black,
    // while what was read turns blue.
    EXPECT_EQ(Texto(p, "Zona"), "E1");
    EXPECT_EQ(Color(p, "Zona"), kColorNegro);
    EXPECT_EQ(Texto(p, "Imagen"), "p.bmp");
    EXPECT_EQ(Texto(p, "Efe"), "0.70");
    EXPECT_EQ(Texto(p, "Fi"), "0.35");
    EXPECT_EQ(Color(p, "Fi"), kColorAzul);
    EXPECT_EQ(Color(p, "Nombre"), kColorAzul);
    EXPECT_EQ(p.ObtenerNombre(), "Pilar");
    EXPECT_TRUE(p.EsDeLibreria());
}

// A bridge whose coefficients, group, zone and full name all differ from the defaults, so a value
// lost in writing, reading or copying shows up in the comparisons.
std::unique_ptr<PuenteTermico> Frente() {
    auto p = std::make_unique<PuenteTermico>("Frente");
    p->PonerReal("Fi", 0.62F);
    p->PonerReal("Efe", 0.55F);
    p->PonerTexto("Nombre completo", "Frente de forjado");
    p->PonerTexto("Grupo", "Forjados");
    p->PonerTexto("Zona", "D");
    p->PonerTexto("Imagen", "frente.bmp");
    return p;
}

TEST_F(PuenteTest, Bloque) {
    auto p = Frente();
    // The whole text is compared, so the order of the keys and the padding count too. LIBRARY is
    // NO because the bridge is not marked yet.
    EXPECT_EQ(Escrito([&](std::ostream& s) { p->EscribirBDL(s); }),
              "\"Frente\" = BRIDGE\n"
              "    FRSI        =           0.55\n"
              "    FI          =           0.62\n"
              "    NAME        = \"Frente de forjado\"\n"
              "    GROUP       = \"Forjados\"\n"
              "    ZONE        = \"D\"\n"
              "    IMAGE       = \"frente.bmp\"\n"
              "    LIBRARY       = NO\n"
              "    ..\n");
    // The mark comes between the two writes, so the geometry block says YES. That block has its
    // own keyword and leaves out the coefficients and texts.
    p->MarcarDeLibreria();
    EXPECT_EQ(Escrito([&](std::ostream& s) { p->EscribirBDLGeometria(s); }),
              "\"Frente\" = PUENTETERMICO\n"
              "    LIBRARY       = YES\n"
              "    ..\n");
}

TEST_F(PuenteTest, LoEscritoSeLeeIgual) {
    auto p = Frente();
    p->MarcarDeLibreria();
    PuenteTermico leido("Frente");
    leido.LeerDeBDL(
        *Bloque(Escrito([&](std::ostream& s) { p->EscribirBDL(s); }), "BRIDGE", "Frente"));
    for (const char* n : {"Fi", "Efe", "Nombre completo", "Grupo", "Zona", "Imagen"}) {
        EXPECT_EQ(Texto(leido, n), Texto(*p, n)) << n;
    }
    // Exact equality holds because 0.62 loses no digit in the two decimals written.
    EXPECT_EQ(Real(leido, "Fi"), 0.62F);
    EXPECT_TRUE(leido.EsDeLibreria());
}

TEST_F(PuenteTest, CopiarDe) {
    auto p = Frente();
    p->MarcarDeLibreria();
    PuenteTermico copia("Copia");
    copia.CopiarDe(*p);
    for (const char* n : {"Fi", "Efe", "Nombre completo", "Grupo", "Zona", "Imagen"}) {
        EXPECT_EQ(Texto(copia, n), Texto(*p, n)) << n;
    }
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    // The copy takes the values and the library mark but keeps its own name and colours: "Fi" is
    // green here although setting 0.62 turned it black in the source.
    EXPECT_EQ(Color(copia, "Fi"), kColorVerde);
    EXPECT_TRUE(copia.EsDeLibreria());
}

}  // namespace
