#pragma once
// Conversion of a typed number to the decimal separator of the user's settings. The separator is
// one setting: the decimal point of the C library's current locale unless a program or a test
// sets it.

#include <string>

// When the separator is ".", every "," of the text becomes "."; otherwise every "." becomes ",".
// Nothing else changes. Always true.
bool AjustarSeparadorDecimal(std::string& texto);

// The separator in force.
char SeparadorDecimal();
// Fixes the separator (tests, or a program that reads it from its own settings).
void PonerSeparadorDecimal(char separador);
// Back to the C library's locale.
void RestablecerSeparadorDecimal();
