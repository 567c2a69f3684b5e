#include "platform/codificacion.h"

#include <array>
#include <cstdint>

namespace plataforma {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// map to the C1 control of the same value, as Windows does.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t PuntoDeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kAltos[b - 0x80] != 0) {
        return kAltos[b - 0x80];
    }
    return b;
}

char ByteDePunto(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        if (kAltos[i] == c || (kAltos[i] == 0 && c == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string Utf8DesdeCp1252(std::string_view cp1252) {
    std::string salida;
    salida.reserve(cp1252.size() + cp1252.size() / 8);
    for (unsigned char b : cp1252) {
        AnadirUtf8(salida, PuntoDeByte(b));
    }
    return salida;
}

std::string Cp1252DesdeUtf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int seguidos = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            seguidos = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            seguidos = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            seguidos = 3;
        } else {
            salida += '?';
            ++i;
            continue;
        }
        bool valido = i + seguidos < utf8.size();
        for (int k = 1; valido && k <= seguidos; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + k]);
            valido = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3F);
        }
        if (!valido || (seguidos > 0 && c < (seguidos == 1   ? 0x80U
                                             : seguidos == 2 ? 0x800U
                                                             : 0x10000U))) {
            salida += '?';
            ++i;
            continue;
        }
        salida += ByteDePunto(c);
        i += seguidos + 1;
    }
    return salida;
}

void AnadirUtf8(std::string& salida, char32_t c) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xF0 | (c >> 18));
        salida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace plataforma
