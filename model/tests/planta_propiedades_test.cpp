// The floor's properties by display name, its totals, its copy and the requests it passes on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/tests/espacio_fijo.h"
#include "model/tipos_modelo.h"

namespace {

// Checks a floor through its text interface: values go in with PonerTexto or PonerEntero under a
// display name and come back as text, number or colour. In the checked setters an accepted text
// turns the property black, and a rejected one turns it red, reports a message and leaves a
// default. Other tests hang fixed-value spaces under a floor to check its sums, polygon counts and
// forwarded requests, or copy one floor onto another.
class PlantaPropiedades : public PruebaModelo {
  protected:
    static std::string Texto(const Planta& p, std::string_view nombre) {
        // This text survives when ObtenerTexto gives no answer for the name, which tells that case
        // from an empty answer.
        std::string t = "sin respuesta";
        p.ObtenerTexto(nombre, t);
        return t;
    }
    static PropiedadColor Color(const Planta& p, std::string_view nombre) {
        // A marker start value: a name that ObtenerColor leaves unanswered comes back with it.
        PropiedadColor c = 0x123456;
        p.ObtenerColor(nombre, c);
        return c;
    }
};

TEST_F(PlantaPropiedades, UnaPlantaNueva) {
    const Planta p("P1");
    EXPECT_EQ(p.ObtenerTipo(), 1);
    EXPECT_EQ(Texto(p, "Poligono"), "Ninguno");
    EXPECT_EQ(Texto(p, "Condición operación"), "Ninguno");
    EXPECT_EQ(Texto(p, "Shape"), "POLYGON");
    EXPECT_EQ(Texto(p, "TipoEspacio"), "Acondicionado");
    EXPECT_EQ(Texto(p, "AlturaPlanta"), "3.00");
    EXPECT_EQ(Texto(p, "AlturaEspacios"), "3.00");
    EXPECT_EQ(Texto(p, "Multiplicador"), "1");
    EXPECT_EQ(Texto(p, "grupoVentilacionDefecto"), "Ninguno");
    EXPECT_EQ(Texto(p, "PlantaSiguiente"), "sin respuesta");
    for (const char* nombre :
         {"Nombre", "Poligono", "Shape", "Z", "Multiplicador", "AlturaPlanta", "AlturaEspacios",
          "X", "Y", "Azimuth", "PlantaAnterior", "PlantaIgual", "Condición operación",
          "Renovaciones", "TipoEspacio"}) {
        EXPECT_EQ(Color(p, nombre), kColorVerde) << nombre;
    }
    // The real is found under the spelling with a small first letter; the display name, which
    // works for text above, gives 0 here.
    EXPECT_EQ(p.ObtenerRealExtendido("alturaEspacios"), 3.0);
    EXPECT_EQ(p.ObtenerRealExtendido("AlturaEspacios"), 0.0);
    EXPECT_TRUE(p.DependeDePlanta());
}

TEST_F(PlantaPropiedades, CadaPlantaTomaElSiguienteCodigo) {
    const Planta p1("P1");
    const Planta p2("P2");
    const Planta p3("P3");
    // Codes are compared by difference, as the counter may already have moved when this test
    // starts.
    EXPECT_EQ(p2.ObtenerIdDibujo(), p1.ObtenerIdDibujo() + 1);
    EXPECT_EQ(p3.ObtenerIdDibujo(), p1.ObtenerIdDibujo() + 2);
}

TEST_F(PlantaPropiedades, LaFabricaCreaPlantas) {
    // The types are registered first, because CrearHijo gets just the number 1, the value
    // ObtenerTipo returns for a floor, to choose the class by.
    RegistrarTiposModelo();
    Edificio& e = ObtenerEdificio("Edificio");
    const std::string nombre = e.CrearHijo("P", 1);
    EXPECT_EQ(nombre, "P01");
    EXPECT_NE(dynamic_cast<Planta*>(e.BuscarPorNombre(nombre)), nullptr);
}

TEST_F(PlantaPropiedades, ZSeMuestraComoElRealEnteroDeSuFlotante) {
    Planta p("P1");
    p.PonerTexto("Z", "2.35");
    // 2.35 has no exact float; the nearest one is about 2.3499999046325684, and 15 significant
    // digits of it give this text.
    EXPECT_EQ(Texto(p, "Z"), "2.34999990463257");
}

// One setter call and its outcome. The separator is the decimal sign in force while the text is
// parsed, and mensajes is the complete list of messages expected, so an empty list means that none
// may appear.
struct CasoSetter {
    const char* nombre;
    const char* propiedad;
    const char* texto;
    char separador;
    float valor;
    PropiedadColor color;
    std::vector<std::string> mensajes;
};

class PlantaSetters : public PruebaModeloCon<CasoSetter> {};

TEST_P(PlantaSetters, ValidaYRedondea) {
    const CasoSetter& c = GetParam();
    // Must precede PonerTexto, which parses the text with the current separator.
    plataforma::PonerSeparadorDecimal(c.separador);
    Planta p("P1");
    p.PonerTexto(c.propiedad, c.texto);
    float valor = -1.0F;
    // The value is read back as a real for integers too, so multiplier 4 is compared as 4.0.
    p.ObtenerReal(c.propiedad, valor);
    EXPECT_EQ(valor, c.valor);
    PropiedadColor color = 0x123456;
    p.ObtenerColor(c.propiedad, color);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(Textos(), c.mensajes);
}

// Z is rounded to two decimals, so -1.234 becomes -1.23 and -1.236 becomes -1.24, while azimuth
// and space height keep their three. A text out of range or not a number leaves the default and
// turns the property red; a bad multiplier adds a second message of its own to the general one.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PlantaSetters,
    ::testing::Values(
        CasoSetter{"ZRedondeada", "Z", "-1.234", '.', -1.23F, kColorNegro, {}},
        CasoSetter{"ZRedondeadaConComa", "Z", "-1,236", ',', -1.24F, kColorNegro, {}},
        CasoSetter{"ZFueraDeRango",
                   "Z",
                   "150",
                   '.',
                   0.0F,
                   kColorRojo,
                   {"Z > 100 (máximo), valor por defecto: 0"}},
        CasoSetter{"AzimuthHastaCien",
                   "Azimuth",
                   "180",
                   '.',
                   0.0F,
                   kColorRojo,
                   {"Azimuth > 100 (máximo), valor por defecto: 0"}},
        CasoSetter{"AzimuthSinRedondeo", "Azimuth", "45.678", '.', 45.678F, kColorNegro, {}},
        CasoSetter{"XNegativa",
                   "X",
                   "-1",
                   '.',
                   0.0F,
                   kColorRojo,
                   {"X < 0.000000 (mínimo), valor por defecto: 0.000000"}},
        CasoSetter{
            "AlturaEspaciosSinRedondeo", "AlturaEspacios", "2.456", '.', 2.456F, kColorNegro, {}},
        CasoSetter{"Renovaciones", "Renovaciones", "0.5", '.', 0.5F, kColorNegro, {}},
        CasoSetter{"MultiplicadorNoNumero",
                   "Multiplicador",
                   "x",
                   '.',
                   1.0F,
                   kColorRojo,
                   {"Multiplicador no es un entero, valor por defecto: 1",
                    "El multiplicador introducido no es válido"}},
        CasoSetter{"MultiplicadorValido", "Multiplicador", "4", '.', 4.0F, kColorNegro, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PlantaPropiedades, LaAlturaDePlantaRedondeadaPasaALosEspacios) {
    Planta p("P1");
    // The floor height is rounded before it is passed on: 2.456 gives 2.46 in both, whereas the
    // same text set directly as AlturaEspacios stays 2.456. The space height stays green because
    // it was not entered itself.
    p.PonerTexto("AlturaPlanta", "2.456");
    float planta = 0.0F;
    float espacios = 0.0F;
    p.ObtenerReal("AlturaPlanta", planta);
    p.ObtenerReal("AlturaEspacios", espacios);
    EXPECT_EQ(planta, 2.46F);
    EXPECT_EQ(espacios, 2.46F);
    EXPECT_EQ(Color(p, "AlturaPlanta"), kColorNegro);
    EXPECT_EQ(Color(p, "AlturaEspacios"), kColorVerde);
}

TEST_F(PlantaPropiedades, UnaAlturaDePlantaRechazadaDejaTresEnAmbas) {
    Planta p("P1");
    // Entering the space height first turns it black. The rejected floor height then overwrites
    // its value with the default 3 but leaves that colour alone.
    p.PonerTexto("AlturaEspacios", "2");
    p.PonerTexto("AlturaPlanta", "alta");
    float planta = 0.0F;
    float espacios = 0.0F;
    p.ObtenerReal("AlturaPlanta", planta);
    p.ObtenerReal("AlturaEspacios", espacios);
    EXPECT_EQ(planta, 3.0F);
    EXPECT_EQ(espacios, 3.0F);
    EXPECT_EQ(Color(p, "AlturaPlanta"), kColorRojo);
    EXPECT_EQ(Color(p, "AlturaEspacios"), kColorNegro);
}

TEST_F(PlantaPropiedades, TextosEnteros) {
    Planta p("P1");
    p.PonerTexto("Nombre", "Baja");
    p.PonerTexto("Poligono", "Contorno 1");
    p.PonerTexto("PlantaAnterior", "Sotano");
    p.PonerTexto("PlantaIgual", "Otra");  // read only
    p.PonerTexto("Condición operación", "Oficinas");
    p.PonerTexto("TipoEspacio", "No acondicionado");
    p.PonerEntero("AceptarCosas", 5);
    // Codigo is the number ObtenerIdDibujo returns, so setting it changes which drawing the floor
    // refers to.
    p.PonerEntero("Codigo", 77);
    EXPECT_EQ(p.ObtenerNombre(), "Baja");
    EXPECT_EQ(p.ObtenerNombrePoligono(), "Contorno 1");
    EXPECT_EQ(p.ObtenerPlantaAnterior(), "Sotano");
    EXPECT_EQ(Texto(p, "PlantaIgual"), "");
    EXPECT_EQ(Color(p, "Condición operación"), kColorNegro);
    EXPECT_EQ(Color(p, "Poligono"), kColorVerde);
    EXPECT_EQ(Texto(p, "TipoEspacio"), "No acondicionado");
    int entero = 0;
    p.ObtenerEntero("AceptarCosas", entero);
    EXPECT_EQ(entero, 5);
    EXPECT_EQ(p.ObtenerIdDibujo(), 77);
}

TEST_F(PlantaPropiedades, SumaSusEspacios) {
    Planta p("P1");
    p.AnadirHijo(std::make_unique<EspacioFijo>("E1", 20.0F, "Acondicionado", 2));
    p.AnadirHijo(std::make_unique<EspacioFijo>("E2", 10.0F, "No habitable", 1));
    p.AnadirHijo(std::make_unique<EspacioFijo>("E3", 5.0F, "Multiplicado", 1));
    p.AnadirHijo(std::make_unique<EspacioFijo>("E4", 7.0F, "No acondicionado", 1));
    // The plain area adds 20 + 10 + 5 + 7 and ignores the multipliers.
    EXPECT_EQ(p.ObtenerArea(), 42.0F);
    // E1 counts twice and E4 once, 2 * 20 + 7; "No habitable" and "Multiplicado" are left out.
    EXPECT_EQ(p.ObtenerAreaHabitable(), 47.0F);
    // Starting at -1 shows that the method assigns its results: adding to them would give 31
    // instead of 32.
    float a = -1.0F;
    float b = -1.0F;
    p.AgregadoHabitableA(a, b);
    EXPECT_EQ(a, 32.0F);  // "Multiplicado" counts here
    EXPECT_EQ(b, 3.0F);
    ListaTextos nombres;
    p.AnadirNombresEspacios(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"E1", "E2", "E3", "E4"}));
    ListaTextos lista;
    p.ObtenerLista("Huecos", lista);
    EXPECT_EQ(lista, (ListaTextos{"Huecos:E1", "Huecos:E2", "Huecos:E3", "Huecos:E4"}));
}

