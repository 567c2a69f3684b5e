// The rules a ventilation name or value keeps, which the load, the dialogs and the ventilation
// preparation share.

#include "model/reglas_ventilacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// One row of a table-driven test: a text and the verdict expected from the rule of each place it
// can end up in. The places refuse different things, so the same text may pass in one column and
// fail in another.
struct CasoTexto {
    // Ends the generated test's name, where GoogleTest takes only letters, digits and underscores
    // and wants no repeats within a table.
    const char* nombre;
    // A std::string because the Nulo row has a zero byte in the middle: built with its length of
    // 3, it keeps the B that a plain C string would lose.
    std::string texto;
    bool nombreValido;   // a group, grille type, use or technology name
    bool enUnaLinea;     // written whole on one line of the engine input
    // Brackets are refused in this column alone: a grille type carries its coefficients as
    // "Rejilla 1 [C=0.9;n=0.55]", and a second pair in the name would make them unreadable.
    bool nombreRejilla;  // typed as a new grille type's name
    bool entreComillas;  // a space's name in its block's header
};

class ReglasDeTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(ReglasDeTexto, NombreLineaYRejilla) {
    const CasoTexto& c = GetParam();
    EXPECT_EQ(NombreVentilacionValido(c.texto), c.nombreValido);
    // A Motivo function returns the reason for a refusal, so an empty result means accepted, and
    // it must agree with the yes or no above.
    EXPECT_EQ(MotivoNombreVentilacion(c.texto).empty(), c.nombreValido);
    EXPECT_EQ(MotivoTextoEnUnaLinea(c.texto).empty(), c.enUnaLinea);
    EXPECT_EQ(MotivoNombreRejilla(c.texto).empty(), c.nombreRejilla);
    EXPECT_EQ(MotivoTextoEntreComillas(c.texto).empty(), c.entreComillas);
}

