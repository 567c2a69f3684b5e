// The space's SPACE block as the project form writes it, and what writing changes in the space.

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/tests/cerramiento_prueba.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"
#include "model/tests/servicios_prueba.h"

namespace {

// Fixture for the tests that write a space with ServiciosPrueba in place. A test fills the
// condition library, reads or sets the space's fields, writes it through Escribir, and then looks
// at both the text and the space, because writing stores values back into it.
class EscrituraEspacio : public PruebaModelo {
  protected:
    void SetUp() override {
        // This override hides the base version, so without the explicit call the model set-up
        // would not run.
        PruebaModelo::SetUp();
        // Built here and not as a plain member, which would exist before the base set-up had run.
        // The space is not handed this object, so creating it is what puts its condition library
        // within reach.
        servicios_ = std::make_unique<ServiciosPrueba>();
    }

    // Takes a non-const reference because EscribirBDL changes the space: the tests below see
    // condition names stored by the write.
    static std::string Escribir(Espacio& e) {
        std::ostringstream salida;
        e.EscribirBDL(salida);
        return salida.str();
    }

    std::unique_ptr<ServiciosPrueba> servicios_;
};

// Compares the whole block character by character. SPACE-TYPE "Residencial" matches the second
// library condition and not the first, so RES-2 must appear on both the SYSTEM-CONDITIONS and the
// SPACE-CONDITIONS line.
TEST_F(EscrituraEspacio, BloqueCompleto) {
    servicios_->condiciones.AnadirHijo(
        std::make_unique<CondicionPrueba>("RES-1", "Otra", "Acondicionado", 1.0F));
    servicios_->condiciones.AnadirHijo(
        std::make_unique<CondicionPrueba>("RES-2", "Residencial", "Acondicionado", 1.0F));
    Espacio& e = EspacioEnPlanta("S1");
    // The accented letter is the single byte 0xF3, and the escape stops there because n is no hex
    // digit. The same byte has to come out in LONG-NAME.
    LeerEspacio(e, Bloque("S1",
                          "LONG-NAME = \"Sal\xF3n\"\nX = 1.5\nY = 2\nHEIGHT = 2.5\n"
                          "POLYGON = \"S1 Poligono\"\nLOCATION = FLOOR-V2\nTYPE = CONDITIONED\n"
                          "SPACE-TYPE = \"Residencial\"\nCLASE-HIGROMETRIA = 4\nAREA = 20\n"
                          "PILLARS-NUMBERS = 2"));
    e.PonerTexto("Pdec", "P");
    // The expected text stops at the space's own terminator: a child enclosure adds nothing to the
    // block.
    e.AnadirHijo(std::make_unique<CerramientoPrueba>("M1"));
    // Indentation and column widths differ from line to line, HEIGHT being the deepest, and are
    // part of the expected format, so they must not be tidied. FLOOR-WEIGHT, MULTIPLIER and
    // MULTIPLIED were not in the block read and appear with 0, 1 and 0.
    EXPECT_EQ(Escribir(e),
              "    \"S1\" = SPACE\n"
              "            LONG-NAME      = \"Sal\xF3n\"\n"
              "            X                 =            1.5\n"
              "            Y                 =              2\n"
              "              HEIGHT        =            2.5\n"
              "            SHAPE             = POLYGON \n"
              "            POLYGON           = \"S1 Poligono\"\n"
              "            LOCATION          = FLOOR-V2  \n"
              "            TYPE              = CONDITIONED\n"
              "            SPACE-TYPE        = \"Residencial\"\n"
              "            SYSTEM-CONDITIONS = \"RES-2\"\n"
              "            SPACE-CONDITIONS  = \"RES-2\"\n"
              "            FLOOR-WEIGHT      =              0\n"
              "            MULTIPLIER        = 1\n"
              "            MULTIPLIED        = 0\n"
              "            PILLARS-NUMBERS   = 2\n"
              "            PDEC              = \"P\"\n"
              "            AREA        =             20\n"
              "           INTERIOR-RADIATION  = FIXED\n"
              "           CLASE-HIGROMETRIA  = 4\n"
              "           POWER     = 4.4\n"
              "           VEEI-OBJ  = 7.000000\n"
              "           VEEI-REF  = 10.000000\n"
              "           AIR-CHANGES/HR        = 1.000000\n"
              "            ..\n");
    // The condition is written on two lines of the block but noted once.
    EXPECT_EQ(servicios_->anotadas, (ListaTextos{"RES-2"}));
    // Writing has also stored the matched library name in the space, in place of the "Residencial"
    // it was read with.
    EXPECT_EQ(Texto(e, "SistemaCondiciones"), "RES-2");
    EXPECT_EQ(Texto(e, "SpaceCondiciones"), "RES-2");
    EXPECT_EQ(e.ObtenerNombreVantora(), "Sal\xF3n");  // checked after the block
}

// A non-zero MULTIPLIED overrides the type: CONDITIONED goes out as UNHABITED. Reading that text
// back must give "Multiplicado", not a plain unhabited space.
TEST_F(EscrituraEspacio, MultiplicadoSeEscribeNoHabitableYSeLeeIgual) {
    Espacio& e = EspacioEnPlanta("S1");
    LeerEspacio(e, Bloque("S1", "TYPE = CONDITIONED\nMULTIPLIED = 1\nMULTIPLIER = 2"));
    const std::string escrito = Escribir(e);
    EXPECT_NE(escrito.find("TYPE              = UNHABITED\n"), std::string::npos);
    EXPECT_NE(escrito.find("MULTIPLIED        = 1\n"), std::string::npos);
    EXPECT_EQ(e.ObtenerNombreVantora(), "");  // a multiplier of 2: no check

    // Sets another type first, so that "Multiplicado" below can come from nothing but the reading.
    e.PonerTexto("TipoEspacio", "Acondicionado");
    LeerEspacio(e, escrito);
    EXPECT_EQ(Texto(e, "TipoEspacio"), "Multiplicado");
}

// A locale that groups thousands with a point, as a Spanish one does.
struct Miles : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The escape is a character of value 3, meaning groups of three digits; the character '3'
    // would mean groups of 51. With it, 1000 prints as 1.000.
    std::string do_grouping() const override { return "\3"; }
};

