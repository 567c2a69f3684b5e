/*
 * Converts between numbers and the text a user types or reads, under one separator shared by the
 * whole process. Reading trims blanks, turns the separator into a point and passes the text to the
 * C-locale readers. Writing asks FormatoC for many more digits than it shows and rounds them as
 * text, so a tie is judged on the value's decimal digits and goes away from zero.
 */
#include "platform/numeros_usuario.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/numeros.h"

namespace plataforma {
namespace {

// Empty while no separator is fixed, which sends SeparadorDecimal to the locale.
std::optional<char>& SeparadorFijado() {
    static std::optional<char> separador;
    return separador;
}

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// Trims the blank character only, not tabs or line ends. The result points into the caller's text,
// which must outlive it.
std::string_view SinBlancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) {
        return {};
    }
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// Digits beyond those kept, so that a value just below a tie is never read as the tie.
constexpr int kDigitosDeGuarda = 30;

// Adds one unit in the last place of a string of decimal digits; true when it grew a digit.
bool SumarUno(std::string& digitos) {
    // The carry runs from the last digit: "129" becomes "130" and stops, while "999" becomes
    // "1000". Callers must then move their decimal position, as the string is one longer.
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digitos.insert(digitos.begin(), '1');
    return true;
}

bool TodoCeros(std::string_view digitos) {
    return digitos.find_first_not_of('0') == std::string_view::npos;
}

std::optional<std::string> NoFinito(double valor) {
    if (std::isnan(valor)) {
        return "NAN";
    }
    if (std::isinf(valor)) {
        return valor < 0 ? "-INF" : "INF";
    }
    return std::nullopt;
}

}  // namespace

char SeparadorDecimal() {
    // A fixed separator wins; otherwise the locale is asked on each call, so a later change of
    // locale takes effect.
    if (SeparadorFijado()) {
        return *SeparadorFijado();
    }
    const std::lconv* lc = std::localeconv();
    return lc != nullptr && lc->decimal_point != nullptr && lc->decimal_point[0] != '\0'
               ? lc->decimal_point[0]
               : '.';
}

void PonerSeparadorDecimal(char separador) {
    SeparadorFijado() = separador;
}

void RestablecerSeparadorDecimal() {
    SeparadorFijado().reset();
}

bool AjustarSeparadorDecimal(std::string& texto) {
    if (SeparadorDecimal() == '.') {
        std::replace(texto.begin(), texto.end(), ',', '.');
    } else {
        std::replace(texto.begin(), texto.end(), '.', ',');
    }
    return true;
}

std::string NormalizarDecimal(std::string texto) {
    const bool punto = SeparadorDecimal() == '.';
    const std::size_t i = texto.find(punto ? ',' : '.');
    if (i != std::string::npos) {
        texto[i] = punto ? '.' : ',';
    }
    return texto;
}

bool LeerRealUsuario(std::string_view texto, double& valor) {
    const char separador = SeparadorDecimal();
    std::string numero(SinBlancos(texto));
    // The C reading below takes the point only, so a point typed where the separator is another
    // character must not pass as one.
    if (separador != '.' && numero.find('.') != std::string::npos) {
        return false;
    }
    // With "," in force "1,5" becomes "1.5". "1,2,3" becomes "1.2.3", where the reading stops
    // after "1.2" and the end check refuses it.
    std::replace(numero.begin(), numero.end(), separador, '.');
    const char* fin = nullptr;
    double leido = 0.0;
    if (!LeerDobleC(numero.c_str(), leido, &fin) || fin != numero.c_str() + numero.size()) {
        return false;
    }
    valor = leido;
    return true;
}

bool LeerEnteroUsuario(std::string_view texto, int& valor) {
    const std::string numero(SinBlancos(texto));
    // Steps over one sign. The size test refuses an empty text or a lone sign, which all_of would
    // accept as having no wrong character; the digit test refuses "12abc", which LeerEnteroC would
    // read as 12.
    const std::size_t primero = !numero.empty() && (numero[0] == '+' || numero[0] == '-') ? 1 : 0;
    if (primero >= numero.size() ||
        !std::all_of(numero.begin() + static_cast<std::ptrdiff_t>(primero), numero.end(),
                     EsDigito)) {
        return false;
    }
    return LeerEnteroC(numero.c_str(), valor);
}