// Neighbouring rows mark the limits. "A>>B" passes where "A>>>B" fails, because only the triple
// mark separates the parts of a group assignment. "Planta.1" may stand on a line and "Planta..1"
// may not. Byte 0x80 is a printable character in Windows-1252, while 0x81 has none and is refused
// like a control. The empty text passes in all columns, so a place that needs a real name has to
// ask for more, as MotivoGrupoDeLista does.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ReglasDeTexto,
    ::testing::Values(CasoTexto{"Corriente", "Dormitorios", true, true, true, true},
                      CasoTexto{"Acentos", "Zonas h\xFAmedas \x80", true, true, true, true},
                      CasoTexto{"Vacio", "", true, true, true, true},
                      CasoTexto{"SaltoDeLinea", "Dormitorios\n  C-VENT = -2.5", false, false, false,
                                false},
                      CasoTexto{"Retorno", "A\rB", false, false, false, false},
                      CasoTexto{"Tabulador", "A\tB", false, false, false, false},
                      CasoTexto{"Nulo", std::string("A\0B", 3), false, false, false, false},
                      CasoTexto{"Borrar", "A\x7F", false, false, false, false},
                      CasoTexto{"ControlC1", "A\x81", false, false, false, false},
                      CasoTexto{"Comillas", "A\" = SPACE", false, false, false, false},
                      CasoTexto{"TrasGrupo", "A>>>B", false, false, false, true},
                      CasoTexto{"TrasTecnologia", "A<<<B", false, false, false, true},
                      CasoTexto{"DosMayores", "A>>B", true, true, true, true},
                      CasoTexto{"DosPuntos", "Planta..1", true, false, true, true},
                      CasoTexto{"UnPunto", "Planta.1", true, true, true, true},
                      CasoTexto{"Corchetes", "X [C=2;n=0.6]", true, true, false, true},
                      CasoTexto{"Cierre", "X]", true, true, false, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoGrupo {
    const char* nombre;
    std::string grupo;
    bool deLista;  // a group spaces can be summed under
};

class GrupoDeLista : public ::testing::TestWithParam<CasoGrupo> {};

// An entry of the building's group list is one group: never empty, blank, "Ninguno" or a second
// spelling of another with blanks around it.
TEST_P(GrupoDeLista, SoloUnNombreEnteroEsUnGrupo) {
    EXPECT_EQ(MotivoGrupoDeLista(GetParam().grupo).empty(), GetParam().deLista);
    const ListaTextos lista = {"Dormitorios", "Zonas h\xFAmedas", "Dormitorios \x96 A"};
    // Membership is an exact comparison, separate from validity: "1" is a valid group but is not
    // in this list, and " Dormitorios" is not trimmed to match.
    EXPECT_EQ(GrupoDeLaLista(lista, GetParam().grupo),
              std::find(lista.begin(), lista.end(), GetParam().grupo) != lista.end());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, GrupoDeLista,
    ::testing::Values(
        CasoGrupo{"Corriente", "Dormitorios", true}, CasoGrupo{"Acentos", "Zonas h\xFAmedas", true},
        CasoGrupo{"RayaDeWindows1252", "Dormitorios \x96 A", true}, CasoGrupo{"Numero", "1", true},
        CasoGrupo{"Vacio", "", false}, CasoGrupo{"TresBlancos", "   ", false},
        CasoGrupo{"Ninguno", "Ninguno", false}, CasoGrupo{"BlancoDelante", " Dormitorios", false},
        CasoGrupo{"BlancoDetras", "Dormitorios ", false}, CasoGrupo{"SaltoDeLinea", "A\nB", false},
        CasoGrupo{"Separador", "A>>>B", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglasVentilacion, TecnologiasYUsosConocidos) {
    // The literal is split after \xE1 because a hex escape takes in all the hex digits that
    // follow, and the d of "druple" is one.
    for (const char* t : {"Simple nivel", "Doble nivel", "Triple nivel",
                          "Cu\xE1"
                          "druple nivel"}) {
        EXPECT_TRUE(TecnologiaConocida(t)) << t;
        EXPECT_FALSE(UsoConocido(t)) << t;
    }
    for (const char* u : {"Dormitorio", "Sal\xF3n", "Pasillo", "Aseo", "Cocina"}) {
        EXPECT_TRUE(UsoConocido(u)) << u;
        EXPECT_FALSE(TecnologiaConocida(u)) << u;
    }
    // Names match whole, with case and accents: "simple nivel" and the unaccented "Cuadruple
    // nivel" are unknown. "Ninguno" and the empty text belong to neither vocabulary.
    for (const char* otro : {"Ninguno", "", "Quintuple nivel", "simple nivel", "Ba\xF1o",
                             "No habitable", "Cuadruple nivel"}) {
        EXPECT_FALSE(TecnologiaConocida(otro)) << otro;
        EXPECT_FALSE(UsoConocido(otro)) << otro;
    }
}

struct CasoCoeficiente {
    const char* nombre;
    float valor;
    bool c;  // a valid C
    bool n;  // a valid n
};

class CoeficienteEscrito : public ::testing::TestWithParam<CasoCoeficiente> {};

// What the panel, the load and the preparation take: the engine input's six decimals must still
// write it above 0.
TEST_P(CoeficienteEscrito, FisicoYEscritoPorEncimaDeCero) {
    EXPECT_EQ(CoeficienteCValido(GetParam().valor), GetParam().c);
    EXPECT_EQ(ExponenteNValido(GetParam().valor), GetParam().n);
}

// With six decimals 4e-7 is written 0.000000 and refused, while 1e-6 is written 0.000001 and
// accepted. As a float 1e-6F lies slightly below one millionth, so a comparison with the double
// 1e-6 would wrongly refuse it. 2.0 separates the two rules, since n stops at 1. NaN needs care
// because a test such as "valor <= 0" is false for it.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CoeficienteEscrito,
    ::testing::Values(
        CasoCoeficiente{"Corriente", 0.6F, true, true}, CasoCoeficiente{"Uno", 1.0F, true, true},
        CasoCoeficiente{"MayorQueUno", 2.0F, true, false},
        CasoCoeficiente{"LoMenorQueSeEscribe", 1e-6F, true, true},
        CasoCoeficiente{"SeEscribeCero", 4e-7F, false, false},
        CasoCoeficiente{"MuyPequeno", 1e-7F, false, false},
        CasoCoeficiente{"Cero", 0.0F, false, false},
        CasoCoeficiente{"Negativo", -2.5F, false, false},
        CasoCoeficiente{"Infinito", std::numeric_limits<float>::infinity(), false, false},
        CasoCoeficiente{"NoNumero", std::numeric_limits<float>::quiet_NaN(), false, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglasVentilacion, TextoVisibleMuestraLosControles) {
    // Line feed, tab and return become their letter escapes, other controls a two-digit \x code;
    // the accented 0xFA is text and stays.
    EXPECT_EQ(TextoVisible("Dormitorios\n\tC-VENT\r\x01\x81 h\xFAmedas"),
              "Dormitorios\\n\\tC-VENT\\r\\x01\\x81 h\xFAmedas");
    EXPECT_EQ(TextoVisible("Zonas h\xFAmedas"), "Zonas h\xFAmedas");
}

}  // namespace
