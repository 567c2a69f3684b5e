// The text forms of a construction: the LAYERS block read, and the full, alternative and
// calculation-input blocks written.

#include <gtest/gtest.h>

#include <string>

#include "common/tests/prueba_lista_errores.h"
#include "library/grupos_construccion.h"
#include "library/layers.h"
#include "library/tests/prueba_construcciones.h"

namespace {

// Checks the text forms of Layers in both directions: block text goes in through Leer and is
// asserted through the property getters, and what the writers produce is compared as exact text or
// read into a second construction. The constructions live in sueltas_ for the length of a test and
// are bound to a shared material library, which is state too: writing the full block marks
// materials there and the calculation input takes names from it. The calculation tests also
// capture the error list, so that a construction skipped in silence can be told from one refused
// with a message.
class BloquesDeConstruccion : public PruebaConstrucciones {
  protected:
    // A construction with no library of its own, bound to the project's materials.
    Layers& Suelta(const std::string& nombre) {
        // Held by pointer because tests keep a reference to one construction while asking for
        // another: the vector may move its pointers as it grows, but the Layers they point to stay
        // where they are.
        sueltas_.push_back(std::make_unique<Layers>(nombre));
        sueltas_.back()->PonerTipoLibreria(bdMateriales::Instancia(3));
        return *sueltas_.back();
    }
    // The block is requested under the construction's own name, so the text has to open with that
    // same name: kSolera is read into constructions called "S", and the short texts that open with
    // "C" into one called "C".
    void Leer(Layers& c, std::string_view texto) {
        c.LeerDeBDL(*Bloque(texto, "LAYERS", c.ObtenerNombre()));
    }
    std::vector<std::unique_ptr<Layers>> sueltas_;
};

// The values differ from those of a new construction where a default could hide a missed key: type
// definition 2 against 1, AISLANTE-COL 2 against 1, "Interior" against "Exterior". ESTANQUEIDAD =
// NO is not redundant, because a key that was read is written back even when it says NO. GROUP has
// to be Suelos, or FLOOR-TYPE, DEPTH and VERTICAL would be ignored.
const char* const kSolera =
    "\"S\" = LAYERS\n"
    "   GROUP = \"Suelos\"\n"
    "   NAME = \"Solera\"\n"
    "   NAME_VANTORA = \"VS\"\n"
    "   TYPE-DEFINITION = 2\n"
    "   MATERIAL = ( \"A\", \"B\" )\n"
    "   THICKNESS = ( 0.15, 0.05 )\n"
    "   LIBRARY = YES\n"
    "   UTIL = YES\n"
    "   TYPE-LAYER = ( \"T1\" )\n"
    "   VIGENCIA = ( \"E\", \"F\" )\n"
    "   BUILDING = ( \"Unifamiliar\" )\n"
    "   AISLAMIENTO = YES\n"
    "   ESPESOR = 4\n"
    "   IMAGE = \"s.bmp\"\n"
    "   DEFAULT = YES\n"
    "   ESTANQUEIDAD = NO\n"
    "   AISLANTE-COL = 2\n"
    "   RELATION = 0.5\n"
    "   TRANSMITANCIA = 1.234\n"
    "   WEIGHT = 350\n"
    "   AISLANTE-POSITION = \"Interior\"\n"
    "   FLOOR-TYPE = 3\n"
    "   EDGE-INSULATION = 1\n"
    "   EDGE-RESISTANCE = 0.55\n"
    "   DEPTH = 0.5\n"
    "   VERTICAL = YES\n"
    "   ..\n";

// Starting from false keeps the result defined even if the getter leaves the variable alone, so a
// false from here does not prove that the construction answered.
bool Marca(const Layers& c, std::string_view flag) {
    bool valor = false;
    c.ObtenerLogico(flag, valor);
    return valor;
}

// ---------------------------------------------------------------------------------------------
// Reading.

TEST_F(BloquesDeConstruccion, LeeCadaClave) {
    Layers& s = Suelta("S");
    Leer(s, kSolera);
    EXPECT_EQ(Texto(s, "Grupo"), "Suelos");
    EXPECT_EQ(Texto(s, "Nombre completo"), "Solera");
    EXPECT_EQ(Texto(s, "Vantora"), "VS");
    EXPECT_EQ(Entero(s, "TipoDescripcion"), 2);
    EXPECT_EQ(Lista(s, "Materiales"), (ListaTextos{"A", "B"}));
    // Thicknesses read from a block are kept as text with seven decimals, so 0.15 comes back as
    // "0.1500000".
    EXPECT_EQ(Lista(s, "Espesores"), (ListaTextos{"0.1500000", "0.0500000"}));
    EXPECT_TRUE(s.EsDeLibreria());
    EXPECT_TRUE(s.EstaUtilizado());
    EXPECT_EQ(Lista(s, "Tipo"), ListaTextos{"T1"});
    EXPECT_EQ(Lista(s, "Vigencia"), (ListaTextos{"E", "F"}));
    EXPECT_EQ(Lista(s, "Tipo edificio"), ListaTextos{"Unifamiliar"});
    EXPECT_TRUE(Marca(s, "Aislamiento"));
    // "Espesor" has two meanings: asked for as an integer it gives the ESPESOR key, here 4, while
    // asked for as a real it gives the sum of the layer thicknesses.
    EXPECT_EQ(Entero(s, "Espesor"), 4);
    EXPECT_EQ(Texto(s, "Imagen"), "s.bmp");
    EXPECT_TRUE(Marca(s, "Defecto"));
    EXPECT_FALSE(Marca(s, "Estanqueidad"));
    EXPECT_EQ(Entero(s, "Colocación"), 2);
    EXPECT_EQ(Real(s, "Relación"), 0.5F);
    EXPECT_EQ(Real(s, "Transmitancia"), 1.234F);
    EXPECT_EQ(Real(s, "Peso"), 350.0F);
    EXPECT_EQ(Texto(s, "Posición"), "Interior");
    EXPECT_EQ(Entero(s, "Tipo suelo"), 3);
    EXPECT_EQ(Entero(s, "Aislante perimetral"), 1);
    EXPECT_EQ(Real(s, "Resistencia perimetral"), 0.55F);
    EXPECT_EQ(Real(s, "Profundidad"), 0.5F);
    EXPECT_TRUE(Marca(s, "Vertical"));
    // Blue marks a value that came from a block, apart from the green of defaults and the black of
    // typed values. The property name is streamed so that a failure in the loop tells which one
    // broke.
    for (const char* p :
         {"Nombre", "Grupo", "Nombre completo", "Espesor", "Estanqueidad", "Colocación", "Relación",
          "Transmitancia", "Peso", "Posición", "Resistencia perimetral", "Profundidad"}) {
        EXPECT_EQ(Color(s, p), kColorAzul) << p;
    }
}

TEST_F(BloquesDeConstruccion, LasClavesQueFaltanBorranLasMarcasYLasListas) {
    Layers& c = Suelta("C");
    // Set beforehand so that clearing can be told from never having been set: a reader that
    // skipped absent keys would leave these marks true and "T" in the list.
    c.PonerLogico("Defecto", true);
    c.PonerLogico("Estanqueidad", true);
    c.PonerLogico("Aislamiento", true);
    c.PonerLogico("Utilizado", true);
    c.PonerLista("Tipo", {"T"});
    Leer(c, "\"C\" = LAYERS\n   MATERIAL = ( \"A\" )\n   ..\n");
    for (const char* flag : {"Defecto", "Estanqueidad", "Aislamiento", "Utilizado"}) {
        EXPECT_FALSE(Marca(c, flag)) << flag;
    }
    // A new construction holds the six letters A to F here; reading a block without VIGENCIA
    // empties the list instead of going back to them.
    EXPECT_TRUE(Lista(c, "Vigencia").empty());
    EXPECT_TRUE(Lista(c, "Tipo").empty());
    EXPECT_TRUE(Lista(c, "Espesores").empty());
    // These two texts fall back to a value instead of becoming empty: without GROUP the group is
    // "Otro", and without NAME the full name is the block's own name.
    EXPECT_EQ(Texto(c, "Grupo"), "Otro");
    EXPECT_EQ(Texto(c, "Nombre completo"), "C");
}

// In a thickness list &D repeats the value before it, and entries beyond the number of materials
// are dropped: 0.1, &D, 0.3 for two materials gives 0.1 and 0.1.
TEST_F(BloquesDeConstruccion, UnEspesorRepetidoYLosQueSobran) {
    Layers& c = Suelta("C");
    Leer(c,
         "\"C\" = LAYERS\n   MATERIAL = ( \"A\", \"B\" )\n   THICKNESS = ( 0.1, &D, 0.3 )\n"
         "   ..\n");
    EXPECT_EQ(Lista(c, "Espesores"), (ListaTextos{"0.1000000", "0.1000000"}));
}

TEST_F(BloquesDeConstruccion, UnaListaDeEspesoresCortaDejaCapasSinEspesor) {
    Layers& c = Suelta("C");
    Leer(c, "\"C\" = LAYERS\n   MATERIAL = ( \"A\", \"B\" )\n   THICKNESS = ( 0.1 )\n   ..\n");
    // A missing thickness is not filled in, so the list can be shorter than the materials and the
    // second layer adds nothing to the sum. Code that walks both lists by index has to allow for
    // this.
    EXPECT_EQ(Lista(c, "Espesores"), ListaTextos{"0.1000000"});
    EXPECT_NEAR(Real(c, "Espesor"), 0.1F, 1e-7F);
}

TEST_F(BloquesDeConstruccion, LosDatosDeSueloSoloEnLosSuelos) {
    Layers& c = Suelta("C");
    Leer(c,
         "\"C\" = LAYERS\n   GROUP = \"Fachadas\"\n   FLOOR-TYPE = 3\n   DEPTH = 2\n"
         "   VERTICAL = YES\n   ..\n");
    // The group decides whether the floor keys count: under Fachadas the 3, 2 and YES of the block
    // are passed over and the values stay at 0, 0 and false. The writer then has no FLOOR-TYPE
    // line either.
    EXPECT_EQ(Entero(c, "Tipo suelo"), 0);
    EXPECT_EQ(Real(c, "Profundidad"), 0.0F);
    EXPECT_FALSE(Marca(c, "Vertical"));
    EXPECT_EQ(Escrito([&](std::ostream& s) { c.EscribirBDL(s); }).find("FLOOR-TYPE"),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The full block.

TEST_F(BloquesDeConstruccion, BloqueCompletoSinAtributosPuestos) {
    // "A" alone goes into the library: the full block lists the names of B and C without needing
    // them to exist there.
    NuevoMaterial(*bdMateriales::Instancia(3), "A", 1.0F);
    Layers& c = Suelta("W");
    c.PonerTexto("Grupo", grupos::kFachadas);
    c.PonerLista("Materiales", {"A", "B", "C"});
    c.PonerLista("Espesores", {"0.1", "0", "0.02"});
    // A thickness of 0 is written as 0.005, so this text does not read back to the stored list.
    // Numbers are right-aligned in 15 columns. Attributes that were not set, such as AISLAMIENTO
    // or WEIGHT, are left out, whereas IMAGE and DEFAULT appear even when empty or NO.
    EXPECT_EQ(Escrito([&](std::ostream& s) { c.EscribirBDL(s); }),
              "\"W\" = LAYERS\n"
              "    GROUP        = \"Fachadas\"\n"
              "    NAME_VANTORA = \"\"\n"
              "    NAME         = \"\"\n"
              "    TYPE-DEFINITION = 1\n"
              "    MATERIAL     = (\"A\",\"B\",\"C\")\n"
              "    THICKNESS = (            0.1,          0.005,           0.02)\n"
              "    LIBRARY       =  NO\n"
              "    UTIL          =  NO\n"
              "    VIGENCIA = ( \"A\", \"B\", \"C\", \"D\", \"E\", \"F\")\n"
              "    IMAGE = \"\"\n"
              "    DEFAULT = NO\n"
              "..\n");
    // Writing marks the listed materials that the library holds as used.
    EXPECT_TRUE(bdMateriales::Instancia(3)->BuscarPorNombre("A")->EstaUtilizado());
}

TEST_F(BloquesDeConstruccion, CapasSinEspesoresNoDejanUnaListaAbierta) {
    Layers& c = Suelta("W");
    c.PonerLista("Materiales", {"A", "B"});
    const std::string texto = Escrito([&](std::ostream& s) { c.EscribirBDL(s); });
    // The search text runs from the closing bracket of MATERIAL straight into LIBRARY, so it fails
    // if anything, even half a THICKNESS line, comes between them.
    EXPECT_NE(texto.find("    MATERIAL     = (\"A\",\"B\")\n    LIBRARY"), std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("THICKNESS"), std::string::npos);
    Layers& leida = Suelta("W");
    // Reading the text back shows the same from the reader's side: the materials end where they
    // should and IMAGE, which follows them, is still found as a key of its own.
    Leer(leida, texto);
    EXPECT_EQ(Lista(leida, "Materiales"), (ListaTextos{"A", "B"}));
    EXPECT_EQ(Texto(leida, "Imagen"), "");
}

TEST_F(BloquesDeConstruccion, BloqueCompletoConTodoLeido) {
    Layers& s = Suelta("S");
    Leer(s, kSolera);
    // The keys come out in a fixed order and with their own spacing, and the layout is part of
    // what is compared. ESTANQUEIDAD = NO appears here because the block that was read had it.
    const std::string esperado =
        "\"S\" = LAYERS\n"
        "    GROUP        = \"Suelos\"\n"
        "    NAME_VANTORA = \"VS\"\n"
        "    NAME         = \"Solera\"\n"
        "    TYPE-DEFINITION = 2\n"
        "    MATERIAL     = (\"A\",\"B\")\n"
        "    THICKNESS = (           0.15,           0.05)\n"
        "    LIBRARY       =  YES\n"
        "    UTIL          =  YES\n"
        "    TYPE-LAYER = ( \"T1\")\n"
        "    VIGENCIA = ( \"E\", \"F\")\n"
        "    BUILDING = ( \"Unifamiliar\")\n"
        "    AISLAMIENTO  = YES\n"
        "    ESPESOR  = 4\n"
        "    IMAGE = \"s.bmp\"\n"
        "    DEFAULT = YES\n"
        "    ESTANQUEIDAD = NO\n"
        "    AISLANTE-COL = 2\n"
        "    RELATION =            0.5\n"
        "    TRANSMITANCIA =          1.234\n"
        "    WEIGHT =            350\n"
        "    AISLANTE-POSITION = \"Interior\"\n"
        "    FLOOR-TYPE = 3\n"
        "    EDGE-INSULATION = 1\n"
        "    EDGE-RESISTANCE =           0.55\n"
        "    DEPTH =            0.5\n"
        "    VERTICAL = YES\n"
        "..\n";
    EXPECT_EQ(Escrito([&](std::ostream& o) { s.EscribirBDL(o); }), esperado);
    // With false, the form without library gives the same full text, even for a construction that
    // is marked LIBRARY = YES.
    EXPECT_EQ(Escrito([&](std::ostream& o) { s.EscribirBDLSinLibreria(o, false); }), esperado);
}

TEST_F(BloquesDeConstruccion, LoEscritoSeLeeIgual) {
    Layers& s = Suelta("S");
    Leer(s, kSolera);
    Layers& copia = Suelta("S");
    Leer(copia, Escrito([&](std::ostream& o) { s.EscribirBDL(o); }));
    for (const char* p :
         {"Grupo", "Nombre completo", "Vantora", "Imagen", "Colocación", "Posición", "Relación",
          "Tipo suelo", "Aislante perimetral", "Resistencia perimetral", "Profundidad"}) {
        EXPECT_EQ(Texto(copia, p), Texto(s, p)) << p;
    }
    // Compared as numbers as well, because the text of a property can be rounded: "Relación" shows
    // two decimals, so two close values could share one text.
    for (const char* p : {"Transmitancia", "Peso", "Relación"}) {
        EXPECT_EQ(Real(copia, p), Real(s, p)) << p;
    }
    for (const char* p : {"Materiales", "Espesores", "Tipo", "Vigencia", "Tipo edificio"}) {
        EXPECT_EQ(Lista(copia, p), Lista(s, p)) << p;
    }
    for (const char* p : {"Aislamiento", "Defecto", "Estanqueidad", "Vertical", "Utilizado"}) {
        EXPECT_EQ(Marca(copia, p), Marca(s, p)) << p;
    }
    // Checked as an integer to reach the ESPESOR key; the real of the same name would compare the
    // sum of the layers.
    EXPECT_EQ(Entero(copia, "Espesor"), 4);
    EXPECT_EQ(Entero(copia, "TipoDescripcion"), 2);
}

TEST_F(BloquesDeConstruccion, LaTransmitanciaDeclaradaVuelveEntera) {
    Layers& c = Suelta("C");
    // The group goes first because the accepted range of a transmittance depends on it; under the
    // default "Otro" the typed value would be refused and there would be nothing to write.
    c.PonerTexto("Grupo", grupos::kFachadas);
    c.PonerTexto("Transmitancia", "1.234");
    Layers& leida = Suelta("C");
    Leer(leida, Escrito([&](std::ostream& o) { c.EscribirBDL(o); }));
    EXPECT_EQ(Real(leida, "Transmitancia"), 1.234F);
}

// ---------------------------------------------------------------------------------------------
// The alternative block and its reversed twin.

TEST_F(BloquesDeConstruccion, BloqueAlternativoYSuGemeloInvertido) {
    Layers& c = Suelta("W");
    c.PonerTexto("Grupo", grupos::kFachadas);
    c.PonerTexto("Vantora", "VW");
    c.PonerTexto("Nombre completo", "Muro W");
    c.PonerLista("Materiales", {"A", "B"});
    c.PonerLista("Espesores", {"0.1", "0"});
    // Unlike the full block, this one writes attributes that were not set, with their defaults.
    // The first thickness has six decimals and the next ones 15 columns, and the 0 of B stays 0 in
    // the first block but opens the twin as 0.005. The twin reverses materials and thicknesses
    // together, puts I_ before both names and carries a shorter set of keys. AISLAMIENTO, ESPESOR
    // and IMAGE share one line.
    EXPECT_EQ(Escrito([&](std::ostream& s) { c.EscribirBDLAlternativo(s); }),
              "\"W\" = LAYERS\n"
              "    GROUP        = \"Fachadas\"\n"
              "    NAME_VANTORA = \"VW\"\n"
              "    NAME-INTERNAL = \"Muro W\"\n"
              "    TYPE-DEFINITION = 1\n"
              "    MATERIAL     = (\"A\",\"B\")\n"
              "    THICKNESS = ( 0.100000,              0)\n"
              "    LIBRARY       =  NO\n"
              "    UTIL          =  NO\n"
              "    VIGENCIA = ( \"A\", \"B\", \"C\", \"D\", \"E\", \"F\")\n"
              "    AISLAMIENTO  = NO    ESPESOR  = 0    IMAGE = \"\"\n"
              "    DEFAULT = NO\n"
              "    ESTANQUEIDAD = NO\n"
              "    AISLANTE-COL = 1\n"
              "    RELATION     =              0\n"
              "    TRANSMITANCIA     =              0\n"
              "    WEIGHT            =              0\n"
              "    AISLANTE-POSITION = \"Exterior\"\n"
              "..\n"
              "\"I_W\" = LAYERS\n"
              "    GROUP        = \"Fachadas\"\n"
              "    NAME_VANTORA = \"I_VW\"\n"
              "    MATERIAL     = (\"B\",\"A\")\n"
              "    THICKNESS = ( 0.005000,            0.1)\n"
              "    LIBRARY       =  NO\n"
              "    UTIL          =  NO\n"
              "..\n");
}

TEST_F(BloquesDeConstruccion, LosDatosDeSueloEnElBloqueAlternativo) {
    Layers& s = Suelta("S");
    Leer(s, kSolera);
    const std::string texto = Escrito([&](std::ostream& o) { s.EscribirBDLAlternativo(o); });
    // One unbroken piece is searched for, so it fixes the order of the floor keys, their place
    // after AISLANTE-POSITION and the fact that the first block closes before the twin begins.
    EXPECT_NE(texto.find("    AISLANTE-POSITION = \"Interior\"\n"
                         "    FLOOR-TYPE      = 3\n"
                         "    EDGE-INSULATION = 1\n"
                         "    EDGE-RESISTANCE =           0.55\n"
                         "    DEPTH           =            0.5\n"
                         "    VERTICAL = YES\n"
                         "..\n\"I_S\" = LAYERS\n"),
              std::string::npos)
        << texto;
}

TEST_F(BloquesDeConstruccion, SinCapasNoHayBloqueAlternativo) {
    Layers& c = Suelta("W");
    // Without layers neither the block nor its twin is written, not even a header.
    EXPECT_EQ(Escrito([&](std::ostream& s) { c.EscribirBDLAlternativo(s); }), "");
}

// ---------------------------------------------------------------------------------------------
// The calculation input.

class EntradaDeCalculo : public PruebaListaErroresSobre<BloquesDeConstruccion> {
  protected:
    void SetUp() override {
        // The test framework calls just the most derived SetUp, so the base one has to be called
        // here, before the materials are added.
        PruebaListaErroresSobre::SetUp();
        // Each material gets a "Vantora" name unlike its own, "VA" for "A", so that the output
        // shows which of the two was used.
        for (const char* m : {"A", "B", "C"}) {
            NuevoMaterial(*bdMateriales::Instancia(3), m, 1.0F)
                .PonerTexto("Vantora", std::string("V") + m);
        }
    }
    Layers& TresCapas() {
        Layers& w = Suelta("W");
        w.PonerLista("Materiales", {"A", "B", "C"});
        w.PonerLista("Espesores", {"0.1", "0.05", "0.2"});
        // The calculation input skips constructions that are not in use, so the tests that expect
        // output or a message need this mark. It comes after the lists because setting it also
        // marks the materials named in them.
        w.PonerLogico("Utilizado", true);
        return w;
    }
};

TEST_F(EntradaDeCalculo, CapasGemeloInvertidoYSusConstrucciones) {
    Layers& w = TresCapas();
    // Both LAYERS blocks come before the CONSTRUCTION blocks that refer to them by name. Each
    // construction takes the name of its layers plus "-C", and thicknesses have three decimals
    // here. The three different thicknesses make a wrong reversal visible.
    EXPECT_EQ(Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); }),
              "\"W\" = LAYERS\n"
              "    MATERIAL = (\"VA\",\n \"VB\",\n \"VC\")\n"
              "    THICKNESS = (0.100, 0.050, 0.200)\n"
              "..\n"
              "\"I_W\" = LAYERS\n"
              "    MATERIAL = (\"VC\",\n \"VB\",\n \"VA\")\n"
              "    THICKNESS = (0.200, 0.050, 0.100)\n"
              "..\n"
              "    \"W-C\" =  CONSTRUCTION\n"
              "    TYPE   = LAYERS  \n"
              "    LAYERS = \"W\" \n"
              "    ..\n"
              "    \"I_W-C\" =  CONSTRUCTION\n"
              "    TYPE   = LAYERS  \n"
              "    LAYERS = \"I_W\" \n"
              "    ..\n");
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

// A material completed from the catalogue has no name in the sibling program yet: the layers
// name it as its own block will.
TEST_F(EntradaDeCalculo, UnMaterialSinNombreVantoraSeNombraComoSuBloque) {
    bdMateriales::Instancia(3)->BuscarPorNombre("B")->PonerTexto("Vantora", "");
    // The name is 45 characters long, 40 x and LARGO, to go past the length that can be written.
    NuevoMaterial(*bdMateriales::Instancia(3), std::string(40, 'x') + "LARGO", 1.0F);
    Layers& w = TresCapas();
    w.PonerLista("Materiales", {"A", "B", std::string(40, 'x') + "LARGO"});
    const std::string escrito = Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); });
    // "B" falls back to its own name, and the long one is cut to 32 characters with its ending
    // kept: 27 x and the 5 letters of LARGO.
    EXPECT_NE(
        escrito.find("    MATERIAL = (\"VA\",\n \"B\",\n \"" + std::string(27, 'x') + "LARGO\")\n"),
        std::string::npos)
        << escrito;
    EXPECT_EQ(escrito.find("\"\""), std::string::npos);
}

