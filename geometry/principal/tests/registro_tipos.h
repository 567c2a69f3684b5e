#pragma once
// The registrations the program's start-up will make, for the tests and benchmarks that import
// whole projects: every kind the import creates, and the libraries the walls reach.

#include "common/tipos_comunes.h"
#include "envelope/tipos_envolvente.h"
#include "library/construcciones_muros.h"
#include "library/librerias_ventanas.h"
#include "library/tipos_libreria.h"
#include "model/tipos_modelo.h"
#include "schedules/tipos_horarios.h"

inline void RegistrarTiposDelPrograma() {
    RegistrarTiposComunes();
    RegistrarTiposModelo();
    RegistrarTiposEnvolvente();
    RegistrarTiposLibreria();
    RegistrarTiposHorarios();
    InstalarConstruccionesMuros();
    InstalarLibreriasVentanas();
}