TEST_F(PlantaPropiedades, CuentaLosUsosDeUnPoligono) {
    Planta p("P1");
    p.PonerTexto("Poligono", "C1");
    auto espacio = std::make_unique<EspacioFijo>("E1", 0.0F, "Acondicionado", 1, "C1");
    espacio->Con(std::make_unique<CerramientoFijo>("M1", "C2"));
    p.AnadirHijo(std::move(espacio));
    p.AnadirHijo(std::make_unique<EspacioFijo>("E2", 0.0F, "Acondicionado", 1, "C2"));
    // C1 is used by the floor and by E1, C2 by M1 inside E1 and by E2; the comparison minds upper
    // and lower case.
    EXPECT_EQ(p.ContarUsosPoligono("C1"), 2);
    EXPECT_EQ(p.ContarUsosPoligono("C2"), 2);
    EXPECT_EQ(p.ContarUsosPoligono("c1"), 0);
}

TEST_F(PlantaPropiedades, ElEdificioSumaLosUsosDeSusPlantas) {
    Edificio& e = ObtenerEdificio("Edificio");
    for (const char* nombre : {"P1", "P2"}) {
        auto planta = std::make_unique<Planta>(nombre);
        planta->PonerTexto("Poligono", "C1");
        planta->AnadirHijo(std::make_unique<EspacioFijo>("E", 0.0F, "Acondicionado", 1, "C1"));
        e.AnadirHijo(std::move(planta));
    }
    // Two uses per floor, its own outline and its space's, over two floors.
    EXPECT_EQ(e.ContarUsosPoligono("C1"), 4);
    EXPECT_EQ(e.ContarUsosPoligono("C2"), 0);
}

