// Window frames: properties, the NAME-FRAME block read and written in its three forms, the copy.

#include "library/marco.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/libreria_marcos.h"
#include "library/tests/prueba_catalogo.h"

namespace {

using MarcoTest = PruebaCatalogo;

// Texts come back with two decimals, and green is the colour of values still at their defaults.
// The type number 11 is the same one the library is given to create a frame.
TEST_F(MarcoTest, UnoNuevoTieneLosValoresPorDefecto) {
    const Marco m("Aluminio");
    EXPECT_EQ(Texto(m, "frameWidth"), "0.10");
    EXPECT_EQ(Texto(m, "frameConduct"), "5.60");
    EXPECT_EQ(Texto(m, "frameAbs"), "0.90");
    EXPECT_EQ(Texto(m, "Grupo"), "Otro");
    EXPECT_EQ(Texto(m, "Nombre completo"), "Aluminio");
    EXPECT_EQ(m.ObtenerTipo(), 11);
    for (const char* p : {"Nombre", "frameWidth", "frameConduct", "frameAbs"}) {
        EXPECT_EQ(Color(m, p), kColorVerde) << p;
    }
}

// The odd expected values are the ones the helpers start from, so finding them again shows that
// the frame wrote nothing. This holds for names it does not know, for "frameWidth" asked as an
// integer and for "Utilizado" asked as a logical.
TEST_F(MarcoTest, UnaPropiedadDesconocidaDejaElValor) {
    const Marco m("Aluminio");
    EXPECT_EQ(Texto(m, "Ancho"), "<sin respuesta>");
    EXPECT_EQ(Real(m, "Ancho"), -999.0F);
    EXPECT_EQ(Color(m, "Vantora"), 0x123456U);
    EXPECT_EQ(Entero(m, "frameWidth"), -999);
    bool valor = true;
    m.ObtenerLogico("Utilizado", valor);
    EXPECT_TRUE(valor);
}

class PropiedadDeMarco : public PruebaCatalogoCon<CasoPropiedadTecleada> {};

// The case gives the property, the typed text, the text expected back, its colour and the number
// of messages.
TEST_P(PropiedadDeMarco, GuardaValorColorYMensaje) {
    Marco item("Aluminio");
    ComprobarPropiedadTecleada(*this, item, GetParam());
}

// An accepted number turns black; a refused one ends at the default, in red and with one message.
// Zero is valid as a conductance but not as a width. The group and the full name stay green
// whatever is typed.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PropiedadDeMarco,
    ::testing::Values(
        CasoPropiedadTecleada{"ConductanciaSobreElMaximo", "frameConduct", "7.5", "5.60",
                              kColorRojo, 1},
        CasoPropiedadTecleada{"ConductanciaCero", "frameConduct", "0", "0.00", kColorNegro, 0},
        CasoPropiedadTecleada{"AnchoCero", "frameWidth", "0", "0.10", kColorRojo, 1},
        CasoPropiedadTecleada{"Absortancia", "frameAbs", "0.5", "0.50", kColorNegro, 0},
        CasoPropiedadTecleada{"AbsortanciaNoNumero", "frameAbs", "alta", "0.90", kColorRojo, 1},
        CasoPropiedadTecleada{"Grupo", "Grupo", "Metalicos", "Metalicos", kColorVerde, 0},
        CasoPropiedadTecleada{"NombreCompleto", "Nombre completo", "Marco de aluminio",
                              "Marco de aluminio", kColorVerde, 0}),
    kPorNombre);

// PonerReal stores without checking: 9.0 goes in although typing 7.5 is refused, and the colour
// does not change.
TEST_F(MarcoTest, PonerRealYLasMarcas) {
    Marco m("Aluminio");
    m.PonerReal("frameConduct", 9.0F);
    EXPECT_EQ(Real(m, "frameConduct"), 9.0F);
    EXPECT_EQ(Color(m, "frameConduct"), kColorVerde);
    m.PonerLogico("Utilizado", true);
    // The logical form of "Libreria" has no effect on a frame. Only the text "YES" sets the mark,
    // unlike a material, which takes both.
    m.PonerLogico("Libreria", true);
    EXPECT_TRUE(m.EstaUtilizado());
    EXPECT_FALSE(m.EsDeLibreria());
    m.PonerTexto("Libreria", "YES");
    EXPECT_TRUE(m.EsDeLibreria());
}

// The frame is created inside a library and looked up again by the name that CrearHijoConNombre
// returns. Both new names are refused and "Aluminio" stays; the one with "#" also turns the name
// red.
TEST_F(MarcoTest, RenombrarComoLosDemasItems) {
    bdMarcos* marcos = bdMarcos::Instancia(0);
    ObjetoBase* m = marcos->BuscarPorNombre(marcos->CrearHijoConNombre("Aluminio", 11, false));
    m->PonerTexto("Nombre", "ListaMarEstandar");
    EXPECT_EQ(m->ObtenerNombre(), "Aluminio");
    m->PonerTexto("Nombre", "Aluminio#1");
    EXPECT_EQ(m->ObtenerNombre(), "Aluminio");
    EXPECT_EQ(Color(*m, "Nombre"), kColorRojo);
}

