#pragma once
// The program-wide default-name counters: one per kind code that has a number pattern (kinds 7
// and 64 share one) and one general counter. Every container's destruction resets them all.

#include <optional>
#include <string>
#include <string_view>

// The kind's next number under its pattern ("00", "000" or plain), advancing its counter; empty
// for a kind without a pattern, whose counter does not exist.
std::string SiguienteNumeroDeTipo(int tipo);
// What SiguienteNumeroDeTipo answers once the kind's counter has reached n, the counter left at n.
// Empty for a kind without a pattern, whose counter does not exist.
std::string NumeroDeTipoHasta(int tipo, int n);
// The kind's counter as it stands; nothing for a kind without a pattern.
std::optional<int> ContadorDeTipo(int tipo);
// The number a text writes exactly as the kind's pattern writes it ("007" under "000", "12"
// plainly); nothing for any other text, and for a kind without a pattern.
std::optional<int> NumeroEnPatron(int tipo, std::string_view texto);
// The general counter advanced by one.
int SiguienteContadorGeneral();
// Every counter back to 0.
void ReiniciarContadoresNombre();