TEST_F(EntradaDeCalculo, SinUsoOSinCapasNoSeEscribe) {
    Layers& w = TresCapas();
    w.PonerLogico("Utilizado", false);
    EXPECT_EQ(Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); }), "");
    Layers& vacia = Suelta("V");
    vacia.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { vacia.EscribirBDLCalculo(s); }), "");
    // Both cases are normal, so they leave no message; messages are kept for constructions in use
    // that cannot be calculated.
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

TEST_F(EntradaDeCalculo, UnMaterialQueFaltaDejaFueraLaConstruccion) {
    Layers& w = TresCapas();
    w.PonerLista("Materiales", {"A", "X", "C"});
    // One unknown material drops the whole construction, with its twin and both CONSTRUCTION
    // blocks, since leaving out just that layer would change the wall. The message names the
    // construction and the material.
    EXPECT_EQ(Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); }), "");
    EXPECT_EQ(
        MensajesDeLaLista(),
        std::vector<std::string>{"CERRAMIENTO: \"W\" usa el material \"X\", que no esta en la "
                                 "biblioteca de materiales: no entra en el calculo."});
}

TEST_F(EntradaDeCalculo, NingunMaterialEnLaLibreriaNoDejaUnaListaVacia) {
    Layers& w = TresCapas();
    // Binding to another library after the lists are set leaves the three names unresolved at
    // once. Even so there is one message for the construction, not one for each material.
    w.PonerTipoLibreria(bdMateriales::Instancia(2));
    EXPECT_EQ(Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); }), "");
    EXPECT_EQ(MensajesDeLaLista().size(), 1U);
}

TEST_F(EntradaDeCalculo, UnEspesorQueFaltaDejaFueraLaConstruccion) {
    Layers& w = TresCapas();
    // The counts have to agree, 3 layers against 2 thicknesses here. The reader accepts such a
    // short list, so this check is what keeps it out of the calculation.
    w.PonerLista("Espesores", {"0.1", "0.05"});
    EXPECT_EQ(Escrito([&](std::ostream& s) { w.EscribirBDLCalculo(s); }), "");
    EXPECT_EQ(MensajesDeLaLista(),
              std::vector<std::string>{
                  "CERRAMIENTO: \"W\" tiene 3 capas y 2 espesores: no entra en el calculo."});
}

}  // namespace
