#pragma once
// Where schedules, operating conditions and their libraries report to the model's error list:
// the checks' findings and what a load could not take. Until the error list is part of the
// program the reports are kept here, in order, and released with the other singletons.

#include <string>
#include <string_view>
#include <vector>

// A line of the element kind's category; the text (Windows-1252) without the kind's prefix.
void AnadirErrorModelo(int tipo, std::string_view texto);
// The status of the kind's category ("mal" marks it failed).
void PonerEstadoModelo(int tipo, std::string_view estado);

struct EntradaModelo {
    int tipo;
    std::string texto;
};
// Every line / status since the last release, oldest first.
const std::vector<EntradaModelo>& ErroresModelo();
const std::vector<EntradaModelo>& EstadosModelo();