// Integers of four digits must come out ungrouped from both writers, even when the stream carries
// a grouping locale.
TEST_F(EscrituraEspacio, LosEnterosNoDependenDelLocaleDelFlujo) {
    Espacio& e = EspacioEnPlanta("S1");
    LeerEspacio(e,
                Bloque("S1", "MULTIPLIER = 1000\nPILLARS-NUMBERS = 2500\nCLASE-HIGROMETRIA = 4"));
    e.PonerEntero("Multiplicado", 1000);
    // The full block goes first because it needs Multiplicado at 1000; the geometry pass sets it
    // to 0 and leaves it so.
    for (const bool geometria : {false, true}) {
        std::ostringstream salida;
        // The locale takes ownership of the facet and deletes it with its last copy, so the bare
        // new needs no matching delete.
        salida.imbue(std::locale(std::locale::classic(), new Miles));
        if (geometria) {
            e.PonerEntero("Multiplicado", 0);
            e.EscribirBDLGeometria(salida);
        } else {
            e.EscribirBDL(salida);
            EXPECT_NE(salida.str().find("MULTIPLIED        = 1000\n"), std::string::npos);
            EXPECT_NE(salida.str().find("PILLARS-NUMBERS   = 2500\n"), std::string::npos);
        }
        EXPECT_NE(salida.str().find("MULTIPLIER        = 1000\n"), std::string::npos)
            << salida.str();
        // The line break in the searched text limits it to a grouped integer; a real such as
        // 1.000000 does not match.
        EXPECT_EQ(salida.str().find("= 1.000\n"), std::string::npos) << salida.str();
    }
}

