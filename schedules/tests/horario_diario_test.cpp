/*
 * Checks how a daily schedule fills its 24 hourly values, from a BDL block or from a list of
 * texts, and how it gives them back. The parameterised cases cut one block out of a text, read it
 * and compare type, index and values. The single tests cover the list setter and getter, including
 * a text that is not a number, and the defaults.
 */
#include "schedules/horario_diario.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "schedules/tests/prueba_horarios.h"

namespace {

using prueba_horarios::Bloque;

// Pads to 24 hours with the last argument: {25, 25} and 100 give two hours of 25 and twenty-two of
// 100.
std::vector<float> Repetido(std::vector<float> inicio, float resto) {
    inicio.resize(24, resto);
    return inicio;
}

struct CasoDia {
    std::string nombre;
    std::string cuerpo;  // keys of the DAY-SCHEDULE-PD block
    std::string tipo;
    std::vector<float> valores;
    int indice;
    // Tells a written INDEX = 0 from a block with no INDEX, since both leave the index at 0.
    bool indiceLeido;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const CasoDia& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LecturaDia : public PruebaHorariosCon<CasoDia> {};

TEST_P(LecturaDia, TipoIndiceYValores) {
    const CasoDia& caso = GetParam();
    HorarioDiario dia("D");
    const auto bloque =
        Bloque("\"D\" = DAY-SCHEDULE-PD\n" + caso.cuerpo + "   ..\n", "DAY-SCHEDULE-PD ", "D");
    dia.LeerDeBDL(*bloque);

    std::string tipo;
    dia.ObtenerTexto("Tipo", tipo);
    EXPECT_EQ(caso.tipo, tipo);
    EXPECT_EQ(caso.indice, dia.Indice());
    EXPECT_EQ(caso.indiceLeido, dia.IndiceLeido());
    EXPECT_EQ(caso.valores, std::vector<float>(dia.Valores().begin(), dia.Valores().end()));
}

// With TYPE = FRACTION values are multiplied by 100, so ( 0.25, &D, 1 ) gives 25, 25 and then 100
// to the end: &D repeats the hour before and the last value fills the day. The 2000 in the sixth
// hour takes the fifth's 62.5, and 1500 in the first hour, with none before it, gives 0. Without
// TYPE nothing is scaled, although the default type is also a fraction.
INSTANTIATE_TEST_SUITE_P(
    Bloques, LecturaDia,
    ::testing::Values(
        CasoDia{"FraccionEnPorcentajeYRepeticion",
                "   TYPE = FRACTION\n   VALUES = ( 0.25, &D, 1 )\n", "FRACTION",
                Repetido({25, 25}, 100), 0, false},
        CasoDia{"TemperaturaSinEscala", "   TYPE = TEMPERATURE\n   VALUES = ( 0.25, &D, 1 )\n",
                "TEMPERATURE", Repetido({0.25F, 0.25F}, 1), 0, false},
        CasoDia{"FraccionMayorQueMilTomaLaHoraAnterior",
                "   TYPE = FRACTION\n   VALUES = ( 0.125, 0.25, 0.375, 0.5, 0.625, 2000, 0.75 )\n",
                "FRACTION", Repetido({12.5F, 25, 37.5F, 50, 62.5F, 62.5F}, 75), 0, false},
        CasoDia{"FraccionMayorQueMilEnLaPrimeraHoraEsCero",
                "   TYPE = \"FRACTION\"\n   VALUES = ( 1500, 0.5 )\n", "FRACTION",
                Repetido({0}, 50), 0, false},
        CasoDia{"SinTipoNoSeEscala", "   VALUES = ( 0.5 )\n", "FRACCI\xD3N", Repetido({}, 0.5F), 0,
                false},
        CasoDia{"OnOffConIndice", "   TYPE = ON/OFF\n   INDEX = 4\n   VALUES = ( 0, 1 )\n",
                "ON/OFF", Repetido({0}, 1), 4, true},
        CasoDia{"SinValoresNoCambiaNada", "   TYPE = FRACTION\n   INDEX = 0\n", "FRACTION",
                Repetido({}, 0), 0, true}),
    [](const auto& info) { return info.param.nombre; });

TEST_F(PruebaHorarios, ValoresComoTextoEnLaFormaGeneralDelUsuario) {
    HorarioDiario dia("D");
    dia.LeerDeBDL(
        *Bloque("\"D\" = DAY-SCHEDULE-PD\n   TYPE = TEMPERATURE\n"
                "   VALUES = ( 20.5, 17 )\n   ..\n",
                "DAY-SCHEDULE-PD ", "D"));
    // Changed after the block is read, so the comma affects only the texts given back: 20.5
    // becomes "20,5".
    plataforma::PonerSeparadorDecimal(',');
    ListaTextos valores = {"previo"};
    dia.ObtenerLista("Valores", valores);
    ASSERT_EQ(24U, valores.size());
    EXPECT_EQ("20,5", valores[0]);
    EXPECT_EQ("17", valores[23]);

    dia.ObtenerLista("Otro", valores);
    EXPECT_TRUE(valores.empty());
}

TEST_F(PruebaHorarios, PonerValoresTomaVeinticuatroComoMucho) {
    HorarioDiario dia("D");
    ListaTextos valores(30, "7");
    // Marks the last hour that counts; the six texts after it are dropped.
    valores[23] = "2.5";
    dia.PonerLista("Valores", valores);
    EXPECT_EQ(7.0F, dia.Valores()[0]);
    EXPECT_EQ(2.5F, dia.Valores()[23]);
}

TEST_F(PruebaHorarios, PonerValoresQueNoSonNumerosLanzaConLosAnterioresGuardados) {
    HorarioDiario dia("D");
    // Values are stored one by one with no rollback: 1 and 2 remain, "x" throws, and the 4 is
    // never reached, so its hour stays 0.
    EXPECT_THROW(dia.PonerLista("Valores", {"1", "2", "x", "4"}), std::invalid_argument);
    EXPECT_EQ(1.0F, dia.Valores()[0]);
    EXPECT_EQ(2.0F, dia.Valores()[1]);
    EXPECT_EQ(0.0F, dia.Valores()[3]);
}

TEST_F(PruebaHorarios, DiarioNuevo) {
    HorarioDiario dia("D");
    EXPECT_EQ(35, dia.ObtenerTipo());
    std::string tipo;
    dia.ObtenerTexto("Tipo", tipo);
    EXPECT_EQ("FRACCI\xD3N", tipo);
    dia.PonerTexto("Tipo", "TEMPERATURE");
    dia.ObtenerTexto("Tipo", tipo);
    EXPECT_EQ("TEMPERATURE", tipo);
    int indice = -5;
    dia.ObtenerEntero("Indice", indice);
    EXPECT_EQ(0, indice);
    PropiedadColor color = kColorAzul;
    // No colour is answered for this key, so the caller's blue must survive.
    dia.ObtenerColor("Indice", color);
    EXPECT_EQ(kColorAzul, color);
}

}  // namespace
