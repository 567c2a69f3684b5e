// Opening types: properties, the GAP block, the glazing and frame they make sure of and mark
// used, their part of the calculation input, the definition check, the copy and the text sheet.

#include "library/hueco.h"

#include <gtest/gtest.h>

#include <string>

#include "common/tests/prueba_lista_errores.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/tests/prueba_catalogo.h"

namespace {

using HuecoTest = PruebaCatalogo;

// Checks Hueco from its default values through typed properties, reading and writing its GAP
// block, the calculation input, copying and the text sheet. The component tests work on libraries
// shared by kind: kind 0 holds a glazing and a frame, and reading a block in kind 3 creates the
// project's own copies of them. An opening type must therefore be bound to its source libraries
// before its block is read. The used mark then passes to those copies and decides whether anything
// is written for the calculation.
TEST_F(HuecoTest, UnoNuevoTieneLosValoresPorDefecto) {
    const Hueco h("Ventana");
    EXPECT_EQ(h.ObtenerTipo(), 16);
    for (const char* p : {"Acristalamiento", "Marco", "Grupo Acristalamiento", "Grupo Marco"}) {
        EXPECT_EQ(Texto(h, p), "Ninguno") << p;
        EXPECT_EQ(Color(h, p), kColorVerde) << p;
    }
    EXPECT_EQ(Texto(h, "Factor solar"), "0.86");
    EXPECT_EQ(Texto(h, "Porcentaje"), "10.00");
    EXPECT_EQ(Texto(h, "Permeabilidad"), "50.00");
    EXPECT_EQ(Texto(h, "Transmitancia"), "5.70");
    EXPECT_EQ(Entero(h, "TipoDescripcion"), 1);
    // Both flags start as true, so the test fails if the getter leaves them untouched.
    bool puerta = true;
    bool defecto = true;
    h.ObtenerLogico("esPuerta", puerta);
    h.ObtenerLogico("Defecto", defecto);
    EXPECT_FALSE(puerta);
    EXPECT_FALSE(defecto);
    // ObtenerLista appends to the list it is given, so the earlier entry stays in front of the six
    // default letters. Callers that want the values alone must pass an empty list.
    ListaTextos vigencia{"previa"};
    h.ObtenerLista("Vigencia", vigencia);
    EXPECT_EQ(vigencia, (ListaTextos{"previa", "A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(Color(h, "Porcentaje"), kColorVerde);
    // An opening type has no such property, and the helper returns this placeholder when nothing
    // answers.
    EXPECT_EQ(Texto(h, "Ancho"), "<sin respuesta>");
}

class PropiedadDeHueco : public PruebaCatalogoCon<CasoPropiedadTecleada> {};

// Each case starts from a new opening type, so the colour and the message count come from that one
// typed value.
TEST_P(PropiedadDeHueco, GuardaValorColorYMensaje) {
    Hueco item("Ventana");
    ComprobarPropiedadTecleada(*this, item, GetParam());
}

// The columns are case name, property, typed text, stored text, colour and number of messages. A
// rejected value turns red, gives one message and is replaced by a fallback: 120 per cent becomes
// 10.00, while 100 is still accepted. Accepted numbers are stored with two decimals, so 0.5 reads
// back as 0.50. The text Otro is green for the frame, where it counts as the default, but black
// for the glazing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PropiedadDeHueco,
    ::testing::Values(
        CasoPropiedadTecleada{"PorcentajeSobreElMaximo", "Porcentaje", "120", "10.00", kColorRojo,
                              1},
        CasoPropiedadTecleada{"PorcentajeEnElMaximo", "Porcentaje", "100", "100.00", kColorNegro,
                              0},
        CasoPropiedadTecleada{"FactorSolarNoNumero", "Factor solar", "alto", "0.85", kColorRojo, 1},
        CasoPropiedadTecleada{"TransmitanciaBajoElMinimo", "Transmitancia", "0.05", "5.70",
                              kColorRojo, 1},
        CasoPropiedadTecleada{"CorrectorVerano", "Corrector verano", "0.5", "0.50", kColorNegro, 0},
        CasoPropiedadTecleada{"MarcoOtroEsElDefecto", "Marco", "Otro", "Otro", kColorVerde, 0},
        CasoPropiedadTecleada{"AcristalamientoOtro", "Acristalamiento", "Otro", "Otro", kColorNegro,
                              0},
        CasoPropiedadTecleada{"GrupoMarco", "Grupo Marco", "PVC", "PVC", kColorNegro, 0}),
    kPorNombre);

TEST_F(HuecoTest, UnNombreComoElDeSuLibreriaNoCambiaNada) {
    bdHuecos& libreria = *bdHuecos::Instancia(3);
    libreria.CrearHijoConNombre("H1", 16, false);
    ObjetoBase& h = *libreria.BuscarPorNombre("H1");
    // This name is ignored quietly: the old name stays and the colour remains green, as if nothing
    // had been typed.
    h.PonerTexto("Nombre", "ListaPrograma");
    EXPECT_EQ(h.ObtenerNombre(), "H1");
    EXPECT_EQ(Color(h, "Nombre"), kColorVerde);
    // A slash is refused. The old name stays here as well, but the colour turns red.
    h.PonerTexto("Nombre", "H/1");
    EXPECT_EQ(h.ObtenerNombre(), "H1");
    EXPECT_EQ(Color(h, "Nombre"), kColorRojo);
    h.PonerTexto("Nombre", "H2");
    EXPECT_EQ(h.ObtenerNombre(), "H2");
    EXPECT_EQ(Color(h, "Nombre"), kColorNegro);
}

// Shared by the round trip, copy and text sheet tests. It leaves out SHADE-COEF-WINTER, both
// MARKER keys and ISDOOR, so those lines in the written block show the defaults 1, 1, 1 and NO.
// Changing a value here means changing the expected texts of those tests.
constexpr const char* kBloque =
    "\"H1\" = GAP\n"
    "   NAME = \"Ventana doble\"\n"
    "   TYPE = 1\n"
    "   GROUP = \"Ventanas\"\n"
    "   GROUP-GLASS = \"Dobles\"\n"
    "   GLASS-TYPE = \"Doble\"\n"
    "   GLASS-CONDUCTANCE = 3.1\n"
    "   GROUP-FRAME = \"PVC\"\n"
    "   NAME-FRAME = \"PVC dos camaras\"\n"
    "   FRAME-CONDUCT = 2\n"
    "   FRAME-ABS = 0.5\n"
    "   PORCENTAGE = 25\n"
    "   INF-COEF = 27\n"
    "   NAME_VANTORA = \"H1_V\"\n"
    "   VIGENCIA = ( \"A\", \"B\" )\n"
    "   IMAGE = \"ventana.bmp\"\n"
    "   TRANSMITANCIA = 2.9\n"
    "   SHADING-COEF = 0.7\n"
    "   SHADE-COEF-SUMMER = 0.6\n"
    "   LIBRARY = NO\n"
    "   UTIL = YES\n"
    "   DEFAULT = YES\n"
    "   ..\n";

TEST_F(HuecoTest, ElBloqueSeLeeYSeEscribe) {
    Hueco h("H1");
    h.LeerDeBDL(*Bloque(kBloque, "GAP", "H1"));
    EXPECT_EQ(Texto(h, "Nombre completo"), "Ventana doble");
    // Blue marks a value that came from a block, as opposed to green for a default and black for
    // one typed in.
    EXPECT_EQ(Color(h, "Acristalamiento"), kColorAzul);
    EXPECT_FLOAT_EQ(Real(h, "Porcentaje"), 25.0F);
    bool defecto = false;
    h.ObtenerLogico("Defecto", defecto);
    EXPECT_TRUE(defecto);
    EXPECT_FALSE(h.EsDeLibreria());
    const std::string escrito = Escrito([&](std::ostream& s) { h.EscribirBDL(s); });
    // The layout is compared character by character. PORCENTAGE and INF-COEF are written with six
    // decimals, while the other reals are right-aligned in short form, so 25 becomes 25.000000 but
    // 3.1 stays 3.1.
    EXPECT_EQ(escrito,
              "\"H1\" = GAP\n"
              "     NAME           = \"Ventana doble\"\n"
              "     TYPE           = 1\n"
              "     GROUP          = \"Ventanas\"\n"
              "     GROUP-GLASS         = \"Dobles\"\n"
              "     GLASS-TYPE          = \"Doble\"\n"
              "     GLASS-CONDUCTANCE   =            3.1\n"
              "     GROUP-FRAME       = \"PVC\"\n"
              "     NAME-FRAME        = \"PVC dos camaras\"\n"
              "     FRAME-CONDUCT     =              2\n"
              "     FRAME-ABS         =            0.5\n"
              "     PORCENTAGE        = 25.000000\n"
              "     INF-COEF          = 27.000000\n"
              "     NAME_VANTORA      = \"H1_V\"\n"
              "    VIGENCIA = ( \"A\", \"B\")\n"
              "    IMAGE = \"ventana.bmp\"\n"
              "     TRANSMITANCIA       =            2.9\n"
              "     SHADING-COEF        =            0.7\n"
              "     SHADE-COEF-SUMMER   =            0.6\n"
              "     SHADE-COEF-WINTER   =              1\n"
              "     MARKER-SUMMER       =              1\n"
              "     MARKER-WINTER       =              1\n"
              "     LIBRARY           =  NO\n"
              "     UTIL              =  YES\n"
              "     ISDOOR            = NO\n"
              "     DEFAULT           = YES\n"
              "    ..\n");
    Hueco leido("H1");
    leido.LeerDeBDL(*Bloque(escrito, "GAP", "H1"));
    // Reading the written text and writing it again must give the same text. The second pass uses
    // EscribirBDLSinLibreria, which ties the output of the two writing methods together for this
    // block.
    EXPECT_EQ(Escrito([&](std::ostream& s) { leido.EscribirBDLSinLibreria(s, true); }), escrito);
    // These three show which property each key feeds: GLASS-CONDUCTANCE goes to ConductanciaA,
    // FRAME-CONDUCT to ConductanciaM and FRAME-ABS to Absortividad.
    EXPECT_FLOAT_EQ(Real(leido, "ConductanciaA"), 3.1F);
    EXPECT_FLOAT_EQ(Real(leido, "ConductanciaM"), 2.0F);
    EXPECT_FLOAT_EQ(Real(leido, "Absortividad"), 0.5F);
}

// The text in claves is placed between the block's header and its terminator, so each line in it
// needs its own line break. The three flags are the expected results.
struct CasoMarcas {
    const char* nombre;
    const char* claves;
    bool deLibreria;
    bool defecto;
    bool conVigencia;
};

class MarcasDeHueco : public PruebaCatalogoCon<CasoMarcas> {};

TEST_P(MarcasDeHueco, LibreriaDefectoYVigencia) {
    const CasoMarcas& caso = GetParam();
    Hueco h("H");
    h.LeerDeBDL(*Bloque(std::string("\"H\" = GAP\n") + caso.claves + "   ..\n", "GAP", "H"));
    EXPECT_EQ(h.EsDeLibreria(), caso.deLibreria);
    // Starts as the opposite of the expected value, so a getter that writes nothing fails in every
    // case.
    bool defecto = !caso.defecto;
    h.ObtenerLogico("Defecto", defecto);
    EXPECT_EQ(defecto, caso.defecto);
    EXPECT_EQ(
        Escrito([&](std::ostream& s) { h.EscribirBDL(s); }).find("VIGENCIA") != std::string::npos,
        caso.conVigencia);
}

// LIBRARY and DEFAULT are independent of each other, and both count as NO when absent, as the last
// case shows. VIGENCIA is written back when the block had one. The first two cases have none and
// write none, although a new opening type answers with six letters.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MarcasDeHueco,
    ::testing::Values(CasoMarcas{"DeLibreriaSinDefecto", "   LIBRARY = YES\n   DEFAULT = NO\n",
                                 true, false, false},
                      CasoMarcas{"DefectoSinLibreria", "   LIBRARY = NO\n   DEFAULT = YES\n", false,
                                 true, false},
                      CasoMarcas{"ConVigencia", "   VIGENCIA = ( \"E\" )\n", false, false, true}),
    kPorNombre);

// Reading limits the value to the maximum: 140 becomes 100. Typing is stricter, since 120 typed in
// is rejected and replaced by 10.00.
TEST_F(HuecoTest, UnPorcentajeDeMarcoLeidoSobreCienQuedaEnCien) {
    Hueco h("H");
    h.LeerDeBDL(*Bloque("\"H\" = GAP\n   PORCENTAGE = 140\n   ..\n", "GAP", "H"));
    EXPECT_FLOAT_EQ(Real(h, "Porcentaje"), 100.0F);
}

// The opening type's libraries of kind 3, its bound libraries holding a glazing G and a frame M.
class ComponentesDeHueco : public PruebaCatalogo {
  protected:
    void SetUp() override {
        PruebaCatalogo::SetUp();
        bdAcristalamientos::Instancia(0)->CrearHijoConNombre("G", 10, false);
        // The values 2.8 and 2.2 differ from the 5.6 that a newly made glazing or frame has, so
        // the tests can tell a copy from an element made with its own defaults.
        bdAcristalamientos::Instancia(0)->BuscarPorNombre("G")->PonerReal("Conductancia", 2.8F);
        bdMarcos::Instancia(0)->CrearHijoConNombre("M", 11, false);
        bdMarcos::Instancia(0)->BuscarPorNombre("M")->PonerReal("frameConduct", 2.2F);
    }

    // An opening type of the library of the kind, bound to the standard libraries.
    ObjetoBase& Nuevo(int tipoLibreria, bool vinculado = true) {
        bdHuecos& huecos = *bdHuecos::Instancia(tipoLibreria);
        const std::string nombre = huecos.CrearHijoConNombre("H1", 16, false);
        // Looks the child up by the name the library returned, which finds the right one even if
        // the library did not use H1 as given.
        ObjetoBase& h = *huecos.BuscarPorNombre(nombre);
        if (vinculado) {
            // Must happen before Leer, because reading the block is what creates the glazing and
            // the frame from the bound libraries.
            h.AsignarLibrerias(bdMarcos::Instancia(0), bdAcristalamientos::Instancia(0));
        }
        return h;
    }

    // Reads a block naming the glazing G and the frame M, of the description type.
    static void Leer(ObjetoBase& h, const std::string& tipo) {
        // TYPE 1 describes the opening by its glazing and frame, and TYPE 2 by global values. The
        // tests use this to switch the creation of components on and off.
        h.LeerDeBDL(*Bloque("\"H1\" = GAP\n   TYPE = " + tipo +
                                "\n   GLASS-TYPE = \"G\"\n   NAME-FRAME = \"M\"\n   ..\n",
                            "GAP", "H1"));
    }
};

TEST_F(ComponentesDeHueco, EnElProyectoSeCreanCopiadosDeLasLibreriasVinculadas) {
    Leer(Nuevo(3), "1");
    const ObjetoBase* g = bdAcristalamientos::Instancia(3)->BuscarPorNombre("G");
    const ObjetoBase* m = bdMarcos::Instancia(3)->BuscarPorNombre("M");
    ASSERT_NE(g, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(Real(*g, "Conductancia"), 2.8F);
    EXPECT_FLOAT_EQ(Real(*m, "frameConduct"), 2.2F);
    // Asked again, they are not created twice.
    Leer(*bdHuecos::Instancia(3)->BuscarPorNombre("H1"), "1");
    EXPECT_EQ(bdAcristalamientos::Instancia(3)->NumeroHijos(), 1);
    EXPECT_EQ(bdMarcos::Instancia(3)->NumeroHijos(), 1);
}

TEST_F(ComponentesDeHueco, EnElEstandarOConValoresGlobalesNoSeCreaNada) {
    // The opening type lives in kind 0, where G already exists, so the count stays at the one made
    // in SetUp.
    Leer(Nuevo(0), "1");
    EXPECT_EQ(bdAcristalamientos::Instancia(0)->NumeroHijos(), 1);
    // This one is in the project and bound, so TYPE 2 alone is the reason that nothing is made,
    // even though the block names G and M.
    Leer(Nuevo(3), "2");
    EXPECT_EQ(bdAcristalamientos::Instancia(3)->NumeroHijos(), 0);
    EXPECT_EQ(bdMarcos::Instancia(3)->NumeroHijos(), 0);
}

TEST_F(ComponentesDeHueco, SinLibreriasVinculadasSeCreanConSusValoresPropios) {
    Leer(Nuevo(3, false), "1");
    const ObjetoBase* g = bdAcristalamientos::Instancia(3)->BuscarPorNombre("G");
    ASSERT_NE(g, nullptr);
    // With no library to copy from, the glazing gets its own default of 5.6 instead of the 2.8
    // held by G in kind 0. Kind 0 is not searched unless it has been bound.
    EXPECT_FLOAT_EQ(Real(*g, "Conductancia"), 5.6F);
    ASSERT_NE(bdMarcos::Instancia(3)->BuscarPorNombre("M"), nullptr);
    // Outside any library there is no kind to make them in.
    Hueco suelto("S");
    Leer(suelto, "1");
    // The count of 1 is the glazing made by the first read above. The loose opening type added
    // none.
    EXPECT_EQ(bdAcristalamientos::Instancia(3)->NumeroHijos(), 1);
}

TEST_F(ComponentesDeHueco, ElUsoPasaAlMarcoYAlAcristalamientoDeSuTipo) {
    ObjetoBase& h = Nuevo(3);
    Leer(h, "1");
    // The mark goes to the copies in the opening type's own kind, although it is bound to the
    // libraries of kind 0. The standard frame M stays unmarked, so using a project element does
    // not change the catalogue.
    h.PonerLogico("Utilizado", true);
    EXPECT_TRUE(bdAcristalamientos::Instancia(3)->BuscarPorNombre("G")->EstaUtilizado());
    EXPECT_TRUE(bdMarcos::Instancia(3)->BuscarPorNombre("M")->EstaUtilizado());
    EXPECT_FALSE(bdMarcos::Instancia(0)->BuscarPorNombre("M")->EstaUtilizado());
    // Clearing the mark is passed on in the same way as setting it.
    h.PonerLogico("Utilizado", false);
    EXPECT_FALSE(bdAcristalamientos::Instancia(3)->BuscarPorNombre("G")->EstaUtilizado());
    EXPECT_FALSE(bdMarcos::Instancia(3)->BuscarPorNombre("M")->EstaUtilizado());
}

TEST_F(ComponentesDeHueco, EntradaDeCalculoDeUnaVentanaConSuVidrio) {
    // Set before Leer so that the project copy of G carries it. A copy without a solar factor
    // would be left out of the calculation input.
    bdAcristalamientos::Instancia(0)->BuscarPorNombre("G")->PonerReal("Factor solar", 0.7F);
    ObjetoBase& h = Nuevo(3);
    Leer(h, "1");
    h.PonerTexto("Acristalamiento", "G");
    h.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }),
              "\"G\" = GLASS-TYPE\n"
              "     TYPE          = SHADING-COEF\n"
              "     SHADING-COEF  =            0.7\n"
              "     GLASS-CONDUCT =            2.8\n"
              "     ..\n");
    // The same opening type writes nothing once it is not in use, so the mark decides the output
    // and not the data.
    h.PonerLogico("Utilizado", false);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }), "");
}

