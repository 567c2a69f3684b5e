// The building's properties by display name, its totals and its walks over the floors.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"

namespace {

// Tests run on the one building that ObtenerEdificio hands out, and the checks of untouched values
// count on no building being left over from an earlier test.
class EdificioPropiedades : public PruebaModelo {};

// Reads the defaults through the display names, which carry accents, and so also fixes the
// decimals of the text form: one for Renovaciones ("1.0"), two for Ángulo ("0.00").
TEST_F(EdificioPropiedades, UnEdificioNuevo) {
    Edificio& e = ObtenerEdificio("Edificio");
    std::string t;
    e.ObtenerTexto("SpaceCondition", t);
    EXPECT_EQ(t, "Residencial");
    e.ObtenerTexto("Tipo Espacio", t);
    EXPECT_EQ(t, "Ninguno");
    e.ObtenerTexto("Localidad", t);
    EXPECT_EQ(t, "Ninguna");
    e.ObtenerTexto("Dia", t);
    EXPECT_EQ(t, "1");
    e.ObtenerTexto("Clase higrometría", t);
    EXPECT_EQ(t, "3");
    e.ObtenerTexto("Renovaciones", t);
    EXPECT_EQ(t, "1.0");
    e.ObtenerTexto("Ángulo", t);
    EXPECT_EQ(t, "0.00");
    // A getter leaves its output alone when it doesn't answer to the name, so the seeded text must
    // survive both calls. The second name differs from "Ángulo" in accent and capital, which is
    // enough for no match.
    t = "previo";
    e.ObtenerTexto("Nombre", t);  // set only
    e.ObtenerTexto("angulo", t);
    EXPECT_EQ(t, "previo");
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Ángulo", color);
    EXPECT_EQ(color, kColorVerde);
    EXPECT_EQ(e.ObtenerTipo(), 0);
    // The name passed counts only when a building has to be created. Here one exists, so "Otro" is
    // ignored and the same building comes back.
    EXPECT_EQ(ObtenerEdificio("Otro").ObtenerNombre(), "Edificio");
}

// The building is fetched again after LiberarEdificio rather than kept in a reference. The
// latitude of 40 must be gone, and the name given in the first request afterwards is the one that
// sticks.
TEST_F(EdificioPropiedades, TrasLiberarloHayUnoNuevo) {
    ObtenerEdificio("Edificio").PonerTexto("Latitud", "40");
    LiberarEdificio();
    // Starts at a value other than the expected 0, so an unanswered getter would show.
    float latitud = -1.0F;
    ObtenerEdificio("Nuevo").ObtenerReal("Latitud", latitud);
    EXPECT_EQ(latitud, 0.0F);
    EXPECT_EQ(ObtenerEdificio("Edificio").ObtenerNombre(), "Nuevo");
}

// One typed text with the number, colour and message count it must leave behind.
struct CasoSetter {
    // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
    // digits or underscores.
    const char* nombre;
    const char* propiedad;
    const char* texto;
    char separador;
    float real;  // as ObtenerReal, or ObtenerEntero for the whole numbers
    // 0x123456 here means that the property gives no colour: it is the seed the test puts in
    // before asking.
    PropiedadColor color;
    int mensajes;
};

class EdificioSetters : public PruebaModeloCon<CasoSetter> {};

// Sets the separator before typing, because the text is read with it: "40,5" becomes 40.5 when the
// separator is a comma. Each case sets its own, so the order of the cases doesn't matter.
TEST_P(EdificioSetters, ValidaElTextoTecleado) {
    const CasoSetter& c = GetParam();
    plataforma::PonerSeparadorDecimal(c.separador);
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerTexto(c.propiedad, c.texto);
    // Both getters are asked with the same name, and the one that doesn't know the property leaves
    // its -1.
    float real = -1.0F;
    int entero = -1;
    e.ObtenerReal(c.propiedad, real);
    e.ObtenerEntero(c.propiedad, entero);
    // A whole number of zero or more wins; otherwise the real is compared. "12.7" for Dia leaves
    // 12 in entero and is checked as 12.0, while Latitud leaves entero at -1 and is checked
    // through real. A whole-number property expected to be negative would not work here.
    EXPECT_EQ(entero >= 0 ? static_cast<float>(entero) : real, c.real);
    PropiedadColor color = 0x123456;
    e.ObtenerColor(c.propiedad, color);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(static_cast<int>(Textos().size()), c.mensajes);
}

// A refused text gives red and one message, and the value left is not always that of a new
// building: Dia starts at 1 but ends at 14 after "40". Limits are tested from both sides for
// Ángulo, where 360 is taken and 361 refused. An accepted text gives black, except that "1" for
// Renovaciones equals the default and stays green. Ancho aislamiento and Building answer no
// colour.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EdificioSetters,
    ::testing::Values(
        CasoSetter{"DiaFueraDeRango", "Dia", "40", '.', 14.0F, kColorRojo, 1},
        CasoSetter{"MesCero", "Mes", "0", '.', 1.0F, kColorRojo, 1},
        CasoSetter{"DiaRealTrunca", "Dia", "12.7", '.', 12.0F, kColorNegro, 0},
        CasoSetter{"LatitudConComa", "Latitud", "40,5", ',', 40.5F, kColorNegro, 0},
        CasoSetter{"LatitudFueraDeRango", "Latitud", "-91", '.', 0.0F, kColorRojo, 1},
        CasoSetter{"AltitudNoNumero", "Altitud", "alto", '.', 0.0F, kColorRojo, 1},
        CasoSetter{"AnguloMaximo", "Ángulo", "360", '.', 360.0F, kColorNegro, 0},
        CasoSetter{"AnguloPasado", "Ángulo", "361", '.', 0.0F, kColorRojo, 1},
        CasoSetter{"RenovacionesRechazadas", "Renovaciones", "101", '.', 1.0F, kColorRojo, 1},
        CasoSetter{"RenovacionesIgualesAlDefecto", "Renovaciones", "1", '.', 1.0F, kColorVerde, 0},
        CasoSetter{"AnchoAislamiento", "Ancho aislamiento", "3.5", '.', 0.0F, 0x123456, 1},
        CasoSetter{"Building", "Building", "90", '.', 90.0F, 0x123456, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// These texts are stored as they come, without a message, even a building type such as
// "Cualquiera".
TEST_F(EdificioPropiedades, TextosSinValidar) {
    Edificio& e = ObtenerEdificio("Edificio");
    // Written under one name and read back under another: Meteorologico sets what Localidad
    // returns.
    e.PonerTexto("Meteorologico", "Sevilla");
    e.PonerTexto("Tipo edificio", "Cualquiera");
    e.PonerTexto("SpaceCondition", "Oficinas");
    e.PonerTexto("Nombre", "Casa");
    e.PonerTexto("Zona", "Ninguno");
    std::string t;
    e.ObtenerTexto("Localidad", t);
    EXPECT_EQ(t, "Sevilla");
    e.ObtenerTexto("Tipo edificio", t);
    EXPECT_EQ(t, "Cualquiera");
    e.ObtenerTexto("SpaceCondition", t);
    EXPECT_EQ(t, "Oficinas");
    e.ObtenerTexto("Zona", t);
    EXPECT_EQ(t, "Ninguno");
    EXPECT_EQ(e.ObtenerNombre(), "Casa");
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Localidad", color);
    EXPECT_EQ(color, kColorVerde);  // colour unchanged
    e.ObtenerColor("Zona", color);
    EXPECT_EQ(color, kColorVerde);  // equal to the default text
    EXPECT_TRUE(Textos().empty());
}

// Setting by value skips both the range check and the colour. Ángulo stays green at 123, whereas
// typing an accepted text other than the default turns it black.
TEST_F(EdificioPropiedades, LosSettersDeValorNoTocanElColor) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerReal("Ángulo", 123.0F);
    // ObtenerAzimut reads this same value and must return 400 as given, not brought back below
    // 360.
    e.PonerReal("Building", 400.0F);  // no check
    e.PonerEntero("Clase higrometría", 5);
    e.PonerLogico("Peninsular", false);
    float real = 0.0F;
    e.ObtenerReal("Ángulo", real);
    EXPECT_EQ(real, 123.0F);
    EXPECT_EQ(e.ObtenerAzimut(), 400.0F);
    int clase = 0;
    e.ObtenerEntero("Clase higrometría", clase);
    EXPECT_EQ(clase, 5);
    bool peninsular = true;
    e.ObtenerLogico("Peninsular", peninsular);
    EXPECT_FALSE(peninsular);
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Ángulo", color);
    EXPECT_EQ(color, kColorVerde);
}

// A floor that answers fixed totals and counts the requests passed on to it.
class PlantaFija : public Contenedor {
  public:
    // The aggregates a and b are handed back unchanged by AgregadoHabitableA and doubled by
    // AgregadoHabitableB, so a result tells which of the two the building asked for.
    PlantaFija(std::string nombre, float area, float habitable, int multiplicador, float a, float b)
        : Contenedor(std::move(nombre)),
          area_(area),
          habitable_(habitable),
          multiplicador_(multiplicador),
          a_(a),
          b_(b) {
        tipo = 1;
    }
    float ObtenerArea() const override { return area_; }
    float ObtenerAreaHabitable() const override { return habitable_; }
    // Other names leave valor untouched, as the model's own getters do.
    void ObtenerEntero(std::string_view nombre, int& valor) const override {
        if (nombre == "Multiplicador") {
            valor = multiplicador_;
        }
    }
    void AgregadoHabitableA(float& a, float& b) const override {
        a = a_;
        b = b_;
    }
    void AgregadoHabitableB(float& a, float& b) const override {
        a = 2 * a_;
        b = 2 * b_;
    }
    // Appends and never clears, since the building passes one list through all its floors.
    void AnadirNombresEspacios(ListaTextos& lista) const override {
        lista.push_back(Nombre + "/E");
    }
    // The four requests share one counter, so a test sees how many arrived but not which.
    void MarcarUtilizado() override { ++llamadas; }
    void AjustarForjados() override { ++llamadas; }
    void LimpiarVecinos() override { ++llamadas; }
    void PropagarTexto(int, std::string_view, std::string_view) override { ++llamadas; }

    int llamadas = 0;

  private:
    float area_, habitable_;
    int multiplicador_;
    float a_, b_;
};

// Takes the reference before the pointer is moved. The floor itself stays where it is in memory,
// so the reference holds for as long as the building owns it.
PlantaFija& Anadir(Edificio& e, std::unique_ptr<PlantaFija> planta) {
    PlantaFija& p = *planta;
    e.AnadirHijo(std::move(planta));
    return p;
}

// The multiplier counts in the habitable area but not in the plain one: 80 * 2 + 60 * 1 = 220
// against 100 + 100 = 200.
TEST_F(EdificioPropiedades, SumaLasPlantas) {
    Edificio& e = ObtenerEdificio("Edificio");
    Anadir(e, std::make_unique<PlantaFija>("P1", 100.0F, 80.0F, 2, 50.0F, 10.0F));
    Anadir(e, std::make_unique<PlantaFija>("P2", 100.0F, 60.0F, 1, 150.0F, 30.0F));
    EXPECT_EQ(e.ObtenerArea(), 200.0F);
    EXPECT_EQ(e.ObtenerAreaHabitable(), 220.0F);
    float a = -1.0F;
    float b = -1.0F;
    // The floors' aggregates are added up and divided by the plain area, with no multiplier: (50 +
    // 150) / 200 = 1 and (10 + 30) / 200 = 0.2. Weighting P1 by its multiplier of 2 would give
    // 1.25 for a.
    e.AgregadoHabitableA(a, b);
    EXPECT_EQ(a, 1.0F);
    EXPECT_EQ(b, 0.2F);
    // Each floor gives double here, so 400 / 200 = 2 and 80 / 200 = 0.4.
    e.AgregadoHabitableB(a, b);
    EXPECT_EQ(a, 2.0F);
    EXPECT_EQ(b, 0.4F);
}

// With a total area of 0 the aggregates are set to 0 instead of being divided. It is tried with no
// floors at all, and then with a floor of no area whose aggregates are 10, where a division would
// give infinity.
TEST_F(EdificioPropiedades, SinAreaLosAgregadosSonCero) {
    Edificio& e = ObtenerEdificio("Edificio");
    float a = -1.0F;
    float b = -1.0F;
    e.AgregadoHabitableA(a, b);
    EXPECT_EQ(a, 0.0F);
    EXPECT_EQ(b, 0.0F);
    Anadir(e, std::make_unique<PlantaFija>("P1", 0.0F, 0.0F, 1, 5.0F, 5.0F));
    e.AgregadoHabitableB(a, b);
    EXPECT_EQ(a, 0.0F);
    EXPECT_EQ(b, 0.0F);
}

// The walks must go by child, not by looking names up: a lookup would find the first "P" twice,
// and the third floor even bears the building's own name.
TEST_F(EdificioPropiedades, RecorreCadaPlantaUnaVezAunqueSeRepitaElNombre) {
    Edificio& e = ObtenerEdificio("Edificio");
    PlantaFija& p1 = Anadir(e, std::make_unique<PlantaFija>("P", 0.0F, 0.0F, 1, 0.0F, 0.0F));
    PlantaFija& p2 = Anadir(e, std::make_unique<PlantaFija>("P", 0.0F, 0.0F, 1, 0.0F, 0.0F));
    PlantaFija& p3 = Anadir(e, std::make_unique<PlantaFija>("Edificio", 0.0F, 0.0F, 1, 0.0F, 0.0F));
    e.MarcarUtilizado();
    e.AjustarForjados();
    e.LimpiarVecinos();
    e.PropagarTexto(1, "a", "b");
    EXPECT_EQ(p1.llamadas, 4);
    EXPECT_EQ(p2.llamadas, 4);
    EXPECT_EQ(p3.llamadas, 4);
    // The list starts with an entry to show that names are added behind what is there, in the
    // order the floors were added.
    ListaTextos nombres = {"antes"};
    e.AnadirNombresEspacios(nombres);
    EXPECT_EQ(nombres, (ListaTextos{"antes", "P/E", "P/E", "Edificio/E"}));
}

// A space that keeps the neighbours it is told of.
class EspacioVecino : public ObjetoBase {
  public:
    using ObjetoBase::ObjetoBase;
    void RegistrarVecino(std::string_view nombre, float espesor,
                         std::string_view posicion) override {
        // std::to_string writes six decimals, so a thickness of 0.5 is kept as "0.500000".
        vecinos.push_back(std::string(nombre) + "|" + std::to_string(espesor) + "|" +
                          std::string(posicion));
    }
    ListaTextos vecinos;
};

// P1 lacks the space, so the search must go on to P2, and there stop at the first of two spaces
// named "S".
TEST_F(EdificioPropiedades, ElVecinoSeRegistraEnLaPrimeraPlantaQueLoTiene) {
    Edificio& e = ObtenerEdificio("Edificio");
    auto p1 = std::make_unique<Contenedor>("P1");
    auto p2 = std::make_unique<Contenedor>("P2");
    auto s1 = std::make_unique<EspacioVecino>("S");
    auto s2 = std::make_unique<EspacioVecino>("S");
    // References are taken before the moves, and the spaces go into their floors before the floors
    // go into the building, because each pointer is empty once moved.
    EspacioVecino& primero = *s1;
    EspacioVecino& segundo = *s2;
    p1->AnadirHijo(std::make_unique<EspacioVecino>("Otro"));
    p2->AnadirHijo(std::move(s1));
    p2->AnadirHijo(std::move(s2));
    e.AnadirHijo(std::move(p1));
    e.AnadirHijo(std::move(p2));
    e.ConsultarVecinoEnEdificio("S", "Vecino", 0.5F, "TECHO");
    // A name found on no floor registers nothing.
    e.ConsultarVecinoEnEdificio("Ninguno", "Vecino", 0.5F, "TECHO");
    EXPECT_EQ(primero.vecinos, (ListaTextos{"Vecino|0.500000|TECHO"}));
    EXPECT_TRUE(segundo.vecinos.empty());
}

// The search compares the names of the floors' children, not of the floors. The floor here is
// itself able to record neighbours, so a wrong match would show up in its list.
TEST_F(EdificioPropiedades, UnaPlantaConElNombreDelEspacioNoEsSuVecino) {
    Edificio& e = ObtenerEdificio("Edificio");
    auto baja = std::make_unique<EspacioVecino>("Cocina");  // a floor named like the space
    EspacioVecino& planta = *baja;
    auto alta = std::make_unique<Contenedor>("Alta");
    auto cocina = std::make_unique<EspacioVecino>("Cocina");
    EspacioVecino& espacio = *cocina;
    alta->AnadirHijo(std::move(cocina));
    // Added first, so a search that looked at the floors too would meet it before the real space.
    e.AnadirHijo(std::move(baja));
    e.AnadirHijo(std::move(alta));
    e.ConsultarVecinoEnEdificio("Cocina", "Vecino", 0.5F, "SUELO");
    EXPECT_TRUE(planta.vecinos.empty());
    EXPECT_EQ(espacio.vecinos, (ListaTextos{"Vecino|0.500000|SUELO"}));
}

}  // namespace
