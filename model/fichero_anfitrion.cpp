/*
 * Turns the bytes of an XML file into UTF-8 text and writes edits back in the file's own encoding.
 * DecodificarAnfitrion detects the encoding, decodes what follows the mark and keeps the original
 * bytes beside the text. Empalmar takes offsets into that text, converts them to byte offsets and
 * puts newly encoded markup between two untouched stretches of the original. The strict UTF-8
 * reader underlies validation, offset counting and encoding alike, and leaves its index where it
 * was on failure, so each caller decides how to go on.
 */
#include "model/fichero_anfitrion.h"

#include <algorithm>
#include <cstdio>

#include "platform/codificacion.h"

namespace {

using plataforma::AnadirUtf8;

// Lies above U+10FFFF, so it can't be mistaken for a decoded character.
constexpr char32_t kNinguno = 0xFFFFFFFF;

// Folds ASCII letters only, whatever the locale, which is enough to compare encoding names.
std::string EnMinusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return texto;
}

// The encoding named in the declaration, lower case; empty when there is none.
std::string CodificacionDeclarada(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    const std::string_view declaracion = bytes.substr(0, bytes.find("?>"));
    const std::size_t clave = declaracion.find("encoding");
    if (clave == std::string_view::npos) {
        return {};
    }
    const std::size_t apertura = declaracion.find_first_of("\"'", clave);
    if (apertura == std::string_view::npos) {
        return {};
    }
    // Searches for the same quote character that opened the value, so either kind works. If it is
    // never closed, the count is larger than what is left and substr stops at the end of the
    // declaration.
    const std::size_t cierre = declaracion.find(declaracion[apertura], apertura + 1);
    return EnMinusculas(std::string(declaracion.substr(apertura + 1, cierre - apertura - 1)));
}

// A byte-order mark wins over the declaration. Without one, the zero bytes around "<?" tell the
// UTF-16 order, and marca stays as the caller set it. The sv suffix matters there: a plain literal
// would end at its first zero byte. When nothing matches, codificacion also keeps the caller's
// value, which is UTF-8 by default in FicheroAnfitrion.
void Detectar(std::string_view bytes, CodificacionXML& codificacion, std::size_t& marca) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xEF\xBB\xBF"sv)) {
        codificacion = CodificacionXML::Utf8;
        marca = 3;
    } else if (bytes.starts_with("\xFF\xFE"sv)) {
        codificacion = CodificacionXML::Utf16LE;
        marca = 2;
    } else if (bytes.starts_with("\xFE\xFF"sv)) {
        codificacion = CodificacionXML::Utf16BE;
        marca = 2;
    } else if (bytes.starts_with("<\0?\0"sv)) {
        codificacion = CodificacionXML::Utf16LE;
    } else if (bytes.starts_with("\0<\0?"sv)) {
        codificacion = CodificacionXML::Utf16BE;
    } else {
        const std::string declarada = CodificacionDeclarada(bytes);
        if (declarada == "windows-1252" || declarada == "cp1252") {
            codificacion = CodificacionXML::Cp1252;
        } else if (declarada == "iso-8859-1" || declarada == "iso_8859-1" ||
                   declarada == "latin1" || declarada == "latin-1") {
            codificacion = CodificacionXML::Latin1;
        }
    }
}

const char* NombreCodificacion(CodificacionXML codificacion) {
    switch (codificacion) {
        case CodificacionXML::Utf8:
            return "UTF-8";
        case CodificacionXML::Utf16LE:
        case CodificacionXML::Utf16BE:
            return "UTF-16";
        case CodificacionXML::Cp1252:
            return "Windows-1252";
        case CodificacionXML::Latin1:
            return "ISO-8859-1";
    }
    return "";
}

// The code point at i, strictly (no overlong form, no surrogate, nothing past U+10FFFF), and i
// past it; kNinguno when the bytes there are no UTF-8.
char32_t SiguienteUtf8(std::string_view texto, std::size_t& i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    int seguidos = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Lead bytes start at C2 because C0 and C1 could only begin overlong forms; those above F4
    // would pass U+10FFFF. E2 82 AC, for example, starts with 2, then gives 0x82 and finally
    // 0x20AC.
    if (b >= 0xC2 && b <= 0xDF) {
        c = b & 0x1F;
        seguidos = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        c = b & 0x0F;
        seguidos = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
        c = b & 0x07;
        seguidos = 3;
    } else {
        return kNinguno;
    }
    // i + seguidos is the index of the last byte needed, so a sequence cut off by the end of the
    // text is refused before any read past it.
    if (i + seguidos >= texto.size()) {
        return kNinguno;
    }
    for (int k = 1; k <= seguidos; ++k) {
        const auto s = static_cast<unsigned char>(texto[i + k]);
        if ((s & 0xC0) != 0x80) {
            return kNinguno;
        }
        c = (c << 6) | (s & 0x3F);
    }
    // The smallest value that needs this many bytes: E0 80 80 gives 0, below 0x800, and is refused
    // as overlong.
    const char32_t minimo = seguidos == 1 ? 0x80 : seguidos == 2 ? 0x800 : 0x10000;
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return kNinguno;
    }
    i += seguidos + 1;
    return c;
}

