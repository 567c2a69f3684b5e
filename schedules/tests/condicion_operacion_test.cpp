/*
 * Checks the properties of an operating condition, which are all reached by name through typed
 * getters and setters. Two tables go through the numeric and the text properties, covering the
 * initial value, the colour, and what typed text does to both. The remaining tests cover rounding,
 * unknown names, the level, and copying from another object. A getter that does not know a name
 * leaves its argument alone, so many tests preload the variable with a value the condition would
 * not give.
 */
#include "schedules/condicion_operacion.h"

#include <gtest/gtest.h>

#include <string>

#include "schedules/tests/prueba_horarios.h"

namespace {

using prueba_horarios::Bloque;

TEST_F(PruebaHorarios, CondicionNueva) {
    CondicionOperacion c("P1");
    EXPECT_EQ(36, c.ObtenerTipo());
    float real = 0.0F;
    c.ObtenerReal("Potencia Ocupación", real);
    EXPECT_FLOAT_EQ(117.21F, real);
    // The initial equipment power is a value of its own and not the sum of its parts, which is
    // 100; only ActualizarPotencia brings the two together.
    c.ObtenerReal("Potencia Equipo", real);
    EXPECT_EQ(5.0F, real);
    std::string texto;
    c.ObtenerTexto("Método Infiltración", texto);
    EXPECT_EQ("Con Infiltraci\xF3n", texto);
    EXPECT_TRUE(c.CaudalPorArea());
    EXPECT_EQ(0.2F, c.FraccionConvectivaIluminacion());

    // Renaming changes only "Nombre". The space and system names keep the one given at
    // construction.
    c.PonerTexto("Nombre", "Otro");
    EXPECT_EQ("Otro", c.ObtenerNombre());
    c.ObtenerTexto("Nombre espacio", texto);
    EXPECT_EQ("P1", texto);
    c.ObtenerTexto("Nombre sistema", texto);
    EXPECT_EQ("P1", texto);
}

// One row per property: how it reads as text, whether it has a colour, and how typed text is
// taken (the accepted bound, the first value past it and the default it then gets).
struct CasoPropiedad {
    std::string nombre;
    std::string comoTexto;  // of a new condition; "-" when not answered as text
    bool color;
    std::string aceptado;   // typed text accepted; empty when typed text is not taken
    std::string rechazado;  // typed text rejected
    std::string defecto;    // the value then stored, as text
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages, instead of a dump of the struct's bytes.
void PrintTo(const CasoPropiedad& caso, std::ostream* os) {
    *os << caso.nombre;
}

// GoogleTest accepts only letters, digits and underscores in the name of a case, so spaces are
// dropped: "Valor Equipo" becomes "ValorEquipo". Two rows that differ only in dropped characters
// would get the same name, which GoogleTest rejects.
std::string Identificador(const std::string& nombre) {
    std::string id;
    for (const char c : nombre) {
        // isalnum is undefined for negative values, and the bytes of accented letters are negative
        // where char is signed; hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            id += c;
        }
    }
    return id;
}

class PropiedadReal : public PruebaHorariosCon<CasoPropiedad> {};

// Follows one property from its initial state through an accepted and then a rejected text. The
// order matters, because the single message expected at the end depends on the accepted text
// having produced none.
TEST_P(PropiedadReal, TextoColorYLimites) {
    const CasoPropiedad& caso = GetParam();
    CondicionOperacion c("P");
    // Stays "-" if the property is not answered as text, which is what the table holds for such
    // rows.
    std::string texto = "-";
    c.ObtenerTexto(caso.nombre, texto);
    EXPECT_EQ(caso.comoTexto, texto);
    PropiedadColor color = kColorAzul;
    c.ObtenerColor(caso.nombre, color);
    // Blue is only the preloaded value: it remains when the property has no colour. A new
    // condition shows green on those that have one.
    EXPECT_EQ(caso.color ? kColorVerde : kColorAzul, color);
    // These rows ignore typed text, so the number must be the same before and after. What it is
    // does not matter here.
    if (caso.aceptado.empty()) {
        float antes = 0.0F;
        c.ObtenerReal(caso.nombre, antes);
        c.PonerTexto(caso.nombre, "7");
        float despues = 0.0F;
        c.ObtenerReal(caso.nombre, despues);
        EXPECT_EQ(antes, despues);
        return;
    }

    c.PonerTexto(caso.nombre, caso.aceptado);
    float valor = -1.0F;
    c.ObtenerReal(caso.nombre, valor);
    EXPECT_EQ(std::stof(caso.aceptado), valor);
    c.ObtenerColor(caso.nombre, color);
    // An accepted value turns black, and the list of messages stays empty.
    EXPECT_EQ(kColorNegro, color);
    EXPECT_TRUE(Textos().empty());

    c.PonerTexto(caso.nombre, caso.rechazado);
    c.ObtenerReal(caso.nombre, valor);
    // A rejected text does not keep the previous value: the property's default is stored, its
    // colour turns red and one message appears.
    EXPECT_EQ(std::stof(caso.defecto), valor);
    c.ObtenerColor(caso.nombre, color);
    EXPECT_EQ(kColorRojo, color);
    EXPECT_EQ(1U, Textos().size());
}

// The default after a rejection need not be the initial value: "Renovación" starts at 0.50 and
// falls back to 3. "Potencia Ocupación" even starts above its bound, so typing its own initial
// 117.21 is rejected and stores 31. The "x" row shows that text which is not a number is treated
// like one out of range.
INSTANTIATE_TEST_SUITE_P(
    Condicion, PropiedadReal,
    ::testing::Values(CasoPropiedad{"Valor Ocupación", "1", true, "10000", "10001", "0"},
                      CasoPropiedad{"Latente Ocupación", "45.42", true, "100", "100.5", "45.42"},
                      CasoPropiedad{"Convectivo Ocupación", "40.79", true, "0", "-1", "40.79"},
                      CasoPropiedad{"Radiante Ocupación", "31.00", true, "100", "101", "31"},
                      CasoPropiedad{"Potencia Ocupación", "117.21", true, "100", "117.21", "31"},
                      CasoPropiedad{"Valor Iluminación", "0.05", true, "100", "x", "4.4"},
                      CasoPropiedad{"Horas Iluminación", "-", false, "", "", ""},
                      CasoPropiedad{"Valor Equipo", "0.05", true, "100", "101", "4.4"},
                      CasoPropiedad{"Potencia Equipo", "5.00", true, "100", "101", "31"},
                      CasoPropiedad{"Latente Equipo", "10.00", true, "100", "101", "10"},
                      CasoPropiedad{"Convectivo Equipo", "30.00", true, "100", "101", "30"},
                      CasoPropiedad{"Radiante Equipo", "60.00", true, "100", "101", "60"},
                      CasoPropiedad{"Mobiliario", "-", false, "", "", ""},
                      CasoPropiedad{"Peso Mobiliario", "0.00", true, "500", "501", "0"},
                      CasoPropiedad{"Renovación", "0.50", true, "100", "101", "3"},
                      CasoPropiedad{"Caudal", "0.00", true, "100", "101", "3"},
                      CasoPropiedad{"Fracción solar", "0.60", true, "100", "101", "0"},
                      CasoPropiedad{"Temperatura verano", "30.00", true, "100", "101", "10"},
                      CasoPropiedad{"Temperatura invierno", "10.00", true, "100", "101", "30"},
                      CasoPropiedad{"Calefación", "1.00", true, "50000", "50001", "1"},
                      CasoPropiedad{"Refrigeración", "1.00", true, "50000", "50001", "1"}),
    [](const auto& info) { return Identificador(info.param.nombre); });

struct CasoTexto {
    std::string nombre;
    std::string inicial;
    std::string defecto;  // empty: stored as given, without colour
    bool color;
};

void PrintTo(const CasoTexto& caso, std::ostream* os) {
    *os << caso.nombre;
}

class PropiedadTexto : public PruebaHorariosCon<CasoTexto> {};

// Any text is taken here, so no message is expected at any point. What the text decides is the
// colour, by whether it equals the property's default.
TEST_P(PropiedadTexto, ValorYColor) {
    const CasoTexto& caso = GetParam();
    CondicionOperacion c("P");
    std::string texto;
    c.ObtenerTexto(caso.nombre, texto);
    EXPECT_EQ(caso.inicial, texto);

    c.PonerTexto(caso.nombre, "Otro");
    c.ObtenerTexto(caso.nombre, texto);
    EXPECT_EQ("Otro", texto);
    PropiedadColor color = kColorAzul;
    c.ObtenerColor(caso.nombre, color);
    // Three outcomes: blue, the preloaded value, if the property has no colour; green if it has a
    // colour but no default to compare with; black if it has a default, since "Otro" differs from
    // all of them.
    EXPECT_EQ(!caso.color ? kColorAzul : caso.defecto.empty() ? kColorVerde : kColorNegro, color);
    // Typing the default itself brings the colour back to green.
    if (!caso.defecto.empty()) {
        c.PonerTexto(caso.nombre, caso.defecto);
        c.ObtenerColor(caso.nombre, color);
        EXPECT_EQ(kColorVerde, color);
    }
    EXPECT_TRUE(Textos().empty());
}

// The initial text and the default can differ: "Condición CTE" starts as "Residencial" but its
// default is "Baja carga interna".
INSTANTIATE_TEST_SUITE_P(
    Condicion, PropiedadTexto,
    ::testing::Values(CasoTexto{"Nombre", "P", "", true},
                      CasoTexto{"Nombre sistema", "P", "", false},
                      CasoTexto{"Nombre espacio", "P", "", false},
                      CasoTexto{"Horario Ocupación", "Ninguno", "Ninguno", true},
                      CasoTexto{"Descripción Ocupación", "Definido por usuario", "Ninguno", true},
                      CasoTexto{"Horario Iluminación", "Ninguno", "Ninguno", true},
                      CasoTexto{"Tipo Iluminación", "Fluorescente suspendida",
                                "Fluorescente suspendida", true},
                      CasoTexto{"Horario Equipo", "Ninguno", "Ninguno", true},
                      CasoTexto{"Descripción Equipo", "Definido por usuario", "Ninguno", true},
                      CasoTexto{"Horario Infiltración", "Ninguno", "Ninguno", true},
                      CasoTexto{"Método Infiltración", "Con Infiltraci\xF3n", "Ninguno", true},
                      CasoTexto{"Horario máximo", "Ninguno", "Ninguno", true},
                      CasoTexto{"Horario mínimo", "Ninguno", "Ninguno", true},
                      CasoTexto{"Horario funcionamiento", "Ninguno", "Ninguno", true},
                      CasoTexto{"Tipo espacio", "Acondicionado", "Acondicionado", true},
                      CasoTexto{"Condición CTE", "Residencial", "Baja carga interna", true},
                      CasoTexto{"Carga punta", "CONDITIONED", "CONDITIONED", true}),
    [](const auto& info) { return Identificador(info.param.nombre); });

// The number of people is shown without decimals, so 12.6 reads as "13", while the latent gain has
// two.
TEST_F(PruebaHorarios, NumerosComoTexto) {
    CondicionOperacion c("P");
    c.PonerTexto("Valor Ocupación", "12.6");
    std::string texto;
    c.ObtenerTexto("Valor Ocupación", texto);
    EXPECT_EQ("13", texto);
    // The separator is looked up when the text is made, so the change reaches a condition that
    // already exists.
    plataforma::PonerSeparadorDecimal(',');
    c.ObtenerTexto("Latente Ocupación", texto);
    EXPECT_EQ("45,42", texto);
}

// Names must match exactly: "nombre" is not "Nombre", and the argument keeps "previo". For "Área"
// neither the setter nor the getter does anything, so the local 3 remains.
TEST_F(PruebaHorarios, NombresQueNoSeConocen) {
    CondicionOperacion c("P");
    std::string texto = "previo";
    c.ObtenerTexto("nombre", texto);
    EXPECT_EQ("previo", texto);
    PropiedadColor color = kColorAzul;
    c.ObtenerColor("Nivel", color);
    EXPECT_EQ(kColorAzul, color);
    float area = 3.0F;
    c.PonerReal("Área", 7.0F);
    c.ObtenerReal("Área", area);
    EXPECT_EQ(3.0F, area);

    // "NombreV" does answer, since "previo" is replaced by an empty string, but typed text is not
    // taken for it.
    c.PonerTexto("NombreV", "V");
    c.ObtenerTexto("NombreV", texto);
    EXPECT_EQ("", texto);
    // "Persona" can be read but not set this way, so it still reads true; "Utilizado" accepts
    // both.
    c.PonerLogico("Persona", false);
    bool persona = false;
    c.ObtenerLogico("Persona", persona);
    EXPECT_TRUE(persona);
    c.PonerLogico("Utilizado", true);
    bool utilizado = false;
    c.ObtenerLogico("Utilizado", utilizado);
    EXPECT_TRUE(utilizado);
}

// A level of 4 is rejected: 1 is stored and one message appears, as with the numeric properties,
// though the level has no colour to turn red.
TEST_F(PruebaHorarios, NivelValidadoSinColor) {
    CondicionOperacion c("P");
    c.PonerTexto("Nivel", "4");
    int nivel = 0;
    c.ObtenerEntero("Nivel", nivel);
    EXPECT_EQ(1, nivel);
    EXPECT_EQ(1U, Textos().size());
    c.PonerTexto("Nivel", "2");
    c.ObtenerEntero("Nivel", nivel);
    EXPECT_EQ(2, nivel);
}

TEST_F(PruebaHorarios, UnTextoIgualNoDefectoConservaElColor) {
    CondicionOperacion c("P");
    c.PonerTexto("Tipo espacio", "No habitable");
    // Setting the text it already holds must leave the colour black and not return it to green,
    // because the text still differs from the default.
    c.PonerTexto("Tipo espacio", "No habitable");
    PropiedadColor color = kColorAzul;
    c.ObtenerColor("Tipo espacio", color);
    EXPECT_EQ(kColorNegro, color);
    c.PonerTexto("Tipo espacio", "Acondicionado");
    // Dots and slashes in a name are kept as typed.
    c.PonerTexto("Nombre", "a.b/c");
    EXPECT_EQ("a.b/c", c.ObtenerNombre());
}

// The copy takes over values but not the state around them. "Nombre" becomes "O", while the space
// name stays "C", the colour stays green and the flow stays per area.
TEST_F(PruebaHorarios, CopiaPorNombreSinColoresNiBanderas) {
    CondicionOperacion origen("O");
    origen.LeerBDLCondicionesEspacio(
        *Bloque("\"O\" = SPACE-CONDITIONS\n"
                "   NAME = \"Vivienda\"\n"
                "   PEOPLE-HG-SENS = 80\n   PEOPLE-SPLIT-CR = 0.25\n"
                "   AIR-CHANGES/HR = 2\n   MET-LEVEL = 3\n   ..\n",
                "SPACE-CONDITIONS ", "O"));
    // The source has to differ from a new condition here, or the check of the copy's flag below
    // would prove nothing.
    ASSERT_FALSE(origen.CaudalPorArea());
    CondicionOperacion copia("C");
    copia.CopiarDe(origen);

    EXPECT_EQ("O", copia.ObtenerNombre());
    for (const char* nombre : {"Radiante Ocupación", "Convectivo Ocupación", "Renovación"}) {
        // The two variables start apart, so a name that neither condition answers fails instead of
        // comparing equal.
        float a = 0.0F;
        float b = 1.0F;
        origen.ObtenerReal(nombre, a);
        copia.ObtenerReal(nombre, b);
        EXPECT_EQ(a, b) << nombre;
    }
    std::string texto;
    copia.ObtenerTexto("NombreV", texto);
    EXPECT_EQ("Vivienda", texto);
    int nivel = 0;
    copia.ObtenerEntero("Nivel", nivel);
    EXPECT_EQ(3, nivel);
    // The flow stays marked as per area although the air changes were copied from a source that
    // uses them.
    EXPECT_TRUE(copia.CaudalPorArea());
    copia.ObtenerTexto("Nombre espacio", texto);
    EXPECT_EQ("C", texto);
    PropiedadColor color = kColorAzul;
    copia.ObtenerColor("Renovación", color);
    EXPECT_EQ(kColorVerde, color);
}

// A plain ObjetoBase answers none of the names copied. Its own name "M" does not come across
// either, and the copy keeps every value checked here.
TEST_F(PruebaHorarios, CopiaDeQuienNoContestaNoCambiaNada) {
    const ObjetoBase mudo("M");
    CondicionOperacion copia("C");
    copia.CopiarDe(mudo);
    EXPECT_EQ("C", copia.ObtenerNombre());
    float real = 0.0F;
    copia.ObtenerReal("Potencia Ocupación", real);
    EXPECT_FLOAT_EQ(117.21F, real);
}

}  // namespace