// While the space follows the building's class, its block has no CLASE-HIGROMETRIA line. After
// "Ritmo" is switched on, the class still answers the building's 5, and the next block does carry
// it.
TEST_F(EscrituraEspacio, SinHigrometriaTomaLaClaseDelEdificio) {
    ObtenerEdificio("Edificio").PonerEntero("Clase higrometría", 5);
    Espacio& e = EspacioEnPlanta("S1");
    const std::string escrito = Escribir(e);
    EXPECT_EQ(escrito.find("HIGROMETRIA"), std::string::npos);
    e.PonerLogico("Ritmo", true);  // class colour green again, G and n black
    int clase = 0;
    e.ObtenerEntero("Clase higrometría", clase);
    EXPECT_EQ(clase, 5);
    EXPECT_NE(Escribir(e).find("           CLASE-HIGROMETRIA  = 5\n"), std::string::npos);
}

// A two-letter location still gets its first letter changed, PL to FL, and the same two trailing
// blanks as FLOOR-V2. An empty one drops the line altogether.
TEST_F(EscrituraEspacio, UbicacionCortaYSinUbicacion) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Origen", "PL");
    EXPECT_NE(Escribir(e).find("            LOCATION          = FL  \n"), std::string::npos);
    e.PonerTexto("Origen", "");
    EXPECT_EQ(Escribir(e).find("LOCATION"), std::string::npos);
}

// Building type x housing type x own or inherited condition.
struct CasoEscritura {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* nombre;
    const char* tipoEdificio;
    const char* tipoVivienda;
    const char* condicionEspacio;  // "Ninguno": inherits the floor's "Planta-C"
    const char* tipoEspacio;
    bool renovacionesPropias;  // the space's own 3.0, else green
    // Lines written ("-" for none): their values.
    const char* tipo;
    const char* condicion;
    // One value for both SYSTEM-CONDITIONS and SPACE-CONDITIONS, quotes included, since Valor
    // returns the raw text.
    const char* condicionLibreria;
    // Kept as text because the format is checked too: the cases tell 4.4 from 4.400000.
    const char* potencia;
    const char* renovaciones;
    // Afterwards.
    bool condicionGuardada;
    const char* renovacionesEspacio;
    const char* potenciaEspacio;
};

class EscrituraPorTipos : public PruebaModeloCon<CasoEscritura> {
  protected:
    // The value of the line that holds the key, "-" when none does.
    static std::string Valor(const std::string& bloque, const std::string& clave) {
        std::istringstream lineas(bloque);
        // The first line holding the key wins, and an equals sign must follow the key, so a key
        // that merely appears inside a value is passed over. Leading blanks are cut and trailing
        // ones stay: "POWER     = 4.4" gives "4.4".
        for (std::string linea; std::getline(lineas, linea);) {
            const std::size_t i = linea.find(clave);
            if (i != std::string::npos && linea.find('=', i) != std::string::npos) {
                std::string valor = linea.substr(linea.find('=', i) + 1);
                valor.erase(0, valor.find_first_not_of(' '));
                return valor;
            }
        }
        return "-";
    }
};

