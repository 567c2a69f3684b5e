/*
 * Converts between hours of the year, days and months using the fixed month tables, and turns
 * month lists into flags. The month lookups all go through DescomponerHora, so they share its
 * wrapping of hours outside the year.
 */
#include "engine/core/calendario.h"

#include <cmath>
#include <string>

#include "engine/core/error_fatal.h"

namespace motor {

int DiasDelMes(int mes) {
    return kDiasMes.at(static_cast<std::size_t>(mes));
}

HoraDescompuesta DescomponerHora(int horaAnio) {
    int h = horaAnio % kHorasAnio;
    // The remainder keeps the sign of the dividend: -1 stays -1 and becomes 8759, the last hour.
    if (h < 0) {
        h += kHorasAnio;
    }
    const int diaAnio = h / 24;
    HoraDescompuesta r;
    r.hora = h - 24 * diaAnio;
    // Equality moves on to the next month because kFinMes counts days: hour 1416 is day 59, which
    // gives month 2 and day 0. The wrapped day is at most 364, so the search stops by December.
    while (diaAnio >= kFinMes[static_cast<std::size_t>(r.mes)]) {
        ++r.mes;
    }
    r.dia = r.mes == 0 ? diaAnio : diaAnio - kFinMes[static_cast<std::size_t>(r.mes - 1)];
    return r;
}

int MesDeHora(int horaAnio) {
    return DescomponerHora(horaAnio).mes;
}

int DiaDelAnio(int dia, int mes) {
    int d = dia;
    for (int m = 0; m < mes - 1 && m < 12; ++m) {
        d += kDiasMes[static_cast<std::size_t>(m)];
    }
    return d;
}

std::array<int, 12> MesesDePeriodo(const std::vector<float>& meses, std::string_view clave) {
    std::array<int, 12> banderas{};
    for (const float valor : meses) {
        // Truncated as the input's month numbers always were; NaN and huge values are rejected
        // before the conversion.
        if (!(std::fabs(valor) < 1.0e6F)) {
            Fatal("Mes fuera de rango en " + std::string(clave));
        }
        const int mes = static_cast<int>(valor);
        if (mes == 0) {
            continue;
        }
        if (mes < 1 || mes > 12) {
            Fatal("Mes fuera de rango en " + std::string(clave) + ": " + std::to_string(mes));
        }
        banderas[static_cast<std::size_t>(mes - 1)] = 1;
    }
    return banderas;
}

bool EsMesDePeriodo(const std::array<int, 12>& meses, int horaAnio) {
    return meses[static_cast<std::size_t>(MesDeHora(horaAnio))] != 0;
}

}  // namespace motor