TEST_F(ComponentesDeHueco, EntradaDeCalculoDeUnaVentanaConVidrioOtro) {
    ObjetoBase& h = Nuevo(3);
    // With Otro the glazing belongs to the opening type itself. It is written as Otro_ plus the
    // opening type's name, giving Otro_H1, with Factor solar 0.6 and ConductanciaA 3.1 taken from
    // the opening type. No block has to be read for this.
    h.PonerTexto("Acristalamiento", "Otro");
    h.PonerTexto("Factor solar", "0.6");
    h.PonerTexto("ConductanciaA", "3.1");
    h.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }),
              "\"Otro_H1\" = GLASS-TYPE\n"
              "     TYPE          = SHADING-COEF\n"
              "     SHADING-COEF  =            0.6\n"
              "     GLASS-CONDUCT =            3.1\n"
              "     ..\n");
    // Never bound to a glazing library: the same.
    Hueco suelto("S");
    // This one still has the default glazing text Ninguno and belongs to no library, yet it takes
    // the same path and writes Otro_S.
    suelto.PonerLogico("Utilizado", true);
    EXPECT_NE(Escrito([&](std::ostream& s) { suelto.EscribirBDLCalculo(s); }).find("\"Otro_S\""),
              std::string::npos);
}

// GLASS-TYPE "Otro" is the opening type's own glazing: no library glazing of that name is made,
// and the calculation input holds the one the window names, with the opening type's values.
TEST_F(ComponentesDeHueco, UnBloqueConVidrioOtroEscribeElSuyo) {
    ObjetoBase& h = Nuevo(3);
    // The block also names the frame M, but a window writes its glazing alone, so no frame appears
    // in the expected text.
    h.LeerDeBDL(
        *Bloque("\"H1\" = GAP\n   TYPE = 1\n   GLASS-TYPE = \"Otro\"\n"
                "   SHADING-COEF = 0.6\n   GLASS-CONDUCTANCE = 3.1\n"
                "   NAME-FRAME = \"M\"\n   ..\n",
                "GAP", "H1"));
    EXPECT_EQ(bdAcristalamientos::Instancia(3)->BuscarPorNombre("Otro"), nullptr);
    h.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }),
              "\"Otro_H1\" = GLASS-TYPE\n"
              "     TYPE          = SHADING-COEF\n"
              "     SHADING-COEF  =            0.6\n"
              "     GLASS-CONDUCT =            3.1\n"
              "     ..\n");
}

