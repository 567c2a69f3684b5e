#pragma once
// Where the libraries and their items report what they could not load or write: the model-check
// error list. Until that list is part of the program the reports are kept here, in the order they
// came, and released with the other singletons.

#include <string>
#include <vector>

struct ErrorAnotado {
    int tipo;           // kind code of the element the report is about
    std::string texto;  // Windows-1252, without the kind's prefix
};

void AnotarError(int tipo, const std::string& texto);
// The status of the kind's category ("mal" marks it failed), kept as the reports.
void AnotarEstado(int tipo, const std::string& estado);

// Every report since the last release, oldest first.
const std::vector<ErrorAnotado>& ErroresAnotados();
const std::vector<ErrorAnotado>& EstadosAnotados();
