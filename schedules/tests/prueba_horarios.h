#pragma once
// Shared by the schedule and condition tests: a model fixture with this folder's kinds registered,
// and readers over BDL text as the libraries hand them to their elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/tests/prueba_modelo.h"
#include "library/libreria_horarios.h"
#include "schedules/horario_anual.h"
#include "schedules/tipos_horarios.h"

template <typename Base>
class PruebaHorariosSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        RegistrarTiposHorarios();
    }
};

using PruebaHorarios = PruebaHorariosSobre<::testing::Test>;
template <typename Caso>
using PruebaHorariosCon = PruebaHorariosSobre<::testing::TestWithParam<Caso>>;

namespace prueba_horarios {

// The whole text, read as the program reads a file.
inline std::unique_ptr<LeerBDL> Lector(std::string_view texto) {
    return LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
}

// The block of one object, cut out of the text as a library cuts it for its element.
inline std::unique_ptr<LeerBDL> Bloque(std::string_view texto, std::string_view palabra,
                                       std::string_view nombre) {
    const auto lector = Lector(texto);
    bool encontrado = false;
    auto bloque =
        LeerBDL::CrearDeObjeto(*lector, palabra, "\"" + std::string(nombre) + "\"", encontrado);
    EXPECT_TRUE(encontrado) << nombre;
    return bloque;
}

}  // namespace prueba_horarios

namespace prueba_horarios {

// Loads the text's day and week schedules into the libraries of the kind, as the loaders do
// before they read annual schedules.
inline void CargarDiasYSemanas(std::string_view texto, int tipoLibreria = 0) {
    const auto lector = Lector(texto);
    bdHorariosSemanales::Instancia(tipoLibreria)->LeerDeBDL(*lector);
    bdHorariosDiarios::Instancia(tipoLibreria)->LeerDeBDL(*lector);
}

// The annual schedule `nombre` of the text, read after the text's day and week schedules.
inline std::unique_ptr<HorarioAnual> LeerAnual(std::string_view texto,
                                               std::string_view nombre = "A",
                                               int tipoLibreria = 0) {
    CargarDiasYSemanas(texto, tipoLibreria);
    auto horario = std::make_unique<HorarioAnual>(std::string(nombre));
    horario->LeerBDLHorario(*Bloque(texto, "SCHEDULE-PD ", nombre), tipoLibreria);
    return horario;
}

// A day block of one value for every hour.
inline std::string Dia(std::string_view nombre, std::string_view tipo, std::string_view valor,
                       std::string_view extra = "") {
    return "\"" + std::string(nombre) + "\" = DAY-SCHEDULE-PD\n   TYPE = " + std::string(tipo) +
           "\n" + std::string(extra) + "   VALUES = ( " + std::string(valor) + " )\n   ..\n";
}

// A week block naming its days.
inline std::string Semana(std::string_view nombre, std::string_view dias) {
    return "\"" + std::string(nombre) + "\" = WEEK-SCHEDULE-PD\n   DAY-SCHEDULES = ( " +
           std::string(dias) + " )\n   ..\n";
}

// An annual block with its keys.
inline std::string Anual(std::string_view nombre, std::string_view claves) {
    return "\"" + std::string(nombre) + "\" = SCHEDULE-PD\n" + std::string(claves) + "   ..\n";
}

}  // namespace prueba_horarios
