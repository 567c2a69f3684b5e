/*
 * Decides whether the names, groups and coefficients of the ventilation data can be used. The text
 * checks return the reason for a refusal, in Spanish, or an empty string when the text passes.
 * They are layered: control characters and quotes come first, then the separators, then what a
 * list group, a one-line text or a grille name adds, so the first rule broken is the one reported.
 * The yes-or-no checks cover known values and coefficients, and TextoVisible makes a text with
 * control characters fit to show.
 */
#include "model/reglas_ventilacion.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/coeficientes_rejilla.h"
#include "model/vocabulario_ventilacion.h"
#include "platform/numeros.h"

namespace {

// C0 controls, DEL, and the five bytes Windows-1252 leaves undefined, which stand for C1
// controls once decoded.
bool EsControl(unsigned char b) {
    // Expects one byte per character: in UTF-8, "Á" is C3 81 and its second byte would count as a
    // control.
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

bool Contiene(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

// The value as "%f" writes it, read back: what the engine gets.
bool EscritoPositivo(float valor) {
    // "%f" keeps six decimals, so 0.0000004 is written as 0.000000, reads back as zero and is
    // refused although it is above zero.
    double leido = 0.0;
    return plataforma::LeerDobleC(plataforma::FormatoC("%f", valor).c_str(), leido) && leido > 0.0;
}

}  // namespace

std::string MotivoTextoEntreComillas(std::string_view texto) {
    if (std::any_of(texto.begin(), texto.end(),
                    [](char c) { return EsControl(static_cast<unsigned char>(c)); })) {
        return "lleva un carácter de control (un salto de línea, un tabulador...)";
    }
    if (Contiene(texto, "\"")) {
        return "lleva comillas (\")";
    }
    return {};
}

std::string MotivoNombreVentilacion(std::string_view nombre) {
    if (std::string motivo = MotivoTextoEntreComillas(nombre); !motivo.empty()) {
        return motivo;
    }
    for (const std::string_view separador : {">>>", "<<<"}) {
        if (Contiene(nombre, separador)) {
            return "lleva \"" + std::string(separador) +
                   "\", que separa grupo, tecnología y rejilla";
        }
    }
    return {};
}

std::string MotivoGrupoDeLista(std::string_view grupo) {
    if (std::string motivo = MotivoNombreVentilacion(grupo); !motivo.empty()) {
        return motivo;
    }
    // Empty and all-blank texts both end here, so grupo.back() below has a character to read.
    const std::size_t desde = grupo.find_first_not_of(' ');
    if (desde == std::string_view::npos) {
        return "está vacío";
    }
    if (grupo == kNinguno) {
        return "\"Ninguno\" es no haber elegido grupo";
    }
    if (desde > 0 || grupo.back() == ' ') {
        return "empieza o acaba en blanco";
    }
    return {};
}

bool GrupoDeLaLista(const ListaTextos& grupos, std::string_view grupo) {
    return std::find(grupos.begin(), grupos.end(), grupo) != grupos.end();
}

std::string MotivoTextoEnUnaLinea(std::string_view texto) {
    if (std::string motivo = MotivoNombreVentilacion(texto); !motivo.empty()) {
        return motivo;
    }
    // Two dots in a row are refused wherever they stand, so "..." fails too, while a single dot
    // passes.
    if (Contiene(texto, "..")) {
        return "lleva \"..\", que cierra el bloque";
    }
    return {};
}

bool TecnologiaConocida(std::string_view tecnologia) {
    return !CodigoTecnologia(tecnologia).empty();
}

bool UsoConocido(std::string_view uso) {
    return !TipoEspacioMotor(uso).empty();
}

bool CoeficienteCValido(float c) {
    return CoeficienteCFisico(c) && EscritoPositivo(c);
}

bool ExponenteNValido(float n) {
    return ExponenteNFisico(n) && EscritoPositivo(n);
}

std::string MotivoNombreRejilla(std::string_view nombre) {
    if (std::string motivo = MotivoNombreVentilacion(nombre); !motivo.empty()) {
        return motivo;
    }
    if (Contiene(nombre, "[") || Contiene(nombre, "]")) {
        return "lleva \"[\" o \"]\", que encierran los coeficientes C y n del tipo de rejilla";
    }
    return {};
}

bool RejillaUtilizable(std::string_view rejilla) {
    float c = 0.0F;
    float n = 0.0F;
    // The order matters: c and n are zero until the name's coefficients are obtained, and only
    // then can they be checked.
    return NombreVentilacionValido(rejilla) && ObtenerCoeficientesTecnologia(rejilla, c, n) &&
           CoeficientesRejillaValidos(c, n);
}

std::string TextoVisible(std::string_view texto) {
    std::string visible;
    visible.reserve(texto.size());
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (!EsControl(b)) {
            visible += c;
        } else if (c == '\n') {
            visible += "\\n";
        } else if (c == '\r') {
            visible += "\\r";
        } else if (c == '\t') {
            visible += "\\t";
        } else {
            // Room for a backslash, "x", two digits and the final null: DEL becomes \x7F. A
            // backslash already in the text is not escaped, so the result cannot be turned back
            // into the original.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", b);
            visible += hex.data();
        }
    }
    return visible;
}
