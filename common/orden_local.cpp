/*
 * Each byte is looked up in a 256-entry table of two weights, one for the letter and one for its
 * accent, built on first use. A comparison walks both texts by letter weight and makes a second
 * walk by accent weight only when the first one ties. Sorting is a stable sort over that
 * comparison.
 */
#include "common/orden_local.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct Peso {
    std::uint16_t primario = 0;
    std::uint8_t acento = 0;
};

// Letters in Spanish alphabetical order ("ñ" after "n"); digits below them; every other byte
// below the digits, by its value.
constexpr std::uint16_t kDigitos = 256;
// Digits occupy 256 to 265, above the largest byte value of 255, so letters starting at 300
// overlap neither group.
constexpr std::uint16_t kLetras = 300;

// Expects a lower-case letter from a to z. The step of 2 gives "n" 326 and "o" 328, which leaves
// 327 free.
constexpr std::uint16_t Letra(char minuscula) {
    const auto indice = static_cast<std::uint16_t>(minuscula - 'a');
    // Room for "ñ" right after "n".
    return static_cast<std::uint16_t>(kLetras + 2 * indice);
}

// The order of the steps matters: each byte first gets its own value as weight, then digits,
// letters and accented letters overwrite theirs.
std::array<Peso, 256> Tabla() {
    std::array<Peso, 256> tabla{};
    for (int c = 0; c < 256; ++c) {
        tabla[static_cast<std::size_t>(c)] = {static_cast<std::uint16_t>(c), 0};
    }
    for (char c = '0'; c <= '9'; ++c) {
        tabla[static_cast<unsigned char>(c)] = {static_cast<std::uint16_t>(kDigitos + (c - '0')),
                                                0};
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        tabla[static_cast<unsigned char>(c)] = {Letra(c), 0};
        tabla[static_cast<unsigned char>(c - 'a' + 'A')] = {Letra(c), 0};
    }
    // Accented letters of Windows-1252, lower and upper case, in the order of their accents.
    struct Acentuada {
        const char* bytes;
        char base;
    };
    constexpr Acentuada kAcentuadas[] = {
        {"\xE1\xE0\xE2\xE4\xE3\xE5", 'a'},
        {"\xC1\xC0\xC2\xC4\xC3\xC5", 'a'},
        {"\xE9\xE8\xEA\xEB", 'e'},
        {"\xC9\xC8\xCA\xCB", 'e'},
        {"\xED\xEC\xEE\xEF", 'i'},
        {"\xCD\xCC\xCE\xCF", 'i'},
        {"\xF3\xF2\xF4\xF6\xF5", 'o'},
        {"\xD3\xD2\xD4\xD6\xD5", 'o'},
        {"\xFA\xF9\xFB\xFC", 'u'},
        {"\xDA\xD9\xDB\xDC", 'u'},
        {"\xE7", 'c'},
        {"\xC7", 'c'},
        {"\xFD\xFF", 'y'},
        {"\xDD\x9F", 'y'},
    };
    // Accents count from 1 by position, so the plain letter, with 0, comes first: \xE1 gets 300
    // and 1, \xE0 gets 300 and 2. The lower and upper case strings must list accents in the same
    // order, or the two cases would stop comparing equal.
    for (const Acentuada& a : kAcentuadas) {
        std::uint8_t acento = 1;
        for (const char* p = a.bytes; *p != '\0'; ++p, ++acento) {
            tabla[static_cast<unsigned char>(*p)] = {Letra(a.base), acento};
        }
    }
    // The accent stays 0 because this is a letter of its own, told apart from "n" in the first
    // walk.
    const Peso enye{static_cast<std::uint16_t>(Letra('n') + 1), 0};
    tabla[0xF1] = enye;
    tabla[0xD1] = enye;
    return tabla;
}

const Peso& PesoDe(char c) {
    static const std::array<Peso, 256> tabla = Tabla();
    // Where char is signed, bytes from 0x80 up are negative, and without the cast they would index
    // before the table.
    return tabla[static_cast<unsigned char>(c)];
}

// The first differing weight decides; if the common part ties, the shorter text goes first.
template <typename Campo>
int CompararPor(std::string_view a, std::string_view b, Campo campo) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = static_cast<int>(campo(PesoDe(a[i]))) - static_cast<int>(campo(PesoDe(b[i])));
        if (d != 0) {
            return d;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

// "más" goes before "masa" on length in the first walk, but after "mas", which ties there and
// loses on accent, 1 against 0.
int CompararTextoLocal(std::string_view a, std::string_view b) {
    // Letters first, accents only between texts of the same letters.
    const int letras = CompararPor(a, b, [](const Peso& p) { return p.primario; });
    return letras != 0 ? letras : CompararPor(a, b, [](const Peso& p) { return p.acento; });
}

void OrdenarTextoLocal(ListaTextos& lista) {
    std::stable_sort(lista.begin(), lista.end(), [](const std::string& a, const std::string& b) {
        return CompararTextoLocal(a, b) < 0;
    });
}
