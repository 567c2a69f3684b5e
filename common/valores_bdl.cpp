/*
 * Reads numbers from a project block and takes one only when it parses and lies within a range.
 * The public readers hand LeerEnRango a lambda over the block's own reader; it reads into a copy,
 * so a refused value does not reach the caller's variable. A refusal is noted through
 * AnotarValorNoTomado and then added to FicheroLog, its subject built from the block's header line
 * and the key.
 */
#include "common/valores_bdl.h"

#include <type_traits>
#include <utility>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/limite_mapa.h"
#include "common/valores_no_tomados.h"
#include "platform/numeros.h"

namespace {

// Messages carry the object's header, which names its keyword: no kind prefix.
constexpr int kSinPrefijo = -1;

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The "=" goes too, so a key passed as "HEIGHT " or "HEIGHT = " is shown as "HEIGHT". The result
// is a view into the argument's text and must not outlive it.
std::string_view SinBlancos(std::string_view texto) {
    while (!texto.empty() && (EsBlanco(texto.front()) || texto.front() == '=')) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && (EsBlanco(texto.back()) || texto.back() == '=')) {
        texto.remove_suffix(1);
    }
    return texto;
}

// "Cocina" = SPACE: HEIGHT
std::string Sujeto(const LeerBDL& bloque, std::string_view clave) {
    const std::string objeto = ObjetoDelBloque(bloque);
    std::string sujeto = objeto.empty() ? std::string() : objeto + ": ";
    sujeto.append(SinBlancos(clave));
    return sujeto;
}

// The value as written, whatever blanks or tabs stand around it.
std::string ValorEscrito(const LeerBDL& bloque, std::string_view clave) {
    std::string valor;
    bloque.LeerValorEscrito(clave, valor);
    return valor;
}

std::string Numero(double valor) {
    return plataforma::FormatoC("%g", valor);
}

// The engine reads the value as written, whatever default the load takes; noting it marks the
// error list's category of the element that holds it.
void AnotarNoTomado(const LeerBDL& bloque, std::string_view clave) {
    AnotarValorNoTomado(
        {ObjetoDelBloque(bloque), std::string(SinBlancos(clave)), ValorEscrito(bloque, clave)});
}

// The upper bound is always included, hence the fixed "]". With bounds 0 and 10 and minimoExcluido
// set, a HEIGHT of 0 is reported as outside "(0, 10]".
void AvisarFueraDeRango(const LeerBDL& bloque, std::string_view clave, const RangoBDL& rango) {
    AnotarNoTomado(bloque, clave);
    FicheroLog::Instancia().AnadirError(
        kSinPrefijo, Sujeto(bloque, clave) + " = " + ValorEscrito(bloque, clave) +
                         " est\xE1 fuera de " + (rango.minimoExcluido ? "(" : "[") +
                         Numero(rango.minimo) + ", " + Numero(rango.maximo) +
                         "]; se toma el valor por defecto.");
}

template <typename T, typename Leer>
int LeerEnRango(const LeerBDL& bloque, std::string_view clave, T& valor, const RangoBDL& rango,
                Leer leer) {
    T leido = valor;
    const int resultado = leer(leido);
    if (resultado == LeerBDL::kNoEsNumero) {
        AvisarValorNoNumerico(bloque, clave,
                              std::is_same_v<T, int>     ? ClaseNumeroBDL::Entero
                              : std::is_same_v<T, float> ? ClaseNumeroBDL::Real
                                                         : ClaseNumeroBDL::Doble);
        return resultado;
    }
    // Other codes, such as -1 for an absent key, go back without a report.
    if (resultado != 0) {
        return resultado;
    }
    if (!rango.Contiene(static_cast<double>(leido))) {
        AvisarFueraDeRango(bloque, clave, rango);
        // The same code as for text that is no number, so a caller tests one value for both
        // refusals.
        return LeerBDL::kNoEsNumero;
    }
    valor = leido;
    return 0;
}

}  // namespace

// A NaN fails these comparisons and so lies in no range. With bounds 0 and 10, 10 is inside; 0 is
// inside only while minimoExcluido is false.
bool RangoBDL::Contiene(double valor) const {
    return (minimoExcluido ? valor > minimo : valor >= minimo) && valor <= maximo;
}

std::string ObjetoDelBloque(const LeerBDL& bloque) {
    const std::string* texto = bloque.Contenido();
    if (texto == nullptr) {
        return {};
    }
    const std::size_t finLinea = texto->find_first_of("\r\n");
    const std::string_view linea = SinBlancos(std::string_view(*texto).substr(
        0, finLinea == std::string::npos ? texto->size() : finLinea));
    // A cut block starts at its name; its opening quote may have been left behind.
    const std::size_t igual = linea.find(" = ");
    // In "HEIGHT = 3" the character before " = " is a T, not a quote, so the line is a key and no
    // header. Testing for 0 first keeps igual - 1 from wrapping round.
    if (igual == std::string_view::npos || igual == 0 || linea[igual - 1] != '"') {
        return {};
    }
    return (linea.front() == '"' ? "" : "\"") + std::string(linea);
}

void AvisarValorNoNumerico(const LeerBDL& bloque, std::string_view clave, ClaseNumeroBDL clase) {
    // Read once and kept, because an empty value changes the wording: there is then no text whose
    // fault MotivoNoNumeroBDL could name.
    const std::string escrito = ValorEscrito(bloque, clave);
    AnotarNoTomado(bloque, clave);
    FicheroLog::Instancia().AnadirError(
        kSinPrefijo,
        Sujeto(bloque, clave) +
            (escrito.empty() ? std::string(" no tiene valor")
                             : " = " + escrito + " " + MotivoNoNumeroBDL(escrito, clase)) +
            "; se toma el valor por defecto.");
}

void AvisarPalabraDesconocida(const LeerBDL& bloque, std::string_view clave,
                              std::string_view conocidas, std::string_view tomada) {
    AnotarNoTomado(bloque, clave);
    FicheroLog::Instancia().AnadirError(
        kSinPrefijo, Sujeto(bloque, clave) + " = " + ValorEscrito(bloque, clave) +
                         " no es ninguna de " + std::string(conocidas) + "; se toma " +
                         std::string(tomada) + ".");
}

int LeerRealEnRango(const LeerBDL& bloque, std::string_view clave, float& valor,
                    const RangoBDL& rango) {
    return LeerEnRango(bloque, clave, valor, rango,
                       [&](float& leido) { return bloque.LeerReal(clave, leido); });
}

int LeerCoordenadaEnMapa(const LeerBDL& bloque, std::string_view clave, double& valor) {
    // The double& parameter picks LeerReal's double overload: a float, with some seven digits,
    // would lose the .25 of 4481234.25. Both limits are themselves accepted.
    return LeerEnRango(bloque, clave, valor, RangoBDL{-kLimiteMapa, kLimiteMapa},
                       [&](double& leido) { return bloque.LeerReal(clave, leido); });
}

int LeerEnteroEnRango(const LeerBDL& bloque, std::string_view clave, int& valor,
                      const RangoBDL& rango) {
    return LeerEnRango(bloque, clave, valor, rango,
                       [&](int& leido) { return bloque.LeerEntero(clave, leido); });
}