// The UTF-8 text of the bytes, or the offset of the first byte that the encoding does not allow.
std::optional<std::string> Decodificar(std::string_view bytes, CodificacionXML codificacion,
                                       std::size_t& malo) {
    std::string texto;
    switch (codificacion) {
        case CodificacionXML::Utf8:
            for (std::size_t i = 0; i < bytes.size();) {
                // On failure i still points at the lead byte of the bad sequence, which is the
                // offset to report.
                if (SiguienteUtf8(bytes, i) == kNinguno) {
                    malo = i;
                    return std::nullopt;
                }
            }
            return std::string(bytes);
        case CodificacionXML::Cp1252:
            return plataforma::Utf8DesdeCp1252(bytes);
        case CodificacionXML::Latin1:
            for (const unsigned char b : bytes) {
                AnadirUtf8(texto, b);
            }
            return texto;
        case CodificacionXML::Utf16LE:
        case CodificacionXML::Utf16BE: {
            const bool be = codificacion == CodificacionXML::Utf16BE;
            for (std::size_t i = 0; i < bytes.size();) {
                // Kept apart because the offset reported must be where the bad unit starts,
                // wherever the reader leaves i.
                const std::size_t unidad = i;
                const char32_t c = plataforma::SiguienteUtf16(bytes, be, i);
                if (c == plataforma::kNoUtf16) {
                    malo = unidad;
                    return std::nullopt;
                }
                AnadirUtf8(texto, c);
            }
            return texto;
        }
    }
    return std::nullopt;
}

// The bytes that the first `hasta` bytes of UTF-8 text take in the encoding.
std::size_t BytesHasta(std::string_view texto, std::size_t hasta, CodificacionXML codificacion) {
    if (codificacion == CodificacionXML::Utf8) {
        return hasta;
    }
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < hasta;) {
        const char32_t c = SiguienteUtf8(texto, i);
        if (codificacion == CodificacionXML::Utf16LE || codificacion == CodificacionXML::Utf16BE) {
            bytes += c >= 0x10000 ? 4 : 2;
        } else {
            ++bytes;
        }
    }
    return bytes;
}

// Writes one unit, or a surrogate pair from U+10000 up. For U+1F600, 0xF600 remains after the
// subtraction; its upper bits give D83D and its low ten give DE00.
void AnadirUtf16(std::string& salida, char32_t c, bool bigEndian) {
    const auto unidad = [&](unsigned u) {
        const char alto = static_cast<char>(u >> 8U);
        const char bajo = static_cast<char>(u & 0xFFU);
        salida += bigEndian ? alto : bajo;
        salida += bigEndian ? bajo : alto;
    };
    if (c >= 0x10000) {
        unidad(0xD800 + ((c - 0x10000) >> 10U));
        unidad(0xDC00 + ((c - 0x10000) & 0x3FFU));
    } else {
        unidad(c);
    }
}

// The byte of the character in an 8-bit encoding; false when it has none.
bool ByteDe(char32_t c, CodificacionXML codificacion, char& byte) {
    if (codificacion == CodificacionXML::Latin1) {
        byte = static_cast<char>(c);
        return c <= 0xFF;
    }
    // ByteDePunto answers '?' for a character the code page lacks, so a '?' counts as a real byte
    // only when the character itself is one.
    byte = plataforma::ByteDePunto(c);
    return c == '?' || byte != '?';
}