using ComponentesConLista = PruebaListaErroresSobre<ComponentesDeHueco>;

// -1 means "no solar factor": such a glazing is named in the error list, never written.
TEST_F(ComponentesConLista, UnVidrioSinFactorSolarSeAvisaYNoSeEscribe) {
    ObjetoBase& h = Nuevo(3);
    // SetUp gives G a conductance but no solar factor, so the copy made here still holds -1.
    Leer(h, "1");
    h.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }), "");
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "VIDRIO: G: no tiene factor solar; no se escribe en la entrada de c\xE1lculo."}));
}

TEST_F(ComponentesDeHueco, EntradaDeCalculoDeUnaPuerta) {
    ObjetoBase& h = Nuevo(3);
    Leer(h, "1");
    // Being a door changes what is written: the frame comes out as a construction and the glazing
    // is left out. The 2.2 is the conductance M was given in SetUp and copied by Leer, while 0.9
    // is the absorptance M has without being given one.
    h.PonerLogico("esPuerta", true);
    h.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }),
              "    \"M\" =  CONSTRUCTION\n"
              "    TYPE   = U-VALUE  \n"
              "      C-C-U =            2.2\n"
              "      ABSORPTANCE     =            0.9\n"
              "    ..\n");
    // No frame of this name exists in the libraries, so there is no construction to write and the
    // output is empty.
    h.PonerTexto("Marco", "Sin marco");
    EXPECT_EQ(Escrito([&](std::ostream& s) { h.EscribirBDLCalculo(s); }), "");
}

