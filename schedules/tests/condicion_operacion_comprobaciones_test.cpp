/*
 * Checks which missing schedules an operating condition reports, which library schedules it marks
 * as used, and how it sums its power. The checks run through ComprobarHorarios or as part of
 * writing the blocks, and their messages are read back from the shared error list. The last test
 * needs no error list and uses the plain fixture.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "library/libreria_horarios_anuales.h"
#include "schedules/condicion_operacion.h"
#include "schedules/tests/prueba_horarios.h"

namespace {

// The error list of the schedule checks.
class ComprobacionHorarios : public PruebaListaErroresSobre<PruebaHorarios> {
  protected:
    // The list's messages, each without the operating-condition prefix, which it must carry.
    std::vector<std::string> Errores() const {
        static const std::string kPrefijo = "CONDICI\xD3N OPERACI\xD3N: ";
        std::vector<std::string> textos;
        for (const std::string& mensaje : MensajesDeLaLista()) {
            // A mismatch is recorded without stopping, but a message shorter than the prefix makes
            // the substr below throw.
            EXPECT_EQ(kPrefijo, mensaje.substr(0, kPrefijo.size()));
            textos.push_back(mensaje.substr(kPrefijo.size()));
        }
        return textos;
    }
};

// The schedule must already exist in that library, because the result of the search is
// dereferenced unchecked.
bool Utilizado(int tipoLibreria, const std::string& nombre) {
    bool utilizado = false;
    bdHorariosAnuales::Instancia(tipoLibreria)
        ->BuscarPorNombre(nombre)
        ->ObtenerLogico("Utilizado", utilizado);
    return utilizado;
}

// Writing the blocks is enough to run the checks; ComprobarHorarios is not called here.
TEST_F(ComprobacionHorarios, UnaCondicionNuevaTieneSieteFaltas) {
    CondicionOperacion c("P1");
    std::ostringstream salida;
    c.EscribirBDLSinLibreria(salida, true);
    // The list keeps its messages sorted, whatever the order of the checks.
    EXPECT_EQ((std::vector<std::string>{
                  "P1 no tiene definido el horario de equipo.",
                  "P1 no tiene definido el horario de funcionamiento.",
                  "P1 no tiene definido el horario de iluminaci\xF3n.",
                  "P1 no tiene definido el horario de ocupaci\xF3n.",
                  "P1 no tiene definido el horario de ventilaci\xF3n/infiltraci\xF3n.",
                  "P1 no tiene definido el horario m\xE1ximo.",
                  "P1 no tiene definido el horario m\xEDnimo."}),
              Errores());
    EXPECT_NE(std::string::npos, Fichero().find("CONDICION =mal\r\n"));
}

TEST_F(ComprobacionHorarios, CargaPuntaVaciaYNulos) {
    CondicionOperacion c("P1");
    for (const char* nombre : {"Horario Iluminación", "Horario Equipo", "Horario Infiltración",
                               "Horario máximo", "Horario funcionamiento"}) {
        c.PonerTexto(nombre, "H");
    }
    // "(null)" passes as an occupancy schedule but counts as missing for the minimum one, so only
    // the latter is reported.
    c.PonerTexto("Horario Ocupación", "(null)");
    c.PonerTexto("Horario mínimo", "(null)");
    c.PonerTexto("Carga punta", "");
    c.ComprobarHorarios();
    EXPECT_EQ((std::vector<std::string>{"P1 no tiene definido el horario m\xEDnimo.",
                                        "P1 no tiene definido el tipo de carga punta."}),
              Errores());
}

// "HO" is in library 0 and in use, so it is marked. "HF" is there but not assigned, and "HP" is
// assigned but exists only in library 3. "NoExiste" is in neither and raises no error: the four
// messages are for infiltration, maximum, minimum and operation, which are still "Ninguno".
TEST_F(ComprobacionHorarios, MarcaLosHorariosDeLaLibreriaEstandarQueUsa) {
    bdHorariosAnuales::Instancia(0)->CrearHijoConNombre("HO", 33, false);
    bdHorariosAnuales::Instancia(0)->CrearHijoConNombre("HF", 33, false);
    bdHorariosAnuales::Instancia(3)->CrearHijoConNombre("HP", 33, false);
    CondicionOperacion c("P1");
    c.PonerTexto("Horario Ocupación", "HO");
    c.PonerTexto("Horario Equipo", "HP");
    c.PonerTexto("Horario Iluminación", "NoExiste");
    c.ComprobarHorarios();
    EXPECT_TRUE(Utilizado(0, "HO"));
    EXPECT_FALSE(Utilizado(0, "HF"));
    EXPECT_FALSE(Utilizado(3, "HP"));
    EXPECT_EQ(4U, Errores().size());
}

// The power is latent plus convective plus radiant: 45.42 + 40.79 + 31 = 117.21 for people and 10
// + 30 + 60 = 100 for equipment. The name must match in case, so "equipo" leaves the initial 5,
// and "ocupación" leaves 117.21 even though the latent part is now 1.
TEST_F(PruebaHorarios, ActualizarPotencia) {
    CondicionOperacion c("P1");
    c.ActualizarPotencia("Ocupación");
    float real = 0.0F;
    c.ObtenerReal("Potencia Ocupación", real);
    EXPECT_FLOAT_EQ(117.21F, real);
    c.ActualizarPotencia("equipo");
    c.ObtenerReal("Potencia Equipo", real);
    EXPECT_EQ(5.0F, real);
    c.ActualizarPotencia("Equipo");
    c.ObtenerReal("Potencia Equipo", real);
    EXPECT_EQ(100.0F, real);
    c.PonerTexto("Latente Ocupación", "1");
    c.ActualizarPotencia("ocupación");
    c.ObtenerReal("Potencia Ocupación", real);
    EXPECT_FLOAT_EQ(117.21F, real);
}

}  // namespace
