#pragma once
// The schedules' calendar: a year of 365 days, no leap day, day 0 is 1 January.

inline constexpr int kDiasAnio = 365;
inline constexpr int kSemanasAnio = 52;

// Day of the year, counted from 1, of day `dia` of month `mes` (1 to 12). A month past 12 counts
// the whole year before it, a month before 1 none, so no month reads outside the calendar.
int DiaDelAnio(int mes, int dia);

// Month (1 to 12) and day of the month of a day of the year counted from 1 (1 to 365).
void MesYDia(int diaDelAnio, int& mes, int& dia);