using DefinicionDeHueco = PruebaListaErroresSobre<PruebaCatalogo>;

TEST_F(DefinicionDeHueco, UnoUsadoSinMarcoNiVidrioDaDosMensajes) {
    Hueco h("H1");
    // The glazing is emptied while the frame keeps its initial Ninguno, so the test covers both
    // forms of undefined: empty text and Ninguno.
    h.PonerTexto("Acristalamiento", "");
    h.PonerLogico("Utilizado", true);
    // The check runs as part of writing the block, which is why the written text is dropped and
    // the error list is examined instead.
    Escrito([&](std::ostream& s) { h.EscribirBDL(s); });
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{"HUECO: H1: no tiene definido el acristalamiento.",
                                        "HUECO: H1: no tiene definido el marco."}));
    EXPECT_NE(Fichero().find("HUECO     =mal\r\n"), std::string::npos);
}

TEST_F(DefinicionDeHueco, UnoSinUsoOCompletoEstaBien) {
    Hueco h("H1");
    // First pass: glazing and frame are both still Ninguno, but an opening type that is not in use
    // is not reported.
    Escrito([&](std::ostream& s) { h.EscribirBDL(s); });
    h.PonerTexto("Acristalamiento", "G");
    h.PonerTexto("Marco", "M");
    h.PonerLogico("Utilizado", true);
    // Second pass, now in use and with both names set. The names alone are enough here, because
    // the opening type is in no library where G and M could be looked up. The list checked below
    // covers both passes.
    Escrito([&](std::ostream& s) { h.EscribirBDL(s); });
    EXPECT_TRUE(MensajesDeLaLista().empty());
    EXPECT_NE(Fichero().find("HUECO     =bien\r\n"), std::string::npos);
}

