// Constructions: their properties, lists and copy, the completion of their materials, their
// transmittance, the insulation layer, the report and the layer listing.

#include "library/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/grupos_construccion.h"
#include "library/tests/prueba_construcciones.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

namespace {

using Construcciones = PruebaConstrucciones;

// Exercises Layers through its named properties and lists and then through the calculations built
// on them: transmittance, sizing of the insulation layer, report and listing. The tests fill
// numbered material libraries, where 0 holds the standard materials and 3 those of the project,
// and build constructions that refer to materials by name, so which library is filled decides the
// result. Typed values are checked together with their colour and the messages they raise. The
// constant is the colour the Color helper gives back when a construction has no colour for a
// property.
constexpr PropiedadColor kNoResponde = 0x123456;

TEST_F(Construcciones, UnaNuevaTieneSusValoresPorDefecto) {
    const Layers c("W");
    EXPECT_EQ(Lista(c, "Vigencia"), (ListaTextos{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(Texto(c, "Posición"), "Exterior");
    EXPECT_EQ(Texto(c, "Grupo"), "Otro");
    EXPECT_EQ(Texto(c, "Nombre completo"), "");
    EXPECT_EQ(Texto(c, "Numero materiales"), "0");
    EXPECT_EQ(Texto(c, "Colocación"), "1");
    EXPECT_EQ(Entero(c, "TipoDescripcion"), 1);
    // The two readings of "Espesor" are separate values, the real being the sum of the layers and
    // the integer a stored number, so both defaults are checked.
    EXPECT_EQ(Real(c, "Espesor"), 0.0F);
    EXPECT_EQ(Entero(c, "Espesor"), 0);
    EXPECT_TRUE(Lista(c, "Tipo edificio").empty());
    EXPECT_EQ(c.ObtenerTipo(), 12);
    EXPECT_EQ(Color(c, "Transmitancia"), kColorVerde);
}

TEST_F(Construcciones, UnaPropiedadDesconocidaNoCambiaNada) {
    const Layers c("W");
    // The helpers start from marker values, "<sin respuesta>", -999 and kNoResponde, and getting
    // them back shows that an unknown name leaves the caller's variable alone.
    EXPECT_EQ(Texto(c, "Conductividad"), "<sin respuesta>");
    EXPECT_EQ(Real(c, "Conductividad"), -999.0F);
    EXPECT_EQ(Entero(c, "Conductividad"), -999);
    EXPECT_EQ(Color(c, "Conductividad"), kNoResponde);
    EXPECT_EQ(Lista(c, "Conductividad"), ListaTextos{});
}

TEST_F(Construcciones, ObtenerListaAnadeALoQueHabia) {
    const Layers c("W");
    ListaTextos lista = {"previo"};
    // The list is added to, not replaced, so a caller that reuses a variable has to clear it first
    // or it will gather the answers of several calls.
    c.ObtenerLista("Vigencia", lista);
    EXPECT_EQ(lista, (ListaTextos{"previo", "A", "B", "C", "D", "E", "F"}));
}

TEST_F(Construcciones, ElEspesorEsLaSumaDeLasCapas) {
    EXPECT_NEAR(
        Real(Construccion(3, "W", grupos::kFachadas, {{"A", "0.1"}, {"B", "0.05"}}), "Espesor"),
        0.15F, 1e-6F);
    EXPECT_EQ(Real(Construccion(3, "V", grupos::kFachadas, {}), "Espesor"), 0.0F);
}

TEST_F(Construcciones, LosEspesoresTomanElSeparadorDelUsuario) {
    plataforma::PonerSeparadorDecimal(',');
    Layers& c = Construccion(3, "W", grupos::kFachadas, {{"A", "0.1"}, {"B", "0,05"}});
    // Either separator is accepted on the way in and the user's is given on the way out: "0.1"
    // comes back as "0,1". The sum has to understand both, or one layer would be lost from the
    // 0.15.
    EXPECT_EQ(Lista(c, "Espesores"), (ListaTextos{"0,1", "0,05"}));
    EXPECT_NEAR(Real(c, "Espesor"), 0.15F, 1e-6F);
}

// A property typed by the user: what the construction shows afterwards, its colour, the messages.
struct CasoPropiedad {
    const char* nombre;
    const char* propiedad;
    // Put before the property, because the limits of the transmittance depend on the group. It is
    // left empty where the case does not depend on it.
    std::string_view grupo;
    const char* texto;
    // For a refused value this is what remains afterwards, not what was typed.
    const char* muestra;
    // kNoResponde here means that the property has no colour at all, even after a valid value.
    PropiedadColor color;
    int mensajes;
};

// The property as text when the construction shows it so, else its number.
std::string Muestra(const Layers& c, std::string_view propiedad) {
    const std::string texto = Texto(c, propiedad);
    if (texto != "<sin respuesta>") {
        return texto;
    }
    const float real = Real(c, propiedad);
    return real != -999.0F ? plataforma::FormatoC("%g", static_cast<double>(real))
                           : std::to_string(Entero(c, propiedad));
}

class PropiedadDeConstruccion : public PruebaConstruccionesCon<CasoPropiedad> {};

TEST_P(PropiedadDeConstruccion, GuardaValorColorYMensaje) {
    const CasoPropiedad& caso = GetParam();
    Layers c("W");
    // Has to come before the property: a transmittance of 1.5 is accepted for Fachadas but would
    // be refused under another group.
    c.PonerTexto("Grupo", caso.grupo);
    c.PonerTexto(caso.propiedad, caso.texto);
    EXPECT_EQ(Muestra(c, caso.propiedad), caso.muestra);
    EXPECT_EQ(Color(c, caso.propiedad), caso.color);
    // An ASSERT, not an EXPECT, so that the test stops before the first message is looked at when
    // there is none.
    ASSERT_EQ(static_cast<int>(Textos().size()), caso.mensajes);
    if (caso.mensajes > 0) {
        EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    }
}

// A refused value leaves the default, turns the property red and raises one message: placement 5
// shows 1. The transmittance limit follows the group, so Medianeras takes 3.8, Suelos refuses 3.9,
// Fachadas refuses 6, and kOtro refuses even 0.5. Typing the default itself, "Exterior", keeps the
// green of a default instead of the black of a typed value.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PropiedadDeConstruccion,
    ::testing::Values(
        CasoPropiedad{"Colocacion", "Colocación", "", "2", "2", kColorNegro, 0},
        CasoPropiedad{"ColocacionFuera", "Colocación", "", "5", "1", kColorRojo, 1},
        CasoPropiedad{"Relacion", "Relación", "", "12.5", "12.50", kColorNegro, 0},
        CasoPropiedad{"PesoFuera", "Peso", "", "20000", "0", kColorRojo, 1},
        CasoPropiedad{"TransmitanciaFachada", "Transmitancia", grupos::kFachadas, "1.5", "1.5",
                      kColorNegro, 0},
        CasoPropiedad{"TransmitanciaFachadaFuera", "Transmitancia", grupos::kFachadas, "6", "0",
                      kColorRojo, 1},
        CasoPropiedad{"TransmitanciaMedianera", "Transmitancia", grupos::kMedianeras, "3.8", "3.8",
                      kColorNegro, 0},
        CasoPropiedad{"TransmitanciaSueloFuera", "Transmitancia", grupos::kSuelos, "3.9", "0",
                      kColorRojo, 1},
        CasoPropiedad{"TransmitanciaOtroGrupo", "Transmitancia", grupos::kOtro, "0.5", "0",
                      kColorRojo, 1},
        // Two decimals, not a picture with thousands grouping that showed 0.55 as "001".
        CasoPropiedad{"ResistenciaPerimetral", "Resistencia perimetral", "", "0.55", "0.55",
                      kColorNegro, 0},
        CasoPropiedad{"Profundidad", "Profundidad", "", "3", "3", kColorNegro, 0},
        CasoPropiedad{"ProfundidadFuera", "Profundidad", "", "101", "0", kColorRojo, 1},
        CasoPropiedad{"Posicion", "Posición", "", "Interior", "Interior", kColorNegro, 0},
        CasoPropiedad{"PosicionPorDefecto", "Posición", "", "Exterior", "Exterior", kColorVerde, 0},
        CasoPropiedad{"NombreCompleto", "Nombre completo", "", "Fachada", "Fachada", kColorNegro,
                      0},
        CasoPropiedad{"TipoDescripcion", "TipoDescripcion", "", "2", "2", kNoResponde, 0},
        CasoPropiedad{"TipoDescripcionFuera", "TipoDescripcion", "", "4", "1", kNoResponde, 1},
        CasoPropiedad{"AislantePerimetralFuera", "Aislante perimetral", "", "2", "0", kNoResponde,
                      1},
        CasoPropiedad{"Vantora", "Vantora", "", "F1", "F1", kNoResponde, 0}),
    kPorNombre);

TEST_F(Construcciones, ElGrupoPorDefectoEsVerde) {
    Layers c("W");
    // Green follows from the value, not from whether the user typed it: this text counts as the
    // default group, and any real group such as Fachadas turns the property black.
    c.PonerTexto("Grupo", "Grupo defecto");
    EXPECT_EQ(Color(c, "Grupo"), kColorVerde);
    c.PonerTexto("Grupo", grupos::kFachadas);
    EXPECT_EQ(Color(c, "Grupo"), kColorNegro);
}

TEST_F(Construcciones, ElTipoDeSueloTresEsVertical) {
    Layers c("W");
    // Each call starts again from false, so an earlier true cannot leak into the next check.
    const auto vertical = [&] {
        bool v = false;
        c.ObtenerLogico("Vertical", v);
        return v;
    };
    c.PonerTexto("Tipo suelo", "3");
    EXPECT_TRUE(vertical());
    c.PonerTexto("Tipo suelo", "2");
    EXPECT_FALSE(vertical());
    EXPECT_EQ(Entero(c, "Tipo suelo"), 2);
    // A refused floor type does not keep the previous one: after 2, typing 7 leaves 0, not 2, with
    // one message.
    c.PonerTexto("Tipo suelo", "7");
    EXPECT_EQ(Entero(c, "Tipo suelo"), 0);
    EXPECT_FALSE(vertical());
    EXPECT_EQ(Textos().size(), 1U);
}

TEST_F(Construcciones, LasMarcasDeAislamientoYEstanqueidadSeVuelvenNegras) {
    Layers c("W");
    c.PonerLogico("Estanqueidad", true);
    c.PonerLogico("Aislamiento", true);
    c.PonerLogico("Defecto", true);
    for (const char* flag : {"Estanqueidad", "Aislamiento", "Defecto"}) {
        bool v = false;
        c.ObtenerLogico(flag, v);
        EXPECT_TRUE(v) << flag;
    }
    // Setting the flag by property counts as an edit by the user, so it gets the black of typed
    // values.
    EXPECT_EQ(Color(c, "Estanqueidad"), kColorNegro);
}

TEST_F(Construcciones, UtilizadaMarcaLosMaterialesQueEncuentra) {
    bdMateriales& materiales = *bdMateriales::Instancia(3);
    ObjetoBase& a = NuevoMaterial(materiales, "A", 1.0F);
    ObjetoBase& b = NuevoMaterial(materiales, "B", 1.0F);
    // "X" is not in the library and sits between the two that are, so the test also shows that a
    // missing material does not stop the walk before "B".
    Layers& c = Construccion(3, "W", grupos::kFachadas, {{"A", "0.1"}, {"X", "0.1"}, {"B", "0.1"}});
    c.PonerLogico("Utilizado", true);
    EXPECT_TRUE(c.EstaUtilizado());
    EXPECT_TRUE(a.EstaUtilizado());
    EXPECT_TRUE(b.EstaUtilizado());
    // Still two: looking for "X" does not create it.
    EXPECT_EQ(materiales.NumeroHijos(), 2);
    // Clearing the mark reaches the materials too, so a construction put out of use changes the
    // state of the shared library.
    c.PonerLogico("Utilizado", false);
    EXPECT_FALSE(a.EstaUtilizado());
}

TEST_F(Construcciones, CopiarDeDejaNombreYColores) {
    Layers& origen = Construccion(0, "Origen", grupos::kSuelos, {{"A", "0.1"}, {"B", "0.2"}});
    origen.PonerTexto("Nombre completo", "Solera");
    origen.PonerTexto("Relación", "3");
    origen.PonerTexto("Tipo suelo", "3");
    origen.PonerTexto("Profundidad", "2");
    origen.PonerLista("Vigencia", {"E"});
    origen.PonerLista("Tipo", {"T"});
    origen.PonerLogico("Estanqueidad", true);
    // The library mark is part of what is copied, so a copy of a library construction counts as
    // one as well.
    origen.MarcarDeLibreria();
    Layers destino("Destino");
    // Put there to show that the copy replaces the list. ObtenerLista adds to what it is given, so
    // a copy that did not clear first would end with "Z", "A", "B".
    destino.PonerLista("Materiales", {"Z"});
    destino.CopiarDe(origen);
    EXPECT_EQ(destino.ObtenerNombre(), "Destino");
    EXPECT_EQ(Lista(destino, "Materiales"), (ListaTextos{"A", "B"}));
    EXPECT_EQ(Lista(destino, "Espesores"), (ListaTextos{"0.1", "0.2"}));
    EXPECT_EQ(Lista(destino, "Vigencia"), ListaTextos{"E"});
    EXPECT_EQ(Lista(destino, "Tipo"), ListaTextos{"T"});
    for (const char* p : {"Grupo", "Nombre completo", "Relación", "Tipo suelo", "Profundidad"}) {
        EXPECT_EQ(Texto(destino, p), Texto(origen, p)) << p;
    }
    bool estanca = false;
    destino.ObtenerLogico("Estanqueidad", estanca);
    EXPECT_TRUE(estanca);
    EXPECT_TRUE(destino.EsDeLibreria());
    // The values come across but the colours do not: "Relación" was typed in the source and is
    // black there, while in the copy it stays green.
    for (const char* p : {"Grupo", "Relación", "Estanqueidad", "Profundidad"}) {
        EXPECT_EQ(Color(destino, p), kColorVerde) << p;
    }
}

TEST_F(Construcciones, RenombrarComoLosMateriales) {
    Layers& c = Construccion(3, "W", grupos::kFachadas, {});
    // A name with a slash is refused: the old name stays and the property turns red.
    c.PonerTexto("Nombre", "W/2");
    EXPECT_EQ(c.ObtenerNombre(), "W");
    EXPECT_EQ(Color(c, "Nombre"), kColorRojo);
    // This name is refused although its characters are valid.
    c.PonerTexto("Nombre", "ListaPrograma");
    EXPECT_EQ(c.ObtenerNombre(), "W");
    // An accepted name also clears the red left by the earlier refusals.
    c.PonerTexto("Nombre", "W2");
    EXPECT_EQ(c.ObtenerNombre(), "W2");
    EXPECT_EQ(Color(c, "Nombre"), kColorNegro);
}

// ---------------------------------------------------------------------------------------------
// Transmittance.

TEST_F(Construcciones, LaTransmitanciaUsaLosMaterialesEstandar) {
    NuevoMaterial(*bdMateriales::Instancia(0), "Ladrillo", 0.5F);
    // The same name with another conductivity in the project's library shows which one is used:
    // 0.2 m gives 0.4 with the standard 0.5, but would give 0.2 with this 1.0.
    NuevoMaterial(*bdMateriales::Instancia(3), "Ladrillo", 1.0F);
    NuevoMaterialResistencia(*bdMateriales::Instancia(0), "Camara", 0.18F);
    // A conductivity of 0 would mean a division by zero, so such a layer has to be passed over.
    NuevoMaterial(*bdMateriales::Instancia(0), "Raro", 0.0F);
    // 0.2 / 0.5 + 0.18 + (Raro adds nothing) + 0.1 (Nada is not found) + 0.17
    const Layers& c =
        Construccion(3, "W", grupos::kFachadas,
                     {{"Ladrillo", "0.2"}, {"Camara", "0.05"}, {"Raro", "0.1"}, {"Nada", "0.1"}});
    // "Camara" counts its fixed 0.18 whatever its thickness, and "Nada" counts as if its
    // conductivity were 1, so its 0.1 m adds 0.1. The total is 0.85 and the result about 1.176.
    EXPECT_NEAR(c.CalcularTransmitancia(), 1.0 / (0.4 + 0.18 + 0.1 + 0.17), 1e-6);
}

TEST_F(Construcciones, SinCapasSoloLasResistenciasSuperficiales) {
    // With no layers the surface resistances alone remain and depend on the group: 1 / 0.17 gives
    // 5.882 for a facade and 1 / 0.26 gives 3.846 for a vertical partition.
    EXPECT_NEAR(Construccion(0, "F", grupos::kFachadas, {}).CalcularTransmitancia(), 5.882, 1e-3);
    EXPECT_NEAR(Construccion(0, "P", grupos::kParticionVertical, {}).CalcularTransmitancia(), 3.846,
                1e-3);
}

// ---------------------------------------------------------------------------------------------
// Insulation layer.

class CapaAislante : public PruebaConstrucciones {
  protected:
    void SetUp() override {
        // The base prepares the fixture first; the materials are then added to the project's
        // library, the one the constructions of these tests are bound to.
        PruebaConstrucciones::SetUp();
        bdMateriales& m = *bdMateriales::Instancia(3);
        NuevoMaterial(m, "Hormigon", 0.4F);  // 0.2 m of it: 0.5 m2K/W
        NuevoMaterial(m, "Enlucido", 0.5F);
        NuevoMaterial(m, "aislante termico_AT", 0.04F);
        NuevoMaterialResistencia(m, "Aislante R", 1.5F);
    }
    // Thicknesses are stored as text, so they are parsed by the user's number rules before being
    // compared. at() throws if the layer is not there, instead of reading past the end.
    static double Espesor(const Layers& c, std::size_t capa) {
        double valor = 0.0;
        EXPECT_TRUE(plataforma::LeerRealUsuario(Lista(c, "Espesores").at(capa), valor));
        return valor;
    }
};

TEST_F(CapaAislante, DimensionaLaQueTiene) {
    Layers& c = Construccion(3, "W", grupos::kFachadas,
                             {{"Hormigon", "0.2"}, {"aislante termico_AT", "0.01"}});
    // A limit of 0.5 asks for a total resistance of 2.0. Less 0.17 for the surfaces and 0.2 / 0.4
    // = 0.5 for the concrete, 1.33 is left, and times 0.04 that is 0.0532 m. The present 0.01 of
    // the insulation does not enter.
    EXPECT_NEAR(c.EspesorAislante(0.5F), 0.0532, 1e-6);
    c.BuscarCapaAislante(0.5F);
    EXPECT_EQ(Lista(c, "Materiales").size(), 2U);
    EXPECT_NEAR(Espesor(c, 1), 0.0532, 1e-6);
    // Asking again after the layer was sized gives the same figure, so repeating the operation
    // does not make the layer grow.
    EXPECT_EQ(Lista(c, "Espesores")[1], plataforma::RealGeneral(c.EspesorAislante(0.5F)));
}

// Uses the plain fixture on purpose: CapaAislante already puts the insulation in the project's
// library, and here it must be missing so that it has to come from the standard one.
TEST_F(PruebaConstrucciones, ElMaterialAislanteVieneConSuCapa) {
    NuevoMaterial(*bdMateriales::Instancia(0), "aislante termico_AT", 0.04F);
    bdMateriales& proyecto = *bdMateriales::Instancia(3);
    NuevoMaterial(proyecto, "Hormigon", 0.4F);
    NuevoMaterial(proyecto, "Enlucido", 0.5F);
    Layers& c = Construccion(3, "W", grupos::kFachadas, {{"Hormigon", "0.2"}, {"Enlucido", "0"}});
    c.BuscarCapaAislante(0.5F);
    // Checked with ASSERT because the next line uses the pointer.
    ASSERT_NE(proyecto.BuscarPorNombre("aislante termico_AT"), nullptr);
    EXPECT_FLOAT_EQ(Real(*proyecto.BuscarPorNombre("aislante termico_AT"), "Conductividad"), 0.04F);
    EXPECT_NEAR(std::stod(Lista(c, "Espesores")[1]), (2.0 - 0.17 - 0.5) * 0.04, 1e-6);
}

TEST_F(CapaAislante, LaReconoceSinMirarMayusculas) {
    // The layer is the insulation layer; its material, by that spelling, is not in the library:
    // it is sized with the default conductivity.
    Layers& c = Construccion(3, "W", grupos::kFachadas,
                             {{"Hormigon", "0.2"}, {"AISLANTE TERMICO_AT", "0.01"}});
    c.BuscarCapaAislante(0.5F);
    // Still two layers: the existing one was recognised, so no second insulation was inserted. Its
    // size is 1.33 * 0.03 = 0.0399.
    EXPECT_EQ(Lista(c, "Materiales").size(), 2U);
    EXPECT_NEAR(Espesor(c, 1), (2.0 - 0.17 - 0.5) * 0.03, 1e-6);
}

TEST_F(CapaAislante, SinElLaPoneDeSegunda) {
    Layers& c = Construccion(3, "W", grupos::kFachadas, {{"Hormigon", "0.2"}, {"Enlucido", "0"}});
    c.BuscarCapaAislante(0.5F);
    // The new layer goes in behind the first one, and its thickness has to go into the same place
    // of the other list; the "0" of "Enlucido" moves to index 2 with its material.
    EXPECT_EQ(Lista(c, "Materiales"), (ListaTextos{"Hormigon", "aislante termico_AT", "Enlucido"}));
    EXPECT_NEAR(Espesor(c, 1), (2.0 - 0.17 - 0.5) * 0.04, 1e-6);  // the library's material
    EXPECT_EQ(Lista(c, "Espesores")[2], "0");
}

TEST_F(CapaAislante, SinCapasLaPoneDePrimera) {
    Layers& c = Construccion(3, "W", grupos::kFachadas, {});
    c.BuscarCapaAislante(0.5F);
    EXPECT_EQ(Lista(c, "Materiales"), ListaTextos{"aislante termico_AT"});
    // With nothing else in the wall the insulation has to supply 2.0 - 0.17 = 1.83, which times
    // 0.04 gives 0.0732 m.
    EXPECT_NEAR(Espesor(c, 0), (2.0 - 0.17) * 0.04, 1e-6);
}

TEST_F(CapaAislante, NadaCambiaSiYaCumpleOSinLimite) {
    Layers& c = Construccion(3, "W", grupos::kFachadas,
                             {{"Hormigon", "0.2"}, {"aislante termico_AT", "0.01"}});
    // A limit of 2.0 asks for a resistance of 0.5, and the surfaces and the concrete already give
    // 0.67. The existing insulation is not thinned down to the limit.
    c.BuscarCapaAislante(2.0F);
    // Zero stands for no limit; taken as a number it would ask for 1 / 0.
    c.BuscarCapaAislante(0.0F);
    EXPECT_EQ(Lista(c, "Espesores"), (ListaTextos{"0.2", "0.01"}));
}

TEST_F(CapaAislante, UnaCapaDeResistenciaNoSeDimensiona) {
    // A material of this kind has a fixed resistance, so no thickness would bring the wall to the
    // limit and the layer is left as it was.
    bdMateriales::Instancia(3)
        ->BuscarPorNombre("aislante termico_AT")
        ->PonerTexto("Tipologia", "RESISTENCIA");
    Layers& c = Construccion(3, "W", grupos::kFachadas,
                             {{"Hormigon", "0.2"}, {"aislante termico_AT", "0.01"}});
    c.BuscarCapaAislante(0.5F);
    EXPECT_EQ(Lista(c, "Espesores"), (ListaTextos{"0.2", "0.01"}));
}

// ---------------------------------------------------------------------------------------------
// Report and layer listing.

TEST_F(Construcciones, InformeDeUnSueloConSusCapas) {
    NuevoMaterial(*bdMateriales::Instancia(0), "Hormigon", 0.4F);
    Layers& c = Construccion(0, "W", grupos::kSuelos, {{"Hormigon", "0.2"}});
    c.PonerLista("Tipo", {"T1", "T2"});
    c.PonerTexto("Tipo suelo", "3");
    c.PonerTexto("Aislante perimetral", "1");
    c.PonerTexto("Resistencia perimetral", "0.55");
    c.PonerTexto("Profundidad", "0.5");
    ListaTextos lineas;
    ListaTextos espesores;
    c.DescribirInforme(lineas, &espesores, true);
    // The transmittance is 1 / (0.17 + 0.5) = 1.49. The edge resistance is shown with one decimal,
    // so 0.55 appears as 0.6, and the depth with two. \xB2 is the single byte of the superscript
    // two; the k after it is no hexadecimal digit, so the escape ends there.
    EXPECT_EQ(lineas, (ListaTextos{"NOMBRE: W", "GRUPO: Suelos", "", "MATERIAL", "Hormigon",
                                   "U:     1.49 W/(m\xB2k)", "TIPOS: T1, T2",
                                   "En contacto con el tereno", "Tiene aislante perimetral",
                                   "Resistencia perimetral:   0.6", "Profundidad:   0.50"}));
    EXPECT_EQ(espesores, (ListaTextos{"ESPESOR", "0.200 m"}));
}

TEST_F(Construcciones, InformeDeUnaFachadaSinCapas) {
    Layers& c = Construccion(0, "F", grupos::kFachadas, {{"Nada", "0.2"}});
    ListaTextos lineas;
    ListaTextos espesores;
    c.DescribirInforme(lineas, &espesores, false);
    // "Nada" is in no library, so it is not listed and the MATERIAL heading is left out with it,
    // but it still counts in the result: 1 / (0.17 + 0.2) = 2.70.
    EXPECT_EQ(lineas, (ListaTextos{"NOMBRE: F", "GRUPO: Fachadas", "", "U:     2.70 W/(m\xB2k)"}));
    EXPECT_TRUE(espesores.empty());
}

TEST_F(Construcciones, ListadoDeCapas) {
    bdMateriales& m = *bdMateriales::Instancia(3);
    NuevoMaterial(m, "Hormigon", 0.4F);
    NuevoMaterialResistencia(m, "Camara", 0.18F);
    NuevoMaterial(m, "Raro", 0.0F);
    Layers& c =
        Construccion(3, "W", grupos::kMedianeras,
                     {{"Hormigon", "0.2"}, {"Camara", "0.05"}, {"Nada", "0.1"}, {"Raro", "0.3"}});
    ListaTextos nombres;
    ListaTextos materiales;
    ListaTextos espesores;
    // Called before the construction is in use, which must leave the lists untouched; the same
    // call after the mark fills them.
    c.ListarCapas(nombres, materiales, espesores);
    EXPECT_TRUE(nombres.empty());
    c.PonerLogico("Utilizado", true);
    c.ListarCapas(nombres, materiales, espesores);
    // 0.5 + 0.18 + 0.1 (not found) + 0 (no conductivity), and 0.17 whatever the group.
    EXPECT_EQ(nombres, (ListaTextos{"W", "1.05", "0.00"}));
    EXPECT_EQ(materiales, (ListaTextos{"Hormigon", "Camara", "Nada", "Raro"}));
    // "Camara" is listed with 0.000 instead of its 0.05, as its thickness plays no part in its
    // resistance. "Raro" keeps its 0.300 although it adds nothing to the sum.
    EXPECT_EQ(espesores, (ListaTextos{"0.200", "0.000", "0.100", "0.300"}));
}

// ---------------------------------------------------------------------------------------------
// Completion of the materials.

TEST_F(Construcciones, LeerCompletaLosMaterialesDeSuTipo) {
    NuevoMaterial(*bdMateriales::Instancia(0), "Lana", 0.035F);
    bdCerramientos& proyecto = *bdCerramientos::Instancia(3);
    const auto lector = LeerBDL::CrearDeTexto(
        "$\n\"W\" = LAYERS\n   MATERIAL = ( \"Lana\", \"Nueva\" )\n   THICKNESS = ( 0.1, 0.2 )\n"
        "   ..\n");
    // Read through the construction library, not one Layers at a time: the materials named in the
    // block are completed in the project's library as part of this call.
    proyecto.LeerDeBDL(*lector);
    bdMateriales& propios = *bdMateriales::Instancia(3);
    ASSERT_EQ(propios.NumeroHijos(), 2);
    // "Lana" is found among the standard materials and brings its conductivity along.
    EXPECT_EQ(Real(*propios.BuscarPorNombre("Lana"), "Conductividad"), 0.035F);
    // "Nueva" is in no library, so it is created with a default conductivity of 0.6, and later
    // lookups by that name will find it.
    EXPECT_EQ(Real(*propios.BuscarPorNombre("Nueva"), "Conductividad"), 0.6F);
    // The standard materials gain the catalogue's, never the one the construction made up.
    EXPECT_EQ(bdMateriales::Instancia(0)->BuscarPorNombre("Nueva"), nullptr);
    EXPECT_EQ(Real(*bdMateriales::Instancia(0)->BuscarPorNombre("Lana"), "Conductividad"), 0.035F);
}

}  // namespace
