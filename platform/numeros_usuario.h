#pragma once
// Numbers as the user types and reads them: with the decimal separator of the user's settings.
// The separator is one setting: the decimal point of the C library's current locale unless a
// program (from its own settings) or a test fixes it. Numbers in files never go through here.

#include <string>
#include <string_view>

namespace plataforma {

// The separator in force.
char SeparadorDecimal();
// Fixes the separator.
void PonerSeparadorDecimal(char separador);
// Back to the C library's locale.
void RestablecerSeparadorDecimal();

// When the separator is ".", every "," of the text becomes "."; otherwise every "." becomes ",".
// Nothing else changes. Always true.
bool AjustarSeparadorDecimal(std::string& texto);

// A copy of the text whose first "," becomes "." when the separator is ".", else whose first "."
// becomes ","; a text without it comes back unchanged. For number texts the model reads back.
std::string NormalizarDecimal(std::string texto);

// A typed number written with the separator in force: optional blanks, sign, digits with at most
// one separator, optional exponent, optional blanks; nothing else. False (value untouched) for
// any other text, an empty one included, and for a number that does not fit.
bool LeerRealUsuario(std::string_view texto, double& valor);
// A typed whole number: optional blanks, sign, decimal digits, optional blanks.
bool LeerEnteroUsuario(std::string_view texto, int& valor);

// A number under a picture of zeros: "0", "0.0", "0.00" ... (as many decimals as zeros after the
// point), with the separator in force; a tie rounds half away from zero on the decimal digits of
// the value.
std::string FormatoNumero(double valor, std::string_view patron);
// The general form of a real: up to 15 significant digits, no trailing zeros, the separator in
// force; scientific ("1,5E20", "1E-6") below 0.00001 or from 15 integer digits on.
std::string RealGeneral(double valor);

}  // namespace plataforma
