/*
 * Converts between month and day and the day of a 365-day year, both ways from one table of month
 * lengths: 1 March is 31 + 28 + 1 = 60.
 */
#include "schedules/calendario_horario.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int DiaDelAnio(int mes, int dia) {
    int dias = dia;
    for (int m = 1; m < mes && m <= 12; ++m) {
        dias += kDiasMes[m - 1];
    }
    return dias;
}

void MesYDia(int diaDelAnio, int& mes, int& dia) {
    // Clamping keeps the loop inside the table: 366 reads as 31 December, 0 as 1 January.
    int resto = std::clamp(diaDelAnio, 1, kDiasAnio);
    mes = 1;
    while (resto > kDiasMes[mes - 1]) {
        resto -= kDiasMes[mes - 1];
        ++mes;
    }
    dia = resto;
}