TEST_F(PlantaPropiedades, PropagaElNombreSoloSinCondicion) {
    Planta p("P1");
    auto e = std::make_unique<EspacioFijo>("E1", 0.0F);
    // Taken before the move: the floor owns the space from then on, and the test reads its call
    // counter through this reference.
    EspacioFijo& espacio = *e;
    p.AnadirHijo(std::move(e));
    p.PropagarNombre("Nueva");
    p.MarcarUtilizado();
    p.AjustarForjados();
    p.LimpiarVecinos();
    // One call for each of the four requests above.
    EXPECT_EQ(espacio.llamadas, 4);
    p.PonerTexto("Condición operación", "Oficinas");
    p.PropagarNombre("Nueva");
    // With an operating condition set the name is not passed down, so the count stays at 4.
    EXPECT_EQ(espacio.llamadas, 4);
}

TEST_F(PlantaPropiedades, CopiaSoloLaGeometria) {
    Planta origen("Origen");
    origen.PonerTexto("Poligono", "C1");
    // Must come before the space height: setting the floor height overwrites the space height, so
    // the reverse order would give 2.50 for both.
    origen.PonerTexto("AlturaPlanta", "2.5");
    origen.PonerTexto("AlturaEspacios", "2.4");
    origen.PonerTexto("Shape", "BOX");
    origen.PonerTexto("X", "1");
    origen.PonerTexto("Y", "2");
    origen.PonerTexto("Z", "3");
    origen.PonerTexto("Azimuth", "4");
    origen.PonerTexto("Multiplicador", "5");
    origen.PonerTexto("Renovaciones", "6");
    Planta copia("Copia");
    copia.CopiarDe(origen);
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    EXPECT_EQ(copia.ObtenerNombrePoligono(), "C1");
    EXPECT_EQ(Texto(copia, "Shape"), "BOX");
    EXPECT_EQ(copia.ObtenerX(), 1.0F);
    EXPECT_EQ(copia.ObtenerY(), 2.0F);
    EXPECT_EQ(copia.ObtenerZ(), 3.0F);
    EXPECT_EQ(copia.ObtenerAzimut(), 4.0F);
    EXPECT_EQ(Texto(copia, "AlturaPlanta"), "2.50");
    EXPECT_EQ(Texto(copia, "AlturaEspacios"), "2.40");
    EXPECT_EQ(Texto(copia, "Multiplicador"), "5");
    // Renovaciones is not copied and keeps the value of a new floor, unlike the multiplier.
    EXPECT_EQ(Texto(copia, "Renovaciones"), "1");
    // Values are copied without their colours, so X looks untouched in the copy.
    EXPECT_EQ(Color(copia, "X"), kColorVerde);
}

}  // namespace
