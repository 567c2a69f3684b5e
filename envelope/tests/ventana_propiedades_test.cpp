// The window's properties by display name with their colours and checks, its copy, definition
// check, used marking, description and its place in the factory.

#include <gtest/gtest.h>

#include <string>

#include "envelope/pared_exterior.h"
#include "envelope/tests/ventanas_prueba.h"

namespace {

// Window properties are written by display name with PonerTexto() and read back as text, number
// and colour. The colour records where a value came from: green for a default, black for an
// accepted entry, red for a rejected one replaced by a fallback, and the purple defined here for a
// value taken by CopiarDe(). The later tests tie the window to its gap type and that type's
// glazing, both found by name in the libraries of the fixture, so those entries must be in place
// before the window is checked, marked or described.
constexpr PropiedadColor kPurpura = 0x800080;

class PropiedadesVentana : public PruebaVentanas {};

// The factory must link both ways: the window knows its wall as parent, and the wall lists the
// window by name.
TEST_F(PropiedadesVentana, LaFabricaCreaVentanasEnSuMuro) {
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared, "V1");
    EXPECT_EQ(v.ObtenerTipo(), 4);
    EXPECT_EQ(v.ObtenerPadre(), &pared);
    ListaTextos nombres;
    pared.ObtenerLista("Ventanas", nombres);
    EXPECT_EQ(nombres, ListaTextos{"V1"});
}

TEST_F(PropiedadesVentana, UnaVentanaNuevaTieneSusValoresInicialesEnVerde) {
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    const Ventana& v = NuevaVentana(pared);
    EXPECT_EQ(Texto(v, "Nombre"), "V1");
    EXPECT_EQ(Texto(v, "X"), "0.00");
    EXPECT_EQ(Texto(v, "Transmisividad"), "1.00");
    EXPECT_EQ(Texto(v, "Hueco"), "Otro");
    EXPECT_EQ(Texto(v, "Persiana"), "Ninguno");
    EXPECT_EQ(Texto(v, "Tipo lama"), "Ninguno");
    EXPECT_EQ(Real(v, "Ancho lama"), 0.0F);
    EXPECT_EQ(Real(v, "Area"), 0.0F);
    // "Area" is missing from this list because it is calculated and has no colour of its own;
    // asking for one leaves the caller's variable as it was.
    for (const char* nombre : {"Nombre",
                               "X",
                               "Y",
                               "Retranqueo",
                               "Altura",
                               "Anchura",
                               "Persiana",
                               "Transmisividad",
                               "TransmisividadVerano",
                               "TransmisividadInvierno",
                               "Conductancia",
                               "ConductanciaVerano",
                               "ConductanciaInvierno",
                               "Hueco",
                               "longLD",
                               "longLA",
                               "longLB",
                               "longLH",
                               "longOD",
                               "longOA",
                               "longOB",
                               "longOW",
                               "longRD",
                               "longRA",
                               "longRB",
                               "longRH",
                               "Angulo",
                               "Tipo lama",
                               "Ancho lama",
                               "Distancia lama",
                               "Angulo lama",
                               "Transmisividad lama",
                               "Reflectividad lama"}) {
        EXPECT_EQ(Color(v, nombre), kColorVerde) << nombre;
    }
}

// A getter given an unknown name must leave the output untouched, so each variable starts with a
// value the window would not produce. The -12345 is what Real() yields when the window gives no
// number.
TEST_F(PropiedadesVentana, LosNombresQueNoConoceDejanLaSalidaYNoCambianNada) {
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared);
    std::string texto = "sin tocar";
    v.ObtenerTexto("Construcción", texto);
    EXPECT_EQ(texto, "sin tocar");
    PropiedadColor color = 0x123456;
    v.ObtenerColor("Area", color);
    EXPECT_EQ(color, 0x123456U);
    EXPECT_EQ(Real(v, "Inclinación"), -12345.0F);
    // "Nombre" and "Persiana" can be read but not written this way: the call is ignored and the
    // old value stays.
    v.PonerTexto("Nombre", "Otra");
    v.PonerTexto("Persiana", "Exterior");
    EXPECT_EQ(v.ObtenerNombre(), "V1");
    EXPECT_EQ(Texto(v, "Persiana"), "Ninguno");
}