// Keys missing from the block keep both value and colour, as the typed 0.50 shows by staying
// black, while those read turn blue. The use mark is the exception: without UTIL it is cleared. An
// empty GROUP leaves "Otro" in place.
TEST_F(MarcoTest, LeerUnBloqueIncompleto) {
    Marco m("Madera");
    m.PonerLogico("Utilizado", true);
    m.PonerTexto("frameAbs", "0.5");
    m.LeerDeBDL(
        *Bloque("\"Madera\" = NAME-FRAME\n   GROUP = \"\"\n   FRAME-CONDUCT = 2.2\n"
                "   LIBRARY = YES\n   ..\n",
                "NAME-FRAME", "Madera"));
    EXPECT_EQ(Texto(m, "Grupo"), "Otro");
    EXPECT_EQ(Texto(m, "frameConduct"), "2.20");
    EXPECT_EQ(Color(m, "frameConduct"), kColorAzul);
    EXPECT_EQ(Texto(m, "frameAbs"), "0.50");
    EXPECT_EQ(Color(m, "frameAbs"), kColorNegro);
    EXPECT_EQ(Color(m, "Nombre"), kColorAzul);
    EXPECT_FALSE(m.EstaUtilizado());
    EXPECT_TRUE(m.EsDeLibreria());
}

// Numbers go in through PonerReal, which leaves their colours green, and no value stays at its
// default, so a field lost in writing, reading or copying shows up.
std::unique_ptr<Marco> PVC() {
    auto m = std::make_unique<Marco>("PVC");
    m->PonerTexto("Grupo", "Plasticos");
    m->PonerReal("frameWidth", 0.08F);
    m->PonerReal("frameConduct", 1.8F);
    m->PonerReal("frameAbs", 0.4F);
    m->PonerTexto("Vantora", "M-PVC");
    m->PonerLogico("Utilizado", true);
    return m;
}

class MarcoPVC : public MarcoTest {
  protected:
    // Built together with the fixture object, before SetUp runs, and new for each test, so a test
    // may change it freely.
    std::unique_ptr<Marco> pvc_ = PVC();
};

// The spacing is part of the expected text. Numbers are written in their short form (0.08, 1.8),
// not with the two decimals the property texts use.
TEST_F(MarcoPVC, FormaDeProyecto) {
    Marco& m = *pvc_;
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDL(s); }),
              " \"PVC\" = NAME-FRAME\n"
              "      GROUP         = \"Plasticos\"\n"
              "      FRAME-WIDTH   =           0.08\n"
              "      FRAME-CONDUCT =            1.8\n"
              "      FRAME-ABS     =            0.4\n"
              "      NAME_VANTORA  = \"M-PVC\"\n"
              "      LIBRARY       = NO\n"
              "      UTIL          =  YES\n"
              "..\n");
}

// EscribirBDL writes nothing for a library frame, but this form does, and puts LIBRARY = NO in
// spite of the mark. Its last two lines are indented differently from those of the project form.
TEST_F(MarcoPVC, FormaDeLibreriaAunqueSeaDeLibreria) {
    Marco& m = *pvc_;
    m.PonerTexto("Libreria", "YES");
    m.PonerLogico("Utilizado", false);
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDL(s); }), "");
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDLSinLibreria(s, true); }),
              " \"PVC\" = NAME-FRAME\n"
              "      GROUP         = \"Plasticos\"\n"
              "      FRAME-WIDTH   =           0.08\n"
              "      FRAME-CONDUCT =            1.8\n"
              "      FRAME-ABS     =            0.4\n"
              "      NAME_VANTORA  = \"M-PVC\"\n"
              "                LIBRARY       = NO\n"
              "    UTIL          =  NO\n"
              "..\n");
}

// Neither header nor closing dots, just the two values, and nothing at all once the frame is no
// longer marked as used.
TEST_F(MarcoPVC, FormaDeCalculoSoloDosLineasDeUnoUsado) {
    Marco& m = *pvc_;
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDLCalculo(s); }),
              "      FRAME-WIDTH   =           0.08\n"
              "      FRAME-CONDUCT =            1.8\n");
    m.PonerLogico("Utilizado", false);
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDLCalculo(s); }), "");
}

// The full name is not part of the block, so reading must leave "Propio" alone. The use mark does
// travel, through UTIL = YES.
TEST_F(MarcoPVC, LoEscritoSeLeeIgual) {
    Marco& m = *pvc_;
    Marco leido("PVC");
    leido.PonerTexto("Nombre completo", "Propio");
    leido.LeerDeBDL(
        *Bloque(Escrito([&](std::ostream& s) { m.EscribirBDL(s); }), "NAME-FRAME", "PVC"));
    for (const char* p : {"Grupo", "frameWidth", "frameConduct", "frameAbs", "Vantora"}) {
        EXPECT_EQ(Texto(leido, p), Texto(m, p)) << p;
    }
    EXPECT_TRUE(leido.EstaUtilizado());
    EXPECT_EQ(Texto(leido, "Nombre completo"), "Propio");
}

// The values and the library mark are copied; the name and the use mark are not. The full name
// stays "Copia" too, whereas a material's copy takes it from the source.
TEST_F(MarcoPVC, CopiarDe) {
    Marco& origen = *pvc_;
    origen.PonerTexto("Libreria", "YES");
    origen.PonerTexto("Nombre completo", "Marco de PVC");
    Marco copia("Copia");
    copia.CopiarDe(origen);
    for (const char* p : {"Grupo", "frameWidth", "frameConduct", "frameAbs", "Vantora"}) {
        EXPECT_EQ(Texto(copia, p), Texto(origen, p)) << p;
    }
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    EXPECT_EQ(Texto(copia, "Nombre completo"), "Copia");
    EXPECT_EQ(Color(copia, "frameWidth"), kColorVerde);
    EXPECT_FALSE(copia.EstaUtilizado());
    EXPECT_TRUE(copia.EsDeLibreria());
}

}  // namespace
