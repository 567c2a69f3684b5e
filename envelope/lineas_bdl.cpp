/*
 * Builds the lines of a block as text and writes each to the stream with its newline. The writers
 * for texts, reals and coordinates turn their value into text and hand it to LineaClave, which
 * does the column padding; the header, requirement and end lines have fixed spacing and go
 * straight to the stream. Nothing is remembered between calls, so the order of the lines is the
 * caller's.
 */
#include "envelope/lineas_bdl.h"

#include "common/texto_coordenada.h"
#include "platform/numeros.h"

std::string Real14(float valor) {
    return plataforma::FormatoC("%14.7g", static_cast<double>(valor));
}

void LineaClave(std::ostream& salida, int blancos, std::string_view clave, int columnaIgual,
                std::string_view valor, std::string_view cola) {
    std::string linea(static_cast<std::size_t>(blancos), ' ');
    linea += clave;
    const auto antesDelIgual = static_cast<std::size_t>(columnaIgual - 1);
    // Padding never cuts. After 18 blanks a key of 14 characters fills column 32 and the sign
    // follows it at once in 33; a longer key is kept whole and pushes the sign right.
    if (linea.size() < antesDelIgual) {
        linea.resize(antesDelIgual, ' ');
    }
    linea += "= ";
    linea += valor;
    linea += cola;
    salida << linea << '\n';
}

void LineaTexto(std::ostream& salida, std::string_view clave, std::string_view texto,
                std::string_view cola) {
    LineaClave(salida, 18, clave, 33, Entrecomillado(texto), cola);
}

void LineaReal(std::ostream& salida, std::string_view clave, float valor) {
    LineaClave(salida, 18, clave, 33, Real14(valor));
}

void LineaCoordenada(std::ostream& salida, std::string_view clave, double valor) {
    LineaClave(salida, 18, clave, 33, TextoCoordenada(valor, 14));
}

void LineaCabecera(std::ostream& salida, std::string_view nombre, std::string_view palabra) {
    salida << std::string(12, ' ') << Entrecomillado(nombre) << " = " << palabra << '\n';
}

void LineaRequisitos(std::ostream& salida, bool comprobar) {
    salida << "   COMPROBAR-REQUISITOS-MINIMOS = " << (comprobar ? "YES" : "NO") << '\n';
}

void LineaFin(std::ostream& salida) {
    salida << std::string(22, ' ') << "..\n";
}

std::string Entrecomillado(std::string_view texto) {
    return "\"" + std::string(texto) + "\"";
}