// Writes one space per table row and checks the lines, then which fields the writing changed.
TEST_P(EscrituraPorTipos, LineasYCamposCambiados) {
    const CasoEscritura& c = GetParam();
    ServiciosPrueba servicios;
    servicios.tipoVivienda = c.tipoVivienda;
    // Two ways to match "Planta-C": RES-V carries it as its second text, the next condition as its
    // own name. The result shows which was used: RES-V for "Bloque", "Planta-C" itself for "Gran".
    // "Otra" matches neither and gives no line.
    servicios.condiciones.AnadirHijo(
        std::make_unique<CondicionPrueba>("RES-V", "Planta-C", "Acondicionado", 2.0F));
    servicios.condiciones.AnadirHijo(
        std::make_unique<CondicionPrueba>("Planta-C", "-", "No acondicionado", 3.0F));
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.LeerDeBDL(*LeerBDL::CrearDeTexto(
        "$ edificio\n\"Edificio\" = BUILD-PARAMETERS\n TYPE-OPER = \"No acondicionado\"\n ..\n"));
    // Set after the building is read, so the reading cannot replace these two values. The 2.5
    // differs from the space's 3, which shows where a written rate came from.
    edificio.PonerTexto("Tipo edificio", c.tipoEdificio);
    edificio.PonerTexto("Renovaciones", "2.5");
    Planta& planta = PlantaDePrueba();
    planta.PonerTexto("Condición operación", "Planta-C");
    AnadirPoligono("Cuadro", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerTexto("Poligono", "Cuadro");
    // Gives the space its area, 4 x 5 = 20. The outline must already be in the database and named
    // by the space.
    e.CalcularGeometria3D();
    e.PonerTexto("Condicion", c.condicionEspacio);
    e.PonerTexto("TipoEspacio", c.tipoEspacio);
    if (c.renovacionesPropias) {
        e.PonerTexto("Renovaciones", "3");
    }

    std::ostringstream salida;
    e.EscribirBDL(salida);
    const std::string bloque = salida.str();
    // The blanks around the key keep it from matching SPACE-TYPE, where a hyphen comes before
    // TYPE.
    EXPECT_EQ(Valor(bloque, " TYPE "), c.tipo);
    EXPECT_EQ(Valor(bloque, "SPACE-TYPE"), c.condicion);
    EXPECT_EQ(Valor(bloque, "SYSTEM-CONDITIONS"), c.condicionLibreria);
    EXPECT_EQ(Valor(bloque, "SPACE-CONDITIONS"), c.condicionLibreria);
    EXPECT_EQ(Valor(bloque, "POWER"), c.potencia);
    EXPECT_EQ(Valor(bloque, "AIR-CHANGES/HR"), c.renovaciones);

    // Changing the floor afterwards tells a stored condition from an inherited one: a space that
    // still answers "Planta-C" holds it as its own.
    planta.PonerTexto("Condición operación", "Otra");
    EXPECT_EQ(Texto(e, "CondicionesOperacionales") == "Planta-C", c.condicionGuardada);
    EXPECT_EQ(Texto(e, "Renovaciones"), c.renovacionesEspacio);
    EXPECT_EQ(Texto(e, "Potencia iluminación"), c.potenciaEspacio);
}

const CasoEscritura kTipos[] = {
    {"UnifamiliarPropia", "Unifamiliar", "Unifamiliar", "Planta-C", "Acondicionado", true,
     "CONDITIONED", "\"Planta-C\"", "\"RES-V\"", "4.4", "2.500000", true, "2.5", "4.40"},
    {"BloqueHeredadaSeGuarda", "Bloque", "Bloque", "Ninguno", "Acondicionado", false, "CONDITIONED",
     "\"Planta-C\"", "\"RES-V\"", "4.4", "2.500000", true, "2.5", "4.40"},
    {"TerciarioConservaLasPropias", "Terciario", "Unifamiliar", "Planta-C", "Acondicionado", true,
     "CONDITIONED", "\"Planta-C\"", "\"RES-V\"", "4.4", "3.000000", true, "3.0", "4.40"},
    {"TerciarioVerdesTomanLasDelEdificio", "Terciario", "Unifamiliar", "Planta-C", "Acondicionado",
     false, "CONDITIONED", "\"Planta-C\"", "\"RES-V\"", "4.4", "2.500000", true, "2.5", "4.40"},
    {"GranHeredadaTipoDelEdificio", "Gran", "Gran", "Ninguno", "Acondicionado", true,
     "UNCONDITIONED", "\"Planta-C\"", "\"Planta-C\"", "60.000000", "-", false, "3.0", "60.00"},
    {"GranSinCoincidenciaConservaLaPotencia", "GRAN", "Unifamiliar", "Otra", "Acondicionado", true,
     "CONDITIONED", "\"Otra\"", "-", "4.400000", "-", false, "3.0", "4.40"},
    {"NoHabitableSinRenovaciones", "Unifamiliar", "Unifamiliar", "Planta-C", "No habitable", true,
     "UNHABITED", "\"Planta-C\"", "-", "4.4", "-", true, "2.5", "4.40"},
    {"ViviendaGranEnBloqueNoGuardaLaHeredada", "Bloque", "GRAN", "Ninguno", "Acondicionado", true,
     "UNCONDITIONED", "\"Planta-C\"", "\"Planta-C\"", "4.4", "2.500000", false, "2.5", "4.40"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, EscrituraPorTipos, ::testing::ValuesIn(kTipos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
