#pragma once
// The program-wide default-name counters: one per kind code that has a number pattern (kinds 7
// and 64 share one) and one general counter. Every container's destruction resets them all.

#include <string>

// The kind's next number under its pattern ("00", "000" or plain), advancing its counter; empty
// for a kind without a pattern, whose counter does not exist.
std::string SiguienteNumeroDeTipo(int tipo);
// The general counter advanced by one.
int SiguienteContadorGeneral();
// Every counter back to 0.
void ReiniciarContadoresNombre();