std::string FormatoNumero(double valor, std::string_view patron) {
    if (auto texto = NoFinito(valor)) {
        return *texto;
    }
    const auto punto = patron.find('.');
    const int decimales =
        punto == std::string_view::npos ? 0 : static_cast<int>(patron.size() - punto - 1);
    const std::string exacto = FormatoC("%.*f", decimales + kDigitosDeGuarda, std::fabs(valor));
    const auto coma = exacto.find('.');
    // The digits without their point; `enteros` remembers where it goes back.
    std::string digitos = exacto.substr(0, coma) + exacto.substr(coma + 1, decimales);
    std::size_t enteros = coma;
    // The first digit not kept decides. 0.125 under "0.00" keeps "012", sees 5 and gives 0.13;
    // 9.96 under "0.0" grows from "99" to "100", so two digits now precede the separator: 10.0.
    if (exacto[coma + 1 + decimales] >= '5' && SumarUno(digitos)) {
        ++enteros;
    }
    // The sign depends on the rounded digits, so -0.004 under "0.00" gives "0.00" without a minus.
    std::string salida = valor < 0 && !TodoCeros(digitos) ? "-" : "";
    salida += digitos.substr(0, enteros);
    if (decimales > 0) {
        salida += SeparadorDecimal();
        salida += digitos.substr(enteros);
    }
    return salida;
}

std::string RealGeneral(double valor) {
    constexpr int kSignificativas = 15;
    if (auto texto = NoFinito(valor)) {
        return *texto;
    }
    // Zero must leave here: removing trailing zeros below would leave it no digit at all.
    if (valor == 0.0) {
        return "0";
    }
    // d.ddd...e+XX: the mantissa's digits and the decimal exponent.
    const std::string exacto =
        FormatoC("%.*e", kSignificativas - 1 + kDigitosDeGuarda, std::fabs(valor));
    const auto e = exacto.find('e');
    int exponente = std::atoi(exacto.c_str() + e + 1);
    std::string digitos = exacto.substr(0, 1) + exacto.substr(2, kSignificativas - 1);
    // Index 16 is the first digit not kept, after the leading digit, the point and fourteen more.
    // If the carry adds a digit, the last zero goes and the exponent rises: 0.9999999999999999
    // becomes "1" with exponent 0.
    if (exacto[kSignificativas + 1] >= '5' && SumarUno(digitos)) {
        digitos.pop_back();
        ++exponente;
    }
    digitos.erase(digitos.find_last_not_of('0') + 1);

    const char separador = SeparadorDecimal();
    std::string salida = valor < 0 ? "-" : "";
    // Exponents from -5 to 14 are written without E, so 1E15 is the first large power of ten in
    // scientific form.
    if (exponente < -5 || exponente >= kSignificativas) {
        salida += digitos[0];
        if (digitos.size() > 1) {
            salida += separador;
            salida += digitos.substr(1);
        }
        salida += 'E';
        salida += std::to_string(exponente);
    } else if (exponente < 0) {
        salida += '0';
        salida += separador;
        // For 0.00012 the exponent is -4: three zeros, then "12".
        salida.append(static_cast<std::size_t>(-exponente - 1), '0');
        salida += digitos;
    } else {
        const auto enteros = static_cast<std::size_t>(exponente) + 1;
        // Zeros stripped from the integer part come back: "15" with exponent 3 gives 1500.
        if (digitos.size() <= enteros) {
            salida += digitos;
            salida.append(enteros - digitos.size(), '0');
        } else {
            salida += digitos.substr(0, enteros);
            salida += separador;
            salida += digitos.substr(enteros);
        }
    }
    return salida;
}

}  // namespace plataforma
