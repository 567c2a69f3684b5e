#include "common/vertices_escritos.h"

#include "platform/numeros.h"

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Recortar(std::string_view t) {
    while (!t.empty() && EsBlanco(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && EsBlanco(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

// A decimal number with the point that the reader takes whole and finite: no hexadecimal, no
// comma, nothing after it, no number too large for it (which it would leave at 0).
bool NumeroDecimal(std::string_view t) {
    const std::string texto(t);
    double valor = 0.0;
    const char* fin = nullptr;
    return !texto.empty() && plataforma::LeerDobleC(texto.c_str(), valor, &fin) &&
           fin == texto.c_str() + texto.size();
}

bool DosNumeros(std::string_view dentro) {
    const std::size_t coma = dentro.find(',');
    return coma != std::string_view::npos && NumeroDecimal(Recortar(dentro.substr(0, coma))) &&
           NumeroDecimal(Recortar(dentro.substr(coma + 1)));
}

}  // namespace

std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque) {
    std::size_t p = bloque.find("V1");
    for (int numero = 1; p != std::string_view::npos; ++numero) {
        const std::size_t abre = bloque.find('(', p);
        if (abre == std::string_view::npos) {
            return std::nullopt;
        }
        const std::size_t finLinea = bloque.find_first_of("\r\n", abre);
        const std::size_t cierra = bloque.find(')', abre);
        const bool cerrado = cierra != std::string_view::npos && cierra < finLinea;
        const std::size_t fin = cerrado ? cierra + 1 : finLinea;
        const std::string_view texto = bloque.substr(abre, fin - abre);
        if (!cerrado || !DosNumeros(texto.substr(1, texto.size() - 2))) {
            return VerticeMalEscrito{numero, std::string(Recortar(texto))};
        }
        p = fin;
    }
    return std::nullopt;
}
