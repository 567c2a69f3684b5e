/*
 * Checks what happens to numbers in a BDL text that cannot be taken: not numeric, out of range, or
 * beyond the map. Bloque wraps one key in a small project and returns the reader of its space,
 * which the tests read as a real or a whole number. The variable must then keep its earlier value
 * and the error list must name the object and the key. Where a RegistroValoresNoTomados is used,
 * it is made before the reads, because a value is noted only in a registry alive at that moment.
 */
#include "common/valores_bdl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/objeto_base.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"
#include "platform/ficheros.h"

namespace {

// The block of a space "Cocina" holding one key with the value as written.
std::unique_ptr<LeerBDL> Bloque(const std::string& clave, const std::string& valor) {
    // AREA follows the key so that an empty value has a line after it: the reader must report the
    // key as having no value, not take the next line for it. The project ends with this function,
    // so the tests rely on the returned block standing on its own.
    const auto proyecto = LeerBDL::CrearDeTexto(
        "$\n\"Cocina\" = SPACE\n   " + clave + " = " + valor + "\n   AREA = 12\n   ..\n",
        OpcionesLectorAerovia());
    bool encontrado = false;
    auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "SPACE ", "\"Cocina\"", encontrado);
    EXPECT_TRUE(encontrado);
    return bloque;
}

// A text that neither the real nor the whole-number read may take, with the message expected for
// it.
struct CasoNoNumero {
    const char* nombre;
    const char* valor;
    const char* mensaje;
    // Null when both reads give the same message.
    const char* mensajeEntero = nullptr;  // read as a whole number, when it says otherwise
};

// The fixture already derives from the test class of GoogleTest, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class ValorNoNumerico : public PruebaListaErroresSobre<PruebaModelo>,
                        public ::testing::WithParamInterface<CasoNoNumero> {};

