/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 one code point at a time. UTF-8 input goes
 * through RecorrerUtf8, which hands each code point or malformed byte to a callback, and the
 * callback uses ByteDePunto and TieneByte to choose the output byte, a '?' or a refusal.
 * LeerComoCp1252 tries the encodings of a file in a fixed order: UTF-16 first, then UTF-8, else
 * the bytes as they are. Both of its conversions feed one Conversion, which builds the text and
 * remembers the first character that has no byte.
 */
#include "platform/codificacion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace plataforma {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// map to the C1 control of the same value, as Windows does.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// Outside 0x80..0x9F the byte is its own code point. Byte 0x80 gives U+20AC from the table, while
// 0x81, a zero entry, falls through to U+0081.
char32_t PuntoDeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kAltos[b - 0x80] != 0) {
        return kAltos[b - 0x80];
    }
    return b;
}

// Inverse of PuntoDeByte: every byte survives the trip to a code point and back. A result of '?'
// is ambiguous, since '?' itself also gives it; TieneByte tells the two apart.
char ByteDePunto(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kAltos.size(); ++i) {
        // The second test sends U+0081 back to byte 0x81. U+0080 finds no match, because its slot
        // holds U+20AC, and ends as '?'. A zero entry can't match NUL, which has already returned
        // above.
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

namespace {

// Each character of the UTF-8 text handed to anadir: its code point, or kMalformado for a byte
// that starts no well-formed sequence.
constexpr char32_t kMalformado = 0xFFFFFFFF;

// The lead byte gives the number of continuation bytes and the first bits of c. A failure reports
// and skips one byte only, so decoding resumes at the very next: E2 82 41 gives two kMalformado
// and then 'A'. Surrogates and values past U+10FFFF do reach the callback; EsUtf8 rejects them
// itself.
template <typename Anadir>
void RecorrerUtf8(std::string_view utf8, Anadir anadir) {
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
            anadir(kMalformado);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text, so a sequence cut off by the end is
        // malformed and the loop below never reads past it.
        bool valido = i + seguidos < utf8.size();
        for (int k = 1; valido && k <= seguidos; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + k]);
            valido = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3F);
        }
        // Refuses overlong forms, where a character takes more bytes than it needs: C0 AF decodes
        // to 0x2F, below the 0x80 that a two-byte sequence must reach.
        if (!valido || (seguidos > 0 && c < (seguidos == 1   ? 0x80U
                                             : seguidos == 2 ? 0x800U
                                                             : 0x10000U))) {
            anadir(kMalformado);
            ++i;
            continue;
        }
        anadir(c);
        i += seguidos + 1;
    }
}

// Whether the code point has a byte of its own ('?' has one; others ByteDePunto turns into it).
bool TieneByte(char32_t c) {
    return c == '?' || ByteDePunto(c) != '?';
}

}  // namespace

std::string Cp1252DesdeUtf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    RecorrerUtf8(utf8, [&](char32_t c) { salida += c == kMalformado ? '?' : ByteDePunto(c); });
    return salida;
}

std::optional<std::string> Cp1252ExactoDesdeUtf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    bool exacto = true;
    RecorrerUtf8(utf8, [&](char32_t c) {
        // Once false, exacto stays false, so nothing more is appended and the partial text is
        // dropped at the end.
        exacto = exacto && c != kMalformado && TieneByte(c);
        if (exacto) {
            salida += ByteDePunto(c);
        }
    });
    if (!exacto) {
        return std::nullopt;
    }
    return salida;
}

std::string Cp1252ConReferencias(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    RecorrerUtf8(utf8, [&](char32_t c) {
        if (c == kMalformado) {
            salida += '?';
        } else if (TieneByte(c)) {
            salida += ByteDePunto(c);
        } else {
            // The longest reference the decoder can cause has six hexadecimal digits, ten
            // characters with its "&#x" and ";", so it fits with its final NUL.
            std::array<char, 16> referencia{};
            std::snprintf(referencia.data(), referencia.size(), "&#x%X;", static_cast<unsigned>(c));
            salida += referencia.data();
        }
    });
    return salida;
}

// The lead byte carries the length mark and the top bits, and each later byte six bits: U+20AC is
// written as E2 82 AC.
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

// Every call moves i forward, even on failure, so a caller can loop until i reaches the size.
char32_t SiguienteUtf16(std::string_view bytes, bool bigEndian, std::size_t& i) {
    const auto unidad = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[k]);
        const auto b = static_cast<unsigned char>(bytes[k + 1]);
        return bigEndian ? (char32_t{a} << 8U) | b : (char32_t{b} << 8U) | a;
    };
    // Fewer than two bytes remain: i goes to the end, so that a last odd byte is reported once.
    if (i + 1 >= bytes.size()) {
        i = bytes.size();
        return kNoUtf16;
    }
    const char32_t c = unidad(i);
    i += 2;
    if (c >= 0xDC00 && c <= 0xDFFF) {
        return kNoUtf16;
    }
    if (c < 0xD800 || c > 0xDBFF) {
        return c;
    }
    if (i + 1 >= bytes.size()) {
        return kNoUtf16;
    }
    const char32_t baja = unidad(i);
    // Only the high surrogate has been consumed here; the unit after it is decoded by the next
    // call as a character of its own.
    if (baja < 0xDC00 || baja > 0xDFFF) {
        return kNoUtf16;
    }
    i += 2;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    return 0x10000 + ((c - 0xD800) << 10U) + (baja - 0xDC00);
}

