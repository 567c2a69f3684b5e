// DXF layer rules: properties, renaming, the DXF-RULE block read and written.

#include "library/regla_dxf.h"

#include <gtest/gtest.h>

#include <string>

#include "library/libreria_reglas_dxf.h"
#include "library/tests/prueba_catalogo.h"

namespace {

using ReglaTest = PruebaCatalogo;

// The texts that start as "Ninguno" in green and go through the block. "Nombre completo" is left
// out: it has another colour and is not written.
constexpr const char* kTextos[] = {"TipoLinea", "Color", "Grupo", "Construccion", "Hueco"};

TEST_F(ReglaTest, UnaNuevaNoTieneNada) {
    const ReglaDXF r("R");
    for (const char* p : kTextos) {
        EXPECT_EQ(Texto(r, p), "Ninguno") << p;
        EXPECT_EQ(Color(r, p), kColorVerde) << p;
    }
    EXPECT_EQ(Texto(r, "Nombre completo"), "Ninguno");
    EXPECT_EQ(Texto(r, "porcentajeHueco"), "0.00");
    EXPECT_EQ(Color(r, "Nombre completo"), 0x123456U);
    EXPECT_EQ(Texto(r, "Tipo"), "<sin respuesta>");
    EXPECT_EQ(r.ObtenerTipo(), 157);
}

// The steps build on each other. Typing 1.5 is refused, leaving 0 in red with one message; the
// same 1.5 set as a number is stored as it is, still in red; typing 0.25 is accepted and turns the
// colour black.
TEST_F(ReglaTest, ElPorcentajeDeHueco) {
    ReglaDXF r("R");
    r.PonerTexto("porcentajeHueco", "1.5");
    EXPECT_EQ(Real(r, "porcentajeHueco"), 0.0F);
    EXPECT_EQ(Color(r, "porcentajeHueco"), kColorRojo);
    EXPECT_EQ(Textos().size(), 1U);
    r.PonerReal("porcentajeHueco", 1.5F);
    EXPECT_EQ(Real(r, "porcentajeHueco"), 1.5F);
    EXPECT_EQ(Color(r, "porcentajeHueco"), kColorRojo);
    r.PonerTexto("porcentajeHueco", "0.25");
    EXPECT_EQ(Texto(r, "porcentajeHueco"), "0.25");
    EXPECT_EQ(Color(r, "porcentajeHueco"), kColorNegro);
}

// Unlike a bridge's "Zona", which turns black when set, a rule's text stays green.
TEST_F(ReglaTest, LosTextosNoCambianSuColor) {
    ReglaDXF r("R");
    r.PonerTexto("Construccion", "Fachada-LP");
    EXPECT_EQ(Texto(r, "Construccion"), "Fachada-LP");
    EXPECT_EQ(Color(r, "Construccion"), kColorVerde);
    // The rule's group is its own: the root object's stays empty.
    r.PonerTexto("Grupo", "Medianeras");
    EXPECT_EQ(r.ObtenerGrupo(), "");
}

struct CasoNombre {
    const char* nombre;
    const char* texto;
    const char* queda;
    PropiedadColor color;
};

class RenombrarRegla : public PruebaCatalogoCon<CasoNombre> {};

TEST_P(RenombrarRegla, NombreYColor) {
    const CasoNombre& caso = GetParam();
    bdReglaDXF* reglas = bdReglaDXF::Instancia(3);
    // The rule is created inside its library, not on its own as in the other cases, and is found
    // by the name the creation returns. The library owns it, so the test does not delete it.
    ObjetoBase* r = reglas->BuscarPorNombre(reglas->CrearHijoConNombre("R", 157, false));
    r->PonerTexto("Nombre", caso.texto);
    EXPECT_EQ(r->ObtenerNombre(), caso.queda);
    EXPECT_EQ(Color(*r, "Nombre"), caso.color);
}

// Both refused names leave "R" in place, but the colour tells them apart: the dot in "Regla.2"
// turns it red, while "ListaPrograma" gives the same black as an accepted name.
INSTANTIATE_TEST_SUITE_P(Tabla, RenombrarRegla,
                         ::testing::Values(CasoNombre{"Valido", "Regla 2", "Regla 2", kColorNegro},
                                           CasoNombre{"NoPermitido", "Regla.2", "R", kColorRojo},
                                           CasoNombre{"NombreDeLaLista", "ListaPrograma", "R",
                                                      kColorNegro}),
                         kPorNombre);

// A block holding only the fraction changes nothing else: "Hueco" keeps V1 and its green, though
// the name turns blue as read.
TEST_F(ReglaTest, LaFraccionSinHueco) {
    ReglaDXF r("R");
    r.PonerTexto("Hueco", "V1");
    r.LeerDeBDL(*Bloque("\"R\" = DXF-RULE\n   WINDOW_FRACTION = 0.3\n   ..\n", "DXF-RULE", "R"));
    EXPECT_EQ(Texto(r, "porcentajeHueco"), "0.30");
    EXPECT_EQ(Texto(r, "Hueco"), "V1");
    EXPECT_EQ(Color(r, "Hueco"), kColorVerde);
    EXPECT_EQ(Color(r, "Nombre"), kColorAzul);
}

std::unique_ptr<ReglaDXF> Medianera() {
    auto r = std::make_unique<ReglaDXF>("Med");
    r->PonerTexto("TipoLinea", "DASHED");
    r->PonerTexto("Color", "3");
    r->PonerTexto("Grupo", "Medianeras");
    r->PonerTexto("Construccion", "Medianera-LP");
    // Empty on purpose: it differs from the default "Ninguno" and must still be written, as WINDOW
    // = "".
    r->PonerTexto("Hueco", "");
    r->PonerReal("porcentajeHueco", 0.15F);
    return r;
}

TEST_F(ReglaTest, Bloque) {
    auto r = Medianera();
    // The spacing is part of the check: the first line starts with a space and the closing dots
    // stand at the margin.
    EXPECT_EQ(Escrito([&](std::ostream& s) { r->EscribirBDLSinLibreria(s, false); }),
              " \"Med\" = DXF-RULE\n"
              "      LINE-TYPE       = \"DASHED\"\n"
              "      COLOR           = \"3\"\n"
              "      GROUP           = \"Medianeras\"\n"
              "      CONSTRUCTION    = \"Medianera-LP\"\n"
              "      WINDOW          = \"\"\n"
              "      WINDOW_FRACTION =           0.15\n"
              "..\n");
}

TEST_F(ReglaTest, LoEscritoSeLeeIgualSalvoElNombreCompleto) {
    auto r = Medianera();
    // Set only to show that it is lost: the block has no key for it, so the rule read back keeps
    // "Ninguno".
    r->PonerTexto("Nombre completo", "Regla de medianeras");
    ReglaDXF leida("Med");
    leida.LeerDeBDL(*Bloque(Escrito([&](std::ostream& s) { r->EscribirBDLSinLibreria(s, true); }),
                            "DXF-RULE", "Med"));
    for (const char* p : kTextos) {
        EXPECT_EQ(Texto(leida, p), Texto(*r, p)) << p;
        // Blue is expected for "Hueco" too, although its text is empty: a WINDOW key with an empty
        // value counts as read, while a missing one leaves the property alone.
        EXPECT_EQ(Color(leida, p), kColorAzul) << p;
    }
    EXPECT_EQ(Real(leida, "porcentajeHueco"), 0.15F);
    EXPECT_EQ(Texto(leida, "Nombre completo"), "Ninguno");
}

}  // namespace