std::string Hex(const char* formato, char32_t c) {
    // The longest result for a valid code point, "&#x10FFFF;", takes 10 characters and the final
    // zero, so 16 are enough.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, formato, static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

LecturaAnfitrion DecodificarAnfitrion(std::string bytes) {
    FicheroAnfitrion fichero;
    Detectar(bytes, fichero.codificacion, fichero.marca);
    std::size_t malo = 0;
    std::optional<std::string> texto =
        Decodificar(std::string_view(bytes).substr(fichero.marca), fichero.codificacion, malo);
    if (!texto) {
        // The decoder saw the bytes after the mark, so marca is added to give a position in the
        // whole file: offset 5 after a 3-byte mark is reported as byte 8.
        return {std::nullopt,
                std::string("no es texto ") + NombreCodificacion(fichero.codificacion) +
                    " v\xC3\xA1lido (byte " + std::to_string(fichero.marca + malo) + ")"};
    }
    fichero.texto = std::move(*texto);
    if (const std::size_t n = fichero.texto.find('\n'); n != std::string::npos) {
        // Only the first line end is looked at. The n > 0 test protects the read of the character
        // before it when the text opens with a line feed.
        fichero.finDeLinea = n > 0 && fichero.texto[n - 1] == '\r' ? "\r\n" : "\n";
    }
    // Moved only now, because detection and decoding read bytes through views.
    fichero.bytes = std::move(bytes);
    return {std::move(fichero), {}};
}

namespace {
constexpr std::string_view kAbreCdata = "<![CDATA[";
constexpr std::string_view kCierraCdata = "]]>";
}  // namespace

// Copies markup character by character while tracking whether it is in a tag, a quoted value or a
// CDATA section, since that decides how a missing character is written. For "€" in ISO-8859-1, a
// name gets "_x20AC_", text or an attribute value gets "&#x20AC;", and CDATA gets
// "]]>&#x20AC;<![CDATA[".
std::string CodificarMarcado(std::string_view utf8, CodificacionXML codificacion) {
    if (codificacion == CodificacionXML::Utf8) {
        return std::string(utf8);
    }
    const bool dieciseis =
        codificacion == CodificacionXML::Utf16LE || codificacion == CodificacionXML::Utf16BE;
    std::string salida;
    bool enEtiqueta = false;
    bool enCdata = false;
    char comilla = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // A CDATA section takes no reference (nor a tag's "_xHHHH_"): a character the encoding
        // lacks closes it, goes as its reference and opens another, so its text reads back whole.
        // UTF-16 holds every character.
        const std::string_view resto = utf8.substr(i);
        // Not tested inside a tag, where the same characters could be part of a quoted value.
        if (!dieciseis && !enCdata && !enEtiqueta && resto.starts_with(kAbreCdata)) {
            enCdata = true;
            salida += kAbreCdata;
            i += kAbreCdata.size();
            continue;
        }
        if (enCdata && resto.starts_with(kCierraCdata)) {
            enCdata = false;
            salida += kCierraCdata;
            i += kCierraCdata.size();
            continue;
        }
        const char32_t c = SiguienteUtf8(utf8, i);
        // Handled before the tag tracking below, so a "<" or a quote in CDATA does not change the
        // state of the markup around it.
        if (enCdata && c != kNinguno) {
            char byte = 0;
            if (ByteDe(c, codificacion, byte)) {
                salida += byte;
            } else {
                salida += std::string(kCierraCdata) + Hex("&#x%X;", c) + std::string(kAbreCdata);
            }
            continue;
        }
        if (c == kNinguno) {
            ++i;  // never produced by the serialiser: skip the byte
            continue;
        }
        if (dieciseis) {
            AnadirUtf16(salida, c, codificacion == CodificacionXML::Utf16BE);
            continue;
        }
        // Inside a quoted value only the same quote ends it, so the ">" in a="x>y" does not close
        // the tag.
        if (comilla != 0) {
            comilla = c == static_cast<char32_t>(comilla) ? 0 : comilla;
        } else if (enEtiqueta && (c == '"' || c == '\'')) {
            comilla = static_cast<char>(c);
        } else if (c == '<' || c == '>') {
            enEtiqueta = c == '<';
        }
        char byte = 0;
        if (ByteDe(c, codificacion, byte)) {
            salida += byte;
        } else {
            salida += enEtiqueta && comilla == 0 ? Hex("_x%04X_", c) : Hex("&#x%X;", c);
        }
    }
    return salida;
}

std::string NombreEnFichero(std::string nombre, CodificacionXML codificacion) {
    // Those encodings hold every character of a name the model writes.
    if (codificacion == CodificacionXML::Utf8 || codificacion == CodificacionXML::Utf16LE ||
        codificacion == CodificacionXML::Utf16BE || codificacion == CodificacionXML::Cp1252) {
        return nombre;
    }
    std::string salida;
    for (std::size_t i = 0; i < nombre.size();) {
        const std::size_t desde = i;
        const char32_t c = SiguienteUtf8(nombre, i);
        char byte = 0;
        if (c == kNinguno) {
            salida += nombre[i++];  // no UTF-8: no name the model writes holds it
        } else if (!ByteDe(c, codificacion, byte)) {
            salida += Hex("_x%04X_", c);
        } else {
            // Keeps the character's UTF-8 bytes, not the byte ByteDe found: the result is compared
            // with names in the decoded text.
            salida.append(nombre, desde, i - desde);
        }
    }
    return salida;
}

// desde and hasta are UTF-8 offsets into fichero.texto with desde not after hasta; equal offsets
// insert without removing anything. The mark is added to both because texto begins after it.
std::string Empalmar(const FicheroAnfitrion& fichero, std::size_t desde, std::size_t hasta,
                     std::string_view nuevo) {
    const std::size_t inicio =
        fichero.marca + BytesHasta(fichero.texto, desde, fichero.codificacion);
    const std::size_t fin = fichero.marca + BytesHasta(fichero.texto, hasta, fichero.codificacion);
    return fichero.bytes.substr(0, inicio) + CodificarMarcado(nuevo, fichero.codificacion) +
           fichero.bytes.substr(fin);
}
