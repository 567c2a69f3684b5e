#pragma once
// The engine's calendar: a year of 8760 hours and no leap day, hour 0 being 1 January from 0:00
// to 1:00 (solar time). Months and days are 0-based unless a name says otherwise.

#include <array>
#include <string_view>
#include <vector>

namespace motor {

inline constexpr int kHorasAnio = 8760;
inline constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Day number at which each month ends (cumulative days).
inline constexpr std::array<int, 12> kFinMes = {31,  59,  90,  120, 151, 181,
                                                212, 243, 273, 304, 334, 365};

// Days of a 0-based month (January = 0).
int DiasDelMes(int mes);

struct HoraDescompuesta {
    int hora = 0;  // hour of the day, 0-23
    int dia = 0;   // day of the month, 0-based
    int mes = 0;   // month, 0-based (January = 0)
};

// Splits an hour of the year. Hours outside the year wrap around it (8760 is 1 January 0:00,
// -1 is 31 December 23:00).
HoraDescompuesta DescomponerHora(int horaAnio);
int MesDeHora(int horaAnio);

// Day of the year, 1-based, of a 1-based day of a 1-based month: the day plus the days of the
// months before it (1 March is 60).
int DiaDelAnio(int dia, int mes);

// Month flags (January first, non-zero = in the period) from a list of month numbers as the input
// gives them (reals, truncated): "( 0 )" gives no month; a month outside 1-12 is a fatal input
// error naming the key.
std::array<int, 12> MesesDePeriodo(const std::vector<float>& meses, std::string_view clave);

// True when the month of the hour of the year is flagged.
bool EsMesDePeriodo(const std::array<int, 12>& meses, int horaAnio);

}  // namespace motor
