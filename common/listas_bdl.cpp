/*
 * Judges a block's lists by their raw text, because the values the reader hands out no longer show
 * what was badly written. Both public checks trim the key, find its value in the block and cut out
 * the list; one then tests the entries, the other compares two counts that its caller supplies. A
 * failure goes through a single routine that writes the error line and notes the value as not
 * taken. An absent key or an unclosed list makes both return false without a report.
 */
#include "common/listas_bdl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/valores_bdl.h"
#include "common/valores_no_tomados.h"
#include "platform/numeros.h"

namespace {

// Messages carry the object's header, which names its keyword: no kind prefix.
constexpr int kSinPrefijo = -1;

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EsFinDeLinea(char c) {
    return c == '\r' || c == '\n';
}

// Strips "=" along with the blanks, so a key passed as "INF-COEF =" is searched for as "INF-COEF".
std::string_view SinBlancos(std::string_view texto) {
    while (!texto.empty() && (EsBlanco(texto.front()) || texto.front() == '=')) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && (EsBlanco(texto.back()) || texto.back() == '=')) {
        texto.remove_suffix(1);
    }
    return texto;
}

// Just past the "=" of the key whole at the start of its line, as the reader finds it; npos
// when the key is absent.
std::size_t InicioValor(std::string_view t, std::string_view nombre) {
    // A match inside a longer key or a value is passed over and the search resumes one character
    // on: for "COEF", the one in "INF-COEF = 1" has a "-" before it, which is neither a blank nor
    // a line break.
    for (std::size_t k = t.find(nombre); k != std::string_view::npos; k = t.find(nombre, k + 1)) {
        std::size_t antes = k;
        while (antes > 0 && (t[antes - 1] == ' ' || t[antes - 1] == '\t')) {
            --antes;
        }
        std::size_t e = k + nombre.size();
        while (e < t.size() && (t[e] == ' ' || t[e] == '\t')) {
            ++e;
        }
        if ((antes == 0 || EsFinDeLinea(t[antes - 1])) && e < t.size() && t[e] == '=') {
            return e + 1;
        }
    }
    return std::string_view::npos;
}

// A line break and the blanks around it become one blank.
std::string EnUnaLinea(std::string_view texto) {
    std::string linea;
    bool salto = false;
    for (const char c : texto) {
        // A break is only remembered here; its blank is written when the next visible character
        // arrives. Several breaks in a row thus give one blank, breaks at the end give none, and
        // "1,  " followed by an indented "2" on the next line becomes "1, 2".
        if (EsFinDeLinea(c)) {
            salto = true;
        } else if (!salto || (c != ' ' && c != '\t')) {
            if (salto) {
                while (!linea.empty() && linea.back() == ' ') {
                    linea.pop_back();
                }
                linea += ' ';
                salto = false;
            }
            linea += c;
        }
    }
    return linea;
}

// `dentro` is a view into the text that the block's Contenido() points at, so a value of this type
// must not outlive that text; `texto` is a copy of its own.
struct ListaComoEscrita {
    std::string texto;        // on one line: "( 1, 2 )", or the value without parentheses
    std::string_view dentro;  // between the parentheses
    bool entreParentesis;
};

