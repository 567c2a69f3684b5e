// The space's properties by display name: formats, limits, colours and inheritance.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/tests/cerramiento_prueba.h"
#include "model/tests/espacio_prueba.h"

namespace {

// One property set as text, with the text, colour and number of messages expected afterwards.
struct CasoPropiedad {
    const char* nombre;
    const char* propiedad;
    const char* valor;
    const char* texto;           // answered afterwards as text
    // Separate from the property set because the two spellings can differ: "Radiación" is set and
    // read, "Radiacion" is asked for its colour.
    const char* propiedadColor;  // asked for its colour; null: not asked
    PropiedadColor color;
    std::size_t mensajes;
};

class PropiedadEspacio : public PruebaModeloCon<CasoPropiedad> {};

// Each row starts from a new space, so a rejected value shows the default and not an earlier
// entry.
TEST_P(PropiedadEspacio, FormatoYLimites) {
    const CasoPropiedad& c = GetParam();
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto(c.propiedad, c.valor);
    EXPECT_EQ(Texto(e, c.propiedad), c.texto);
    if (c.propiedadColor != nullptr) {
        EXPECT_EQ(Color(e, c.propiedadColor), c.color);
    }
    EXPECT_EQ(mensajes_.Llamadas().size(), c.mensajes);
}

// Limits are inclusive: X takes -5000 and Azimuth -360, while 5000.5 and 361 fall back to 0 with
// one message and red. "Ritmo" and "Humedad" also give the message but stay green. Halves round
// away from zero, so 7.25 becomes 7.3. A 0 beside a null colour property is a filler that is not
// compared.
const CasoPropiedad kPropiedades[] = {
    {"Altura", "Altura", "2.5", "2.5", "Altura", kColorNegro, 0},
    {"AlturaFueraDeRango", "Altura", "150", "3", "Altura", kColorRojo, 1},
    {"AlturaNoNumero", "Altura", "alto", "3", "Altura", kColorRojo, 1},
    {"Repetidor", "Repetidor", "5", "5", "Repetidor", kColorNegro, 0},
    {"RepetidorCero", "Repetidor", "0", "1", "Repetidor", kColorRojo, 1},
    {"RepetidorMaximo", "Repetidor", "1000", "1000", "Repetidor", kColorNegro, 0},
    {"PilaresNegativos", "Pilares", "-1", "0", nullptr, 0, 1},
    {"PlantaPesada", "PlantaPesada", "10000", "10000", "PlantaPesada", kColorNegro, 0},
    {"XEnElLimite", "X", "-5000", "-5000", "X", kColorNegro, 0},
    {"XFuera", "X", "5000.5", "0", "X", kColorRojo, 1},
    {"AzimutNegativo", "Azimuth", "-360", "-360", "Azimuth", kColorNegro, 0},
    {"AzimutFuera", "Azimuth", "361", "0", "Azimuth", kColorRojo, 1},
    {"PotenciaDosDecimales", "Potencia iluminación", "12.5", "12.50", "Potencia iluminación",
     kColorNegro, 0},
    {"PotenciaFuera", "Potencia iluminación", "1001", "65.00", "Potencia iluminación", kColorRojo,
     1},
    {"VeeiUnDecimal", "VEEI Obj", "7.25", "7.3", "VEEI Obj", kColorNegro, 0},
    {"VeeiFuera", "VEEI Ref", "21", "10.0", "VEEI Ref", kColorRojo, 1},
    {"RenovacionesMitadHaciaFuera", "Renovaciones", "0.75", "0.8", "Renovaciones", kColorNegro, 0},
    {"RitmoFueraNoCambiaElColor", "Ritmo", "2000", "10.00", "Ritmo", kColorVerde, 1},
    {"Tasa", "Tasa", "3.5", "3.50", "Tasa", kColorVerde, 0},
    {"HumedadFuera", "Humedad", "101", "65", "Humedad", kColorVerde, 1},
    {"PoligonoPorDefecto", "Poligono", "Ninguno", "Ninguno", "Poligono", kColorVerde, 0},
    {"PoligonoNuevo", "Poligono", "C1", "C1", "Poligono", kColorNegro, 0},
    {"RadiacionPorDefecto", "Radiación", "FIXED", "FIXED", "Radiacion", kColorVerde, 0},
    {"RadiacionNueva", "Radiación", "VARIABLE", "VARIABLE", "Radiacion", kColorNegro, 0},
    {"TipoSinComprobar", "TipoEspacio", "Cualquiera", "Cualquiera", nullptr, 0, 0},
    {"NombreSinComprobar", "Nombre", "Sal\xF3n, 1", "Sal\xF3n, 1", "Nombre", kColorVerde, 0},
};

INSTANTIATE_TEST_SUITE_P(Tabla, PropiedadEspacio, ::testing::ValuesIn(kPropiedades),
                         [](const auto& info) { return std::string(info.param.nombre); });

class PropiedadesEspacio : public PruebaModelo {
  protected:
    // The starting -7 shows whether the name was answered at all, since an unanswered request
    // leaves the variable as it was.
    static int Entero(const ObjetoBase& o, std::string_view nombre, int inicial = -7) {
        int valor = inicial;
        o.ObtenerEntero(nombre, valor);
        return valor;
    }
    static float Real(const ObjetoBase& o, std::string_view nombre) {
        float valor = -7.0F;
        o.ObtenerReal(nombre, valor);
        return valor;
    }
};

// The nearest level that has a condition wins: the space, then the floor, then the building. Each
// one set hides the one above it, and "Ninguno" in the space opens the way to the floor's again.
// SistemaCondiciones does not inherit: it answers "Ninguno" where CondicionesOperacionales gives
// "Planta-C".
TEST_F(PropiedadesEspacio, CondicionHeredadaDelEspacioLaPlantaYElEdificio) {
    Espacio& e = EspacioEnPlanta("S1");
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.PonerTexto("SpaceCondition", "Edificio-C");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales"), "Edificio-C");
    PlantaDePrueba().PonerTexto("Condición operación", "Planta-C");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales"), "Planta-C");
    e.PonerTexto("Condicion", "Espacio-C");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales"), "Espacio-C");
    EXPECT_EQ(Texto(e, "SistemaCondiciones"), "Espacio-C");
    EXPECT_EQ(Texto(e, "SpaceCondiciones"), "Espacio-C");
    EXPECT_EQ(Color(e, "CondicionesOperacionales"), kColorNegro);

    e.PonerTexto("Condicion", "Ninguno");
    EXPECT_EQ(Color(e, "CondicionesOperacionales"), kColorVerde);
    EXPECT_EQ(Texto(e, "SistemaCondiciones"), "Ninguno");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales"), "Planta-C");
}

// With no condition at any level the caller's text is left alone, so the starting value of Texto
// comes back.
TEST_F(PropiedadesEspacio, SinCondicionEnNingunNivelDejaElTexto) {
    Espacio& e = EspacioEnPlanta("S1");
    ObtenerEdificio("Edificio").PonerTexto("SpaceCondition", "");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales"), "<sin respuesta>");
}

// The class follows the building, 5 and then 4, until "Ritmo" is switched on. From then on the
// building's 3 is ignored, although the class colour is still green.
TEST_F(PropiedadesEspacio, ClaseHigrometriaDelEdificioHastaQueElEspacioTengaLaSuya) {
    Espacio& e = EspacioEnPlanta("S1");
    ObtenerEdificio("Edificio").PonerEntero("Clase higrometría", 5);
    EXPECT_EQ(Entero(e, "Clase higrometría"), 5);
    ObtenerEdificio("Edificio").PonerEntero("Clase higrometría", 4);
    EXPECT_EQ(Texto(e, "Clase higrometría"), "4");

    e.PonerLogico("Ritmo", true);
    EXPECT_EQ(Color(e, "Ritmo"), kColorNegro);
    EXPECT_EQ(Color(e, "Clase higrometría"), kColorVerde);
    ObtenerEdificio("Edificio").PonerEntero("Clase higrometría", 3);
    EXPECT_EQ(Entero(e, "Clase higrometría"), 4);  // kept from the last inherited answer
    // The class option has not been switched off here, and it takes precedence over "Ritmo".
    EXPECT_EQ(Entero(e, "Opción"), 1);
}

// With the class option off there is no answer. "Humedad" then gives 3, and "Ritmo" gives 2
// although "Humedad" has not been switched off, so it ranks higher. The class value 6 is rejected:
// red, and back to 3.
TEST_F(PropiedadesEspacio, OpcionDeHigrometria) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerLogico("Clase higrometría", false);
    EXPECT_EQ(Entero(e, "Opción"), -7);
    e.PonerLogico("Humedad", true);
    EXPECT_EQ(Entero(e, "Opción"), 3);
    EXPECT_EQ(Color(e, "Humedad"), kColorNegro);
    EXPECT_EQ(Color(e, "Clase higrometría"), kColorVerde);
    e.PonerLogico("Ritmo", true);
    EXPECT_EQ(Entero(e, "Opción"), 2);
    e.PonerEntero("Clase higrometría", 6);
    EXPECT_EQ(Color(e, "Clase higrometría"), kColorRojo);
    EXPECT_EQ(Entero(e, "Clase higrometría"), 3);
}

