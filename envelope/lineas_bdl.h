#pragma once
// The line layout of the enclosure blocks: a key after its leading blanks, blanks up to the
// equals sign's column (counted from 1), "= " and the value. Numbers "%14.7g" of the value
// widened to double.

#include <ostream>
#include <string>
#include <string_view>

std::string Real14(float valor);
// Leading blanks, the key, padding so that "=" stands in the column, "= ", the value, the tail.
void LineaClave(std::ostream& salida, int blancos, std::string_view clave, int columnaIgual,
                std::string_view valor, std::string_view cola = "");
// The usual layout: 18 blanks, "=" in column 33.
void LineaTexto(std::ostream& salida, std::string_view clave, std::string_view texto,
                std::string_view cola = "");
void LineaReal(std::ostream& salida, std::string_view clave, float valor);
// The same for a coordinate: seven digits unless it needs more to keep its millimetres.
void LineaCoordenada(std::ostream& salida, std::string_view clave, double valor);
// 12 blanks, the quoted name, " = " and the keyword.
void LineaCabecera(std::ostream& salida, std::string_view nombre, std::string_view palabra);
// 3 blanks, "COMPROBAR-REQUISITOS-MINIMOS = " and YES or NO.
void LineaRequisitos(std::ostream& salida, bool comprobar);
// 22 blanks and "..".
void LineaFin(std::ostream& salida);
std::string Entrecomillado(std::string_view texto);
