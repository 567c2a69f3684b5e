#pragma once
// The engine's global access points, set once per run by the driver and read directly by every
// engine part. They observe; the driver owns the objects. Tests set what they need and call
// ReiniciarContextoMotor() afterwards.

class Global2;
class LeerBDL;

namespace motor {
class ValoresPorDefecto;
class Excitacion;
class ListaSchedule;
class Edificio;
}  // namespace motor

Global2* Global2Motor();
void PonerGlobal2Motor(Global2* g);

LeerBDL* LectorEntradaMotor();
void PonerLectorEntradaMotor(LeerBDL* lector);

motor::ValoresPorDefecto* DefectosMotor();
void PonerDefectosMotor(motor::ValoresPorDefecto* defectos);

motor::Excitacion* ExcitacionMotor();
void PonerExcitacionMotor(motor::Excitacion* excitacion);

motor::ListaSchedule* HorariosMotor();
void PonerHorariosMotor(motor::ListaSchedule* horarios);

motor::Edificio* EdificioMotor();
void PonerEdificioMotor(motor::Edificio* edificio);

// Clears every access point.
void ReiniciarContextoMotor();