// An unset coordinate is stored as -1e10, which a float holds exactly, so it prints without
// rounding. Read as a real, X turns it into 0 while Azimuth returns it unchanged, so a caller of
// Azimuth has to expect the marker.
TEST_F(PropiedadesEspacio, CoordenadasSinValorComoTextoYComoReal) {
    Espacio& e = EspacioEnPlanta("S1");
    EXPECT_EQ(Texto(e, "X"), "-10000000000");
    EXPECT_EQ(Real(e, "X"), 0.0F);
    EXPECT_EQ(Texto(e, "Azimuth"), "-10000000000");
    EXPECT_EQ(Real(e, "Azimuth"), -1e10F);
    e.PonerTexto("Azimuth", "45");
    EXPECT_EQ(Real(e, "Azimuth"), 45.0F);
}

// Setting "Area" does not touch the area that is answered: that one stays 0 until the geometry is
// calculated.
TEST_F(PropiedadesEspacio, AreaConYSinAcento) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Area", "25");
    EXPECT_EQ(Real(e, "Área"), 0.0F);
    EXPECT_EQ(e.ObtenerArea(), 0.0F);
    EXPECT_EQ(Real(e, "Area"), -7.0F);  // set only
}

// Names are appended to what the list already holds and compared without regard to case, so "muro
// a" adds nothing after "Muro A". Empty constructions and "Ninguno" are skipped. V3 hangs from C1,
// which is made with 8, and its "H-cubierta" is not listed.
TEST_F(PropiedadesEspacio, ListasDeConstruccionesYHuecosSinRepetir) {
    Espacio& e = EspacioEnPlanta("S1");
    auto fachada = std::make_unique<CerramientoPrueba>(
        "F1", std::map<std::string, std::string>{{"Construcción", "Muro A"}});
    fachada->Con(std::make_unique<CerramientoPrueba>(
        "V1", std::map<std::string, std::string>{{"Hueco", "H1"}}, 4));
    fachada->Con(std::make_unique<CerramientoPrueba>(
        "V2", std::map<std::string, std::string>{{"Hueco", "Ninguno"}}, 4));
    // The windows have to be hung before this line, because the move leaves the local pointer
    // null.
    e.AnadirHijo(std::move(fachada));
    auto cubierta = std::make_unique<CerramientoPrueba>(
        "C1", std::map<std::string, std::string>{{"Construcción", "muro a"}}, 8);
    cubierta->Con(std::make_unique<CerramientoPrueba>(
        "V3", std::map<std::string, std::string>{{"Hueco", "H-cubierta"}}, 4));
    e.AnadirHijo(std::move(cubierta));
    e.AnadirHijo(std::make_unique<CerramientoPrueba>(
        "I1", std::map<std::string, std::string>{{"Construcción", ""}}, 5));
    e.AnadirHijo(std::make_unique<CerramientoPrueba>(
        "I2", std::map<std::string, std::string>{{"Construcción", "Tabique"}}, 5));

    ListaTextos lista{"Previa"};
    e.ObtenerLista("Cerramientos", lista);
    EXPECT_EQ(lista, (ListaTextos{"Previa", "Muro A", "Tabique"}));
    ListaTextos huecos;
    e.ObtenerLista("Huecos", huecos);
    EXPECT_EQ(huecos, (ListaTextos{"H1"}));
}