struct CasoPropiedad {
    const char* caso;
    const char* propiedad;
    const char* entrada;
    // The value held after the entry. For a rejected entry it is the fallback and not the value
    // before: "Ancho lama" starts at 0.00, yet an empty entry leaves 0.10.
    float valor;
    const char* texto;
    PropiedadColor color;
    // Whether the entry raises a message. In these cases a message and the red colour go together,
    // and an accepted entry is silent.
    bool mensaje;
};

class PropiedadVentana : public PruebaVentanasCon<CasoPropiedad> {};

TEST_P(PropiedadVentana, SeValidaYGuardaConSuColor) {
    const CasoPropiedad& c = GetParam();
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared);
    v.PonerTexto(c.propiedad, c.entrada);
    // Exact comparison is possible because the expected literals are floats too: "1.6" must be
    // stored as 1.6F, not as a wider value.
    EXPECT_EQ(Real(v, c.propiedad), c.valor);
    EXPECT_EQ(Texto(v, c.propiedad), c.texto);
    EXPECT_EQ(Color(v, c.propiedad), c.color);
    EXPECT_EQ(mensajes_.Llamadas().size(), c.mensaje ? 1U : 0U);
}

// Each property has its own range and fallback: X may be negative but 1000 is too far and gives 0,
// a transmittance of 1.5 gives 1, and a slat angle of 400 gives 45. For the fins, B may be
// negative, since it moves the top edge up or down, while A is a distance and -2 falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Ventana, PropiedadVentana,
    ::testing::Values(
        CasoPropiedad{"XNegativa", "X", "-2.5", -2.5F, "-2.50", kColorNegro, false},
        CasoPropiedad{"XFueraDeRango", "X", "1000", 0.0F, "0.00", kColorRojo, true},
        CasoPropiedad{"AlturaNegativa", "Altura", "-1", 0.0F, "0.00", kColorRojo, true},
        CasoPropiedad{"AnchuraNoNumero", "Anchura", "ancha", 0.0F, "0.00", kColorRojo, true},
        CasoPropiedad{"TransmisividadMayorQueUno", "TransmisividadVerano", "1.5", 1.0F, "1.00",
                      kColorRojo, true},
        CasoPropiedad{"ConductanciaValida", "ConductanciaInvierno", "0.25", 0.25F, "0.25",
                      kColorNegro, false},
        CasoPropiedad{"AnguloLamaFueraDeRango", "Angulo lama", "400", 45.0F, "45.00", kColorRojo,
                      true},
        CasoPropiedad{"AnchoLamaVacio", "Ancho lama", "", 0.1F, "0.10", kColorRojo, true},
        CasoPropiedad{"AletaIzquierdaBajoElBorde", "longLB", "-2", -2.0F, "-2.00", kColorNegro,
                      false},
        CasoPropiedad{"AletaIzquierdaDistanciaNegativa", "longLA", "-2", 0.0F, "0.00", kColorRojo,
                      true},
        CasoPropiedad{"AletaDerechaBajoElBorde", "longRB", "-0.5", -0.5F, "-0.50", kColorNegro,
                      false},
        CasoPropiedad{"VoladizoAncho", "longOW", "1.6", 1.6F, "1.60", kColorNegro, false},
        CasoPropiedad{"AnguloVoladizo", "Angulo", "999", 999.0F, "999.00", kColorNegro, false},
        CasoPropiedad{"ReflectividadLama", "Reflectividad lama", "0.3", 0.3F, "0.30", kColorNegro,
                      false}),
    [](const auto& info) { return std::string(info.param.caso); });

struct CasoTexto {
    const char* caso;
    const char* propiedad;
    const char* entrada;
    PropiedadColor color;
};

class TextoVentana : public PruebaVentanasCon<CasoTexto> {};

