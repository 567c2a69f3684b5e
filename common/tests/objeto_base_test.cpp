/*
 * Checks what a plain ObjetoBase answers before any derived kind adds to it. Its name is the one
 * thing it reports; properties asked for or set by name leave both the caller's variable and the
 * object as they were, and a search finds nothing but the object itself. A parameterised suite
 * then covers the characters a name may hold, with Contenedor taking every one of those names, and
 * ConListas supplies the inherited lists that the two listing calls fill.
 */
#include "common/objeto_base.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/contenedor.h"
#include "common/tests/prueba_modelo.h"

namespace {

class ObjetoBaseTest : public PruebaModelo {};

TEST_F(ObjetoBaseTest, UnObjetoNuevo) {
    ObjetoBase objeto("Muro");
    EXPECT_EQ("Muro", objeto.ObtenerNombre());
    EXPECT_EQ("Muro", objeto.ObtenerNombreCompleto());
    EXPECT_EQ("", objeto.ObtenerGrupo());
    EXPECT_EQ("", objeto.ObtenerSegundoNombre());
    EXPECT_FALSE(objeto.EsDeLibreria());
    EXPECT_FALSE(objeto.ErrorAcumulado());
    EXPECT_EQ(nullptr, objeto.ObtenerPadre());
    EXPECT_TRUE(objeto.TieneNombre("Muro"));
    EXPECT_FALSE(objeto.TieneNombre("muro"));
    objeto.MarcarDeLibreria();
    EXPECT_TRUE(objeto.EsDeLibreria());
}

TEST_F(ObjetoBaseTest, NingunGetterConoceNombres) {
    const ObjetoBase objeto("Muro");
    // Every variable starts at a value no getter would give by default, so even an assignment of
    // zero or an empty text would show.
    std::string texto = "previo";
    float real = 1.5F;
    int entero = 7;
    bool logico = true;
    PropiedadColor color = kColorAzul;
    ListaTextos lista = {"x"};
    objeto.ObtenerTexto("Nombre", texto);
    objeto.ObtenerReal("Nombre", real);
    objeto.ObtenerEntero("Codigo", entero);
    objeto.ObtenerLogico("Utilizado", logico);
    objeto.ObtenerColor("Grupo", color);
    objeto.ObtenerLista("Vigencia", lista);
    EXPECT_EQ("previo", texto);
    EXPECT_FLOAT_EQ(1.5F, real);
    EXPECT_EQ(7, entero);
    EXPECT_TRUE(logico);
    EXPECT_EQ(kColorAzul, color);
    EXPECT_EQ(ListaTextos{"x"}, lista);
    // This getter returns its result instead of filling a reference, so an unknown name has to
    // yield something: 0.
    EXPECT_DOUBLE_EQ(0.0, objeto.ObtenerRealExtendido("alturaEspacios"));
}

TEST_F(ObjetoBaseTest, LosSettersIgnoranNombresDesconocidos) {
    ObjetoBase objeto("Muro");
    objeto.PonerTexto("Nombre", "Otro");
    objeto.PonerEntero("Codigo", 5);
    EXPECT_EQ("Muro", objeto.ObtenerNombre());
    EXPECT_EQ(-1, objeto.ObtenerIdDibujo());
    // An unknown name is dropped silently; the user gets no message about it.
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(ObjetoBaseTest, BuscaSoloSuPropioNombreExacto) {
    ObjetoBase objeto("Muro");
    EXPECT_EQ(&objeto, objeto.BuscarPorNombre("Muro"));
    EXPECT_EQ(nullptr, objeto.BuscarPorNombre("muro"));
    EXPECT_EQ(nullptr, objeto.BuscarPorNombre("Muro "));
    EXPECT_EQ(&objeto, objeto.BuscarPorNombreCompleto("Muro"));
    // A new object has an empty second name, so the empty text matches it exactly.
    EXPECT_EQ(&objeto, objeto.BuscarPorSegundoNombre(""));
    EXPECT_EQ(0, objeto.NumeroHijos());
    EXPECT_EQ(nullptr, objeto.ObtenerHijo(0));
}

struct CasoNombre {
    const char* caso;
    const char* nombre;
    bool valido;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CasoNombre& c) {
    return os << c.caso;
}

class NombreValido : public PruebaModeloCon<CasoNombre> {};

TEST_P(NombreValido, SoloLosCaracteresPermitidos) {
    const ObjetoBase objeto("O");
    EXPECT_EQ(GetParam().valido, objeto.NombreValido(GetParam().nombre));
    // A container takes any name.
    const Contenedor contenedor("C");
    EXPECT_TRUE(contenedor.NombreValido(GetParam().nombre));
}

// The two eñes are different bytes, the single F1 of Windows-1252 and a two-byte UTF-8 sequence,
// and both are refused. The lambda turns the case label into the test's suffix, so labels must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreValido,
    ::testing::Values(
        CasoNombre{"LetrasCifrasYSignos", "Muro_1-a, 2", true}, CasoNombre{"Vacio", "", true},
        CasoNombre{"TodoElAlfabeto",
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", true},
        CasoNombre{"Punto", "Muro.1", false}, CasoNombre{"EnieWindows1252", "Ba\xF1o", false},
        CasoNombre{"EnieUtf8", "Baño", false}, CasoNombre{"Tabulador", "A\tB", false},
        CasoNombre{"Comillas", "\"A\"", false}, CasoNombre{"BarraAlFinal", "Muro/", false}),
    [](const auto& info) { return std::string(info.param.caso); });

// A kind that keeps the validity and building-type lists.
class ConListas : public ObjetoBase {
  public:
    ConListas() : ObjetoBase("L") {
        // The "Z" has to disappear: listing the year bands replaces the old content, it does not
        // append to it.
        vigencia = std::make_unique<ListaTextos>(ListaTextos{"Z"});
        edificios = std::make_unique<ListaTextos>();
    }
    const ListaTextos& Vigencia() const { return *vigencia; }
    const ListaTextos& Edificios() const { return *edificios; }
};

TEST_F(ObjetoBaseTest, BandasYTiposDeVivienda) {
    ConListas objeto;
    objeto.ListarBandasAnio("");
    objeto.ListarTiposVivienda("");
    EXPECT_EQ((ListaTextos{"A", "B", "C", "D", "E", "F"}), objeto.Vigencia());
    EXPECT_EQ((ListaTextos{"Unifamiliar", "Bloque"}), objeto.Edificios());
    // Kinds without the lists are left alone.
    ObjetoBase otro("O");
    otro.ListarBandasAnio("");
    otro.ListarTiposVivienda("");
}

}  // namespace
