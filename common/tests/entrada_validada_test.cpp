/*
 * Checks how an object's properties take values, from typed text and from a BDL reader, and how
 * the colour beside each value records where it came from. Green goes with a default, black with a
 * newly accepted entry, red with a rejected one and blue with a value read from BDL. A typed
 * number is converted, then checked against its limits; a failure stores the default and raises
 * the object's accumulated flag, which stays up until it is cleared. The decimal separator is
 * shared state that affects both texts and messages, so tests that depend on it set it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/objeto_base.h"
#include "common/tests/prueba_modelo.h"
#include "platform/numeros_usuario.h"

namespace {

// Selects the ObjetoBase method that a case goes through; one table then covers all four with the
// same checks.
enum class Setter { Real, Entero, RealConTexto, EnteroDesdeReal };

// A typed text through one validated setter, on a value stored as 50 in green.
struct CasoEntrada {
    const char* nombre;
    Setter setter;
    // Separator in force while the text is read and the messages are written.
    char separador;
    const char* texto;
    // Limits and default are kept as double for both kinds of setter and cast back before the
    // call. A float such as 3.84F survives the trip unchanged.
    double minimo;
    double maximo;
    double defecto;
    // What the value holds afterwards, its colour, the messages shown and the object's flag.
    double valor;
    PropiedadColor color;
    // The exact messages in the order shown; an empty list requires silence.
    std::vector<std::string> mensajes;
    // Kept apart from the messages because a rejection can be silent: DesdeRealNoNumeroSinMensaje
    // raises the flag and shows nothing.
    bool errorAcumulado;
};

// Makes the test library print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const CasoEntrada& c) {
    return os << c.nombre;
}

class EntradaValidada : public PruebaModeloCon<CasoEntrada> {};

TEST_P(EntradaValidada, GuardaValorColorYMensaje) {
    const CasoEntrada& c = GetParam();
    // Has to precede the setter, which uses the separator both to read the text and to write
    // numbers in its messages.
    plataforma::PonerSeparadorDecimal(c.separador);
    ObjetoBase objeto("O");
    // Green and 50 are the starting point of each case. No case ends with either, so a setter that
    // did nothing would fail.
    PropiedadColor color = kColorVerde;
    double valor = 0.0;
    if (c.setter == Setter::Real || c.setter == Setter::RealConTexto) {
        float real = 50.0F;
        const auto min = static_cast<float>(c.minimo);
        const auto max = static_cast<float>(c.maximo);
        const auto def = static_cast<float>(c.defecto);
        // The messages of this setter quote the typed text after its separators are changed to the
        // user's: with a comma, "1.2.3" is reported as "1,2,3". An empty text leaves nothing
        // before " no es un flotante".
        if (c.setter == Setter::Real) {
            objeto.PonerRealValidado(real, color, c.texto, min, max, def);
        } else {
            // Here the messages begin with the given name, "Altura", in place of what was typed:
            // "150,5" is reported as "Altura > 100".
            objeto.PonerRealValidadoConTexto("Altura", real, color, c.texto, min, max, def);
        }
        valor = real;
    } else {
        int entero = 50;
        // The integer cases use whole limits and defaults, so these casts lose nothing.
        const auto min = static_cast<int>(c.minimo);
        const auto max = static_cast<int>(c.maximo);
        const auto def = static_cast<int>(c.defecto);
        if (c.setter == Setter::Entero) {
            // Accepts whole numbers only: "2,5" is refused as not an integer, not cut to 2. The
            // message names the property and leaves out the typed text.
            objeto.PonerEnteroValidado("Multiplicador", entero, color, c.texto, min, max, def);
        } else {
            // Reads the text as a real and cuts it toward zero before checking the limits, so
            // "2,9" stores 2 and "-2,9" stores -2. The message shows the cut number, 150 for
            // "150.7". A text that is no number gives the default and the flag but no message.
            objeto.PonerEnteroDesdeReal(entero, color, c.texto, min, max, def);
        }
        valor = entero;
    }
    // Exact enough for the float setters because the expected values are either float literals or
    // numbers a float holds exactly, such as 2.5 and 0.25.
    EXPECT_DOUBLE_EQ(c.valor, valor);
    EXPECT_EQ(c.color, color);
    // Compares the whole list, so an extra, missing or reordered message fails the case.
    EXPECT_EQ(c.mensajes, Textos());
    EXPECT_EQ(c.errorAcumulado, objeto.ErrorAcumulado());
    for (const auto& llamada : mensajes_.Llamadas()) {
        EXPECT_EQ("Error", llamada.titulo);
        EXPECT_EQ(plataforma::Botones::Aceptar, llamada.botones);
        EXPECT_EQ(plataforma::Icono::Ninguno, llamada.icono);
    }
}

// The two limit messages differ in form: above the maximum, numbers are short and use the user's
// separator ("150 > 100 ... 2,5"); below the minimum, the real setters write six decimals with a
// point ("-1.000000 < 0.000000"). The substituted default is checked too: "x" with maximum 1 and
// default 5 gives two messages, and 5 is stored all the same. "1e30" is far beyond an int; it is
// held at 2147483647 and then refused as above 100. Either decimal mark is accepted whatever the
// separator, so "2,75" and "2.75" both give 2.75.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaValidada,
    ::testing::Values(
        CasoEntrada{"RealNoNumero",
                    Setter::Real,
                    ',',
                    "abc",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"abc no es un flotante, valor por defecto: 2,5"},
                    true},
        // A limit typed as it stands is within it, though the float holds neither exactly.
        CasoEntrada{"RealIgualAlMaximo",
                    Setter::Real,
                    '.',
                    "3.84",
                    0,
                    3.84F,
                    1,
                    3.84F,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealIgualAlMinimo",
                    Setter::Real,
                    '.',
                    "0.1",
                    0.1F,
                    10,
                    1,
                    0.1F,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealConTextoIgualAlMaximo",
                    Setter::RealConTexto,
                    ',',
                    "7,14",
                    0,
                    7.14F,
                    1,
                    7.14F,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealConTextoIgualAlMinimo",
                    Setter::RealConTexto,
                    '.',
                    "5.81",
                    5.81F,
                    10,
                    6,
                    5.81F,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealNoNumeroPunto",
                    Setter::Real,
                    '.',
                    "abc",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"abc no es un flotante, valor por defecto: 2.5"},
                    true},
        CasoEntrada{"RealSobreElMaximo",
                    Setter::Real,
                    ',',
                    "150",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"150 > 100 (máximo), valor por defecto: 2,5"},
                    true},
        CasoEntrada{"RealBajoElMinimoSiempreConPunto",
                    Setter::Real,
                    ',',
                    "-1",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"-1.000000 < 0.000000 (mínimo), valor por defecto: 2.500000"},
                    true},
        CasoEntrada{
            "RealEnElMaximo", Setter::Real, '.', "100", 0, 100, 2.5, 100, kColorNegro, {}, false},
        CasoEntrada{"RealComaConSeparadorPunto",
                    Setter::Real,
                    '.',
                    "2,75",
                    0,
                    100,
                    2.5,
                    2.75,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealPuntoConSeparadorComa",
                    Setter::Real,
                    ',',
                    "2.75",
                    0,
                    100,
                    2.5,
                    2.75,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"RealMensajeConElTextoConvertido",
                    Setter::Real,
                    ',',
                    "1.2.3",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"1,2,3 no es un flotante, valor por defecto: 2,5"},
                    true},
        CasoEntrada{"RealVacio",
                    Setter::Real,
                    '.',
                    "",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {" no es un flotante, valor por defecto: 2.5"},
                    true},
        CasoEntrada{"RealGrandeEnFormaCientifica",
                    Setter::Real,
                    ',',
                    "1e20",
                    0,
                    100,
                    2.5,
                    2.5,
                    kColorRojo,
                    {"1E20 > 100 (máximo), valor por defecto: 2,5"},
                    true},
        CasoEntrada{
            "RealDefectoFueraDeLimitesTambienSeExamina",
            Setter::Real,
            '.',
            "x",
            0,
            1,
            5,
            5,
            kColorRojo,
            {"x no es un flotante, valor por defecto: 5", "5 > 1 (máximo), valor por defecto: 5"},
            true},
        CasoEntrada{"EnteroNoNumero",
                    Setter::Entero,
                    ',',
                    "x",
                    0,
                    100,
                    1,
                    1,
                    kColorRojo,
                    {"Multiplicador no es un entero, valor por defecto: 1"},
                    true},
        CasoEntrada{"EnteroConDecimales",
                    Setter::Entero,
                    '.',
                    "2,5",
                    0,
                    100,
                    1,
                    1,
                    kColorRojo,
                    {"Multiplicador no es un entero, valor por defecto: 1"},
                    true},
        CasoEntrada{"EnteroSobreElMaximo",
                    Setter::Entero,
                    '.',
                    "150",
                    0,
                    100,
                    1,
                    1,
                    kColorRojo,
                    {"Multiplicador > 100 (máximo), valor por defecto: 1"},
                    true},
        CasoEntrada{"EnteroBajoElMinimo",
                    Setter::Entero,
                    '.',
                    "-3",
                    0,
                    100,
                    1,
                    1,
                    kColorRojo,
                    {"Multiplicador < 0 (mínimo), valor por defecto: 1"},
                    true},
        CasoEntrada{
            "EnteroAceptado", Setter::Entero, ',', "42", 0, 100, 1, 42, kColorNegro, {}, false},
        CasoEntrada{"ConTextoNoNumero",
                    Setter::RealConTexto,
                    ',',
                    "abc",
                    0,
                    100,
                    3,
                    3,
                    kColorRojo,
                    {"Altura no es un flotante, valor por defecto: 3"},
                    true},
        CasoEntrada{"ConTextoSobreElMaximo",
                    Setter::RealConTexto,
                    ',',
                    "150,5",
                    0,
                    100,
                    0.5,
                    0.5,
                    kColorRojo,
                    {"Altura > 100 (máximo), valor por defecto: 0,5"},
                    true},
        CasoEntrada{"ConTextoBajoElMinimo",
                    Setter::RealConTexto,
                    ',',
                    "-1",
                    0,
                    100,
                    3,
                    3,
                    kColorRojo,
                    {"Altura < 0.000000 (mínimo), valor por defecto: 3.000000"},
                    true},
        CasoEntrada{"ConTextoAceptado",
                    Setter::RealConTexto,
                    '.',
                    "0.25",
                    0,
                    100,
                    3,
                    0.25,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"DesdeRealConComaYSeparadorPunto",
                    Setter::EnteroDesdeReal,
                    '.',
                    "2,9",
                    0,
                    100,
                    7,
                    2,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"DesdeRealTruncaHaciaCero",
                    Setter::EnteroDesdeReal,
                    ',',
                    "-2,9",
                    -10,
                    100,
                    7,
                    -2,
                    kColorNegro,
                    {},
                    false},
        CasoEntrada{"DesdeRealNoNumeroSinMensaje",
                    Setter::EnteroDesdeReal,
                    '.',
                    "x",
                    0,
                    100,
                    7,
                    7,
                    kColorRojo,
                    {},
                    true},
        CasoEntrada{"DesdeRealSobreElMaximo",
                    Setter::EnteroDesdeReal,
                    '.',
                    "150.7",
                    0,
                    100,
                    7,
                    7,
                    kColorRojo,
                    {"150 > 100 (máximo), valor por defecto: 7"},
                    true},
        CasoEntrada{"DesdeRealBajoElMinimo",
                    Setter::EnteroDesdeReal,
                    '.',
                    "-5",
                    0,
                    100,
                    7,
                    7,
                    kColorRojo,
                    {"-5 < 0 (mínimo), valor por defecto: 7"},
                    true},
        CasoEntrada{"DesdeRealEnormeNoDesborda",
                    Setter::EnteroDesdeReal,
                    '.',
                    "1e30",
                    0,
                    100,
                    7,
                    7,
                    kColorRojo,
                    {"2147483647 > 100 (máximo), valor por defecto: 7"},
                    true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Keeps value and colour between entries, because what a new text does to the colour depends on
// what the earlier ones left behind.
class ColoresEntrada : public PruebaModelo {
  protected:
    void Teclear(const char* texto) {
        // The default equals the starting value, so a rejected first entry leaves the number at
        // 2.5 and only the colour tells it apart.
        objeto_.PonerRealValidado(valor_, color_, texto, 0.0F, 100.0F, 2.5F);
    }

    ObjetoBase objeto_{"O"};
    float valor_ = 2.5F;
    // Green, as for a property still at its default.
    PropiedadColor color_ = kColorVerde;
};

TEST_F(ColoresEntrada, ElMismoNumeroConservaVerdeYAzul) {
    // The number equals the stored one, so this is a confirmation and the colour stays as it was.
    Teclear("2.5");
    EXPECT_EQ(kColorVerde, color_);
    color_ = kColorAzul;
    // Written with the other decimal mark yet still the same number: the comparison is between
    // values, not texts.
    Teclear("2,5");
    EXPECT_EQ(kColorAzul, color_);
    EXPECT_FLOAT_EQ(2.5F, valor_);
}

TEST_F(ColoresEntrada, NuevoNumeroNegroYSegundaVezNadaCambia) {
    // Differs from the stored 2.5, so black replaces green; 100 is the maximum and is still
    // allowed.
    Teclear("100");
    EXPECT_EQ(kColorNegro, color_);
    color_ = kColorAzul;  // as if read back from a file: confirming the number keeps it
    Teclear("100");
    EXPECT_EQ(kColorAzul, color_);
    EXPECT_FLOAT_EQ(100.0F, valor_);
}

TEST_F(ColoresEntrada, RojoHastaQueUnTextoSeAcepta) {
    // Above 100, so the default is stored. The number is 2.5 before and after, but the colour
    // turns red: the rule that an equal number keeps its colour does not cover a rejection.
    Teclear("150");
    EXPECT_EQ(kColorRojo, color_);
    EXPECT_FLOAT_EQ(2.5F, valor_);
    // A second failure, this time for not being a number, leaves the red in place.
    Teclear("x");
    EXPECT_EQ(kColorRojo, color_);
    // The default typed over the red default: same number, but accepted, so black.
    Teclear("2.5");
    EXPECT_EQ(kColorNegro, color_);
    EXPECT_FLOAT_EQ(2.5F, valor_);
}

TEST_F(ColoresEntrada, ElErrorDeUnTextoNoPasaAlSiguiente) {
    Teclear("abc");
    // Accepted on its own merits: the failure just before must not turn it red or replace it with
    // the default. The accumulated flag is a separate matter and is still up.
    Teclear("7");
    EXPECT_EQ(kColorNegro, color_);
    EXPECT_FLOAT_EQ(7.0F, valor_);
    // Only its users clear the accumulated flag.
    EXPECT_TRUE(objeto_.ErrorAcumulado());
    objeto_.BorrarErrorAcumulado();
    // An accepted entry does not raise the flag again once it has been cleared.
    Teclear("8");
    EXPECT_FALSE(objeto_.ErrorAcumulado());
}

// One change of a text property: what was stored with its colour, the text put in, and what must
// be stored with which colour afterwards.
struct CasoTexto {
    const char* nombre;
    const char* guardado;
    PropiedadColor color;
    const char* nuevo;
    const char* guardadoDespues;
    PropiedadColor colorDespues;
};

std::ostream& operator<<(std::ostream& os, const CasoTexto& c) {
    return os << c.nombre;
}

class TextoPropiedad : public PruebaModeloCon<CasoTexto> {};

TEST_P(TextoPropiedad, GuardaYColorea) {
    const CasoTexto& c = GetParam();
    std::string valor = c.guardado;
    PropiedadColor color = c.color;
    // Called without an object, since it works only on the value and colour passed by reference.
    // It has no limits to check, hence no red and no message; the last argument is the text that
    // counts as the default.
    ObjetoBase::PonerTextoPropiedad(valor, color, c.nuevo, "Ninguno");
    EXPECT_EQ(c.guardadoDespues, valor);
    EXPECT_EQ(c.colorDespues, color);
}

// The default is tested before equality. Putting "Ninguno" over a black "Ninguno" changes no text
// but still turns it green, whereas "A" over a blue "A" stays blue. With the tests swapped, the
// first of these would stay black.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoPropiedad,
    ::testing::Values(
        CasoTexto{"ElDefectoReemplazaYEsVerde", "A", kColorAzul, "Ninguno", "Ninguno", kColorVerde},
        CasoTexto{"ElDefectoSinCambioTambienVerde", "Ninguno", kColorNegro, "Ninguno", "Ninguno",
                  kColorVerde},
        CasoTexto{"IgualAlGuardadoConservaElColor", "A", kColorAzul, "A", "A", kColorAzul},
        CasoTexto{"OtroTextoNegro", "A", kColorAzul, "B", "B", kColorNegro}),
    [](const auto& info) { return std::string(info.param.nombre); });

class LecturaBDL : public PruebaModelo {
  protected:
    // A single FLOOR block with one key of each kind: real, integer, quoted text, list of texts
    // and list of reals. The fixture owns the reader; the tests pass only its raw pointer.
    std::unique_ptr<LeerBDL> lector_ = LeerBDL::CrearDeTexto(
        "$\n\"P1\" = FLOOR\n Z = 3.5\n N = 4\n SHAPE = \"Planta baja\"\n"
        " LISTA = ( \"A\", \"B C\" )\n NUMEROS = ( 1.234, 2, 3.456 )\n ..\n",
        OpcionesLectorAerovia());
};

TEST_F(LecturaBDL, ClavePresenteAzulAusenteIntacta) {
    float z = 0.0F;
    PropiedadColor colorZ = kColorVerde;
    // The block has no X, so neither the number nor the colour may change. That lets a caller set
    // its defaults first and then read over them.
    ObjetoBase::LeerRealBDL(lector_.get(), "X ", z, colorZ);
    EXPECT_FLOAT_EQ(0.0F, z);
    EXPECT_EQ(kColorVerde, colorZ);
    // The key exists, so the value is replaced and the colour turns blue.
    ObjetoBase::LeerRealBDL(lector_.get(), "Z ", z, colorZ);
    EXPECT_FLOAT_EQ(3.5F, z);
    EXPECT_EQ(kColorAzul, colorZ);

    int n = 1;
    // Green again at the start, so the blue below comes from this read and not from the one
    // before.
    PropiedadColor colorN = kColorVerde;
    ObjetoBase::LeerEnteroBDL(lector_.get(), "N ", n, colorN);
    EXPECT_EQ(4, n);
    EXPECT_EQ(kColorAzul, colorN);

    // Starts from a different text to show the replacement; the stored text then arrives without
    // its quotes and with its inner space.
    std::string forma = "Rectangular";
    PropiedadColor colorForma = kColorVerde;
    ObjetoBase::LeerTextoBDL(lector_.get(), "SHAPE ", forma, colorForma);
    EXPECT_EQ("Planta baja", forma);
    EXPECT_EQ(kColorAzul, colorForma);
}

TEST_F(LecturaBDL, SinLectorNadaCambia) {
    // Both values start away from zero, so a read that reset them would be noticed.
    float z = 1.0F;
    int n = 2;
    PropiedadColor color = kColorVerde;
    // A null reader is treated like an absent key: value and colour keep what they had.
    ObjetoBase::LeerRealBDL(nullptr, "Z ", z, color);
    ObjetoBase::LeerEnteroBDL(nullptr, "N ", n, color);
    EXPECT_FLOAT_EQ(1.0F, z);
    EXPECT_EQ(2, n);
    EXPECT_EQ(kColorVerde, color);
}

TEST_F(LecturaBDL, ListaDeTextosSeAnadeSinComillas) {
    // Holds an element beforehand because this read appends to the list instead of replacing it.
    ListaTextos lista = {"previo"};
    PropiedadColor color = kColorVerde;
    ObjetoBase::LeerListaTextosBDL(lector_.get(), "LISTA ", lista, color);
    // "B C" stays one element: the list is split at its commas, not at the space inside the
    // quotes.
    EXPECT_EQ((ListaTextos{"previo", "A", "B C"}), lista);
    EXPECT_EQ(kColorAzul, color);
    PropiedadColor otro = kColorVerde;
    ObjetoBase::LeerListaTextosBDL(lector_.get(), "OTRA ", lista, otro);
    // An absent key adds nothing and does not clear the three elements already there.
    EXPECT_EQ(3U, lista.size());
    EXPECT_EQ(kColorVerde, otro);
}

TEST_F(LecturaBDL, ListaDeRealesConDosDecimalesDelUsuario) {
    // Must be set before the read, since the numbers are turned into text at that moment.
    plataforma::PonerSeparadorDecimal(',');
    ListaTextos lista;
    ObjetoBase::LeerListaRealesBDL(lector_.get(), "NUMEROS ", lista);
    // Rounded to two decimals and padded: 1.234 gives 1,23, 2 gives 2,00 and 3.456 gives 3,46. The
    // list receives text, not numbers, and this read takes no colour.
    EXPECT_EQ((ListaTextos{"1,23", "2,00", "3,46"}), lista);
}

}  // namespace
