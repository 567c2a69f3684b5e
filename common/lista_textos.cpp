/*
 * Folds Windows-1252 texts to lower case one byte at a time; the list search and the map keys
 * share the same folding function, so both agree on which texts are equal.
 */
#include "common/lista_textos.h"

#include <algorithm>

namespace {

// Windows-1252 lower case of one byte.
unsigned char Minuscula(unsigned char c) {
    // These ranges lie 0x20 below their lower case, so 0xC1 becomes 0xE1; 0xD7 is the
    // multiplication sign and stays as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return static_cast<unsigned char>(c + 0x10);
        case 0x9F:  // Ÿ
            return 0xFF;
        default:
            return c;
    }
}

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a text never equals a mere beginning of
    // another.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return Minuscula(static_cast<unsigned char>(x)) == Minuscula(static_cast<unsigned char>(y));
    });
}

}  // namespace

int IndiceSinMayusculas(const ListaTextos& lista, std::string_view texto) {
    const auto it = std::find_if(lista.begin(), lista.end(), [texto](const std::string& entrada) {
        return IgualSinMayusculas(entrada, texto);
    });
    return it == lista.end() ? -1 : static_cast<int>(it - lista.begin());
}

std::string ClaveSinMayusculas(std::string_view texto) {
    std::string clave(texto);
    for (char& c : clave) {
        c = static_cast<char>(Minuscula(static_cast<unsigned char>(c)));
    }
    return clave;
}