// Never "found" with a made-up value: value and colour stay the defaults, and the error list
// names the object and the key.
TEST_P(ValorNoNumerico, SeAvisaYQuedaElValorPorDefecto) {
    const CasoNoNumero& c = GetParam();
    const auto bloque = Bloque("HEIGHT", c.valor);
    float altura = 3.0F;
    // Green marks a value left at its default. A value that is taken turns the colour blue, as
    // CoordenadaEnMapa checks.
    PropiedadColor color = kColorVerde;
    const RegistroValoresNoTomados registro;
    ObjetoBase::LeerRealBDL(bloque.get(), "HEIGHT ", altura, color);
    int entero = 7;
    PropiedadColor colorEntero = kColorVerde;
    ObjetoBase::LeerEnteroBDL(bloque.get(), "HEIGHT ", entero, colorEntero);

    EXPECT_EQ(altura, 3.0F);
    EXPECT_EQ(color, kColorVerde);
    EXPECT_EQ(entero, 7);
    EXPECT_EQ(colorEntero, kColorVerde);
    // Both reads report, but a repeated message appears once in the list. "1e308" yields two
    // because each message names the interval of its own type, float or int.
    std::vector<std::string> mensajes{c.mensaje};
    if (c.mensajeEntero != nullptr) {
        mensajes.push_back(c.mensajeEntero);
    }
    EXPECT_EQ(MensajesDeLaLista(), mensajes);
    // Read twice, noted once, as written.
    ASSERT_EQ(registro.Valores().size(), 1U);
    EXPECT_EQ(registro.Valores()[0].elemento, "\"Cocina\" = SPACE");
    // The reads pass the key with a trailing blank; it is noted without it.
    EXPECT_EQ(registro.Valores()[0].clave, "HEIGHT");
    EXPECT_EQ(registro.Valores()[0].valor, c.valor);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ValorNoNumerico,
    ::testing::Values(
        CasoNoNumero{"Nan", "nan",
                     "\"Cocina\" = SPACE: HEIGHT = nan no es un n\xFAmero; se toma el valor "
                     "por defecto."},
        CasoNoNumero{"Letras", "abc",
                     "\"Cocina\" = SPACE: HEIGHT = abc no es un n\xFAmero; se toma el valor "
                     "por defecto."},
        CasoNoNumero{"Infinito", "inf",
                     "\"Cocina\" = SPACE: HEIGHT = inf no es un n\xFAmero; se toma el valor "
                     "por defecto."},
        CasoNoNumero{"Desbordado", "1e308",
                     "\"Cocina\" = SPACE: HEIGHT = 1e308 est\xE1 fuera del intervalo "
                     "[-3.40282e+38, 3.40282e+38]; se toma el valor por defecto.",
                     "\"Cocina\" = SPACE: HEIGHT = 1e308 est\xE1 fuera del intervalo de los "
                     "n\xFAmeros enteros [-2147483648, 2147483647]; se toma el valor por "
                     "defecto."},

        CasoNoNumero{"ComaDecimal", "2,5",
                     "\"Cocina\" = SPACE: HEIGHT = 2,5 no es un n\xFAmero; se toma el valor "
                     "por defecto."},
        CasoNoNumero{"Vacio", "",
                     "\"Cocina\" = SPACE: HEIGHT no tiene valor; se toma el valor por "
                     "defecto."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One value for a range, and whether the range admits it. The same range serves the real and the
// whole-number read.
struct CasoRango {
    const char* nombre;
    const char* valor;
    RangoBDL rango;
    bool admitido;
};

// Reads each value through both range readers, which must agree on taking or refusing it.
class ValorEnRango : public PruebaListaErroresSobre<PruebaModelo>,
                     public ::testing::WithParamInterface<CasoRango> {};

// A value not taken is noted once, by its block, key and text, for the calculation to refuse:
// the engine reads it as written. And the list's header marks the space's category.
TEST_P(ValorEnRango, FueraDelRangoSeAvisaYNoSeToma) {
    const CasoRango& c = GetParam();
    const auto bloque = Bloque("MULTIPLIER", c.valor);
    // The start value -5 lies outside both ranges and is none of the values tried, so finding it
    // afterwards proves that nothing was assigned.
    float real = -5.0F;
    int entero = -5;
    const RegistroValoresNoTomados registro;
    const int r = LeerRealEnRango(*bloque, "MULTIPLIER ", real, c.rango);
    const int e = LeerEnteroEnRango(*bloque, "MULTIPLIER ", entero, c.rango);
    // Read back after both reads, when the header already reflects them. A file that cannot be
    // read counts as empty and fails either branch, since both look for a header line.
    const std::string fichero =
        plataforma::LeerFichero(FicheroLog::Instancia().RutaFichero()).value_or("");
    if (c.admitido) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(e, 0);
        EXPECT_EQ(real, std::stof(c.valor));
        EXPECT_EQ(entero, std::stoi(c.valor));
        EXPECT_TRUE(MensajesDeLaLista().empty());
        EXPECT_TRUE(registro.Valores().empty());
        EXPECT_NE(fichero.find("ESPACIO   =bien"), std::string::npos);
    } else {
        ASSERT_EQ(registro.Valores().size(), 1U);
        EXPECT_EQ(registro.Valores()[0].elemento, "\"Cocina\" = SPACE");
        EXPECT_EQ(registro.Valores()[0].clave, "MULTIPLIER");
        EXPECT_EQ(registro.Valores()[0].valor, c.valor);
        EXPECT_NE(fichero.find("ESPACIO   =mal"), std::string::npos);
        // Out of range returns the same code as a text that is no number, so a caller cannot tell
        // the two apart by the result.
        EXPECT_EQ(r, LeerBDL::kNoEsNumero);
        EXPECT_EQ(e, LeerBDL::kNoEsNumero);
        EXPECT_EQ(real, -5.0F);
        EXPECT_EQ(entero, -5);
        // Two refused reads, one message: the range is the same for both, so the texts are equal.
        ASSERT_EQ(MensajesDeLaLista().size(), 1U);
        EXPECT_TRUE(MensajesDeLaLista()[0].starts_with(
            "\"Cocina\" = SPACE: MULTIPLIER = " + std::string(c.valor) + " est\xE1 fuera de "))
            << MensajesDeLaLista()[0];
    }
}

constexpr RangoBDL kMultiplicador{1, 1000};
// The third value excludes the lower bound: a height of 0 is refused while 100 is taken. Without
// it both ends belong to the range, as 1 and 1000 show for kMultiplicador.
constexpr RangoBDL kAltura{0, 100, true};

INSTANTIATE_TEST_SUITE_P(Tabla, ValorEnRango,
                         ::testing::Values(CasoRango{"Uno", "1", kMultiplicador, true},
                                           CasoRango{"Mil", "1000", kMultiplicador, true},
                                           CasoRango{"Cero", "0", kMultiplicador, false},
                                           CasoRango{"Negativo", "-1", kMultiplicador, false},
                                           CasoRango{"Enorme", "1000000000", kMultiplicador, false},
                                           CasoRango{"AlturaCero", "0", kAltura, false},
                                           CasoRango{"AlturaNegativa", "-3", kAltura, false},
                                           CasoRango{"AlturaMaxima", "100", kAltura, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A coordinate as written, with the part of the message that says why it is refused.
struct CasoCoordenada {
    const char* nombre;
    const char* valor;
    const char* hallazgo;  // after the key, or null for a value taken
};

// Covers the double overload of LeerRealBDL, which has bounds of its own although the caller
// passes no range.
class CoordenadaEnMapa : public PruebaListaErroresSobre<PruebaModelo>,
                         public ::testing::WithParamInterface<CasoCoordenada> {};

// A position beyond the map is named and the default kept, as a value that is no number: read
// as it stands, single precision made infinities of it further on.
TEST_P(CoordenadaEnMapa, MasAllaDelMapaSeAvisaYQuedaElValorPorDefecto) {
    const CasoCoordenada& c = GetParam();
    const auto bloque = Bloque("X", c.valor);
    double x = 0.0;
    PropiedadColor color = kColorVerde;
    ObjetoBase::LeerRealBDL(bloque.get(), "X ", x, color);
    if (c.hallazgo == nullptr) {
        // Exact equality shows that the value stays in double precision: floats of this size are
        // 0.5 apart, so the .25 of 4474311.25 would be lost.
        EXPECT_EQ(x, std::stod(c.valor));
        EXPECT_EQ(color, kColorAzul);
        EXPECT_TRUE(MensajesDeLaLista().empty());
    } else {
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(color, kColorVerde);
        EXPECT_EQ(MensajesDeLaLista(),
                  std::vector<std::string>{"\"Cocina\" = SPACE: X = " + std::string(c.valor) +
                                           c.hallazgo + "; se toma el valor por defecto."});
    }
}

constexpr const char* kFueraDelMapa = " est\xE1 fuera de [-1e+08, 1e+08]";

// The limits themselves are taken. 100000000.5 must be compared as a double, since as a float it
// would round to 100000000 and pass. "1e308" fits in a double and is refused by the map's bounds,
// whereas "inf" is refused as no number at all.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CoordenadaEnMapa,
    ::testing::Values(CasoCoordenada{"EnSitio", "4474311.25", nullptr},
                      CasoCoordenada{"EnElLimite", "100000000", nullptr},
                      CasoCoordenada{"EnElLimiteNegativo", "-100000000", nullptr},
                      CasoCoordenada{"JustoFuera", "100000000.5", kFueraDelMapa},
                      CasoCoordenada{"Lejos", "-1e20", kFueraDelMapa},
                      CasoCoordenada{"MayorDoble", "1e308", kFueraDelMapa},
                      CasoCoordenada{"Infinito", "inf", " no es un n\xFAmero"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An absent key gives -1 and no message, unlike a key present without a value, which the "Vacio"
// case expects to be reported.
TEST_F(PruebaListaErrores, UnaClaveAusenteNoSeAvisa) {
    const auto bloque = Bloque("AREA", "10");
    float altura = 3.0F;
    EXPECT_EQ(LeerRealEnRango(*bloque, "HEIGHT ", altura, kAltura), -1);
    EXPECT_EQ(altura, 3.0F);
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

TEST(ObjetoDelBloque, LaCabeceraDelBloqueONada) {
    const auto proyecto = LeerBDL::CrearDeTexto(
        "$ proyecto\n\"Sal\xF3n 1\" = SPACE\n   AREA = 12\n   ..\n", OpcionesLectorAerovia());
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "SPACE ", "\"Sal\xF3n 1\"", encontrado);
    ASSERT_TRUE(encontrado);
    // The header keeps the quotes and the accented byte of the name as written. The reader of the
    // whole project stands for no single block, so it yields an empty text.
    EXPECT_EQ(ObjetoDelBloque(*bloque), "\"Sal\xF3n 1\" = SPACE");
    EXPECT_EQ(ObjetoDelBloque(*proyecto), "");
}

}  // namespace
