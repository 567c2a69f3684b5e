#include "common/listas_bdl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"

namespace {

// The block of a space "Cocina" holding the key with the value as written, then AREA; the key
// with its "=" spaced as the host writes it, or packed against it.
std::unique_ptr<LeerBDL> Bloque(const std::string& clave, const std::string& valor, bool junto) {
    const auto proyecto =
        LeerBDL::CrearDeTexto("$\n\"Cocina\" = SPACE\n   " + clave + (junto ? "=" : "   = ") +
                                  valor + "\n   AREA = 12\n   ..\n",
                              OpcionesLectorAerovia());
    bool encontrado = false;
    auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "SPACE ", "\"Cocina\"", encontrado);
    EXPECT_TRUE(encontrado);
    return bloque;
}

struct CasoLista {
    const char* nombre;
    const char* lista;  // as written after "COEFF = "
    EntradasLista entradas;
    const char* motivo = nullptr;    // what the error list says after the list; none: nothing
    const char* nombrada = nullptr;  // the list as named, when not as written here
};

constexpr const char* kNoNumeros = " tiene valores que no son n\xFAmeros; se toman como 0.";
constexpr const char* kNoEnteros =
    " tiene valores que no son n\xFAmeros enteros; no se toma como est\xE1 escrita.";
constexpr const char* kSinParentesis = " no est\xE1 entre par\xE9ntesis; no se toma como lista.";

class ListaMalEscrita : public PruebaListaErroresSobre<PruebaModelo>,
                        public ::testing::WithParamInterface<std::tuple<CasoLista, bool>> {};

// A list the reader does not take as written is named, with the list as written on one line
// (or the value's own text, when it is not in parentheses), and noted; a list it takes says
// nothing.
TEST_P(ListaMalEscrita, SeNombraComoEstaEscrita) {
    const auto& [c, junto] = GetParam();
    const auto bloque = Bloque("COEFF", c.lista, junto);
    const RegistroValoresNoTomados registro;
    EXPECT_EQ(AvisarListaMalEscrita(*bloque, "COEFF ", c.entradas), c.motivo != nullptr);
    if (c.motivo == nullptr) {
        EXPECT_TRUE(MensajesDeLaLista().empty());
        EXPECT_TRUE(registro.Valores().empty());
        return;
    }
    const std::string escrita = c.nombrada != nullptr ? c.nombrada : c.lista;
    const std::string valor = escrita.empty() ? " no tiene valor" : " = " + escrita;
    EXPECT_EQ(MensajesDeLaLista(),
              std::vector<std::string>{"\"Cocina\" = SPACE: COEFF" + valor + c.motivo});
    ASSERT_EQ(registro.Valores().size(), 1U);
    EXPECT_EQ(registro.Valores()[0].elemento, "\"Cocina\" = SPACE");
    EXPECT_EQ(registro.Valores()[0].clave, "COEFF");
    EXPECT_EQ(registro.Valores()[0].valor, escrita);
}

using E = EntradasLista;

const CasoLista kListas[] = {
    {"Numeros", "( 0.5, 1, -2e3, .25 )", E::Reales},
    {"ConRepeticion", "( 0.5, &D, &d, 1 )", E::Reales},
    {"EnDosLineas", "( 0.5, 1,\n 1, 1 )", E::Reales},
    {"AlBordeDeLaPrecisionSimple", "( 3.4e38, -3.4e38, 1e-30 )", E::Reales},
    {"ComaDecimal", "( 0,5, 1, 1 )", E::Reales},  // eight numbers: its length is judged
    {"Palabra", "( 0.5, uno, 1, 1 )", E::Reales, kNoNumeros},
    {"Hexadecimal", "( 0x1, 1, 1, 1 )", E::Reales, kNoNumeros},
    {"Vacia", "( 1, , 1, 1 )", E::Reales, kNoNumeros},
    {"EnDosLineasConPalabra", "( 0.5,\n   x, 1, 1 )", E::Reales, kNoNumeros, "( 0.5, x, 1, 1 )"},
    // Single precision holds neither: the reader takes them as 0.
    {"MasAllaDeLaPrecisionSimple", "( 1, 4e38, 1, 1 )", E::Reales, kNoNumeros},
    {"MuyMasAllaDeLaPrecisionSimple", "( 1, 1, 1, -1e39 )", E::Reales, kNoNumeros},
    // Without parentheses the value is its own text, never the next key's list.
    {"SinParentesis", "0.5, 0.5, 0.5, 0.5", E::Reales, kSinParentesis},
    {"SinParentesisAntesDeOtraLista", "0.5, 0.5\n   LAMAS = ( 9, 9 )", E::Reales, kSinParentesis,
     "0.5, 0.5"},
    {"SinValor", "", E::Reales, kSinParentesis},
    {"Enteros", "( 5, 9.0, &D, 12 )", E::Enteros},
    {"EnteroConDecimales", "( 5, 9.5, 12 )", E::Enteros, kNoEnteros},
    {"EnteroQueNoCabe", "( 5, 1e10 )", E::Enteros, kNoEnteros},
    {"EnterosSinParentesis", "5, 9, 12", E::Enteros, kSinParentesis},
    {"Textos", "( \"a\", \"b,c\" )", E::Textos},
    {"TextosSinParentesis", "\"a\", \"b\"", E::Textos, kSinParentesis},
};

INSTANTIATE_TEST_SUITE_P(Tabla, ListaMalEscrita,
                         ::testing::Combine(::testing::ValuesIn(kListas), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::get<1>(info.param) ? "_Junto" : "_Espaciado");
                         });

class ListaDesparejada : public PruebaListaErroresSobre<PruebaModelo> {};

// A list of another length than the one it goes with is named as written; one of the same length,
// or one already named as no list, says nothing.
TEST_F(ListaDesparejada, SeNombraConLasDosLongitudes) {
    for (const bool junto : {false, true}) {
        SCOPED_TRACE(junto);
        const RegistroValoresNoTomados registro;
        const auto coma = Bloque("THICKNESS", "( 0.015, 0,115, 0.05 )", junto);
        EXPECT_TRUE(AvisarListaDesparejada(*coma, "THICKNESS ", 4, "MATERIAL", 3));
        EXPECT_FALSE(AvisarListaDesparejada(*coma, "THICKNESS ", 4, "MATERIAL", 4));
        const auto sinParentesis = Bloque("THICKNESS", "0.015, 0.115", junto);
        EXPECT_FALSE(AvisarListaDesparejada(*sinParentesis, "THICKNESS ", 2, "MATERIAL", 3));
        EXPECT_EQ(MensajesDeLaLista(),
                  std::vector<std::string>{"\"Cocina\" = SPACE: THICKNESS = ( 0.015, 0,115, 0.05 ) "
                                           "tiene 4 valores y MATERIAL tiene 3."});
        ASSERT_EQ(registro.Valores().size(), 1U);
        EXPECT_EQ(registro.Valores()[0].clave, "THICKNESS");
        EXPECT_EQ(registro.Valores()[0].valor, "( 0.015, 0,115, 0.05 )");
    }
}

}  // namespace
