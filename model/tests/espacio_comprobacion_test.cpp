// The space's definition check, as the error list records it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/tests/prueba_lista_errores.h"
#include "model/tests/cerramiento_prueba.h"
#include "model/tests/espacio_prueba.h"

namespace {

// One space as set up before the check, and what the error list must then say.
struct CasoComprobacion {
    const char* nombre;
    int multiplicado;
    bool conMuros;
    const char* tipoEspacio;
    const char* condicion;
    const char* estado;
    // The exact text between the heading and the closing line; empty when no error is expected.
    const char* mensajes;
};

// The base is a plain fixture, so the parameter interface has to be added beside it.
class ComprobacionEspacio : public PruebaListaErrores,
                            public ::testing::WithParamInterface<CasoComprobacion> {};

TEST_P(ComprobacionEspacio, EstadoYMensajes) {
    const CasoComprobacion& c = GetParam();
    Espacio& e = EspacioEnPlanta("Cocina");
    e.PonerEntero("Multiplicado", c.multiplicado);
    e.PonerTexto("TipoEspacio", c.tipoEspacio);
    e.PonerTexto("Condicion", c.condicion);
    if (c.conMuros) {
        e.AnadirHijo(std::make_unique<CerramientoPrueba>("M1"));
    }
    e.ComprobarDefinicion();
    const std::string fichero = Fichero();
    EXPECT_NE(fichero.find(std::string("ESPACIO   =") + c.estado + "\r\n"), std::string::npos)
        << fichero;
    // The search text includes the heading and the closing asterisks, so an additional message
    // would break the match too.
    EXPECT_NE(fichero.find("**** LISTA DE ERRORES **** \r\n" + std::string(c.mensajes) +
                           "**************************"),
              std::string::npos)
        << fichero;
}

// The rows follow the order of the checks. A multiplied space passes at once, even without walls
// or a condition. Next, missing walls are an error unless the space is not habitable, which goes
// straight on to the condition. There "Ninguno" and an empty text both fail, and the message
// repeats the condition after the name.
const CasoComprobacion kCasos[] = {
    {"MultiplicadoSiempreBien", 1, false, "Acondicionado", "Ninguno", "bien", ""},
    {"SinMuros", 0, false, "Acondicionado", "Residencial", "mal",
     "ESPACIO: Cocina: no tiene definido los muros.\r\n"},
    {"NoHabitableSinMurosPasaALaCondicion", 0, false, "No habitable", "Ninguno", "mal",
     "ESPACIO: Cocina Ninguno\r\n"},
    {"CondicionVacia", 0, true, "Acondicionado", "", "mal", "ESPACIO: Cocina \r\n"},
    {"Completo", 0, true, "Acondicionado", "Residencial", "bien", ""},
};

INSTANTIATE_TEST_SUITE_P(Tabla, ComprobacionEspacio, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

class NombreVantoraEspacio : public PruebaListaErrores {};

// From 40 characters the first 40 - 32 = 8 are dropped, while a name of exactly 32 is kept whole.
// The name is filled in by ComprobarDefinicion, so it must run first.
TEST_F(NombreVantoraEspacio, UltimosTreintaYDosCaracteres) {
    const std::string largo = "Dormitorio principal con ba\xF1o en suite 1";  // 40 characters
    // Confirms that \xF1 counts as one byte, on which the cut at 8 depends.
    ASSERT_EQ(largo.size(), 40U);
    Espacio& e = EspacioEnPlanta(largo);
    e.ComprobarDefinicion();
    EXPECT_EQ(e.ObtenerNombreVantora(), largo.substr(8));

    Espacio& justo = EspacioEnPlanta(std::string(32, 'A'));
    justo.ComprobarDefinicion();
    EXPECT_EQ(justo.ObtenerNombreVantora(), std::string(32, 'A'));
}

// The check ends early for a multiplied space, before the step that fills in this name.
TEST_F(NombreVantoraEspacio, UnMultiplicadoNoLoRellena) {
    Espacio& e = EspacioEnPlanta("S1");
    e.PonerEntero("Multiplicado", 1);
    e.ComprobarDefinicion();
    EXPECT_EQ(e.ObtenerNombreVantora(), "");
}

}  // namespace
