#include "model/nombres_xml.h"

#include "platform/codificacion.h"
#include "platform/numeros.h"

namespace {

// The name characters of XML 1.0 (fifth edition) after the first; ":" is left out, since a
// namespace-aware reader of the host's file would take it for a prefix.
bool CaracterDeNombre(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == 0xB7 || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x203F && c <= 0x2040) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) ||
           (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD);
}

bool Hexadecimal(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "_xHHHH_" at the position.
bool EsPatron(std::string_view texto, std::size_t i) {
    if (i + 7 > texto.size() || texto[i] != '_' || texto[i + 1] != 'x' || texto[i + 6] != '_') {
        return false;
    }
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        if (!Hexadecimal(texto[k])) {
            return false;
        }
    }
    return true;
}

// The code point of one UTF-8 character; U+FFFD for bytes that are none.
char32_t PuntoUtf8(std::string_view caracter) {
    const auto b = static_cast<unsigned char>(caracter[0]);
    const std::size_t seguidos = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (seguidos == 0 || caracter.size() != seguidos + 1) {
        return 0xFFFD;
    }
    char32_t c = b & (0x3F >> seguidos);
    for (std::size_t k = 1; k <= seguidos; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(caracter[k]) & 0x3F);
    }
    return c;
}

// Earlier builds' encoding, and today's once escaparGuion marks a "_" before a "x".
std::string Codificar(std::string_view nombre, bool escaparGuion) {
    std::string salida;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        const auto byte = static_cast<unsigned char>(nombre[i]);
        const char32_t c = plataforma::PuntoDeByte(byte);
        const bool guionAmbiguo =
            escaparGuion && c == '_' && i + 1 < nombre.size() && nombre[i + 1] == 'x';
        if (CaracterDeNombre(c) && !guionAmbiguo) {
            salida += plataforma::Utf8DesdeCp1252(nombre.substr(i, 1));
        } else {
            salida += plataforma::FormatoC("_x%04X_", static_cast<unsigned>(c));
        }
    }
    return salida;
}

}  // namespace

std::string CodificarNombreXML(std::string_view nombre) {
    return Codificar(nombre, true);
}

std::string CodificacionAnterior(std::string_view nombre) {
    return Codificar(nombre, false);
}

std::string DecodificarNombreXML(std::string_view nombreXML) {
    // The patterns are plain ASCII. Characters are taken one at a time, so one that the model's
    // code page lacks is kept as its pattern, never as '?'.
    std::string salida;
    std::size_t i = 0;
    while (i < nombreXML.size()) {
        if (EsPatron(nombreXML, i)) {
            const auto punto = static_cast<char32_t>(
                std::stoul(std::string(nombreXML.substr(i + 2, 4)), nullptr, 16));
            const char byte = plataforma::ByteDePunto(punto);
            if (byte != '?' || punto == '?') {
                salida += byte;
            } else {
                salida += nombreXML.substr(i, 7);
            }
            i += 7;
            continue;
        }
        // One UTF-8 character: its lead byte and continuation bytes.
        std::size_t fin = i + 1;
        while (fin < nombreXML.size() &&
               (static_cast<unsigned char>(nombreXML[fin]) & 0xC0) == 0x80) {
            ++fin;
        }
        const std::string_view caracter = nombreXML.substr(i, fin - i);
        if (const auto byte = plataforma::Cp1252ExactoDesdeUtf8(caracter)) {
            salida += *byte;
        } else {
            // Its code point as a pattern: no other element name decodes to it.
            salida += plataforma::FormatoC("_x%04X_", static_cast<unsigned>(PuntoUtf8(caracter)));
        }
        i = fin;
    }
    return salida;
}