// Green depends on the value and not on whether it was entered: writing "Otro" or "Ninguno" by
// hand still counts as the default, and other text turns black.
TEST_P(TextoVentana, SeGuardaVerdeSiEsElDeDefecto) {
    const CasoTexto& c = GetParam();
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared);
    v.PonerTexto(c.propiedad, c.entrada);
    EXPECT_EQ(Texto(v, c.propiedad), c.entrada);
    EXPECT_EQ(Color(v, c.propiedad), c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Ventana, TextoVentana,
    ::testing::Values(CasoTexto{"HuecoNuevo", "Hueco", "H1", kColorNegro},
                      CasoTexto{"HuecoOtro", "Hueco", "Otro", kColorVerde},
                      CasoTexto{"LamasHorizontales", "Tipo lama", "HORIZONTAL", kColorNegro},
                      CasoTexto{"SinLamas", "Tipo lama", "Ninguno", kColorVerde}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(PropiedadesVentana, ElPorcentajeEsElDeSuTipoDeHueco) {
    // The percentage belongs to the gap type, so it is stored in the library entry H1 and the
    // window only passes it on once its "Hueco" names that entry.
    HuecoCompleto(20.0F);
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared);
    EXPECT_EQ(Real(v, "porcentaje"), -12345.0F);  // "Otro" is not in the library
    v.PonerTexto("Hueco", "H1");
    EXPECT_EQ(Real(v, "porcentaje"), 20.0F);
}

TEST_F(PropiedadesVentana, LaCopiaTomaTodoMenosNombreYPoneMoradoSalvoLosFactoresDeEstacion) {
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& fuente = VentanaLeida(
        pared,
        "X = 1\nY = 0.8\nHEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"\nCOEFF = ( 0.5, 0.6, 0.7, 0.8 )\n"
        "OVERHANG-W = 1.6\nLEFT-FIN-B = -0.2\nPOSITION-LAMAS = HORIZONTAL\nLAMAS-ANGLE = 30",
        "Fuente");
    Ventana& copia = NuevaVentana(pared, "Copia");
    // Giving the copy a different value first makes the later 1.0 meaningful; a new window already
    // has 1.00, and a copy that skipped this property would go unnoticed.
    copia.PonerTexto("Transmisividad", "0.5");
    copia.CopiarDe(fuente);
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    EXPECT_EQ(Color(copia, "Nombre"), kColorVerde);
    EXPECT_EQ(Real(copia, "X"), 1.0F);
    EXPECT_EQ(Real(copia, "Anchura"), 1.2F);
    EXPECT_EQ(Real(copia, "longOW"), 1.6F);
    EXPECT_EQ(Real(copia, "longLB"), -0.2F);
    EXPECT_EQ(Real(copia, "Angulo lama"), 30.0F);
    EXPECT_EQ(Real(copia, "Transmisividad"), 1.0F);
    // The season factors are copied like the rest, here the fourth figure of COEFF, 0.8; it is
    // only their colour that stays green.
    EXPECT_EQ(Real(copia, "ConductanciaVerano"), 0.8F);
    EXPECT_EQ(Texto(copia, "Hueco"), "H1");
    EXPECT_EQ(Texto(copia, "Tipo lama"), "HORIZONTAL");
    // Purple marks copied values even where the source had only its default: neither "Persiana"
    // nor "Conductancia" is given in its text.
    for (const char* nombre : {"X", "Anchura", "longOW", "Transmisividad", "Angulo lama", "Hueco",
                               "Tipo lama", "Persiana", "Conductancia"}) {
        EXPECT_EQ(Color(copia, nombre), kPurpura) << nombre;
    }
    for (const char* nombre : {"TransmisividadVerano", "TransmisividadInvierno",
                               "ConductanciaVerano", "ConductanciaInvierno"}) {
        EXPECT_EQ(Color(copia, nombre), kColorVerde) << nombre;
    }
}

// --- Definition check ----------------------------------------------------------------------

struct CasoDefinicion {
    const char* caso;
    // The name written in the window, which may differ from the H1 that conHueco puts in the
    // library.
    const char* hueco;
    bool conHueco;
    bool conAcristalamiento;
    bool bienDefinida;
};

class DefinicionVentana : public PruebaVentanasCon<CasoDefinicion> {};

TEST_P(DefinicionVentana, SeAnotaEnLaListaDeErrores) {
    const CasoDefinicion& c = GetParam();
    if (c.conHueco) {
        HuecoCompleto();
    }
    // The glazing is taken out after the gap type is made, so that H1 is left naming a glazing
    // that can no longer be found.
    if (!c.conAcristalamiento) {
        acristalamientos_.QuitarHijo(acristalamientos_.ObtenerHijo(0));
    }
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared, "V1");
    v.PonerTexto("Hueco", c.hueco);
    EXPECT_EQ(v.EstaBienDefinida(), c.bienDefinida);
    v.ComprobarDefinicion();
    // The result is written to the file in both outcomes, but only a badly defined window adds a
    // message to the list. Expecting an empty list for the good cases keeps them from reporting
    // anything.
    EXPECT_NE(Fichero().find(c.bienDefinida ? "VENTANA   =bien" : "VENTANA   =mal"),
              std::string::npos);
    EXPECT_EQ(MensajesDeLaLista(),
              c.bienDefinida ? std::vector<std::string>{}
                             : std::vector<std::string>{"VENTANA: V1 ventana mal definida"});
}