std::optional<TextoUtf16> DetectarUtf16(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xFF\xFE"sv)) {
        return TextoUtf16{false, 2};
    }
    if (bytes.starts_with("\xFE\xFF"sv)) {
        return TextoUtf16{true, 2};
    }
    // Enough units to tell, few enough to cost nothing on a large file.
    constexpr std::size_t kMuestra = 4096;
    // Whole pairs only: an odd last byte isn't counted.
    const std::size_t unidades = std::min(bytes.size(), kMuestra) / 2;
    std::size_t altasNulas = 0;
    std::size_t bajasNulas = 0;
    for (std::size_t u = 0; u < unidades; ++u) {
        const char a = bytes[2 * u];
        const char b = bytes[2 * u + 1];
        // A NUL in the second byte of a unit points to little-endian ('A' is 41 00), one in the
        // first byte to big-endian. A unit with two NULs counts for neither.
        altasNulas += a != '\0' && b == '\0' ? 1 : 0;
        bajasNulas += a == '\0' && b != '\0' ? 1 : 0;
    }
    // Most units, not all: characters above U+00FF ("\u20AC") have no NUL byte.
    const auto mayoria = [unidades](std::size_t n) {
        // Nine tenths or more: of 10 units, 9 are enough and 8 are not. The test for zero units
        // keeps an empty text from passing as UTF-16.
        return unidades > 0 && n * 10 >= unidades * 9;
    };
    if (mayoria(altasNulas)) {
        return TextoUtf16{false, 0};
    }
    if (mayoria(bajasNulas)) {
        return TextoUtf16{true, 0};
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8 (no surrogate, nothing past U+10FFFF); multibyte says
// whether a character is past ASCII.
bool EsUtf8(std::string_view bytes, bool& multibyte) {
    bool valido = true;
    multibyte = false;
    RecorrerUtf8(bytes, [&](char32_t c) {
        valido = valido && c != kMalformado && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
        multibyte = multibyte || c >= 0x80;
    });
    return valido;
}

// Collects the converted text, counting lines to name the first character the code page lacks.
struct Conversion {
    TextoFicheroCp1252 salida;
    std::size_t linea = 1;

    void Anadir(char32_t c) {
        // NUL has a byte in the code page but is treated as lacking one, so converted text never
        // holds a NUL.
        const bool sinForma = c == kNoUtf16 || c == 0 || !TieneByte(c);
        if (sinForma && !salida.sinForma) {
            // The line is noted before a '\n' can advance it, and later characters don't replace
            // the first one.
            salida.sinForma = CaracterSinCp1252{linea, c};
        }
        salida.texto += sinForma ? '?' : ByteDePunto(c);
        linea += c == '\n' ? 1 : 0;
    }
};

}  // namespace

// UTF-16 has to be tested first: its ASCII text is also valid UTF-8, with NULs between the
// letters.
TextoFicheroCp1252 LeerComoCp1252(std::string bytes) {
    Conversion conversion;
    if (const std::optional<TextoUtf16> utf16 = DetectarUtf16(bytes)) {
        conversion.salida.texto.reserve(bytes.size() / 2);
        for (std::size_t i = utf16->marca; i < bytes.size();) {
            conversion.Anadir(SiguienteUtf16(bytes, utf16->bigEndian, i));
        }
        return std::move(conversion.salida);
    }
    const bool conMarca = std::string_view(bytes).starts_with(kMarcaUtf8);
    const std::string_view utf8 = std::string_view(bytes).substr(conMarca ? kMarcaUtf8.size() : 0);
    bool multibyte = false;
    // Pure ASCII without a mark needs no conversion, being the same in both encodings. Bytes that
    // aren't valid UTF-8 are returned whole, including a leading mark if they have one.
    if (!EsUtf8(utf8, multibyte) || !(conMarca || multibyte)) {
        // The view utf8 points into bytes, so it must not be used after this move.
        conversion.salida.texto = std::move(bytes);
        return std::move(conversion.salida);
    }
    conversion.salida.texto.reserve(utf8.size());
    RecorrerUtf8(utf8, [&](char32_t c) { conversion.Anadir(c); });
    return std::move(conversion.salida);
}

std::string Cp1252DeTextoFichero(std::string bytes) {
    return LeerComoCp1252(std::move(bytes)).texto;
}

std::string DescribirSinCp1252(const CaracterSinCp1252& caracter) {
    std::string texto = "la l\xC3\xADnea " + std::to_string(caracter.linea) + " tiene ";
    if (caracter.punto == kNoUtf16) {
        return texto + "una unidad UTF-16 que no es texto";
    }
    std::array<char, 16> codigo{};
    std::snprintf(codigo.data(), codigo.size(), "U+%04X", static_cast<unsigned>(caracter.punto));
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // joined, the 'c' of "cter" would become part of \xA1.
    texto +=
        "el car\xC3\xA1"
        "cter ";
    // A control character is shown by its code alone.
    if (caracter.punto > 0x20 && caracter.punto != 0x7F &&
        !(caracter.punto >= 0x80 && caracter.punto < 0xA0)) {
        texto += '"';
        AnadirUtf8(texto, caracter.punto);
        texto += "\" ";
    }
    return texto + "(" + codigo.data() + "), que Windows-1252 no tiene";
}

}  // namespace plataforma
