/*
 * Holds one process-wide set of pointers to the objects of the current run. Each setter stores a
 * pointer and its getter hands it back, null until set. Nothing here deletes or checks them, so an
 * object must stay alive while its pointer can be read.
 */
#include "engine/core/contexto_motor.h"

namespace {

struct ContextoMotor {
    Global2* global2 = nullptr;
    LeerBDL* lector = nullptr;
    motor::ValoresPorDefecto* defectos = nullptr;
    motor::Excitacion* excitacion = nullptr;
    motor::ListaSchedule* horarios = nullptr;
    motor::Edificio* edificio = nullptr;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
ContextoMotor& Contexto() {
    static ContextoMotor contexto;
    return contexto;
}

}  // namespace

Global2* Global2Motor() {
    return Contexto().global2;
}
void PonerGlobal2Motor(Global2* g) {
    Contexto().global2 = g;
}

LeerBDL* LectorEntradaMotor() {
    return Contexto().lector;
}
void PonerLectorEntradaMotor(LeerBDL* lector) {
    Contexto().lector = lector;
}

motor::ValoresPorDefecto* DefectosMotor() {
    return Contexto().defectos;
}
void PonerDefectosMotor(motor::ValoresPorDefecto* defectos) {
    Contexto().defectos = defectos;
}

motor::Excitacion* ExcitacionMotor() {
    return Contexto().excitacion;
}
void PonerExcitacionMotor(motor::Excitacion* excitacion) {
    Contexto().excitacion = excitacion;
}

motor::ListaSchedule* HorariosMotor() {
    return Contexto().horarios;
}
void PonerHorariosMotor(motor::ListaSchedule* horarios) {
    Contexto().horarios = horarios;
}

motor::Edificio* EdificioMotor() {
    return Contexto().edificio;
}
void PonerEdificioMotor(motor::Edificio* edificio) {
    Contexto().edificio = edificio;
}

void ReiniciarContextoMotor() {
    // Assigning a fresh structure nulls every pointer, including any member added later with a
    // null default.
    Contexto() = ContextoMotor{};
}