// A window with "Ninguno" or an empty name needs nothing from the library and counts as well
// defined. Once it names a gap type, both links must hold: H2 fails at the first, and H1 without
// its glazing fails at the second.
INSTANTIATE_TEST_SUITE_P(
    Ventana, DefinicionVentana,
    ::testing::Values(CasoDefinicion{"SinHueco", "Ninguno", false, false, true},
                      CasoDefinicion{"HuecoVacio", "", false, false, true},
                      CasoDefinicion{"HuecoCompleto", "H1", true, true, true},
                      CasoDefinicion{"HuecoQueFalta", "H2", true, true, false},
                      CasoDefinicion{"AcristalamientoQueFalta", "H1", true, false, false}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(PropiedadesVentana, ElAcristalamientoSeBuscaPorSuNombreCompleto) {
    ItemDePrueba& hueco = HuecoCompleto();
    // The entry is changed after it was made complete, so the glazing's name is the only thing
    // that can fail the check. The glazing is in the library, but "Doble" does not match it.
    hueco.textos["Acristalamiento"] = "Doble";  // the short name only
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& v = NuevaVentana(pared);
    v.PonerTexto("Hueco", "H1");
    EXPECT_FALSE(v.EstaBienDefinida());
}

TEST_F(PropiedadesVentana, MarcarUtilizadoMarcaSuTipoDeHueco) {
    ItemDePrueba& hueco = HuecoCompleto();
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    Ventana& otra = NuevaVentana(pared, "V0");
    // Marking V0 first shows that a name outside the library is passed over without touching H1.
    otra.MarcarUtilizado();  // "Otro": nothing to mark
    EXPECT_TRUE(hueco.logicos.empty());
    Ventana& v = NuevaVentana(pared, "V1");
    v.PonerTexto("Hueco", "H1");
    // Marking starts at the wall, which hands it on to its windows; V1 then marks the gap type it
    // names.
    pared.MarcarUtilizado();
    EXPECT_TRUE(hueco.logicos["Utilizado"]);
}

TEST_F(PropiedadesVentana, LaDescripcionDaSeisLineas) {
    HuecoCompleto();
    auto& pared = MuroConPuntos();
    Ventana& v = VentanaLeida(pared, "X = 1\nY = 0.8\nHEIGHT = 1\nWIDTH = 1.2\nGAP = \"H1\"");
    // The area is 0 until the geometry is calculated, so the description's 1.20 depends on this
    // call coming first.
    v.CalcularGeometria3D();
    ListaTextos lineas;
    v.AnadirDescripcion(lineas);
    EXPECT_EQ(lineas, (ListaTextos{"V1", "Doble 4-6-4", "PVC", "S1", "1.20", "180.0"}));
    EXPECT_FLOAT_EQ(Real(v, "Area"), 1.2F);
    // H9 is not in the library, so the two lines taken from the gap type, glazing and frame, fall
    // back to "Ninguno" and keep their places in the list.
    v.PonerTexto("Hueco", "H9");
    // Emptied so that positions 1 and 2 can only come from the second description.
    lineas.clear();
    v.AnadirDescripcion(lineas);
    EXPECT_EQ(lineas[1], "Ninguno");
    EXPECT_EQ(lineas[2], "Ninguno");
}

}  // namespace
