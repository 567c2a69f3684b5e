// The enclosure's properties by display name, colours, and the copy between kinds.

#include <gtest/gtest.h>

#include "envelope/librerias_ventana.h"
#include "envelope/muro_cubierta.h"
#include "envelope/pared_contacto_terreno.h"
#include "envelope/pared_exterior.h"
#include "envelope/pared_interior.h"
#include "envelope/tests/muros_prueba.h"
#include "envelope/ventana.h"

namespace {

// SetUp builds the building anew for each test, so a wall made by Nuevo starts with nothing set.
// Nuevo names the wall "M1" unless told otherwise, which is why tests with two enclosures pass
// distinct names: the lookup that follows creation goes by name.
class PropiedadesMuro : public PruebaMuros {};

TEST_F(PropiedadesMuro, UnMuroNuevoNoTieneNadaFijado) {
    Muro& m = Nuevo(3);
    for (const char* nombre : {"Construcción", "Origen", "Poligono", "Grupo", "TipoHueco"}) {
        EXPECT_EQ(Texto(m, nombre), "Ninguno") << nombre;
    }
    // The one real property here whose starting value is not 0: a new wall stands upright.
    EXPECT_EQ(Real(m, "Inclinación"), 90.0F);
    for (const char* nombre :
         {"Altura", "Anchura", "X", "Y", "Z", "Azimuth", "ÁnguloRadianes", "PorcentajeHueco"}) {
        EXPECT_EQ(Real(m, nombre), 0.0F) << nombre;
    }
    for (const char* nombre :
         {"Nombre", "Poligono", "Construcción", "Origen", "Altura", "Anchura", "X", "Y", "Z",
          "Azimuth", "Inclinación", "ÁnguloRadianes", "Grupo", "TipoHueco", "PorcentajeHueco"}) {
        EXPECT_EQ(Color(m, nombre), kColorVerde) << nombre;
    }
    // Starts at the opposite of the expected value, so a getter that does not answer to
    // "Modificado" leaves true behind and the check fails.
    bool modificado = true;
    m.ObtenerLogico("Modificado", modificado);
    EXPECT_FALSE(modificado);
}

// The colour depends on the value that was set: the default construction name leaves the property
// green, another name turns it black. Setting the same name a second time must leave it black.
TEST_F(PropiedadesMuro, LaConstruccionPorDefectoQuedaVerdeYRepetirlaNoCambiaElColor) {
    Muro& m = Nuevo(3);
    m.PonerTexto("Construcción", "DEFECTO CERRAMIENTO");
    EXPECT_EQ(Texto(m, "Construcción"), "DEFECTO CERRAMIENTO");
    EXPECT_EQ(Color(m, "Construcción"), kColorVerde);
    m.PonerTexto("Construcción", "Otra");
    EXPECT_EQ(Color(m, "Construcción"), kColorNegro);
    m.PonerColorAtributo("colorGrupo", kColorAzul);  // a colour the next set must not touch
    m.PonerTexto("Construcción", "Otra");
    EXPECT_EQ(Color(m, "Construcción"), kColorNegro);
}

struct CasoRechazo {
    const char* nombre;
    const char* propiedad;
    const char* texto;
    // The value held after the refusal, which need not be the one a new wall starts with.
    float esperado;
};

class RechazoMuro : public PruebaMurosCon<CasoRechazo> {};

// A refused text does not keep the previous value: the property takes its own default and turns
// red, so the user can see that the input was replaced.
TEST_P(RechazoMuro, FueraDeLimitesGuardaElDefectoEnRojo) {
    const CasoRechazo& c = GetParam();
    Muro& m = Nuevo(3);
    m.PonerTexto(c.propiedad, c.texto);
    EXPECT_EQ(Real(m, c.propiedad), c.esperado);
    EXPECT_EQ(Color(m, c.propiedad), kColorRojo);
    EXPECT_EQ(Textos().size(), 1U);
}

// Altura shows the difference between initial and default value: a new wall has height 0, but
// after the refused "150" it holds 3. Text that is not a number, such as "alta", takes the same
// path as a number out of range and gives 90.
const CasoRechazo kRechazos[] = {
    {"AlturaSobreCien", "Altura", "150", 3.0F},
    {"XNegativa", "X", "-5", 0.0F},
    {"AzimutFuera", "Azimuth", "400", 0.0F},
    {"InclinacionNoNumero", "Inclinación", "alta", 90.0F},
    {"PorcentajeSobreCien", "PorcentajeHueco", "120", 0.0F},
};

INSTANTIATE_TEST_SUITE_P(Tabla, RechazoMuro, ::testing::ValuesIn(kRechazos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Setting one of the two puts the other back to "Ninguno". Both directions are checked: Air clears
// Pdec first, then Pdec clears Air.
TEST_F(PropiedadesMuro, PdecYAirSeExcluyen) {
    Muro& m = Nuevo(3);
    m.PonerTexto("Pdec", "Enfriador");
    m.PonerTexto("Air", "Radiador");
    EXPECT_EQ(Texto(m, "Pdec"), "Ninguno");
    EXPECT_EQ(Texto(m, "Air"), "Radiador");
    m.PonerTexto("Pdec", "Enfriador");
    EXPECT_EQ(Texto(m, "Air"), "Ninguno");
}

// A getter leaves its output untouched for a name it does not serve, so the helpers return their
// starting marks, "<sin respuesta>" and -12345. PorcentajeHueco answers as a real but not as text,
// unlike Altura. Setting Grupo keeps it green, where another construction name would turn black.
TEST_F(PropiedadesMuro, CadaGetterSoloContestaSusNombres) {
    Muro& m = Nuevo(3);
    EXPECT_EQ(Texto(m, "PorcentajeHueco"), "<sin respuesta>");
    EXPECT_EQ(Real(m, "Grupo"), -12345.0F);
    EXPECT_EQ(Texto(m, "Desconocido"), "<sin respuesta>");
    m.PonerTexto("Grupo", "Fachadas");
    EXPECT_EQ(Texto(m, "Grupo"), "Fachadas");
    EXPECT_EQ(Color(m, "Grupo"), kColorVerde);
}

// 2.7 has no exact float, and the nearest one is about 2.7000000476837. The text shows 15
// significant digits of that value, hence 2.70000004768372 and not "2.7". The separator is applied
// when the text is asked for, so the second read gives a comma without setting the height again.
TEST_F(PropiedadesMuro, UnRealComoTextoMuestraSuValorDeSimplePrecision) {
    Muro& m = Nuevo(3);
    m.PonerTexto("Altura", "2.7");
    EXPECT_EQ(Texto(m, "Altura"), "2.70000004768372");
    plataforma::PonerSeparadorDecimal(',');
    EXPECT_EQ(Texto(m, "Altura"), "2,70000004768372");
}

// Colour attributes have their own names, "color" plus a suffix, and not every property has one.
// "colorX" is accepted silently; "colorNombre" is refused with one message and the name stays
// green.
TEST_F(PropiedadesMuro, ColorDeAtributoDesconocidoAvisaYNoCambiaNada) {
    Muro& m = Nuevo(3);
    m.PonerColorAtributo("colorX", kColorNegro);
    EXPECT_EQ(Color(m, "X"), kColorNegro);
    m.PonerColorAtributo("colorNombre", kColorNegro);
    EXPECT_EQ(Color(m, "Nombre"), kColorVerde);
    // ASSERT and not EXPECT, because the next lines index the first call and must not run on an
    // empty list.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto, "Se intenta poner un atributo no definido en un muro");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Confirmación");
}

// Properties that belong to one kind of wall. With nothing set, an interior wall does not meet its
// requirements while an exterior one does.
TEST_F(PropiedadesMuro, PropiedadesDeCadaClase) {
    auto& interior = Nuevo<ParedInterior>(5, "I1");
    EXPECT_EQ(Texto(interior, "TipoParamento"), "ESTANDAR");
    EXPECT_EQ(Texto(interior, "Vecino"), "Ninguno");
    EXPECT_FALSE(interior.ComprobarRequisitos());
    interior.PonerTexto("TipoParamento", "ADIABATICO");
    EXPECT_EQ(Color(interior, "TipoParamento"), kColorNegro);

    auto& exterior = Nuevo<ParedExterior>(3, "E1");
    EXPECT_TRUE(exterior.ComprobarRequisitos());
    EXPECT_EQ(Texto(exterior, "Absortividad"), "0.60");
    exterior.PonerTexto("Absortividad", "1.5");
    // The default after a refusal, 0.3, differs from the 0.60 a new exterior wall starts with.
    EXPECT_EQ(Real(exterior, "Absortividad"), 0.3F);
    EXPECT_EQ(Color(exterior, "Absortividad"), kColorRojo);
    exterior.PonerReal("Modificado", 2.0F);
    bool modificado = false;
    exterior.ObtenerLogico("Modificado", modificado);
    EXPECT_TRUE(modificado);
}

// Text and real answers differ on purpose for this property. The text is worked out from the
// wall's position and reads 1000.0 on a new wall; after the geometry is calculated with Z at 1 it
// reads 1.0. The stored real stays at the 2 that was set, so asking for the text must not write
// back.
TEST_F(PropiedadesMuro, LaProfundidadComoTextoSeCalculaSinGuardarse) {
    auto& terreno = Nuevo<ParedContactoTerreno>(6);
    EXPECT_EQ(Texto(terreno, "Profundidad"), "1000.0");
    terreno.PonerTexto("Profundidad", "2");
    terreno.PonerTexto("Origen", "ESPCO-V1");
    terreno.PonerTexto("Z", "1");
    terreno.CalcularGeometria3D();
    EXPECT_EQ(Texto(terreno, "Profundidad"), "1.0");
    EXPECT_EQ(Real(terreno, "Profundidad"), 2.0F);
    EXPECT_EQ(Color(terreno, "Profundidad"), kColorNegro);
}

// --- Copy between kinds -------------------------------------------------------------------

class CopiaEntreClases : public PruebaMuros {
  protected:
    // A window of each width, 1 high, at 0.5 along the wall and 0.5 up, made through the factory.
    void ConVentanas(Muro& muro, std::initializer_list<float> anchuras) {
        for (float anchura : anchuras) {
            // The factory chooses the final name from the stem and returns it, so the window has
            // to be looked up by the returned name. Kind 4 is the window.
            const std::string nombre = muro.CrearHijo(muro.ObtenerNombre() + "_v", 4);
            ObjetoBase& ventana = *muro.BuscarPorNombre(nombre);
            ventana.PonerTexto("Anchura", std::to_string(anchura));
            ventana.PonerTexto("Altura", "1");
            ventana.PonerTexto("X", "0.5");
            ventana.PonerTexto("Y", "0.5");
        }
    }

    static ListaTextos Ventanas(const ObjetoBase& o) {
        ListaTextos nombres;
        o.ObtenerLista("Ventanas", nombres);
        return nombres;
    }
};

// Absortividad, construction, height and windows travel with the copy; the group does not. Colours
// are not simply carried along: the copied absorptivity stays green and the construction is black.
TEST_F(CopiaEntreClases, ExteriorAExteriorCopiaLasVentanas) {
    auto& fuente = Nuevo<ParedExterior>(3, "E1");
    fuente.PonerTexto("Absortividad", "0.8");
    fuente.PonerTexto("Construcción", "C1");
    fuente.PonerTexto("Grupo", "Fachadas");
    fuente.PonerTexto("Altura", "2");
    ConVentanas(fuente, {1.5F, 2.0F});
    auto& destino = Nuevo<ParedExterior>(3, "E2");
    destino.CopiarDe(fuente);
    EXPECT_EQ(Real(destino, "Absortividad"), 0.8F);
    EXPECT_EQ(Color(destino, "Absortividad"), kColorVerde);
    EXPECT_EQ(Texto(destino, "Construcción"), "C1");
    EXPECT_EQ(Color(destino, "Construcción"), kColorNegro);
    EXPECT_EQ(Real(destino, "Altura"), 2.0F);
    EXPECT_EQ(Texto(destino, "Grupo"), "Ninguno");
    const ListaTextos nombres = Ventanas(destino);
    ASSERT_EQ(nombres.size(), 2U);
    // Copied windows are renamed after the wall that receives them, and the names must differ so
    // that a search by name finds the right one.
    EXPECT_EQ(nombres[0].rfind("E2_V", 0), 0U);
    EXPECT_NE(nombres[0], nombres[1]);
    // The second child has the second width, 2.0, which shows that the copy keeps the order of the
    // windows.
    const auto& copiada = dynamic_cast<const Ventana&>(*destino.ObtenerHijo(1));
    EXPECT_EQ(Real(copiada, "Anchura"), 2.0F);
    EXPECT_EQ(Real(copiada, "X"), 0.5F);
    EXPECT_EQ(Color(copiada, "Anchura"), 0x800080U);
    // The windows are duplicated and not moved, so the source still owns its two.
    EXPECT_EQ(fuente.NumeroHijos(), 2);
}

// Going from a roof to an exterior wall, the origin and the windows are copied, while the
// absorptivity keeps the 0.6 of a new exterior wall.
TEST_F(CopiaEntreClases, CubiertaAExteriorGuardaLaAbsortividadInicial) {
    auto& cubierta = Nuevo<MuroCubierta>(8, "C1");
    cubierta.PonerTexto("Origen", "TECHO");
    ConVentanas(cubierta, {1.0F});
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    pared.CopiarDe(cubierta);
    EXPECT_EQ(Real(pared, "Absortividad"), 0.6F);
    EXPECT_EQ(Texto(pared, "Origen"), "TECHO");
    EXPECT_EQ(Ventanas(pared).size(), 1U);
}

// An interior wall receives no windows from an exterior one, yet the copy still marks it as
// modified.
TEST_F(CopiaEntreClases, ExteriorAInteriorDejaLasVentanas) {
    auto& fuente = Nuevo<ParedExterior>(3, "E1");
    ConVentanas(fuente, {1.0F});
    auto& interior = Nuevo<ParedInterior>(5, "I1");
    interior.CopiarDe(fuente);
    EXPECT_EQ(interior.NumeroHijos(), 0);
    bool modificado = false;
    interior.ObtenerLogico("Modificado", modificado);
    EXPECT_TRUE(modificado);
}

// Copies within one kind also carry that kind's own properties: neighbour and wall type between
// interior walls, depth between walls in contact with the ground.
TEST_F(CopiaEntreClases, InteriorATerrenoYVuelta) {
    auto& interior = Nuevo<ParedInterior>(5, "I1");
    interior.PonerTexto("Vecino", "S2");
    interior.PonerTexto("TipoParamento", "MEDIANERA");
    auto& otra = Nuevo<ParedInterior>(5, "I2");
    otra.CopiarDe(interior);
    EXPECT_EQ(Texto(otra, "Vecino"), "S2");
    EXPECT_EQ(Texto(otra, "TipoParamento"), "MEDIANERA");
    EXPECT_EQ(Color(otra, "Vecino"), kColorVerde);
    auto& terreno = Nuevo<ParedContactoTerreno>(6, "T1");
    terreno.PonerTexto("Profundidad", "3");
    auto& terreno2 = Nuevo<ParedContactoTerreno>(6, "T2");
    terreno2.CopiarDe(terreno);
    EXPECT_EQ(Real(terreno2, "Profundidad"), 3.0F);
}

// The exterior summary gives the net area: 4 x 2.5 = 10, less the 1.5 x 1 window, is 8.50. The
// ground wall copied from it gets no window, so its area is the full 10.00, and its summary has no
// absorptivity or azimuth. The geometry is calculated before each summary because the areas depend
// on it.
TEST_F(CopiaEntreClases, ResumenesDeCadaClase) {
    Construccion("C1", "C1");
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    pared.PonerTexto("Origen", "ESPCO-V1");
    pared.PonerTexto("Construcción", "C1");
    ConVentanas(pared, {1.5F});
    pared.CalcularGeometria3DConVentanas();  // 4 x 2.5 facing -y, a window of 1.5
    ListaTextos lineas;
    pared.AnadirDescripcion(lineas);
    EXPECT_EQ(lineas, (ListaTextos{"E1", "C1", "S1", "0.60", "8.50", "180.0"}));
    auto& terreno = Nuevo<ParedContactoTerreno>(6, "T1");
    terreno.CopiarDe(pared);
    terreno.CalcularGeometria3D();
    lineas.clear();
    terreno.AnadirDescripcion(lineas);
    EXPECT_EQ(lineas, (ListaTextos{"T1", "C1", "S1", "10.00"}));
}

// The wall refers to its construction by full name, "Construcción uno", although the object's
// short name is "C1". One container serves as both the constructions and the openings library, so
// a single call on the wall has to reach the construction directly and the opening through the
// window.
TEST_F(CopiaEntreClases, MarcarUtilizadoPasaALasVentanasYALaConstruccion) {
    ConstruccionDePrueba& c = Construccion("C1", "Construcción uno");
    ConstruccionDePrueba& hueco = Construccion("H1", "H1");
    PonerLibreriasVentana({.huecos = [this] { return &construcciones_; }});
    auto& pared = Nuevo<ParedExterior>(3, "E1");
    pared.PonerTexto("Construcción", "Construcción uno");
    ConVentanas(pared, {1.0F});
    pared.ObtenerHijo(0)->PonerTexto("Hueco", "H1");
    pared.MarcarUtilizado();
    EXPECT_TRUE(c.usada);
    EXPECT_TRUE(hueco.usada);
}

}  // namespace