TEST_F(HuecoTest, CopiarLlevaTipoVigenciaYDefectoPeroNoElUso) {
    Hueco a("A");
    a.LeerDeBDL(*Bloque(kBloque, "GAP", "H1"));
    // The block holds 1, which is also the default, so a copy that skipped this property would go
    // unnoticed. With 2 it shows.
    a.PonerEntero("TipoDescripcion", 2);
    Hueco b("B");
    b.CopiarDe(a);
    EXPECT_EQ(b.ObtenerNombre(), "B");
    EXPECT_EQ(Entero(b, "TipoDescripcion"), 2);
    // Starts empty because the getter appends. Getting just A and B shows that the copy replaced
    // the six default letters instead of adding to them.
    ListaTextos vigencia;
    b.ObtenerLista("Vigencia", vigencia);
    EXPECT_EQ(vigencia, (ListaTextos{"A", "B"}));
    bool defecto = false;
    b.ObtenerLogico("Defecto", defecto);
    EXPECT_TRUE(defecto);
    // The block read into the source has UTIL = YES, so a false here means that the mark was left
    // behind and not that there was none to copy.
    EXPECT_FALSE(b.EstaUtilizado());
    for (const char* p : {"Nombre completo", "Grupo", "Acristalamiento", "Marco", "Porcentaje",
                          "Permeabilidad", "Transmitancia", "Sombra verano", "Imagen"}) {
        EXPECT_EQ(Texto(b, p), Texto(a, p)) << p;
    }
    // The value 25.00 is copied, but the colour is the green of a default, so the copy does not
    // show the value as read or typed.
    EXPECT_EQ(Color(b, "Porcentaje"), kColorVerde);
}

