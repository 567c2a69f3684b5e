#include "engine/core/nombres.h"

#include <algorithm>

#include "common/leer_bdl.h"

namespace motor {
namespace {

// Plain letter of each Windows-1252 byte from 0xC0 on; 0 keeps the byte.
constexpr char kSinAcento[64] = {
    // 0xC0-0xCF: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    'A', 'A', 'A', 0, 'A', 0, 0, 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',
    // 0xD0-0xDF: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    0, 'N', 'O', 'O', 'O', 0, 'O', 0, 0, 'U', 'U', 'U', 'U', 0, 0, 0,
    // 0xE0-0xEF: à á â ã ä å æ ç è é ê ë ì í î ï
    'a', 'a', 'a', 0, 'a', 0, 0, 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',
    // 0xF0-0xFF: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    0, 'n', 'o', 'o', 'o', 0, 'o', 0, 0, 'u', 'u', 'u', 'u', 0, 0, 0};

bool EsSeparador(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '-' || c == '_' || c == '\\' || c == '/';
}

std::string Normalizado(std::string_view nombre, bool quitarComillas) {
    std::string copia(nombre);
    if (quitarComillas) {
        ::QuitarComillas(copia);
    }
    QuitarAcentos(copia);
    PasarAMayusculas(copia);
    QuitarSeparadores(copia);
    return copia;
}

}  // namespace

void QuitarAcentos(std::string& texto) {
    for (char& c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0 && kSinAcento[b - 0xC0] != 0) {
            c = kSinAcento[b - 0xC0];
        }
    }
}

void PasarAMayusculas(std::string& texto) {
    for (char& c : texto) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void QuitarSeparadores(std::string& texto) {
    std::erase_if(texto, EsSeparador);
}

std::string ClaveNombre(std::string_view nombre, bool quitarComillas) {
    return Normalizado(nombre, quitarComillas);
}

int CompararNombres(std::string_view a, std::string_view b, bool quitarComillas) {
    if (a == b) {
        return 0;
    }
    const std::string na = Normalizado(a, quitarComillas);
    const std::string nb = Normalizado(b, quitarComillas);
    // std::string compares through char_traits<char>, which orders as unsigned char.
    const int c = na.compare(nb);
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}

}  // namespace motor
