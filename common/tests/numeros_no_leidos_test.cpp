#include "common/numeros_no_leidos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"

namespace {

struct CasoNumero {
    const char* nombre;
    const char* valor;  // as written after "INF-COEF = "
    bool entero;
    bool tomado;                                // a number the load would take
    const char* motivo = "no es un n\xFAmero";  // why it is not taken
};

class NumeroNoLeido_ : public PruebaListaErroresSobre<PruebaModelo>,
                       public ::testing::WithParamInterface<CasoNumero> {};

// A number the load has no use for is judged as its own numbers are: one it could not take is
// named with object, key and value as written, and noted; the same key packed against its "="
// answers alike.
TEST_P(NumeroNoLeido_, SeJuzgaComoLosQueSeLeen) {
    const CasoNumero& c = GetParam();
    for (const char* igual : {"   = ", "="}) {
        SCOPED_TRACE(igual);
        const auto proyecto =
            LeerBDL::CrearDeTexto(std::string("$\n\"Ventana\" = WINDOW\n   INF-COEF") + igual +
                                      c.valor + "\n   HCEXT = 5\n   ..\n",
                                  OpcionesLectorAerovia());
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "WINDOW ", "\"Ventana\"", encontrado);
        ASSERT_TRUE(encontrado);
        const RegistroValoresNoTomados registro;
        const NumeroNoLeido claves[] = {{"INF-COEF ", c.entero}, {"HCEXT "}, {"HCINT "}};
        AvisarNumerosNoLeidos(*bloque, claves);
        if (c.tomado) {
            EXPECT_TRUE(registro.Valores().empty());
            continue;
        }
        ASSERT_EQ(registro.Valores().size(), 1U);
        EXPECT_EQ(registro.Valores()[0].elemento, "\"Ventana\" = WINDOW");
        EXPECT_EQ(registro.Valores()[0].clave, "INF-COEF");
        EXPECT_EQ(registro.Valores()[0].valor, c.valor);
        EXPECT_EQ(MensajesDeLaLista().back(),
                  "\"Ventana\" = WINDOW: INF-COEF = " + std::string(c.valor) + " " + c.motivo +
                      "; se toma el valor por defecto.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, NumeroNoLeido_,
    ::testing::Values(
        CasoNumero{"Real", "9", false, true}, CasoNumero{"Negativo", "-9.5", false, true},
        CasoNumero{"Palabra", "abc", false, false}, CasoNumero{"ComaDecimal", "2,2", false, false},
        CasoNumero{"MasAllaDeLaPrecisionSimple", "4e38", false, false,
                   "est\xE1 fuera del intervalo "
                   "[-3.40282e+38, 3.40282e+38]"},
        CasoNumero{"Entero", "3", true, true}, CasoNumero{"EnteroComoReal", "3.0", true, true},
        CasoNumero{"EnteroConDecimales", "3.5", true, false, "no es un n\xFAmero entero"},
        CasoNumero{"EnteroFueraDeRango", "4294967299", true, false,
                   "est\xE1 fuera del intervalo de los "
                   "n\xFAmeros enteros [-2147483648, "
                   "2147483647]"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
