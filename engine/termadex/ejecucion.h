#pragma once
// The objects of one termadex run, in the order the driver creates them. Each access point of
// the engine context is published while its object lives; however the run ends, the access
// points are cleared and the objects released: the building before the defaults, Global2 after
// both, the reader last but one, the folder registry last.

#include <memory>

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/excitacion.h"
#include "engine/core/global2.h"
#include "engine/core/horarios_motor.h"
#include "engine/core/valores_por_defecto.h"

struct Ejecucion {
    Ejecucion() = default;
    Ejecucion(const Ejecucion&) = delete;
    Ejecucion& operator=(const Ejecucion&) = delete;
    ~Ejecucion() {
        ReiniciarContextoMotor();
        edificio.reset();
        horarios.reset();
        excitacion.reset();
        defectos.reset();
        global2.reset();
        lector.reset();
        motor::Directorios::LiberarInstancia();
    }

    std::unique_ptr<LeerBDL> lector;
    std::unique_ptr<Global2> global2;
    std::unique_ptr<motor::ValoresPorDefecto> defectos;
    std::unique_ptr<motor::Excitacion> excitacion;
    std::unique_ptr<motor::ListaSchedule> horarios;
    std::unique_ptr<motor::Edificio> edificio;
};