// Absent key, or a list whose ")" never comes (the reader reads what is there): nullopt.
std::optional<ListaComoEscrita> Escrita(const LeerBDL& bloque, std::string_view nombre) {
    const std::string* texto = bloque.Contenido();
    if (texto == nullptr || nombre.empty()) {
        return std::nullopt;
    }
    const std::string_view t = *texto;
    const std::size_t valor = InicioValor(t, nombre);
    if (valor == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t abre = valor;
    // Line breaks count as blanks here, so a list may open on a line below its key.
    while (abre < t.size() && EsBlanco(t[abre])) {
        ++abre;
    }
    if (abre >= t.size() || t[abre] != '(') {
        // The cut starts again at the "=", not at the first visible character: a key with nothing
        // after it gives an empty text instead of the line that follows.
        const std::size_t fin = std::min(t.find_first_of("\r\n", valor), t.size());
        return ListaComoEscrita{std::string(SinBlancos(t.substr(valor, fin - valor))), {}, false};
    }
    const std::size_t cierra = t.find(')', abre);
    if (cierra == std::string_view::npos) {
        return std::nullopt;
    }
    return ListaComoEscrita{EnUnaLinea(t.substr(abre, cierra - abre + 1)),
                            t.substr(abre + 1, cierra - abre - 1), true};
}

bool EntradaValida(const std::string& entrada, EntradasLista entradas) {
    if (entradas == EntradasLista::Textos || entrada == "&D" || entrada == "&d") {
        return true;
    }
    const char* fin = nullptr;
    const char* final = entrada.c_str() + entrada.size();
    if (entradas == EntradasLista::Reales) {
        // As the list reader takes it: single precision.
        float real = 0.0F;
        // The number has to end where the entry ends, so "12x" is refused although it begins with
        // a number.
        return plataforma::LeerRealC(entrada.c_str(), real, &fin) && fin == final;
    }
    int entero = 0;
    if (plataforma::LeerEnteroC(entrada.c_str(), entero, &fin) && fin == final) {
        return true;
    }
    // An entry that is no plain integer may still be a whole number written with decimals: "12.0"
    // equals its own truncation and passes, "2.5" becomes 2 and fails. The bounds refuse whole
    // numbers that an int cannot hold.
    double real = 0.0;
    return plataforma::LeerDobleC(entrada.c_str(), real, &fin) && fin == final &&
           real == std::trunc(real) && real >= INT_MIN && real <= INT_MAX;
}

void Avisar(const LeerBDL& bloque, std::string_view nombre, const std::string& escrita,
            std::string_view motivo) {
    // One note feeds both the message and the record. `sujeto` copies its texts before the note is
    // moved away in the last step, so that order has to stay. An empty `escrita` is worded as a
    // key without a value.
    ValorNoTomado nota{ObjetoDelBloque(bloque), std::string(nombre), escrita};
    const std::string sujeto =
        nota.elemento.empty() ? nota.clave : nota.elemento + ": " + nota.clave;
    FicheroLog::Instancia().AnadirError(
        kSinPrefijo, sujeto + (escrita.empty() ? std::string(" no tiene valor") : " = " + escrita) +
                         std::string(motivo));
    AnotarValorNoTomado(std::move(nota));
}

}  // namespace

bool AvisarListaMalEscrita(const LeerBDL& bloque, std::string_view clave, EntradasLista entradas) {
    const std::string_view nombre = SinBlancos(clave);
    const std::optional<ListaComoEscrita> lista = Escrita(bloque, nombre);
    if (!lista) {
        return false;
    }
    if (!lista->entreParentesis) {
        // The accents in these texts are single Windows-1252 bytes, not UTF-8.
        Avisar(bloque, nombre, lista->texto,
               " no est\xE1 entre par\xE9ntesis; no se toma como lista.");
        return true;
    }
    const std::string_view dentro = lista->dentro;
    bool validas = true;
    // The "<=" gives an empty entry its turn, after a trailing comma or in "()". With "1,2", of
    // size 3, `p` takes the values 0 and 2 and ends at 4; with "1," it takes 0 and 2, and the
    // second entry is empty. The loop stops at the first entry that fails, so a list is reported
    // once.
    for (std::size_t p = 0; p <= dentro.size() && validas;) {
        const std::size_t coma = std::min(dentro.find(',', p), dentro.size());
        validas = EntradaValida(std::string(SinBlancos(dentro.substr(p, coma - p))), entradas);
        p = coma + 1;
    }
    if (validas) {
        return false;
    }
    Avisar(bloque, nombre, lista->texto,
           entradas == EntradasLista::Enteros
               ? " tiene valores que no son n\xFAmeros enteros; no se toma como est\xE1 escrita."
               : " tiene valores que no son n\xFAmeros; se toman como 0.");
    return true;
}

bool AvisarListaDesparejada(const LeerBDL& bloque, std::string_view clave, std::size_t entradas,
                            std::string_view otra, std::size_t entradasOtra) {
    if (entradas == entradasOtra) {
        return false;
    }
    const std::string_view nombre = SinBlancos(clave);
    const std::optional<ListaComoEscrita> lista = Escrita(bloque, nombre);
    // A value without parentheses is left to AvisarListaMalEscrita, which has its own message for
    // it.
    if (!lista || !lista->entreParentesis) {
        return false;
    }
    Avisar(bloque, nombre, lista->texto,
           " tiene " + std::to_string(entradas) + " valores y " + std::string(SinBlancos(otra)) +
               " tiene " + std::to_string(entradasOtra) + ".");
    return true;
}
