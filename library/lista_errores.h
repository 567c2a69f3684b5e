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

// Every report since the last release, oldest first.
const std::vector<ErrorAnotado>& ErroresAnotados();
