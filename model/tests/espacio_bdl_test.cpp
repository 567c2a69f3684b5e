// Reading a space's SPACE block.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/tests/prueba_modelo.h"
#include "model/tests/espacio_prueba.h"

namespace {

// One SPACE block with the names, texts and colours the space must show after reading it.
struct CasoLectura {
    const char* nombre;
    const char* claves;  // of the block of "S1"
    const char* nombreEspacio;
    const char* nombreBDL;
    // Pairs of property and expected text. Properties left out are not checked, so an empty list
    // claims nothing about them.
    std::vector<std::pair<const char*, const char*>> textos;
    std::vector<std::pair<const char*, PropiedadColor>> colores;
    // Has a default so that rows without a defaults block can leave it out.
    const char* defectos = "";  // keys of a SET-DEFAULT FOR SPACE block
};

class LecturaEspacio : public PruebaModeloCon<CasoLectura> {};

// Builds the input, reads it into a space already on a floor and compares. The name must turn blue
// in all the cases, even when the block is empty.
TEST_P(LecturaEspacio, CamposYColores) {
    const CasoLectura& c = GetParam();
    Espacio& e = EspacioEnPlanta("S1");
    std::string texto = Bloque("S1", c.claves);
    // The defaults go after the space's own block, so they must be applied although they come
    // later in the text.
    if (*c.defectos != '\0') {
        texto += "SET-DEFAULT FOR SPACE\n" + std::string(c.defectos) + "\n   ..\n";
    }
    LeerEspacio(e, texto);
    EXPECT_EQ(e.ObtenerNombre(), c.nombreEspacio);
    // LONG-NAME replaces the visible name, but the name in the block's heading is kept here.
    EXPECT_EQ(e.ObtenerNombreBDL(), c.nombreBDL);
    EXPECT_EQ(Color(e, "Nombre"), kColorAzul);
    for (const auto& [propiedad, esperado] : c.textos) {
        EXPECT_EQ(Texto(e, propiedad), esperado) << propiedad;
    }
    for (const auto& [propiedad, esperado] : c.colores) {
        EXPECT_EQ(Color(e, propiedad), esperado) << propiedad;
    }
}

// Some rows depend on precedence. MULTIPLIED = 1 beats any TYPE, and an unknown TYPE counts as not
// conditioned. A block's own HEIGHT of 3.25 beats the default of 2.9, while the missing TYPE is
// filled in. Volumen gives no text, so its blue is the sign that the default was read. LOCATION is
// rewritten letter by letter: FLOOR-V3 becomes PLNTA-V3, and a short FL becomes PL. The escape
// \xF3 is a single byte and ends there because n is not a hexadecimal digit. Radiación takes the
// accent for its text but not for its colour.
const CasoLectura kCasos[] = {
    {"BloqueVacio",
     "",
     "S1",
     "S1",
     {{"TipoEspacio", "No acondicionado"},
      {"Poligono", "Ninguno"},
      {"X", "-10000000000"},
      {"Y", "-10000000000"},
      {"Azimuth", "-10000000000"},
      {"Altura", "2.75"},
      {"Origen", "Ninguno"},
      {"Repetidor", "1"},
      {"Radiación", "FIXED"}},
     {{"Poligono", kColorVerde},
      {"X", kColorVerde},
      {"Z", kColorVerde},
      {"Altura", kColorVerde},
      {"Radiacion", kColorVerde}}},
    {"NombreLargoCambiaLosNombres",
     "LONG-NAME = \"Sal\xF3n comedor\"",
     "Sal\xF3n comedor",
     "S1",
     {},
     {}},
    {"NombreLargoNingunoNoCuenta", "LONG-NAME = \"Ninguno\"", "S1", "S1", {}, {}},
    {"Acondicionado",
     "TYPE = CONDITIONED\nMULTIPLIER = 3",
     "S1",
     "S1",
     {{"TipoEspacio", "Acondicionado"}, {"Repetidor", "3"}},
     {{"Repetidor", kColorAzul}}},
    {"NoHabitable", "TYPE = UNHABITED", "S1", "S1", {{"TipoEspacio", "No habitable"}}, {}},
    {"NoAcondicionado",
     "TYPE = UNCONDITIONED",
     "S1",
     "S1",
     {{"TipoEspacio", "No acondicionado"}},
     {}},
    {"TipoDesconocido", "TYPE = PLENUM", "S1", "S1", {{"TipoEspacio", "No acondicionado"}}, {}},
    {"MultiplicadoGanaAlTipo",
     "TYPE = CONDITIONED\nMULTIPLIED = 1",
     "S1",
     "S1",
     {{"TipoEspacio", "Multiplicado"}},
     {}},
    {"CondicionSinAlmohadilla",
     "SPACE-TYPE = \"#Residencial\"\nSPACE-CONDITIONS = \"RES-E\"\nSYSTEM-CONDITIONS = \"RES-S\"",
     "S1",
     "S1",
     {{"CondicionesOperacionales", "Residencial"},
      {"SpaceCondiciones", "RES-E"},
      {"SistemaCondiciones", "RES-S"}},
     {{"CondicionesOperacionales", kColorAzul}}},
    {"UbicacionEnPlanta",
     "LOCATION = FLOOR-V3\nPOLYGON = \"S1 Poligono\"",
     "S1",
     "S1",
     {{"Origen", "PLNTA-V3"}, {"Poligono", "S1 Poligono"}},
     {{"Poligono", kColorAzul}}},
    {"UbicacionCortaSoloSusCaracteres", "LOCATION = FL", "S1", "S1", {{"Origen", "PL"}}, {}},
    {"UbicacionQueNoEsDePlanta", "LOCATION = SPACE-V1", "S1", "S1", {{"Origen", "SPACE-V1"}}, {}},
    {"PosicionPropia",
     "X = 1.5\nY = -2\nZ = 0.5\nAZIMUTH = 30\nHEIGHT = 3.25",
     "S1",
     "S1",
     {{"X", "1.5"}, {"Y", "-2"}, {"Azimuth", "30"}, {"Altura", "3.25"}},
     {{"X", kColorAzul}, {"Z", kColorAzul}, {"Azimuth", kColorAzul}, {"Altura", kColorAzul}}},
    {"DefectosCompletanElBloque",
     "HEIGHT = 3.25",
     "S1",
     "S1",
     {{"Altura", "3.25"}, {"TipoEspacio", "Acondicionado"}, {"Volumen", "<sin respuesta>"}},
     {{"Volumen", kColorAzul}},
     "HEIGHT = 2.9\nTYPE = CONDITIONED\nVOLUME = 40"},
    {"ValoresDeUso",
     "POWER = 5.5\nVEEI-OBJ = 8\nVEEI-REF = 12.5\nAIR-CHANGES/HR = 0.8\nFLOOR-WEIGHT = 150\n"
     "PILLARS-NUMBERS = 4\nINTERIOR-RADIATION = VARIABLE",
     "S1",
     "S1",
     {{"Potencia iluminación", "5.50"},
      {"VEEI Obj", "8.0"},
      {"VEEI Ref", "12.5"},
      {"Renovaciones", "0.8"},
      {"PlantaPesada", "150"},
      {"Pilares", "4"},
      {"Radiación", "VARIABLE"}},
     {{"Renovaciones", kColorAzul}, {"Radiacion", kColorAzul}}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaEspacio, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

class LecturaEspacioEstado : public PruebaModelo {
  protected:
    // An unanswered name also reads as false, so a false result doesn't prove that the flag
    // exists.
    static bool Flag(const Espacio& e, std::string_view nombre) {
        bool valor = false;
        e.ObtenerLogico(nombre, valor);
        return valor;
    }
};

// Coordinates missing from the block are reset rather than kept, and lose the colour of the
// earlier typing. The origin behaves differently and survives.
TEST_F(LecturaEspacioEstado, SinCoordenadasVuelvenACeroEnVerde) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("X", "4");
    e.PonerTexto("Z", "1");
    e.PonerTexto("Origen", "PLNTA-V2");
    LeerEspacio(e, Bloque("S1", "HEIGHT = 3"));
    // The real is 0 here, although the text of a missing X reads "-10000000000" in the table
    // above.
    float valor = -1.0F;
    e.ObtenerReal("X", valor);
    EXPECT_EQ(valor, 0.0F);
    EXPECT_EQ(e.ObtenerZ(), 0.0F);
    EXPECT_EQ(Color(e, "X"), kColorVerde);
    EXPECT_EQ(Color(e, "Z"), kColorVerde);
    EXPECT_EQ(Texto(e, "Origen"), "PLNTA-V2");  // no LOCATION leaves it
}

// The two keys don't exclude each other: class and humidity are both switched on, each with its
// value, while Ritmo stays off.
TEST_F(LecturaEspacioEstado, HigrometriaPorClaseYPorHumedad) {
    Espacio& e = EspacioEnPlanta("S1");
    LeerEspacio(e, Bloque("S1", "CLASE-HIGROMETRIA = 4\nHIGROMETRIA-HR = 70"));
    EXPECT_TRUE(Flag(e, "Clase higrometría"));
    EXPECT_TRUE(Flag(e, "Humedad"));
    EXPECT_FALSE(Flag(e, "Ritmo"));
    EXPECT_EQ(Texto(e, "Humedad"), "70");
    EXPECT_EQ(Texto(e, "Clase higrometría"), "4");
}

// Starts with the flags the wrong way round, Ritmo on and the class off. A block without
// hygrometry keys must swap them back, so the class is what remains chosen. The colours don't
// follow the flags: the class ends black and Ritmo green.
TEST_F(LecturaEspacioEstado, SinHigrometriaSoloLaClaseYLosColoresQuedan) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerLogico("Ritmo", true);  // G and n black, the others green
    e.PonerLogico("Clase higrometría", false);
    LeerEspacio(e, Bloque("S1", "HEIGHT = 3"));
    EXPECT_TRUE(Flag(e, "Clase higrometría"));
    EXPECT_FALSE(Flag(e, "Ritmo"));
    EXPECT_EQ(Color(e, "Ritmo"), kColorVerde);
    EXPECT_EQ(Color(e, "Clase higrometría"), kColorNegro);
}

// Drawing codes are compared with each other and with 0, not with fixed numbers, because they
// depend on how many were given out before.
TEST_F(LecturaEspacioEstado, LaFabricaCreaEspaciosConCodigoPropio) {
    Espacio& a = EspacioEnPlanta("A");
    Espacio& b = EspacioEnPlanta("B");
    EXPECT_EQ(a.ObtenerTipo(), 2);
    EXPECT_NE(a.ObtenerIdDibujo(), b.ObtenerIdDibujo());
    EXPECT_GT(a.ObtenerIdDibujo(), 0);
}

}  // namespace
