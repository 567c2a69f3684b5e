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

}  // namespace

std::string CodificarNombreXML(std::string_view nombre) {
    std::string salida;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        const auto byte = static_cast<unsigned char>(nombre[i]);
        const char32_t c = plataforma::PuntoDeByte(byte);
        if (CaracterDeNombre(c)) {
            salida += plataforma::Utf8DesdeCp1252(nombre.substr(i, 1));
        } else {
            salida += plataforma::FormatoC("_x%04X_", static_cast<unsigned>(c));
        }
    }
    return salida;
}

std::string DecodificarNombreXML(std::string_view nombreXML) {
    // The patterns are plain ASCII, so they survive the conversion to the model's code page.
    const std::string nombre = plataforma::Cp1252DesdeUtf8(nombreXML);
    std::string salida;
    std::size_t i = 0;
    while (i < nombre.size()) {
        if (EsPatron(nombre, i)) {
            const auto punto = std::stoul(nombre.substr(i + 2, 4), nullptr, 16);
            salida += plataforma::ByteDePunto(static_cast<char32_t>(punto));
            i += 7;
        } else {
            salida += nombre[i++];
        }
    }
    return salida;
}
