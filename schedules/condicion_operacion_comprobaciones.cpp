// The operating condition's schedule checks and load totals.

#include <array>
#include <string>

#include "common/fichero_log.h"
#include "library/libreria_horarios_anuales.h"
#include "schedules/condicion_operacion.h"

// A table of references drives one loop, so each check differs only in its row. A found schedule
// gets its "Utilizado" mark here and never loses it here. When the program code is 1,
// HorarioAnual::Escribir skips unmarked schedules, so the marks must be set before writing starts.
void CondicionOperacion::ComprobarHorarios() {
    struct Prueba {
        const std::string* referencia;
        std::string_view mensaje;
        bool nullEsFalta;  // "(null)" counts as missing
        bool buscar;       // a present name is looked up and marked used
    };
    const std::array<Prueba, 8> pruebas = {{
        {&horarioOcupacion_, " no tiene definido el horario de ocupaci\xF3n.", false, true},
        {&horarioIluminacion_, " no tiene definido el horario de iluminaci\xF3n.", false, true},
        {&horarioEquipo_, " no tiene definido el horario de equipo.", false, true},
        {&horarioInfiltracion_, " no tiene definido el horario de ventilaci\xF3n/infiltraci\xF3n.",
         false, true},
        {&cargaPunta_, " no tiene definido el tipo de carga punta.", false, false},
        {&horarioMinimo_, " no tiene definido el horario m\xEDnimo.", true, true},
        {&horarioMaximo_, " no tiene definido el horario m\xE1ximo.", true, true},
        {&horarioFuncionamiento_, " no tiene definido el horario de funcionamiento.", true, true},
    }};
    ObjetoBase* horarios = bdHorariosAnuales::Instancia(0);
    for (const Prueba& prueba : pruebas) {
        const std::string& nombre = *prueba.referencia;
        // An empty name and "Ninguno" are missing in every row. "(null)" is missing only in the
        // last three; in the first five it passes as an ordinary name.
        if (nombre.empty() || nombre == "Ninguno" || (prueba.nullEsFalta && nombre == "(null)")) {
            FicheroLog::Instancia().PonerEstado(ObtenerTipo(), "mal");
            FicheroLog::Instancia().AnadirError(ObtenerTipo(),
                                                Nombre + std::string(prueba.mensaje));
        } else if (prueba.buscar) {
            // A name that the library does not hold is passed over without an error.
            if (ObjetoBase* horario = horarios->BuscarPorNombre(nombre)) {
                horario->PonerLogico("Utilizado", true);
            }
        }
    }
}

// Only the named group's total is recomputed; other names change nothing. The cast of the first
// term makes the whole sum run in double, so it is rounded to float once.
void CondicionOperacion::ActualizarPotencia(std::string_view grupo) {
    if (grupo == "Ocupación") {
        potenciaOcupacion_ = static_cast<float>(static_cast<double>(latenteOcupacion_) +
                                                radianteOcupacion_ + convectivoOcupacion_);
    } else if (grupo == "Equipo") {
        potenciaEquipo_ = static_cast<float>(static_cast<double>(latenteEquipo_) + radianteEquipo_ +
                                             convectivoEquipo_);
    }
}