TEST_F(HuecoTest, HojaDeTexto) {
    Hueco h("H1");
    h.LeerDeBDL(*Bloque(kBloque, "GAP", "H1"));
    h.PonerLogico("esPuerta", true);
    ListaTextos lineas;
    h.DescribirTexto(lineas);
    // With TYPE 1 from the block, the sheet lists the glazing and frame by group and name. The
    // line Es puerta is there because the flag was set above, as the block has no ISDOOR.
    EXPECT_EQ(lineas,
              (ListaTextos{"NOMBRE:        H1", "GRUPO VIDRIO:  Dobles", "NOMBRE VIDRIO: Doble",
                           "GRUPO MARCO:   PVC", "NOMBRE MARCO:  PVC dos camaras",
                           "PORCENTAJE:    25.00", "Es puerta", "PERMEABILIDAD: 27.00"}));
    // Switching to type 2 replaces the glazing and frame lines with the global coefficients: 0.70
    // from SHADING-COEF, 2.90 from TRANSMITANCIA and 0.60 from SHADE-COEF-SUMMER. The values of
    // 1.00 are defaults for keys the block omits. The door line is gone although the flag is still
    // set, while name and permeability appear in both forms.
    h.PonerEntero("TipoDescripcion", 2);
    ListaTextos globales;
    h.DescribirInforme(globales);
    EXPECT_EQ(globales, (ListaTextos{"NOMBRE:        H1", "FACTOR SOLAR:          0.70",
                                     "TRANSMITANCIA:          2.90", "FACTOR SOMBRA VERANO:   0.60",
                                     "FACTOR SOMBRA INVIERNO: 1.00", "CORRECTO VERANO:        1.00",
                                     "CORRECTO INVIERNO:      1.00", "PERMEABILIDAD: 27.00"}));
}

}  // namespace
