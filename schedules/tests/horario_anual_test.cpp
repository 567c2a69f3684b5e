/*
 * Checks how an annual schedule answers for its attributes, which are written and read by text key
 * through the Poner and Obtener calls. Values are followed from setter to getter: the defaults,
 * unknown keys, rejected numbers and what a copy takes from its source. The fixture records the
 * messages raised, so a count covers everything done in that test so far.
 */
#include "schedules/horario_anual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedules/tests/prueba_horarios.h"

namespace {

using namespace prueba_horarios;

TEST_F(PruebaHorarios, AnualNuevo) {
    HorarioAnual h("A");
    EXPECT_EQ(33, h.ObtenerTipo());
    ListaTextos semanales;
    h.ObtenerLista("Semanales", semanales);
    // Ten slots come back even when new; the nine unused ones hold a single space, not an empty
    // text.
    ListaTextos esperados(10, " ");
    esperados[0] = "Diario";
    EXPECT_EQ(esperados, semanales);
    std::string texto;
    h.ObtenerTexto("Tipo", texto);
    // The literal is Windows-1252; the hex escape ends at N, which is not a hex digit.
    EXPECT_EQ("FRACCI\xD3N", texto);
    h.ObtenerTexto("Grupo", texto);
    EXPECT_EQ("Internas", texto);
    bool utilizado = true;
    // The variable starts as true so that a getter that wrote nothing would fail the check.
    h.ObtenerLogico("Utilizado", utilizado);
    EXPECT_FALSE(utilizado);
    ListaTextos meses;
    h.ObtenerLista("Mes", meses);
    EXPECT_EQ(ListaTextos{"12.00"}, meses);
}

TEST_F(PruebaHorarios, AtributoDesconocidoAvisaYNoTocaElTexto) {
    HorarioAnual h("A");
    std::string texto = "previo";
    h.ObtenerTexto("Nombre", texto);
    EXPECT_EQ("previo", texto);
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ("Atributo erroneo pedido a horario anual", mensajes_.Llamadas()[0].texto);
    EXPECT_EQ("Error", mensajes_.Llamadas()[0].titulo);

    // Numbers are answered as texts only.
    float real = 2.0F;
    h.ObtenerReal("Caudal", real);
    EXPECT_EQ(2.0F, real);
}

TEST_F(PruebaHorarios, CaudalValidado) {
    HorarioAnual h("A");
    PropiedadColor color = kColorAzul;
    // 150 is not kept: the flow reads 1.0, the same as in a new schedule, and the colour turns
    // red. The valid 2.5 below turns it black again.
    h.PonerTexto("Caudal", "150");
    h.ObtenerColor("Caudal", color);
    EXPECT_EQ(kColorRojo, color);
    EXPECT_EQ(1.0F, h.Caudal());
    EXPECT_EQ(1U, mensajes_.Llamadas().size());

    h.PonerTexto("Caudal", "2.5");
    h.ObtenerColor("Caudal", color);
    EXPECT_EQ(kColorNegro, color);
    EXPECT_EQ(2.5F, h.Caudal());
}

TEST_F(PruebaHorarios, TextosYListas) {
    HorarioAnual h("A");
    h.PonerTexto("Tipo", "TEMPERATURA");
    h.PonerTexto("Grupo", "Temperaturas");
    h.PonerTexto("Nombre", "B");
    h.PonerLogico("Utilizado", true);
    h.PonerLista("Semanales", {"X", "Y"});
    // Numbers read back with two decimals, so 5 gives "5.00", but 200 is not kept and its place
    // reads "3.00".
    h.PonerLista("Mes", {"5", "200"});
    h.PonerLista("Dia", {"7"});

    std::string texto;
    h.ObtenerTexto("Tipo", texto);
    EXPECT_EQ("TEMPERATURA", texto);
    h.ObtenerTexto("Grupo", texto);
    EXPECT_EQ("Temperaturas", texto);
    EXPECT_EQ("B", h.ObtenerNombre());
    bool utilizado = false;
    h.ObtenerLogico("Utilizado", utilizado);
    EXPECT_TRUE(utilizado);
    ListaTextos lista;
    h.ObtenerLista("Semanales", lista);
    EXPECT_EQ((ListaTextos{"X", "Y"}), lista);
    h.ObtenerLista("Mes", lista);
    EXPECT_EQ((ListaTextos{"5.00", "3.00"}), lista);
    h.ObtenerLista("Dia", lista);
    EXPECT_EQ((ListaTextos{"7.00"}), lista);
    // An unknown list key empties the caller's list, whereas an unknown text key leaves the
    // caller's text alone.
    h.ObtenerLista("Otra", lista);
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_TRUE(h.ErrorAcumulado());
}

TEST_F(PruebaHorarios, CopiaTablasTipoYGrupoPeroNoCaudalNiPeriodos) {
    const auto origen = LeerAnual(Dia("L", "TEMPERATURE", "20") + Semana("S", "\"L\"") +
                                  Anual("A",
                                        "   TYPE = TEMPERATURE\n   GROUP = Temperaturas\n"
                                        "   CAUDAL = 3\n   WEEK-SCHEDULES = ( \"S\" )\n"
                                        "   MONTH = ( 6 )\n   DAY = ( 30 )\n"));
    // Set on the source only, so the false read from the copy shows that the flag stays behind.
    origen->PonerLogico("Utilizado", true);
    HorarioAnual copia("C");
    copia.CopiarDe(*origen);

    EXPECT_EQ(origen->NombresDiarios(), copia.NombresDiarios());
    EXPECT_EQ(origen->PerfilPorDia(), copia.PerfilPorDia());
    // The 20 comes from day L through week S, so the copied tables answer without the copy reading
    // any block.
    EXPECT_EQ(20.0F, copia.Perfil(0)[5]);
    std::string texto;
    copia.ObtenerTexto("Tipo", texto);
    EXPECT_EQ("TEMPERATURE", texto);
    copia.ObtenerTexto("Grupo", texto);
    EXPECT_EQ("Temperaturas", texto);
    // The source read 3 and month 6; the copy still has its own defaults, 1 and 12.
    EXPECT_EQ(1.0F, copia.Caudal());
    EXPECT_EQ(std::vector<int>{12}, copia.MesFin());
    bool utilizado = true;
    copia.ObtenerLogico("Utilizado", utilizado);
    EXPECT_FALSE(utilizado);
    EXPECT_EQ("C", copia.ObtenerNombre());
}

}  // namespace
