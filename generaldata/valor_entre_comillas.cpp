/*
 * Rewrites a text in one pass so that it fits on one line between double quotes.
 */
#include "generaldata/valor_entre_comillas.h"

std::string ValorEntreComillas(std::string_view texto) {
    std::string valor;
    valor.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"') {
            valor += '\'';
        } else if (c == '\r' || c == '\n') {
            valor += ' ';
            // Skips the LF of a pair: CR LF gives one blank, LF CR two.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
                ++i;
            }
        } else {
            valor += c;
        }
    }
    return valor;
}
