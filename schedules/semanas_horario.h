#pragma once
// How the annual-schedule writer turns the slot of each day of the year back into week schedules
// and periods: each distinct sequence of seven day slots becomes a week pattern, and a period
// runs over consecutive weeks of one pattern.

#include <array>
#include <vector>

#include "schedules/calendario_horario.h"

using PatronSemana = std::array<int, 7>;

struct PatronesSemana {
    // Distinct patterns, numbered in the order they first occur.
    std::vector<PatronSemana> patrones;
    // Pattern number of each of the 52 weeks.
    std::array<int, kSemanasAnio> deSemana{};
    // Pattern number of day 364, the one day after the 52 weeks.
    int deUltimoDia = 0;
};

// Day 364 takes the highest-numbered pattern when its first day equals that day's slot, else the
// lowest-numbered one whose first day does, else a new pattern of that slot on every day.
PatronesSemana CalcularPatrones(const std::array<int, kDiasAnio>& perfilPorDia);

struct Periodo {
    int ultimoDia;  // day of the year, counted from 1, on which the period ends
    int patron;
};

// A period starts at week 0 and wherever a week's pattern differs from the week before. Day 364
// joins the last period when its pattern is that of week 51, else it is a period of its own; the
// last period always ends on 31 December.
std::vector<Periodo> CalcularPeriodos(const PatronesSemana& patrones);