// The copy has no floor, so the "Planta-C" and the class 5 it answers must have been stored in it
// as its own values. The name and Z are not taken over. Colours follow only in part: the copied
// Renovaciones turns black, while Altura has the new value and stays green.
TEST_F(PropiedadesEspacio, CopiaPorPropiedadesConLoHeredado) {
    Espacio& origen = EspacioEnPlanta("Origen");
    ObtenerEdificio("Edificio").PonerEntero("Clase higrometría", 5);
    PlantaDePrueba().PonerTexto("Condición operación", "Planta-C");
    origen.PonerTexto("Altura", "2.5");
    origen.PonerTexto("Repetidor", "4");
    origen.PonerTexto("Z", "7");
    origen.PonerTexto("Renovaciones", "2");
    origen.PonerEntero("Multiplicado", 1);

    Espacio copia("Copia");
    copia.CopiarDe(origen);
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    EXPECT_EQ(Texto(copia, "Altura"), "2.5");
    EXPECT_EQ(Texto(copia, "Repetidor"), "4");
    EXPECT_EQ(copia.ObtenerZ(), 0.0F);
    EXPECT_EQ(Texto(copia, "CondicionesOperacionales"), "Planta-C");
    EXPECT_EQ(Entero(copia, "Clase higrometría"), 5);
    EXPECT_EQ(Texto(copia, "Renovaciones"), "2.0");
    EXPECT_EQ(Color(copia, "Renovaciones"), kColorNegro);
    EXPECT_EQ(Color(copia, "Altura"), kColorVerde);
    EXPECT_EQ(Entero(copia, "Multiplicado"), 1);
}

// The lines have a fixed order and their own formats: the height 2.5 appears here as "2.50", while
// the property itself answers "2.5".
TEST_F(PropiedadesEspacio, Descripcion) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Condicion", "Residencial");
    e.PonerTexto("Altura", "2.5");
    ListaTextos lineas;
    e.AnadirDescripcion(lineas);
    EXPECT_EQ(lineas, (ListaTextos{"S1", "P1", "Residencial", "3", "0.00", "2.50"}));
}

}  // namespace
