#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "library/libreria_horarios_anuales.h"
#include "library/lista_errores.h"
#include "schedules/condicion_operacion.h"
#include "schedules/tests/prueba_horarios.h"

namespace {

std::vector<std::string> Errores() {
    std::vector<std::string> textos;
    for (const ErrorAnotado& e : ErroresAnotados()) {
        EXPECT_EQ(36, e.tipo);
        textos.push_back(e.texto);
    }
    return textos;
}

bool Utilizado(int tipoLibreria, const std::string& nombre) {
    bool utilizado = false;
    bdHorariosAnuales::Instancia(tipoLibreria)
        ->BuscarPorNombre(nombre)
        ->ObtenerLogico("Utilizado", utilizado);
    return utilizado;
}

TEST_F(PruebaHorarios, UnaCondicionNuevaTieneSieteFaltas) {
    CondicionOperacion c("P1");
    std::ostringstream salida;
    c.EscribirBDLSinLibreria(salida, true);
    EXPECT_EQ((std::vector<std::string>{
                  "P1 no tiene definido el horario de ocupaci\xF3n.",
                  "P1 no tiene definido el horario de iluminaci\xF3n.",
                  "P1 no tiene definido el horario de equipo.",
                  "P1 no tiene definido el horario de ventilaci\xF3n/infiltraci\xF3n.",
                  "P1 no tiene definido el horario m\xEDnimo.",
                  "P1 no tiene definido el horario m\xE1ximo.",
                  "P1 no tiene definido el horario de funcionamiento."}),
              Errores());
    ASSERT_EQ(7U, EstadosAnotados().size());
    EXPECT_EQ("mal", EstadosAnotados()[0].texto);
    EXPECT_EQ(36, EstadosAnotados()[0].tipo);
}

TEST_F(PruebaHorarios, CargaPuntaVaciaYNulos) {
    CondicionOperacion c("P1");
    for (const char* nombre : {"Horario Iluminación", "Horario Equipo", "Horario Infiltración",
                               "Horario máximo", "Horario funcionamiento"}) {
        c.PonerTexto(nombre, "H");
    }
    c.PonerTexto("Horario Ocupación", "(null)");
    c.PonerTexto("Horario mínimo", "(null)");
    c.PonerTexto("Carga punta", "");
    c.ComprobarHorarios();
    EXPECT_EQ((std::vector<std::string>{"P1 no tiene definido el tipo de carga punta.",
                                        "P1 no tiene definido el horario m\xEDnimo."}),
              Errores());
}

TEST_F(PruebaHorarios, MarcaLosHorariosDeLaLibreriaEstandarQueUsa) {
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
