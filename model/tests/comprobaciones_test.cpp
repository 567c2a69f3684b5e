// The definition checks of building and floor, as the error list and the user see them.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/prueba_lista_errores.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/tests/espacio_fijo.h"

namespace {

// The error list's file after its status lines: the heading, the messages and the closing line.
std::string Lista(const std::string& mensajes) {
    // Heading and closing line are part of the text looked for, so finding it shows that nothing
    // else stands between them. Lista("") therefore demands an empty list.
    return "\r\n**** LISTA DE ERRORES **** \r\n" + mensajes + "**************************";
}

struct CasoEdificio {
    const char* nombre;
    int plantas;
    const char* condicion;  // COND-OPER read from the block; null: not in the block
    const char* estado;
    const char* mensajes;
};

class ComprobacionEdificio : public PruebaListaErrores,
                             public ::testing::WithParamInterface<CasoEdificio> {};

// Only the error list is checked here; the block written to salida is not looked at.
TEST_P(ComprobacionEdificio, InformaAlEscribir) {
    const CasoEdificio& c = GetParam();
    Edificio& e = ObtenerEdificio("Edificio");
    // These floors have no spaces, yet the rows expect no message about that: writing the
    // building's own block does not bring in the floors' checks.
    for (int i = 0; i < c.plantas; ++i) {
        e.AnadirHijo(std::make_unique<Planta>("P" + std::to_string(i)));
    }
    // Null skips the read, so the building keeps its initial condition, which passes. An empty
    // text is read as a condition and reported with nothing after the building's name.
    if (c.condicion != nullptr) {
        e.LeerDeBDL(*LeerBDL::CrearDeTexto(std::string("\"Edificio\" = BUILD-PARAMETERS\n"
                                                       "COND-OPER = \"") +
                                           c.condicion + "\"\n ..\n"));
    }
    std::ostringstream salida;
    e.EscribirBDL(salida);
    const std::string fichero = Fichero();
    const std::string estado = std::string("EDIFICIO  =") + c.estado + "\r\n";
    // Compares the start of the file, so the building's state has to be its first line.
    EXPECT_EQ(fichero.substr(0, estado.size()), estado);
    EXPECT_NE(fichero.find(Lista(c.mensajes)), std::string::npos) << fichero;
    // The finding goes to the list alone; no message reaches the user.
    EXPECT_TRUE(Textos().empty());
}

// With no floors the expected text is the same whether or not a condition was read, so the two
// findings never appear together in these rows.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ComprobacionEdificio,
    ::testing::Values(CasoEdificio{"SinPlantas", 0, nullptr, "mal",
                                   "EDIFICIO:  no tiene definida las plantas.\r\n"},
                      CasoEdificio{"SinPlantasAunqueTengaCondicion", 0, "Oficinas", "mal",
                                   "EDIFICIO:  no tiene definida las plantas.\r\n"},
                      CasoEdificio{"CondicionNinguno", 1, "Ninguno", "mal",
                                   "EDIFICIO: Edificio Ninguno\r\n"},
                      CasoEdificio{"CondicionVacia", 2, "", "mal", "EDIFICIO: Edificio \r\n"},
                      CasoEdificio{"CondicionInicial", 1, nullptr, "bien", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

class ComprobacionPlanta : public PruebaListaErrores {};

TEST_F(ComprobacionPlanta, SinEspaciosVaALaListaYSeEscribeIgual) {
    Planta p("Baja");
    std::ostringstream salida;
    p.EscribirBDL(salida);
    const std::string fichero = Fichero();
    EXPECT_NE(fichero.find("PLANTA    =mal\r\n"), std::string::npos);
    // The list holds the accented letter as the single Windows-1252 byte FA. The escape ends there
    // because the "n" after it is not a hexadecimal digit.
    EXPECT_NE(fichero.find(Lista("PLANTA: Baja: no tiene definido ning\xFAn espacio.\r\n")),
              std::string::npos)
        << fichero;
    // The block is still written up to its end line, although the floor is reported as wrong.
    EXPECT_NE(salida.str().find("      ..\n"), std::string::npos);
    EXPECT_TRUE(Textos().empty());
}

TEST_F(ComprobacionPlanta, SinAlturaDeEspaciosSeAvisaAlUsuario) {
    Planta p("Baja");
    p.AnadirHijo(std::make_unique<EspacioFijo>("E1", 10.0F));
    // The block gives a polygon but no height for the spaces. The floor of the next test reads no
    // block and passes the same check.
    p.LeerDeBDL(*LeerBDL::CrearDeTexto("\"Baja\" = FLOOR\n POLYGON = \"C\"\n ..\n"));
    std::ostringstream salida;
    p.EscribirBDLGeometria(salida);
    const std::string fichero = Fichero();
    EXPECT_NE(fichero.find("PLANTA    =mal\r\n"), std::string::npos);
    // This finding takes the other route: the state is "mal" but the list stays empty, and the
    // user gets the message.
    EXPECT_NE(fichero.find(Lista("")), std::string::npos) << fichero;
    // ASSERT, not EXPECT: with no call recorded, the [0] below would read past the end.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "En el Planta - Baja : La altura de los espacios no ha sido indicada.\n ");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Información");
}

// Runs both writers, since the space check belongs to EscribirBDL and the height check to
// EscribirBDLGeometria.
TEST_F(ComprobacionPlanta, ConEspaciosYAlturaEstaBien) {
    Planta p("Baja");
    p.AnadirHijo(std::make_unique<EspacioFijo>("E1", 10.0F));
    std::ostringstream salida;
    p.EscribirBDL(salida);
    p.EscribirBDLGeometria(salida);
    EXPECT_NE(Fichero().find("PLANTA    =bien\r\n"), std::string::npos);
    EXPECT_TRUE(Textos().empty());
}

}  // namespace
